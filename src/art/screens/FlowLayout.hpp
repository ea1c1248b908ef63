#pragma once

#include "platform/display/Geometry.hpp"

// Where the title pictures and the pause menu lie, in design units around
// their origin (the middle of the screen).
namespace FlowLayout {

// The title pictures cover the design area and a margin round it, so that
// very wide or nearly square screens show no edge.
inline constexpr Rectangle SPLASH{-470, -305, 940, 610};
// The pause menu's panel; a veil as large as the title pictures lies under it.
inline constexpr Rectangle PAUSE_PANEL{-160, -172, 320, 336};

}  // namespace FlowLayout
