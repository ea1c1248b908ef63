#pragma once

// The menus group is drawn in four files, one per screen; each registers its
// own symbols.
void registerStatsScreenSymbols();
void registerStatsListSymbols();
void registerInfoScreenSymbols();
void registerRatingSymbols();
