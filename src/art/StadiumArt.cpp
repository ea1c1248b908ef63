/*
 * The registration function has an empty body, so calling it changes nothing.
 */
#include "art/StadiumArt.hpp"

#include "art/SymbolKit.hpp"

void registerStadiumSymbols() {}
