#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"

// What stands and shines on the pitch. The stumps and the Rovivideda marker
// are drawn in flight units (round the delivery origin); the pitch lines and
// their runway lights round the design centre.
std::unique_ptr<DisplayObject> makeStumps();
std::unique_ptr<DisplayObject> makePraco();
std::unique_ptr<DisplayObject> makePitchLines();
std::unique_ptr<DisplayObject> makePitchLineLights();

// Frames of the stumps: one picture per label, then the cartwheel to the end.
inline constexpr int STUMPS_CARTWHEEL_FRAME = 7;
inline constexpr int STUMPS_FRAMES = 24;
// The runway lights: a warm-up, then from "short" a run to the batsman as
// long as the machine's meter (40 frames at 30 a second).
inline constexpr int RUNWAY_SHORT_FRAME = 10;
inline constexpr int RUNWAY_FRAMES = 49;
inline constexpr int PRACO_FRAMES = 84;
