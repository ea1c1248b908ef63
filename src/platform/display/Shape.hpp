#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/WithGraphics.hpp"

// A drawing without children and without pointer input of its own (a hit on
// it goes to its parent).
class Shape : public WithGraphics<DisplayObject> {};
