#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"

// Draws the source into the target through the matrix, smoothed, at the given
// quality whatever the stage's own quality.
void drawWithQuality(BitmapData& target, const DisplayObject& source, const Matrix& matrix, StageQuality quality);
