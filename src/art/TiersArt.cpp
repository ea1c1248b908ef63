/*
 * Adds nothing to the symbol library, as the function body is empty.
 */
#include "art/TiersArt.hpp"

#include "art/SymbolKit.hpp"

void registerTiersSymbols() {}
