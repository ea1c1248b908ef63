/*
 * Keeps the big stumps flag in the game state and the stumps on the display in step: applyInstant
 * sets both, and remove puts both back. The announced start differs from the other two only by the
 * crowd's gasp.
 */
#include "features/BigStumps.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureSounds.hpp"
#include "model/GameState.hpp"

BigStumps::BigStumps(GameState& gameState, GameDisplay& display, SoundManager& soundManager)
    : gameState_(gameState), display_(display), soundManager_(soundManager) {}

void BigStumps::applyInstant() {
    gameState_.bigStumps = true;
    display_.bigStumps();
    display_.showTvImage(Constant::TV_BIGSTUMPS);
}

void BigStumps::apply() {
    applyInstant();
    soundManager_.playSound(FeatureSounds::CROWD_SURPRISED);
}

void BigStumps::applyExtra() { applyInstant(); }

void BigStumps::remove() {
    display_.restoreStumps();
    gameState_.bigStumps = false;
    display_.showTvDedivivize();
}
