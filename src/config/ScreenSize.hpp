#pragma once

#include <limits>

// Fits the 728 × 410 design area to the screen, once at start-up, and holds the
// figures every screen, control and animation scales and places itself by.
// Lengths are screen pixels unless named native (design units). The main class
// owns the one the game runs by and hands it to what places itself; whoever
// keeps a reference reads the figures as they are when it places something.
class ScreenSize {
public:
    struct Point {
        double x;
        double y;
    };

    static constexpr double nativeWidth = 728;
    static constexpr double nativeHeight = 410;
    static constexpr Point nativeCentre{364, 205};
    // Ball-flight coordinates are measured from this design-area point.
    static constexpr Point nativeDeliveryOffset{389.55, 235.05};
    // The density at which the touch controls have their drawn size.
    static constexpr double uiDpi = 163;

    // Not fitted yet: every figure not-a-number, every point (0, 0).
    ScreenSize() = default;
    ScreenSize(double a, double b, double dpi = uiDpi) { init(a, b, dpi); }

    double stageWidth = NaN;
    double stageHeight = NaN;
    double scale = NaN;
    Point offset{0, 0};
    Point nativeOffset{0, 0};
    double adjustedWidth = NaN;
    double adjustedHeight = NaN;
    Point centre{0, 0};
    double displayWidth = NaN;
    double displayHeight = NaN;
    Point displayCentre{0, 0};
    Point displayOffset{0, 0};
    Point stageCentre{0, 0};
    Point deliveryOffset{0, 0};
    double uiScale = NaN;
    // The screen's diagonal in inches.
    double screenSize = NaN;

    // `a` and `b` are the screen's sides in pixels, in either order; `dpi` is the
    // density the platform reports (a missing one counts as `uiDpi`).
    // Every call recomputes every figure.
    void init(double a, double b, double dpi = uiDpi);

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
};
