#pragma once

#include "engine/display/BitmapFrame.hpp"
#include "platform/display/DisplayObject.hpp"

// A trimmed transparent picture of the source as it is now, at time 0.
BitmapFrame convertDisplayObjectToBitmap(const DisplayObject& source, double scaleX = 1, double scaleY = 1);

// The picture of `measured` (bounds and drawing) at the given scales.
BitmapFrame renderPicture(const DisplayObject& measured, double time, double scaleX, double scaleY);
