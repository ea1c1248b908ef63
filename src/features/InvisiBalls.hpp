/*
 * Declares a level modifier that keeps references to the game state, display and sound manager it
 * is given. It owns none of them, so all three must outlive it.
 */
#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class GameState;
class SoundManager;

// Invisible balls: only the shadow shows the ball coming.
class InvisiBalls : public Feature {
public:
    InvisiBalls(GameState& gameState, GameDisplay& display, SoundManager& soundManager);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::InvisiBalls; }

private:
    GameState& gameState_;
    GameDisplay& display_;
    SoundManager& soundManager_;
};
