/*
 * Defines registerControlsSymbols with an empty body, so calling it changes nothing.
 */
#include "art/ControlsArt.hpp"

#include "art/SymbolKit.hpp"

void registerControlsSymbols() {}
