/*
 * Declares a modifier that works purely through the display, with the sound manager used only when
 * it is announced; neither object is owned.
 */
#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class SoundManager;

// The Dedivivize keeps its eye shut: no pace read-out.
class HiddenSpeedIndicators : public Feature {
public:
    HiddenSpeedIndicators(GameDisplay& display, SoundManager& soundManager);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::HiddenSpeedIndicators; }

private:
    GameDisplay& display_;
    SoundManager& soundManager_;
};
