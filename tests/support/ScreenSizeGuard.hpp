#pragma once

#include "config/ScreenSize.hpp"

// Fits ScreenSize to a screen for one test and puts every figure back after it.
class ScreenSizeGuard {
public:
    ScreenSizeGuard(double width, double height) { ScreenSize::init(width, height); }
    ~ScreenSizeGuard() {
        ScreenSize::stageWidth = saved.stageWidth;
        ScreenSize::stageHeight = saved.stageHeight;
        ScreenSize::scale = saved.scale;
        ScreenSize::offset = saved.offset;
        ScreenSize::nativeOffset = saved.nativeOffset;
        ScreenSize::adjustedWidth = saved.adjustedWidth;
        ScreenSize::adjustedHeight = saved.adjustedHeight;
        ScreenSize::centre = saved.centre;
        ScreenSize::displayWidth = saved.displayWidth;
        ScreenSize::displayHeight = saved.displayHeight;
        ScreenSize::displayCentre = saved.displayCentre;
        ScreenSize::displayOffset = saved.displayOffset;
        ScreenSize::stageCentre = saved.stageCentre;
        ScreenSize::deliveryOffset = saved.deliveryOffset;
        ScreenSize::uiScale = saved.uiScale;
        ScreenSize::screenSize = saved.screenSize;
    }
    ScreenSizeGuard(const ScreenSizeGuard&) = delete;
    ScreenSizeGuard& operator=(const ScreenSizeGuard&) = delete;

private:
    struct Figures {
        double stageWidth = ScreenSize::stageWidth, stageHeight = ScreenSize::stageHeight, scale = ScreenSize::scale;
        ScreenSize::Point offset = ScreenSize::offset, nativeOffset = ScreenSize::nativeOffset;
        double adjustedWidth = ScreenSize::adjustedWidth, adjustedHeight = ScreenSize::adjustedHeight;
        ScreenSize::Point centre = ScreenSize::centre;
        double displayWidth = ScreenSize::displayWidth, displayHeight = ScreenSize::displayHeight;
        ScreenSize::Point displayCentre = ScreenSize::displayCentre, displayOffset = ScreenSize::displayOffset;
        ScreenSize::Point stageCentre = ScreenSize::stageCentre, deliveryOffset = ScreenSize::deliveryOffset;
        double uiScale = ScreenSize::uiScale, screenSize = ScreenSize::screenSize;
    } saved;
};
