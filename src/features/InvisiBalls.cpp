/*
 * Adds the INVISI_BALL type to the game state and shows its TV image, then takes the type out
 * again on removal. The three ways of switching on share applyInstant; only apply adds the crowd's
 * gasp.
 */
#include "features/InvisiBalls.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureSounds.hpp"
#include "model/BallType.hpp"
#include "model/GameState.hpp"

InvisiBalls::InvisiBalls(GameState& gameState, GameDisplay& display, SoundManager& soundManager)
    : gameState_(gameState), display_(display), soundManager_(soundManager) {}

void InvisiBalls::applyInstant() {
    gameState_.ballType.add(BallType::INVISI_BALL);
    display_.showTvImage(Constant::TV_INVISIBALL);
}

void InvisiBalls::apply() {
    applyInstant();
    soundManager_.playSound(FeatureSounds::CROWD_SURPRISED);
}

void InvisiBalls::applyExtra() { applyInstant(); }

void InvisiBalls::remove() {
    gameState_.ballType.remove(BallType::INVISI_BALL);
    display_.showTvDedivivize();
}
