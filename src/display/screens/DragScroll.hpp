#pragma once

// The arithmetic of a list the player drags and lets coast, shared by the
// screens that scroll: a window offset `y` kept within [0, maxY] and the speed
// it moves at, in pixels a second.
namespace DragScroll {

// One tick of a drag: the window follows the pointer from `touchY` to
// `pointerY` (which becomes the new `touchY`), and the speed is what that
// tick gave. False, with nothing moved, when the pointer is lost (NaN).
bool follow(double& y, double& velocity, double& touchY, double pointerY, double seconds, double maxY);

// A turn of the wheel: a flick that the coast then carries. `notches` rolled
// away from the player send the window towards the page's top (y falling).
// A notch from rest gives `speed`; each further notch adds as much glide
// again, and a turn against a coast under way first stops it.
void spin(double& velocity, double notches, double speed);

// One tick of coasting: `friction` comes off the speed each tick, whatever its
// length. False once the coast is over: stopped, or at an end.
bool coast(double& y, double& velocity, double friction, double seconds, double maxY);

}  // namespace DragScroll
