#pragma once

#include "engine/display/BitmapFrame.hpp"
#include "platform/display/DisplayObject.hpp"

// A trimmed transparent picture of the source as it is now, at time 0.
BitmapFrame convertDisplayObjectToBitmap(const DisplayObject& source, double scaleX = 1, double scaleY = 1);

// The part of that picture lying within `within`, a rectangle in scaled
// units about the registration point: what is never seen is not drawn. The
// part is cut at whole pixels, so what it shows lies exactly as it would in
// the whole picture.
BitmapFrame convertDisplayObjectToBitmapWithin(const DisplayObject& source, double scaleX, double scaleY,
                                               const Rectangle& within);

// The picture of `measured` (bounds and drawing) at the given scales.
BitmapFrame renderPicture(const DisplayObject& measured, double time, double scaleX, double scaleY);
