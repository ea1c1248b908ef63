#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class GameState;
class SoundManager;

// No stumps to hit: the batsman cannot be bowled, and an edge is worth 2.
class NoStumps : public Feature {
public:
    NoStumps(GameState& gameState, GameDisplay& display, SoundManager& soundManager);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::NoStumps; }

private:
    GameState& gameState_;
    GameDisplay& display_;
    SoundManager& soundManager_;
};
