/*
 * Defines registerHelpSymbols with an empty body, so calling it changes nothing.
 */
#include "art/HelpArt.hpp"

#include "art/SymbolKit.hpp"

void registerHelpSymbols() {}
