/*
 * Checks how a 728 x 410 design area is fitted to a screen given by two sides and a density. A
 * table of worked screens runs through two parameterized tests, one using the constructor and one
 * using init with the sides swapped, so both ways in must agree. From 4:3 to 16:9 the area covers
 * the screen and may run over its edges, which makes offsets negative; outside that range it fits
 * inside with bands, which makes them positive.
 */
#include "config/ScreenSize.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// One screen with its expected figures. For 1280 x 720 at 320 dpi, scale is 1280 / 728 = 1.758,
// adjustedHeight is 410 * 1280 / 728 = 720.879, offset.y is half of 720 - 720.879, and
// nativeOffset is that offset divided by the scale. uiScale is 320 / 163, and screenSize is the
// diagonal over the density, 1468.6 / 320 = 4.589.
struct Fit {
    double a, b, dpi;
    double scale;
    ScreenSize::Point offset, nativeOffset;
    double adjustedWidth, adjustedHeight;
    double displayWidth, displayHeight;
    // displayOffset repeats the offset where the area overhangs the screen and is 0 where there
    // are bands. deliveryOffset follows the scale alone: 389.55 * 1.758 gives 684.92 in the first
    // row.
    ScreenSize::Point displayOffset, deliveryOffset;
    double uiScale, screenSize;
};

std::ostream& operator<<(std::ostream& os, const Fit& f) { return os << f.a << "x" << f.b << "@" << f.dpi; }

class ScreenSizeFitTest : public ::testing::TestWithParam<Fit> {};

constexpr double kTolerance = 0.0006;  // the table's values are rounded to three decimals

void expectPoint(const ScreenSize::Point& actual, const ScreenSize::Point& expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << name << ".x";
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << name << ".y";
}

}  // namespace

TEST_P(ScreenSizeFitTest, FitsTheDesignArea) {
    const Fit& f = GetParam();
    const ScreenSize screen(f.a, f.b, f.dpi);
    EXPECT_NEAR(screen.scale, f.scale, kTolerance);
    expectPoint(screen.offset, f.offset, "offset");
    expectPoint(screen.nativeOffset, f.nativeOffset, "nativeOffset");
    EXPECT_NEAR(screen.adjustedWidth, f.adjustedWidth, kTolerance);
    EXPECT_NEAR(screen.adjustedHeight, f.adjustedHeight, kTolerance);
    EXPECT_NEAR(screen.displayWidth, f.displayWidth, kTolerance);
    EXPECT_NEAR(screen.displayHeight, f.displayHeight, kTolerance);
    expectPoint(screen.displayOffset, f.displayOffset, "displayOffset");
    expectPoint(screen.deliveryOffset, f.deliveryOffset, "deliveryOffset");
    EXPECT_NEAR(screen.uiScale, f.uiScale, kTolerance);
    EXPECT_NEAR(screen.screenSize, f.screenSize, kTolerance);

    // The longer side is the stage width whichever argument it came in as.
    EXPECT_EQ(screen.stageWidth, std::max(f.a, f.b));
    EXPECT_EQ(screen.stageHeight, std::min(f.a, f.b));
    expectPoint(screen.stageCentre, {screen.stageWidth / 2, screen.stageHeight / 2}, "stageCentre");
    expectPoint(screen.centre, {f.adjustedWidth / 2, f.adjustedHeight / 2}, "centre");
    expectPoint(screen.displayCentre, {f.displayWidth / 2, f.displayHeight / 2}, "displayCentre");
}

