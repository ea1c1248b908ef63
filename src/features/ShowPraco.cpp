/*
 * All three ways of applying raise the same flag in the game state, and remove lowers it.
 */
#include "features/ShowPraco.hpp"

#include "model/GameState.hpp"

ShowPraco::ShowPraco(GameState& gameState) : gameState_(gameState) {}

void ShowPraco::applyInstant() { gameState_.showPraco = true; }

void ShowPraco::apply() { applyInstant(); }

void ShowPraco::applyExtra() { applyInstant(); }

void ShowPraco::remove() { gameState_.showPraco = false; }
