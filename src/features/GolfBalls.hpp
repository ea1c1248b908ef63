#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class GameState;
class SoundManager;

// Golf balls: small and hard to time, with their own tables.
class GolfBalls : public Feature {
public:
    GolfBalls(GameState& gameState, GameDisplay& display, SoundManager& soundManager);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::GolfBalls; }

private:
    GameState& gameState_;
    GameDisplay& display_;
    SoundManager& soundManager_;
};
