#include "features/EasyShots.hpp"

#include "features/HitTables.hpp"
#include "model/GameState.hpp"

EasyShots::EasyShots(GameState& gameState) : gameState_(gameState) {}

// Keeps the no-stumps rules when they are already in force (level 2).
void EasyShots::applyInstant() {
    if (HitTables::inForce(gameState_, Strokes::NOSTUMPS_HIT_RESULT_ARRAY)) HitTables::noStumpsEasy(gameState_);
    else HitTables::easy(gameState_);
}

void EasyShots::apply() { applyInstant(); }

void EasyShots::applyExtra() { applyInstant(); }

void EasyShots::remove() { HitTables::standard(gameState_); }
