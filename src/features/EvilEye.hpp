#pragma once

#include "features/Feature.hpp"

class GameDisplay;
class SoundManager;

// The evil eye: red light and the machine's hum for the whole over.
class EvilEye : public Feature {
public:
    EvilEye(GameDisplay& display, SoundManager& soundManager);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::EvilEye; }

private:
    GameDisplay& display_;
    SoundManager& soundManager_;
};
