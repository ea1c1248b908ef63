/*
 * Defines registerFlowSymbols with an empty body, so calling it changes nothing.
 */
#include "art/FlowArt.hpp"

#include "art/SymbolKit.hpp"

void registerFlowSymbols() {}
