#include "art/MenusArt.hpp"

#include "art/MenusParts.hpp"

// Registers the menu symbols by calling four group registrations in turn.
void registerMenusSymbols() {
    registerStatsScreenSymbols();
    registerStatsListSymbols();
    registerInfoScreenSymbols();
    registerRatingSymbols();
}
