/*
 * Takes the stumps away by flag, hit tables and picture, with no sound or TV image however it is
 * applied. It sets noStumps only; the sixtySecs flag in the game state is left alone.
 */
#include "features/SixtySeconds.hpp"

#include "display/GameDisplay.hpp"
#include "features/HitTables.hpp"
#include "model/GameState.hpp"

SixtySeconds::SixtySeconds(GameState& gameState, GameDisplay& display) : gameState_(gameState), display_(display) {}

void SixtySeconds::applyInstant() {
    gameState_.noStumps = true;
    HitTables::noStumps(gameState_);
    display_.removeStumps();
}

void SixtySeconds::apply() { applyInstant(); }

void SixtySeconds::applyExtra() { applyInstant(); }

void SixtySeconds::remove() {
    HitTables::standard(gameState_);
    gameState_.noStumps = false;
    display_.restoreStumps();
    display_.showTvDedivivize();
}
