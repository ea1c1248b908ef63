/*
 * Turns the stadium to its glare state and back to the spotlights, with a matching TV image. A
 * bought or instant start uses the instant stadium change and plays no sound.
 */
#include "features/GlareLighting.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureSounds.hpp"

GlareLighting::GlareLighting(GameDisplay& display, SoundManager& soundManager)
    : display_(display), soundManager_(soundManager) {}

void GlareLighting::applyInstant() {
    display_.alterStadiumStateInstant(Constant::STADIUM_GLARE);
    display_.showTvImage(Constant::TV_GLARE);
}

void GlareLighting::apply() {
    // Not built on applyInstant, which would request the instant stadium change in place of the
    // ordinary one.
    soundManager_.playSound(FeatureSounds::CROWD_SURPRISED);
    display_.alterStadiumState(Constant::STADIUM_GLARE);
    display_.showTvImage(Constant::TV_GLARE);
}

void GlareLighting::applyExtra() { applyInstant(); }

void GlareLighting::remove() {
    display_.alterStadiumState(Constant::STADIUM_SPOTLIGHTS);
    display_.showTvDedivivize();
}
