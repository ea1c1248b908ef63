/*
 * Declares a modifier that spans game state, display and sound, all held by reference, so the
 * caller must keep them alive for as long as the instance.
 */
#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class GameState;
class SoundManager;

// Glowing balls in a blacked-out stadium.
class GlowBalls : public Feature {
public:
    GlowBalls(GameState& gameState, GameDisplay& display, SoundManager& soundManager);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::GlowBalls; }

private:
    GameState& gameState_;
    GameDisplay& display_;
    SoundManager& soundManager_;
};
