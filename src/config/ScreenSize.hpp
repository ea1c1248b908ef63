#pragma once

#include <limits>
#include <vector>

// Fits the 728 × 410 design area to the screen, once at start-up, and holds the
// figures every screen, control and animation scales and places itself by.
// Lengths are screen pixels unless named native (design units).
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

    static inline double stageWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double stageHeight = std::numeric_limits<double>::quiet_NaN();
    static inline double scale = std::numeric_limits<double>::quiet_NaN();
    static inline Point offset{0, 0};
    static inline Point nativeOffset{0, 0};
    static inline double adjustedWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double adjustedHeight = std::numeric_limits<double>::quiet_NaN();
    static inline Point centre{0, 0};
    static inline double displayWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double displayHeight = std::numeric_limits<double>::quiet_NaN();
    static inline Point displayCentre{0, 0};
    static inline Point displayOffset{0, 0};
    static inline Point stageCentre{0, 0};
    static inline Point deliveryOffset{0, 0};
    static inline double uiScale = std::numeric_limits<double>::quiet_NaN();
    // The screen's diagonal in inches.
    static inline double screenSize = std::numeric_limits<double>::quiet_NaN();

    // `a` and `b` are the screen's sides in pixels, in either order; `dpi` is the
    // density the platform reports (a missing one counts as `uiDpi`).
    // Every call recomputes every figure.
    static void init(double a, double b, double dpi = uiDpi);

    // Keeps every figure as it is and puts them all back when it goes (a
    // test that fits the design area to a screen of its own).
    class Guard {
    public:
        Guard() {
            forEachFigure([this](double& v) { saved_.push_back(v); });
        }
        ~Guard() {
            std::size_t i = 0;
            forEachFigure([&](double& v) { v = saved_[i++]; });
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        std::vector<double> saved_;
    };

private:
    // Every figure that init sets (a new figure goes here too).
    template <typename F>
    static void forEachFigure(F&& f) {
        for (double* v : {&stageWidth, &stageHeight, &scale, &offset.x, &offset.y, &nativeOffset.x, &nativeOffset.y,
                          &adjustedWidth, &adjustedHeight, &centre.x, &centre.y, &displayWidth, &displayHeight,
                          &displayCentre.x, &displayCentre.y, &displayOffset.x, &displayOffset.y, &stageCentre.x,
                          &stageCentre.y, &deliveryOffset.x, &deliveryOffset.y, &uiScale, &screenSize})
            f(*v);
    }
};
