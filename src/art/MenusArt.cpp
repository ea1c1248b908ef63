#include "art/MenusArt.hpp"

#include "art/SymbolKit.hpp"

void registerMenusSymbols() {}
