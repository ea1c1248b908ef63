/*
 * Declares a modifier that works on the game state, the display and the sound manager through
 * references it does not own, so all three must outlive it.
 */
#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class GameState;
class SoundManager;

// Big stumps: every ball that passes the bat is out.
class BigStumps : public Feature {
public:
    BigStumps(GameState& gameState, GameDisplay& display, SoundManager& soundManager);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::BigStumps; }

private:
    GameState& gameState_;
    GameDisplay& display_;
    SoundManager& soundManager_;
};
