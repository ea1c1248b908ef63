#include "features/SuperBat.hpp"

#include "features/HitTables.hpp"
#include "model/GameState.hpp"

SuperBat::SuperBat(GameState& gameState) : gameState_(gameState) {}

// Stays easy when the easy tables are in force (level 1).
void SuperBat::applyInstant() {
    if (HitTables::inForce(gameState_, Strokes::EASY_HIT_RESULT_ARRAY)) HitTables::superBatEasy(gameState_);
    else HitTables::superBat(gameState_);
}

void SuperBat::apply() { applyInstant(); }

void SuperBat::applyExtra() { applyInstant(); }

void SuperBat::remove() { HitTables::standard(gameState_); }
