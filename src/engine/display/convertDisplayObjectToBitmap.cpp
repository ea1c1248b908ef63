#include "engine/display/convertDisplayObjectToBitmap.hpp"

#include <cmath>

#include "engine/display/drawWithQuality.hpp"
#include "platform/app/Error.hpp"

namespace {
constexpr double MAX_PICTURE_SIDE = 16384;
}  // namespace

BitmapFrame renderPicture(const DisplayObject& measured, double time, double scaleX, double scaleY) {
    Rectangle bounds = measured.getBounds(&measured);
    if (!std::isfinite(bounds.x) || !std::isfinite(bounds.y) || !std::isfinite(bounds.width) ||
        !std::isfinite(bounds.height))
        bounds = {};  // a drawing without a measurable extent gives the empty picture
    double sx = std::abs(scaleX), sy = std::abs(scaleY);
    double w = std::trunc(bounds.width * sx + 1), h = std::trunc(bounds.height * sy + 1);
    if (!(w >= 1 && h >= 1) || w > MAX_PICTURE_SIDE || h > MAX_PICTURE_SIDE)
        throw Error("Picture of " + std::to_string(bounds.width) + " x " + std::to_string(bounds.height) +
                    " units at scale " + std::to_string(sx) + " x " + std::to_string(sy) + " is too large to render");
    int width = static_cast<int>(w), height = static_cast<int>(h);
    auto picture = std::make_shared<BitmapData>(width, height, true, 0);
    double offsetX = bounds.x * sx, offsetY = bounds.y * sy;
    Matrix m;
    m.scale(scaleX, scaleY);
    m.translate(-offsetX, -offsetY);
    drawWithQuality(*picture, measured, m, StageQuality::HIGH);
    return BitmapFrame(time, std::move(picture), offsetX, offsetY);
}

BitmapFrame convertDisplayObjectToBitmap(const DisplayObject& source, double scaleX, double scaleY) {
    return renderPicture(source, 0, scaleX, scaleY);
}
