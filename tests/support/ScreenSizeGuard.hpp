#pragma once

#include "config/ScreenSize.hpp"

// Fits ScreenSize to a screen for one test and puts every figure back after it.
class ScreenSizeGuard {
public:
    ScreenSizeGuard(double width, double height) { ScreenSize::init(width, height); }
    ScreenSizeGuard(const ScreenSizeGuard&) = delete;
    ScreenSizeGuard& operator=(const ScreenSizeGuard&) = delete;

private:
    ScreenSize::Guard saved_;  // made before the fit, so it keeps the figures before it
};
