/*
 * Registers no symbols yet: calling the function leaves the library as it was.
 */
#include "art/ShopArt.hpp"

#include "art/SymbolKit.hpp"

void registerShopSymbols() {}
