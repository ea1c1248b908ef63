/*
 * Puts the registration of all four menu screens behind one call.
 */
#include "art/screens/MenusArt.hpp"

#include "art/screens/MenusParts.hpp"

void registerMenusSymbols() {
    registerStatsScreenSymbols();
    registerStatsListSymbols();
    registerInfoScreenSymbols();
    registerRatingSymbols();
}
