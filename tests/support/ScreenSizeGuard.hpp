#pragma once

#include "config/ScreenSize.hpp"

// Sets the screen geometry for a test and puts every figure back afterwards.
class ScreenSizeGuard {
public:
    ScreenSizeGuard(double width, double height, double dpi = ScreenSize::uiDpi) { ScreenSize::init(width, height, dpi); }
    ~ScreenSizeGuard() {
        ScreenSize::stageWidth = saved_.stageWidth;
        ScreenSize::stageHeight = saved_.stageHeight;
        ScreenSize::scale = saved_.scale;
        ScreenSize::offset = saved_.offset;
        ScreenSize::nativeOffset = saved_.nativeOffset;
        ScreenSize::adjustedWidth = saved_.adjustedWidth;
        ScreenSize::adjustedHeight = saved_.adjustedHeight;
        ScreenSize::centre = saved_.centre;
        ScreenSize::displayWidth = saved_.displayWidth;
        ScreenSize::displayHeight = saved_.displayHeight;
        ScreenSize::displayCentre = saved_.displayCentre;
        ScreenSize::displayOffset = saved_.displayOffset;
        ScreenSize::stageCentre = saved_.stageCentre;
        ScreenSize::deliveryOffset = saved_.deliveryOffset;
        ScreenSize::uiScale = saved_.uiScale;
        ScreenSize::screenSize = saved_.screenSize;
    }
    ScreenSizeGuard(const ScreenSizeGuard&) = delete;
    ScreenSizeGuard& operator=(const ScreenSizeGuard&) = delete;

private:
    struct Saved {
        double stageWidth = ScreenSize::stageWidth, stageHeight = ScreenSize::stageHeight, scale = ScreenSize::scale;
        ScreenSize::Point offset = ScreenSize::offset, nativeOffset = ScreenSize::nativeOffset;
        double adjustedWidth = ScreenSize::adjustedWidth, adjustedHeight = ScreenSize::adjustedHeight;
        ScreenSize::Point centre = ScreenSize::centre;
        double displayWidth = ScreenSize::displayWidth, displayHeight = ScreenSize::displayHeight;
        ScreenSize::Point displayCentre = ScreenSize::displayCentre, displayOffset = ScreenSize::displayOffset;
        ScreenSize::Point stageCentre = ScreenSize::stageCentre, deliveryOffset = ScreenSize::deliveryOffset;
        double uiScale = ScreenSize::uiScale, screenSize = ScreenSize::screenSize;
    };
    Saved saved_;  // taken before the constructor's body runs
};
