#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/display/Graphics.hpp"

// Small drawing helpers the symbols share, on top of Graphics.
namespace Draw {

struct P {
    double x;
    double y;
};

// A closed filled polygon in the current fill.
inline void polygon(Graphics& g, std::initializer_list<P> points) {
    bool first = true;
    for (const P& p : points) {
        if (first) g.moveTo(p.x, p.y);
        else g.lineTo(p.x, p.y);
        first = false;
    }
    if (points.size()) g.lineTo(points.begin()->x, points.begin()->y);
}
inline void polygon(Graphics& g, const std::vector<P>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) g.moveTo(points[i].x, points[i].y);
        else g.lineTo(points[i].x, points[i].y);
    }
    if (!points.empty()) g.lineTo(points[0].x, points[0].y);
}

// An arc of a circle from angle a0 to a1 (radians, y down so positive turns
// clockwise on screen), as cubic pieces; `join` continues the current path.
inline void arc(Graphics& g, double cx, double cy, double r, double a0, double a1, bool join = false) {
    int pieces = std::max(1, int(std::ceil(std::abs(a1 - a0) / (M_PI / 2))));
    double step = (a1 - a0) / pieces;
    double k = 4.0 / 3.0 * std::tan(step / 4);
    double x = cx + r * std::cos(a0), y = cy + r * std::sin(a0);
    if (join) g.lineTo(x, y);
    else g.moveTo(x, y);
    for (int i = 0; i < pieces; ++i) {
        double s = a0 + i * step, e = s + step;
        double x1 = cx + r * std::cos(s), y1 = cy + r * std::sin(s);
        double x2 = cx + r * std::cos(e), y2 = cy + r * std::sin(e);
        g.cubicCurveTo(x1 - k * r * std::sin(s), y1 + k * r * std::cos(s), x2 + k * r * std::sin(e),
                       y2 - k * r * std::cos(e), x2, y2);
    }
}

// A filled pie slice or ring sector is built from arcs; a vertical gradient is common enough to name.
inline GradientFill vertical(double top, double bottom, std::uint32_t topColour, std::uint32_t bottomColour,
                             double topAlpha = 1, double bottomAlpha = 1) {
    GradientFill f;
    f.colors = {topColour, bottomColour};
    f.alphas = {topAlpha, bottomAlpha};
    f.ratios = {0, 1};
    f.x0 = 0;
    f.y0 = top;
    f.x1 = 0;
    f.y1 = bottom;
    return f;
}
inline GradientFill radial(double cx, double cy, double radius, std::uint32_t inner, std::uint32_t outer,
                           double innerAlpha = 1, double outerAlpha = 0) {
    GradientFill f;
    f.radial = true;
    f.colors = {inner, outer};
    f.alphas = {innerAlpha, outerAlpha};
    f.ratios = {0, 1};
    f.x0 = cx;
    f.y0 = cy;
    f.radius = radius;
    return f;
}

// A value in [0, 1] that repeats for the same seed: art is deterministic.
inline double hash01(std::uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7feb352dU;
    seed ^= seed >> 15;
    seed *= 0x846ca68bU;
    seed ^= seed >> 16;
    return double(seed & 0xFFFFFF) / double(0x1000000);
}

}  // namespace Draw
