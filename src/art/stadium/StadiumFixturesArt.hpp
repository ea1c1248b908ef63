#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"

// The fixed furniture of the stadium: the frames of the two big screens
// (drawn at their design places), the scoreboard (round its centre) and the
// layout that places the pieces.
std::unique_ptr<DisplayObject> makeTVScreenLeft();
std::unique_ptr<DisplayObject> makeTVScreenRight();
std::unique_ptr<DisplayObject> makeScoreboard();
std::unique_ptr<DisplayObject> makeGameLayout();

// A big screen's bezel round its glass, and how far past the bezel the
// shadow it throws on the stand reaches, in design units.
inline constexpr double TV_BEZEL = 5;
inline constexpr double TV_SHADOW = 3;

// The scoreboard's text fields: wide enough for its longest texts.
inline constexpr double SCOREBOARD_TEXT_WIDTH = 144;
inline constexpr double SCOREBOARD_TEXT_SIZE = 13;
