#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class GameState;

// The settings of the Rizor Odevu Dezirod bonus: no stumps.
class SixtySeconds : public Feature {
public:
    SixtySeconds(GameState& gameState, GameDisplay& display);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::SixtySeconds; }

private:
    GameState& gameState_;
    GameDisplay& display_;
};
