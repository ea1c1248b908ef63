/*
 * Cuts generated pictures into rectangles and checks the result in two ways. Varied pictures go
 * through a general check that holds for whatever layout the cutter picks, while the later tests
 * pin down exact pieces, areas or piece counts for inputs where these can be worked out by hand.
 * Pixels are 32-bit values with alpha in the top byte, and a pixel counts as ink when its alpha is
 * not zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/raster/PieceCutter.hpp"

namespace {
using Piece = PieceCutter::Piece;

// A picture computed from a function of x and y, stored row by row with no padding, so its width
// is also the stride handed to the cutter.
struct Picture {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Picture(int w, int h, const std::function<std::uint32_t(int, int)>& at) : width(w), height(h), pixels(std::size_t(w) * h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels[std::size_t(y) * w + x] = at(x, y);
    }
    std::uint32_t alpha(int x, int y) const { return pixels[std::size_t(y) * width + x] >> 24; }
};

// What every cut must be: pieces inside the picture that never overlap,
// together holding every pixel with ink, opaque ones wholly opaque.
void expectSound(const Picture& p, const std::vector<Piece>& pieces) {
    // Counts how many pieces lie over each pixel. The bounds are asserted before the counting loop
    // because they keep its index inside this vector. A failed ASSERT leaves this helper but not
    // the calling test, which carries on with its own checks.
    std::vector<int> cover(p.pixels.size(), 0);
    for (const Piece& q : pieces) {
        ASSERT_GT(q.width, 0);
        ASSERT_GT(q.height, 0);
        ASSERT_GE(q.x, 0);
        ASSERT_GE(q.y, 0);
        ASSERT_LE(q.x + q.width, p.width);
        ASSERT_LE(q.y + q.height, p.height);
        for (int y = q.y; y < q.y + q.height; ++y)
            for (int x = q.x; x < q.x + q.width; ++x) {
                ++cover[std::size_t(y) * p.width + x];
                // The check runs one way: a piece marked opaque may hold nothing but alpha 255,
                // while a blended piece may contain opaque pixels too.
                if (q.opaque) {
                    ASSERT_EQ(p.alpha(x, y), 255u) << "opaque piece at " << x << "," << y;
                }
            }
    }
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const int n = cover[std::size_t(y) * p.width + x];
            ASSERT_LE(n, 1) << "pieces overlap at " << x << "," << y;
            // A transparent pixel may be covered once or not at all, since a piece can span small
            // gaps.
            if (p.alpha(x, y) != 0) {
                ASSERT_EQ(n, 1) << "ink left out at " << x << "," << y;
            }
        }
}

// Sums the pixels of one kind of piece. As pieces don't overlap, this is also the number of
// distinct pixels they cover.
long long area(const std::vector<Piece>& pieces, bool opaque) {
    long long a = 0;
    for (const Piece& q : pieces)
        if (q.opaque == opaque) a += static_cast<long long>(q.width) * q.height;
    return a;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Case {
    std::string name;
    int width, height;
    std::function<std::uint32_t(int, int)> at;
};

class EveryPicture : public ::testing::TestWithParam<Case> {};

TEST_P(EveryPicture, IsCutIntoSoundPieces) {
    const Case& c = GetParam();
    const Picture p(c.width, c.height, c.at);
    expectSound(p, PieceCutter::cut(p.pixels.data(), p.width, p.height, p.width));
}

// Alpha falls from full to none across a band one pixel wide around the radius, measured from the
// pixel's centre. At a distance of exactly r it is 0.5 * 255, cut down to 127. Outside the band
// the whole value is 0, colour included, which lets callers join separate discs with | and test a
// pixel for being nonzero.
std::uint32_t disc(int x, int y, double cx, double cy, double r) {
    const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
    if (d >= r + 0.5) return 0;
    if (d <= r - 0.5) return 0xFF336699u;
    return std::uint32_t((r + 0.5 - d) * 255) << 24 | 0x336699u;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, EveryPicture,
    ::testing::Values(
        Case{"Empty", 300, 200, [](int, int) { return 0u; }},
        Case{"Opaque", 300, 200, [](int, int) { return 0xFF102030u; }},
        Case{"SmallSpeck", 40, 40, [](int x, int y) { return x == 7 && y == 30 ? 0x80FFFFFFu : 0u; }},
        Case{"Disc", 400, 300, [](int x, int y) { return disc(x, y, 200, 150, 120); }},
        Case{"TwoDiscsFarApart", 900, 300, [](int x, int y) { return disc(x, y, 100, 150, 80) | disc(x, y, 780, 150, 90); }},
        Case{"Beam",
             500, 700,
             [](int x, int y) {
                 // A slanted beam that widens downwards: at y = 100 it spans x = 81 to 129 with
                 // alpha 140. Alpha peaks at 189, so no pixel is opaque.
                 const double u = x - 0.6 * y;
                 return u > 20 && u < 60 + 0.1 * y ? std::uint32_t(40 + y % 150) << 24 | 0xE6EEFFu : 0u;
             }},
        Case{"OpaqueWithSoftEdges",
             640, 90,
             [](int x, int y) { return y == 0 || y == 89 || x == 0 || x == 639 ? 0x80FF0000u : 0xFF00CC00u; }},
        Case{"RingWithAHole", 500, 500,
             [](int x, int y) { return disc(x, y, 250, 250, 200) && !disc(x, y, 250, 250, 120) ? disc(x, y, 250, 250, 200) : 0u; }},
        Case{"ScatteredSpecks", 700, 700,
             [](int x, int y) { return (x * 7919 + y * 104729) % 97 == 0 ? 0xFFFFFFFFu : 0u; }}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(PieceCutter, AnEmptyPictureHasNoPieces) {
    const Picture p(256, 256, [](int, int) { return 0u; });
    EXPECT_TRUE(PieceCutter::cut(p.pixels.data(), p.width, p.height, p.width).empty());
}

TEST(PieceCutter, AnOpaquePictureIsOneOpaquePiece) {
    const Picture p(1920, 1080, [](int, int) { return 0xFF000000u; });
    const auto pieces = PieceCutter::cut(p.pixels.data(), p.width, p.height, p.width);
    // Stops here on a wrong count, as pieces[0] must exist for the next line.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], (Piece{0, 0, 1920, 1080, true}));
}

TEST(PieceCutter, SoftEdgesAroundAnOpaqueBlockBlendOnlyThemselves) {
    // A strip like the tiers' banner: anti-aliased along its edges.
    const Picture p(1000, 50, [](int x, int y) {
        return y == 0 || y == 49 ? 0x60FFFFFFu : x < 2 || x > 997 ? 0x60FFFFFFu : 0xFFFFFFFFu;
    });
    const auto pieces = PieceCutter::cut(p.pixels.data(), p.width, p.height, p.width);
    expectSound(p, pieces);
    // Columns 2 to 997 and rows 1 to 48 are opaque, which gives 996 by 48. The limit below is the
    // exact size of the rim, so no opaque pixel may end up in a blended piece.
    EXPECT_EQ(area(pieces, true), 996 * 48);
    EXPECT_LE(area(pieces, false), 2 * 1000 + 2 * 2 * 48);
}

TEST(PieceCutter, EmptyRegionsBetweenInkAreLeftOut) {
    // Two glows in the corners of a wide picture, like the floodlights' flares.
    const Picture p(1800, 600, [](int x, int y) { return disc(x, y, 100, 100, 80) | disc(x, y, 1700, 100, 80); });
    const auto pieces = PieceCutter::cut(p.pixels.data(), p.width, p.height, p.width);
    expectSound(p, pieces);
    long long kept = area(pieces, false) + area(pieces, true);
    // Each disc fits a box 160 pixels square, so 170 leaves a little slack. The whole picture has
    // 1,080,000 pixels against the 57,800 allowed here.
    EXPECT_LT(kept, 2 * 170 * 170);
}

TEST(PieceCutter, ARaggedPictureStaysAFewPieces) {
    // About one pixel in 97 is ink, some 5,000 separate specks, so a piece for each would be far
    // too many.
    const Picture p(700, 700, [](int x, int y) { return (x * 7919 + y * 104729) % 97 == 0 ? 0xFFFFFFFFu : 0u; });
    EXPECT_LE(PieceCutter::cut(p.pixels.data(), p.width, p.height, p.width).size(), PieceCutter::MAX_PIECES);
}

// One row, its runs at every place within the groups of pixels the scans
// step by: gaps one short of GAP are bridged and GAP wide ones are not, an
// opaque run of OPAQUE_RUN is cut out and one a pixel shorter is not, and
// ink in the row's last pixel is found.
TEST(PieceCutter, RunsAreMeasuredToThePixelWhereverTheyLie) {
    constexpr int GAP = PieceCutter::GAP, RUN = PieceCutter::OPAQUE_RUN, WIDTH = 5000;
    // Seventeen starts in a row hit every offset within a group of up to 17 pixels.
    for (int o = 0; o < 17; ++o) {
        // Run ends are exclusive and each position builds on the one before. Soft ink fills a to a
        // + 20, b to c and d to e; opaque ink fills c to d and f to g.
        const int a = 100 + o, b = a + 20 + GAP - 1, c = b + 17, d = c + RUN, e = d + 12, f = e + GAP,
                  g = f + RUN - 1;
        const Picture p(WIDTH, 1, [&](int x, int) {
            if ((x >= a && x < a + 20) || (x >= b && x < c) || (x >= d && x < e) || x == WIDTH - 1) return 0x70FFFFFFu;
            return (x >= c && x < d) || (x >= f && x < g) ? 0xFF000000u : 0u;
        });
        // The first piece swallows the bridged gap, so it is 20 + (GAP - 1) + 17 wide. The run at
        // f is opaque but one pixel too short, hence false. Vectors compare in order, so the
        // pieces must also come from left to right.
        const std::vector<Piece> expected{
            {a, 0, c - a, 1, false}, {c, 0, RUN, 1, true}, {d, 0, e - d, 1, false},
            {f, 0, RUN - 1, 1, false}, {WIDTH - 1, 0, 1, 1, false}};
        EXPECT_EQ(PieceCutter::cut(p.pixels.data(), p.width, p.height, p.width), expected) << "runs from " << a;
    }
}

TEST(PieceCutter, ReadsRowsByTheStride) {
    // Only the left 100 columns of a 300-wide buffer are the picture.
    const Picture wide(300, 100, [](int x, int) { return x < 100 ? 0u : 0xFFFFFFFFu; });
    // Were rows taken to be 100 pixels apart, the second would start at column 100 of the buffer,
    // in opaque ink, and the result would not be empty.
    EXPECT_TRUE(PieceCutter::cut(wide.pixels.data(), 100, 100, 300).empty());
}
}  // namespace
