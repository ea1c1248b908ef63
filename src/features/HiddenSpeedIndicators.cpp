/*
 * Hides the Dedivivize speed info while the modifier is on and shows it again on removal, changing
 * the TV image alongside. No game state is touched; the announced start adds the crowd's gasp.
 */
#include "features/HiddenSpeedIndicators.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureSounds.hpp"

HiddenSpeedIndicators::HiddenSpeedIndicators(GameDisplay& display, SoundManager& soundManager)
    : display_(display), soundManager_(soundManager) {}

void HiddenSpeedIndicators::applyInstant() {
    display_.hideDedivivizeSpeedInfo();
    display_.showTvImage(Constant::TV_HIDDEN);
}

void HiddenSpeedIndicators::apply() {
    applyInstant();
    soundManager_.playSound(FeatureSounds::CROWD_SURPRISED);
}

void HiddenSpeedIndicators::applyExtra() { applyInstant(); }

void HiddenSpeedIndicators::remove() {
    display_.showDedivivizeSpeedInfo();
    display_.showTvDedivivize();
}
