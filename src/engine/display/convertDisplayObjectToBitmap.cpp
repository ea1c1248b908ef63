#include "engine/display/convertDisplayObjectToBitmap.hpp"

#include <cmath>

#include "engine/display/drawWithQuality.hpp"

BitmapFrame renderPicture(const DisplayObject& measured, double time, double scaleX, double scaleY) {
    Rectangle bounds = measured.getBounds(&measured);
    double sx = std::abs(scaleX), sy = std::abs(scaleY);
    int width = static_cast<int>(std::trunc(bounds.width * sx + 1));
    int height = static_cast<int>(std::trunc(bounds.height * sy + 1));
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
