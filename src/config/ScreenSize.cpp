#include "config/ScreenSize.hpp"

#include <algorithm>
#include <cmath>

void ScreenSize::init(double a, double b, double dpi) {
    stageWidth = std::max(a, b);
    stageHeight = std::min(a, b);

    const double w = stageWidth / nativeWidth;
    const double h = stageHeight / nativeHeight;
    const double r = stageWidth / stageHeight;

    auto fitToWidth = [&] {
        scale = w;
        offset = {0, (stageHeight - nativeHeight * w) / 2};
        nativeOffset = {0, (stageHeight / w - nativeHeight) / 2};
    };
    auto fitToHeight = [&] {
        scale = h;
        offset = {(stageWidth - nativeWidth * h) / 2, 0};
        nativeOffset = {(stageWidth / h - nativeWidth) / 2, 0};
    };

    if (r > 16.0 / 9.0) {
        fitToHeight();  // bands left and right
    } else if (r < 4.0 / 3.0) {
        fitToWidth();  // bands above and below
    } else if (w > h) {
        fitToWidth();  // covers the screen, running over top and bottom
    } else {
        fitToHeight();  // covers the screen, running over left and right
    }

    adjustedWidth = nativeWidth * scale;
    adjustedHeight = nativeHeight * scale;
    centre = {adjustedWidth / 2, adjustedHeight / 2};

    displayWidth = stageWidth <= adjustedWidth ? stageWidth : adjustedWidth;
    displayHeight = stageHeight <= adjustedHeight ? stageHeight : adjustedHeight;

    stageCentre = {stageWidth / 2, stageHeight / 2};
    displayCentre = {displayWidth / 2, displayHeight / 2};
    displayOffset = {(displayWidth - adjustedWidth) / 2, (displayHeight - adjustedHeight) / 2};

    deliveryOffset = {nativeDeliveryOffset.x * scale, nativeDeliveryOffset.y * scale};

    // A platform that reports no density gets the controls at their drawn size.
    if (!(dpi > 0) || !std::isfinite(dpi)) dpi = uiDpi;
    uiScale = dpi / uiDpi;
    screenSize = std::sqrt(a * a + b * b) / dpi;
}
