#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/raster/CoverageRaster.hpp"

namespace {
struct P {
    double x, y;
};
using Contour = std::vector<P>;

// Whether (x, y) is inside an odd number of the contours' outlines.
bool inside(const std::vector<Contour>& shape, double x, double y) {
    bool in = false;
    for (const Contour& c : shape)
        for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
            if ((c[i].y > y) != (c[j].y > y) && x < c[j].x + (y - c[j].y) * (c[i].x - c[j].x) / (c[i].y - c[j].y))
                in = !in;
    return in;
}

// Each pixel's share inside, counted on a fine grid of points.
std::vector<double> counted(const std::vector<Contour>& shape, int left, int top, int w, int h) {
    constexpr int N = 64;
    std::vector<double> out(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int n = 0;
            for (int j = 0; j < N; ++j)
                for (int i = 0; i < N; ++i) n += inside(shape, left + x + (i + 0.5) / N, top + y + (j + 0.5) / N);
            out[std::size_t(y) * w + x] = double(n) / (N * N);
        }
    return out;
}

std::vector<int> rastered(const std::vector<Contour>& shape, int left, int top, int w, int h) {
    CoverageRaster r;
    std::vector<int> out(std::size_t(w) * h, 0);
    // Twice, so that what the first shape left behind would show in the second.
    for (int pass = 0; pass < 2; ++pass) {
        r.reset(left, top, left + w, top + h);
        for (const Contour& c : shape)
            for (std::size_t i = 0; i < c.size(); ++i) {
                const P a = c[i], b = c[(i + 1) % c.size()];
                r.edge(a.x, a.y, b.x, b.y);
            }
        std::fill(out.begin(), out.end(), 0);
        r.rows([&](int y, int x, int n, const std::uint8_t* coverage) {
            ASSERT_GE(y, top);
            ASSERT_LT(y, top + h);
            ASSERT_GE(x, left);
            ASSERT_LE(x + n, left + w);
            for (int i = 0; i < n; ++i) out[std::size_t(y - top) * w + (x - left + i)] = coverage[i];
        });
    }
    return out;
}

Contour reversed(Contour c) { return {c.rbegin(), c.rend()}; }

Contour circle(double cx, double cy, double r, int n) {
    Contour c;
    for (int i = 0; i < n; ++i) c.push_back({cx + r * std::cos(2 * M_PI * i / n), cy + r * std::sin(2 * M_PI * i / n)});
    return c;
}

// The coverage is the area inside each pixel, to a rounding: for shapes in
// either direction round, for rings, and for shapes that run out of the box
// on any side, where only what lies in it is seen.
TEST(CoverageRaster, CoversEachPixelByTheAreaInsideIt) {
    const Contour square{{2.25, 1.5}, {9.75, 1.5}, {9.75, 8.125}, {2.25, 8.125}};
    const Contour sliver{{0.3, 0.2}, {11.7, 3.1}, {11.6, 3.9}};
    const Contour steep{{5.1, -3}, {5.9, 14}, {4.2, 13}};
    struct Case {
        std::string name;
        std::vector<Contour> shape;
        int left, top, w, h;
    } cases[] = {
        {"square", {square}, 0, 0, 12, 10},
        {"square the other way", {reversed(square)}, 0, 0, 12, 10},
        {"sliver", {sliver}, 0, 0, 12, 5},
        {"steep and past the top and bottom", {steep}, 0, 0, 10, 10},
        {"disc", {circle(6.2, 5.7, 4.6, 40)}, 0, 0, 13, 12},
        {"ring", {circle(6.2, 5.7, 4.6, 40), reversed(circle(6.3, 5.6, 3.1, 33))}, 0, 0, 13, 12},
        {"two rings side by side", {circle(4, 5, 3.5, 30), reversed(circle(4, 5, 2.2, 30)), circle(13, 5, 3.5, 30),
                                    reversed(circle(13, 5, 2.2, 30))}, 0, 0, 18, 11},
        {"disc cut by every side", {circle(6.2, 5.7, 4.6, 40)}, 3, 2, 6, 7},
        {"offset box", {circle(106.2, -45.7, 4.6, 40)}, 100, -51, 13, 12},
    };
    for (const Case& c : cases) {
        const std::vector<double> want = counted(c.shape, c.left, c.top, c.w, c.h);
        const std::vector<int> got = rastered(c.shape, c.left, c.top, c.w, c.h);
        double covered = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            // The count on a grid is itself within about 1/64 of an edge pixel's area.
            ASSERT_NEAR(got[i], want[i] * 255, 5) << c.name << " at " << i % c.w << ", " << i / c.w;
            covered += want[i];
        }
        EXPECT_GT(covered, 2) << c.name;
    }
}

// Pixels wholly inside are 255, wholly outside 0, with nothing in between
// for a shape whose edges lie on pixel boundaries.
TEST(CoverageRaster, EdgesOnPixelBoundariesGiveWholePixels) {
    const std::vector<int> got = rastered({{{1, 1}, {5, 1}, {5, 4}, {1, 4}}}, 0, 0, 6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(got[std::size_t(y) * 6 + x], x >= 1 && x < 5 && y >= 1 && y < 4 ? 255 : 0) << x << ", " << y;
}
}  // namespace
