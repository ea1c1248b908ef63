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

// The scoreboard's text fields: wide enough for its longest texts.
inline constexpr double SCOREBOARD_TEXT_WIDTH = 144;
inline constexpr double SCOREBOARD_TEXT_SIZE = 13;
