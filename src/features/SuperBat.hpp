#pragma once

#include "features/Feature.hpp"

class GameState;

// The super bat: wider timing for every run.
class SuperBat : public Feature {
public:
    explicit SuperBat(GameState& gameState);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::SuperBat; }

private:
    GameState& gameState_;
};
