#pragma once

#include <optional>

#include "engine/display/BitmapFrame.hpp"
#include "platform/display/Bitmap.hpp"

// One pre-rendered picture of a drawing, placed by the drawing's
// registration point: x and y are that point, not the picture's corner.
class BitmapSprite : public Bitmap {
public:
    std::optional<BitmapFrame> image;

    void init(const DisplayObject& source, double scaleX, double scaleY);

    double x() const override { return Bitmap::x() - (image ? image->offsetX : 0); }
    double y() const override { return Bitmap::y() - (image ? image->offsetY : 0); }
    void setX(double v) override { Bitmap::setX(v + (image ? image->offsetX : 0)); }
    void setY(double v) override { Bitmap::setY(v + (image ? image->offsetY : 0)); }
};
