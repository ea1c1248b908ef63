#pragma once

#include "features/Feature.hpp"

class BaseballSoundProvider;
class GameDisplay;
class GameState;
class SoundManager;

// The baseball over: baseballs bowled, and a ballpark tune each time it comes on.
class Baseballs : public Feature {
public:
    Baseballs(GameState& gameState, GameDisplay& display, SoundManager& soundManager,
              BaseballSoundProvider& baseballSoundProvider);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::Baseballs; }

private:
    GameState& gameState_;
    GameDisplay& display_;
    SoundManager& soundManager_;
    BaseballSoundProvider& baseballSoundProvider_;
};
