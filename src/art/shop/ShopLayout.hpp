#pragma once

#include "platform/display/Geometry.hpp"

// Where the level-modifier shop's pieces lie, in design units around the
// shop's origin (the middle of the screen). The screen puts its five tiles at
// the tile places, and the picture draws each modifier under its tile.
namespace ShopLayout {

inline constexpr double TILE_X = -138;
inline constexpr double TILE_TOP = -118;
inline constexpr double TILE_STEP = 47;
inline constexpr double TILE_WIDTH = 276;
inline constexpr double TILE_HEIGHT = 42;
inline constexpr int TILE_COUNT = 5;

// Tile i's rectangle (0 = the Rovivideda ... 4 = the extra life).
constexpr Rectangle tile(int i) { return {TILE_X, TILE_TOP + TILE_STEP * i, TILE_WIDTH, TILE_HEIGHT}; }

// Within a tile, from its top-left corner: the price at the right end.
inline constexpr double PRICE_LEFT = 204;
inline constexpr double PRICE_TEXT_LEFT = 222;
inline constexpr double PRICE_TEXT_WIDTH = 48;

// The shop's panel, and the balance face at its top right.
inline constexpr Rectangle PANEL{-200, -198, 400, 356};
inline constexpr Rectangle BALANCE{52, -189, 140, 34};

}  // namespace ShopLayout
