/*
 * Raises a flag that GameState::bookDelivery reads when a six is hit. Removing lowers it and also
 * calls on the TV display, which applying never touches.
 */
#include "features/SuperSixthBall.hpp"

#include "display/GameDisplay.hpp"
#include "model/GameState.hpp"

SuperSixthBall::SuperSixthBall(GameState& gameState, GameDisplay& display) : gameState_(gameState), display_(display) {}

void SuperSixthBall::applyInstant() { gameState_.superSixthBall = true; }

void SuperSixthBall::apply() { applyInstant(); }

void SuperSixthBall::applyExtra() { applyInstant(); }

void SuperSixthBall::remove() {
    gameState_.superSixthBall = false;
    display_.showTvDedivivize();
}
