/*
 * Declares a modifier that needs only the game state, since it works by swapping the hit tables
 * held there.
 */
#pragma once

#include "features/Feature.hpp"

class GameState;

// The easy tables of the first levels.
class EasyShots : public Feature {
public:
    explicit EasyShots(GameState& gameState);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::EasyShots; }

private:
    GameState& gameState_;
};
