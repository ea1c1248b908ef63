/*
 * Applies the no-stumps rules in nested layers: applyExtra sets the flag, the hit tables and the
 * picture, applyInstant adds a TV image, and apply adds a crowd sound.
 */
#include "features/NoStumps.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureSounds.hpp"
#include "features/HitTables.hpp"
#include "model/GameState.hpp"

NoStumps::NoStumps(GameState& gameState, GameDisplay& display, SoundManager& soundManager)
    : gameState_(gameState), display_(display), soundManager_(soundManager) {}

void NoStumps::applyExtra() {
    gameState_.noStumps = true;
    HitTables::noStumps(gameState_);
    display_.removeStumps();
}

void NoStumps::applyInstant() {
    applyExtra();
    display_.showTvImage(Constant::TV_NOSTUMPS);
}

void NoStumps::apply() {
    applyInstant();
    soundManager_.playSound(FeatureSounds::CROWD_SURPRISED);
}

void NoStumps::remove() {
    // applyExtra saves no earlier tables, so this asks for the standard ones, whatever was in
    // force before.
    HitTables::standard(gameState_);
    gameState_.noStumps = false;
    display_.restoreStumps();
    display_.showTvDedivivize();
}
