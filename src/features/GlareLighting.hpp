/*
 * Declares a modifier made of display and sound calls alone: it takes no game state, and both
 * references must stay valid as long as it lives.
 */
#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class SoundManager;

// Glare: the floodlights shine into the batsman's eyes.
class GlareLighting : public Feature {
public:
    GlareLighting(GameDisplay& display, SoundManager& soundManager);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::GlareLighting; }

private:
    GameDisplay& display_;
    SoundManager& soundManager_;
};
