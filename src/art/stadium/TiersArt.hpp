#pragma once

// Registers the crowd-tier banner's symbols with the symbol library.
void registerTiersSymbols();

// The banner's texts: their size, the width each may take, how far apart the
// scrolling ones run (four round a loop as wide as the strip) and where the
// two still ones stand either side of the middle.
inline constexpr double TIERS_TEXT_SIZE = 13;
inline constexpr double TIERS_TEXT_WIDTH = 220;
inline constexpr double TIERS_SPACING = 252;
inline constexpr double TIERS_STILL_X = 182;
// The scroll moves one spacing over its frames, 15 a second: about 70 units a second.
inline constexpr int TIERS_SCROLL_FRAMES = 51;
