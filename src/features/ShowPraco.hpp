#pragma once

#include "features/Feature.hpp"

class GameState;

// The Rovivideda: the marker shows where each ball will bounce.
class ShowPraco : public Feature {
public:
    explicit ShowPraco(GameState& gameState);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::ShowPraco; }

private:
    GameState& gameState_;
};
