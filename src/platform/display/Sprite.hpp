#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/WithGraphics.hpp"

// A container with a drawing of its own beneath its children.
class Sprite : public WithGraphics<DisplayObjectContainer> {};
