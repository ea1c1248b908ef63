/*
 * Keeps the ball's registration call valid while adding no symbols.
 */
#include "art/BallArt.hpp"

#include "art/SymbolKit.hpp"

void registerBallSymbols() {}
