/*
 * An empty registration function: calling it puts no symbol in the library.
 */
#include "art/TvArt.hpp"

#include "art/SymbolKit.hpp"

void registerTvSymbols() {}
