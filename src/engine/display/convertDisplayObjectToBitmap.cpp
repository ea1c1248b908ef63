/*
 * Renders a display object into a new transparent bitmap just large enough for its scaled bounds,
 * and returns it with the offset from registration point to picture corner. The extent is measured
 * first, optionally cut down to a visible rectangle, and then drawn through a matrix that moves
 * its corner to pixel 0, 0.
 */
#include "engine/display/convertDisplayObjectToBitmap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/drawWithQuality.hpp"
#include "platform/app/Error.hpp"

namespace {
// Longest side in pixels; a larger picture throws instead of being allocated.
constexpr double MAX_PICTURE_SIDE = 16384;
}  // namespace

namespace {
// Where the whole picture of `measured` lies, in scaled units: its corner and size in pixels.
struct Extent {
    double offsetX, offsetY;
    int width, height;
};

Extent extentOf(const DisplayObject& measured, double scaleX, double scaleY) {
    Rectangle bounds = measured.getBounds(&measured);
    if (!std::isfinite(bounds.x) || !std::isfinite(bounds.y) || !std::isfinite(bounds.width) ||
        !std::isfinite(bounds.height))
        bounds = {};  // a drawing without a measurable extent gives the empty picture
    double sx = std::abs(scaleX), sy = std::abs(scaleY);
    // Adding 1 before truncating covers a fractional edge and never gives an empty bitmap: 10.4
    // becomes 11, and 0 becomes 1.
    double w = std::trunc(bounds.width * sx + 1), h = std::trunc(bounds.height * sy + 1);
    // The negated comparison also catches NaN, which a plain `w < 1` would let through. It has to
    // come before the casts, as converting NaN or an out-of-range double to int is undefined.
    if (!(w >= 1 && h >= 1) || w > MAX_PICTURE_SIDE || h > MAX_PICTURE_SIDE)
        throw Error("Picture of " + std::to_string(bounds.width) + " x " + std::to_string(bounds.height) +
                    " units at scale " + std::to_string(sx) + " x " + std::to_string(sy) + " is too large to render");
    return {bounds.x * sx, bounds.y * sy, static_cast<int>(w), static_cast<int>(h)};
}

BitmapFrame draw(const DisplayObject& measured, double time, double scaleX, double scaleY, const Extent& e) {
    auto picture = std::make_shared<BitmapData>(e.width, e.height, true, 0);
    Matrix m;
    m.scale(scaleX, scaleY);
    // Comes after the scaling because the offsets are in scaled units: bounds.x -20 at scale 2
    // gives offsetX -40, so the drawing moves right by 40 pixels.
    m.translate(-e.offsetX, -e.offsetY);
    drawWithQuality(*picture, measured, m, StageQuality::HIGH);
    return BitmapFrame(time, std::move(picture), e.offsetX, e.offsetY);
}
}  // namespace

BitmapFrame renderPicture(const DisplayObject& measured, double time, double scaleX, double scaleY) {
    return draw(measured, time, scaleX, scaleY, extentOf(measured, scaleX, scaleY));
}

BitmapFrame convertDisplayObjectToBitmapWithin(const DisplayObject& source, double scaleX, double scaleY,
                                               const Rectangle& within) {
    Extent e = extentOf(source, scaleX, scaleY);
    // Whole pixels of the picture that reach into `within`; at least one.
    const double left = std::clamp(std::floor(within.x - e.offsetX), 0.0, double(e.width - 1));
    const double top = std::clamp(std::floor(within.y - e.offsetY), 0.0, double(e.height - 1));
    // The lower bound left + 1 keeps one column even when `within` misses the picture, and cannot
    // exceed the width because left is at most width - 1. With offsetX -10.5, width 50 and
    // `within` from 0 to 20, left is 10 and right is 31.
    const double right = std::clamp(std::ceil(within.right() - e.offsetX), left + 1, double(e.width));
    const double bottom = std::clamp(std::ceil(within.bottom() - e.offsetY), top + 1, double(e.height));
    // Adding a whole number keeps the offset's fraction, so pixels fall as in the whole picture:
    // -10.5 + 10 gives -0.5, with width 21.
    e.offsetX += left;
    e.offsetY += top;
    e.width = int(right - left);
    e.height = int(bottom - top);
    return draw(source, 0, scaleX, scaleY, e);
}

BitmapFrame convertDisplayObjectToBitmap(const DisplayObject& source, double scaleX, double scaleY) {
    return renderPicture(source, 0, scaleX, scaleY);
}
