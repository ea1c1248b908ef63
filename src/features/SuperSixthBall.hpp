#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class GameState;

// The last ball of each over is a super ball: a six off it wins a life, or with
// all three lives the Rizor Odevu Dezirod bonus.
class SuperSixthBall : public Feature {
public:
    SuperSixthBall(GameState& gameState, GameDisplay& display);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::SuperSixthBall; }

private:
    GameState& gameState_;
    GameDisplay& display_;
};
