#include "features/EvilEye.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureSounds.hpp"

EvilEye::EvilEye(GameDisplay& display, SoundManager& soundManager) : display_(display), soundManager_(soundManager) {}

// The hum is a loop: it is started on every way the modifier comes on
// (a resumed game included) and runs until `remove`.

void EvilEye::applyInstant() {
    display_.alterStadiumStateInstant(Constant::STADIUM_EVILEYE);
    display_.showTvImage(Constant::TV_EVILEYE);
    soundManager_.loopSound(FeatureSounds::BOWLO_EVIL_EYE);
}

void EvilEye::apply() {
    display_.alterStadiumState(Constant::STADIUM_EVILEYE);
    display_.showTvImage(Constant::TV_EVILEYE);
    soundManager_.loopSound(FeatureSounds::BOWLO_EVIL_EYE);
    soundManager_.playSound(FeatureSounds::CROWD_SURPRISED);
}

void EvilEye::applyExtra() { applyInstant(); }

void EvilEye::remove() {
    display_.alterStadiumState(Constant::STADIUM_SPOTLIGHTS);
    display_.showTvDedivivize();
    soundManager_.stopSound(FeatureSounds::BOWLO_EVIL_EYE);
}
