/*
 * Declares a modifier whose three ways of switching on are not alike: the bought one changes only
 * the game state, without touching the display or the sounds.
 */
#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class GameState;
class SoundManager;

// Golden balls: every run counts six times.
class GoldenBalls : public Feature {
public:
    GoldenBalls(GameState& gameState, GameDisplay& display, SoundManager& soundManager);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::GoldenBalls; }

private:
    GameState& gameState_;
    GameDisplay& display_;
    SoundManager& soundManager_;
};
