#include "platform/render/raster/CoverageRaster.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

void CoverageRaster::reset(int left, int top, int right, int bottom) {
    left_ = left;
    top_ = top;
    width_ = std::max(0, right - left);
    height_ = std::max(0, bottom - top);
    const std::size_t cells = std::size_t(width_ + 2) * std::size_t(height_);
    if (cells * 4 > acc_.capacity()) largeSinceTrim_ = true;
    if (acc_.size() < cells) acc_.resize(cells, 0.0f);  // what is there is already clear
    lo_.assign(std::size_t(height_), INT_MAX);
    hi_.assign(std::size_t(height_), -1);
    if (row_.size() < std::size_t(width_ + 2)) row_.resize(std::size_t(width_ + 2));
}

void CoverageRaster::trim() {
    // Cells kept however long: a quarter-megapixel, 1 MB. More are given
    // back after IDLE_TRIMS calls with no shape that needed them.
    constexpr std::size_t KEPT = 256 * 1024;
    constexpr int IDLE_TRIMS = 60;
    if (acc_.capacity() <= KEPT || largeSinceTrim_) {
        largeSinceTrim_ = false;
        idleTrims_ = 0;
        return;
    }
    if (++idleTrims_ < IDLE_TRIMS) return;
    std::vector<float>().swap(acc_);
    idleTrims_ = 0;
}

void CoverageRaster::edge(double x0, double y0, double x1, double y1) {
    x0 -= left_, x1 -= left_, y0 -= top_, y1 -= top_;
    if (!(y0 != y1) || !std::isfinite(x0 + x1 + y0 + y1)) return;
    float dir = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dir = -1;
    }
    const double h = height_;
    if (y1 <= 0 || y0 >= h) return;
    const double dxdy = (x1 - x0) / (y1 - y0);
    // Only the rows of the box: the edge is cut where it leaves them.
    const double ya = std::max(y0, 0.0), yb = std::min(y1, h);
    const int first = int(ya), last = std::min(int(std::ceil(yb)), height_) - 1;
    for (int y = first; y <= last; ++y) {
        const double top = std::max(ya, double(y)), bottom = std::min(yb, double(y + 1));
        if (bottom <= top) continue;
        piece(y, x0 + (top - y0) * dxdy, x0 + (bottom - y0) * dxdy, float(bottom - top) * dir);
    }
}

// The part of an edge within row y, from xa to xb, d high (signed by its way round).
void CoverageRaster::piece(int y, double xa, double xb, float d) {
    if (xa > xb) std::swap(xa, xb);
    const double w = width_;
    int& lo = lo_[std::size_t(y)];
    int& hi = hi_[std::size_t(y)];
    if (xa >= w) {
        // Right of the box: it adds nothing in it, but what the row's edges
        // cover may now run on to the box's right edge.
        hi = width_;
        lo = std::min(lo, width_);
        return;
    }
    float* a = acc_.data() + std::size_t(y) * std::size_t(width_ + 2);
    if (xb <= 0) {
        // Left of the box: all it covers in the row starts at the box's edge.
        a[0] += d;
        lo = 0;
        hi = std::max(hi, 0);
        return;
    }
    if (xa < 0) {
        const float left = float(-xa / (xb - xa)) * d;
        a[0] += left;
        d -= left;
        xa = 0;
    }
    if (xb > w) {
        d *= float((w - xa) / (xb - xa));
        xb = w;
        hi = width_;
    }
    const int ia = int(xa), ib = std::min(int(xb), width_);
    lo = std::min(lo, ia);
    hi = std::max(hi, std::min(ib + 1, width_ + 1));
    if (ia == ib || xb - xa <= 0) {
        const float m = float((xa + xb) * 0.5 - ia);
        a[ia] += d * (1 - m);
        a[ia + 1] += d * m;
        return;
    }
    // Across several pixels: each takes its share of the height.
    const double s = d / (xb - xa);
    const double w0 = (ia + 1) - xa;
    float part = float(s * w0), m = float(1 - w0 * 0.5);
    a[ia] += part * (1 - m);
    a[ia + 1] += part * m;
    const float half = float(s * 0.5);
    for (int i = ia + 1; i < ib; ++i) {
        a[i] += half;
        a[i + 1] += half;
    }
    const double w1 = xb - ib;
    if (w1 > 0) {
        part = float(s * w1);
        m = float(w1 * 0.5);
        a[ib] += part * (1 - m);
        a[ib + 1] += part * m;
    }
}