TEST_P(ScreenSizeFitTest, SidesInEitherOrderGiveTheSameFit) {
    const Fit& f = GetParam();
    ScreenSize screen;
    screen.init(f.b, f.a, f.dpi);
    EXPECT_NEAR(screen.scale, f.scale, kTolerance);
    expectPoint(screen.offset, f.offset, "offset");
    EXPECT_EQ(screen.stageWidth, std::max(f.a, f.b));
    EXPECT_NEAR(screen.screenSize, f.screenSize, kTolerance);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizeFitTest, ::testing::Values(
    // 16:9 exactly is covered by the width ratio: 0.44 px over top and bottom
    Fit{1280, 720, 320, 1.758, {0, -0.44}, {0, -0.25}, 1280, 720.879, 1280, 720, {0, -0.44},
        {684.923, 413.275}, 1.963, 4.589},
    // wider than 16:9: fitted to the height, bands left and right
    Fit{2560, 1080, 400, 2.634, {321.171, 0}, {121.926, 0}, 1917.659, 1080, 1917.659, 1080, {0, 0},
        {1026.132, 619.156}, 2.454, 6.946},
    // 4:3 exactly is covered by the height ratio
    Fit{1024, 768, 132, 1.873, {-169.834, 0}, {-90.667, 0}, 1363.668, 768, 1024, 768, {-169.834, 0},
        {729.694, 440.289}, 0.81, 9.697},
    // narrower than 4:3: fitted to the width, bands above and below
    Fit{1024, 1024, 160, 1.407, {0, 223.648}, {0, 159}, 1024, 576.703, 1024, 576.703, {0, 0},
        {547.938, 330.62}, 0.982, 9.051},
    Fit{800, 480, 240, 1.171, {-26.146, 0}, {-22.333, 0}, 852.293, 480, 800, 480, {-26.146, 0},
        {456.059, 275.18}, 1.472, 3.887},
    // the design area itself: both ratios 1, nothing over and nothing empty
    Fit{728, 410, 163, 1, {0, 0}, {0, 0}, 728, 410, 728, 410, {0, 0}, {389.55, 235.05}, 1, 5.126}));
// clang-format on

TEST(ScreenSizeTest, FiguresAreUnsetBeforeInit) {
    const ScreenSize screen;
    EXPECT_TRUE(std::isnan(screen.scale));
    EXPECT_TRUE(std::isnan(screen.stageWidth));
    EXPECT_TRUE(std::isnan(screen.uiScale));
    // Points start at 0 rather than NaN, so an offset of 0 does not tell whether init has run.
    EXPECT_EQ(screen.offset.x, 0);
    EXPECT_EQ(screen.deliveryOffset.y, 0);
}

TEST(ScreenSizeTest, ASecondInitRecomputesEveryFigure) {
    ScreenSize screen;
    screen.init(2560, 1080, 400);
    // The first screen has bands at the sides, with offset.x = 321.171. A figure that init merely
    // adjusted or left alone would show up here.
    screen.init(1280, 720, 320);
    EXPECT_NEAR(screen.scale, 1280.0 / 728, 1e-12);
    EXPECT_EQ(screen.offset.x, 0);
    EXPECT_NEAR(screen.offset.y, -0.44, kTolerance);
    EXPECT_EQ(screen.displayWidth, 1280);
    EXPECT_NEAR(screen.uiScale, 320.0 / 163, 1e-12);
}

TEST(ScreenSizeTest, JustInsideTheCoverRangeRunsOverTheScreen) {
    ScreenSize screen;
    // 1.34 : 1 lies just above 4:3, so the design area covers the screen.
    screen.init(1340, 1000, 163);
    // The height ratio 1000 / 410 = 2.439 makes the area 1775.6 wide, so offset.x is (1340 -
    // 1775.6) / 2 = -217.8 while the displayed width stays that of the screen.
    EXPECT_NEAR(screen.scale, 1000.0 / 410, 1e-12);
    EXPECT_LT(screen.offset.x, 0);
    EXPECT_EQ(screen.displayWidth, 1340);
    // 1.33 : 1 lies just below: fitted to the width with bands.
    screen.init(1330, 1000, 163);
    // Now the width ratio 1.827 decides: the area is 749 high, which leaves a band of 125.5 above
    // and below.
    EXPECT_NEAR(screen.scale, 1330.0 / 728, 1e-12);
    EXPECT_GT(screen.offset.y, 0);
    EXPECT_EQ(screen.displayOffset.y, 0);
}

TEST(ScreenSizeTest, AMissingDensityCountsAsTheDrawnSize) {
    ScreenSize screen;
    // Used as it is, a density of 0 would give a uiScale of 0 and an infinite diagonal.
    screen.init(1280, 720, 0);
    EXPECT_EQ(screen.uiScale, 1);
    EXPECT_TRUE(std::isfinite(screen.screenSize));
}
