#include "art/BatsmanArt.hpp"

#include "art/SymbolKit.hpp"

void registerBatsmanSymbols() {}
