#include "config/ScreenSize.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct Fit {
    double a, b, dpi;
    double scale;
    ScreenSize::Point offset, nativeOffset;
    double adjustedWidth, adjustedHeight;
    double displayWidth, displayHeight;
    ScreenSize::Point displayOffset, deliveryOffset;
    double uiScale, screenSize;
};

std::ostream& operator<<(std::ostream& os, const Fit& f) { return os << f.a << "x" << f.b << "@" << f.dpi; }

class ScreenSizeFitTest : public ::testing::TestWithParam<Fit> {
    ScreenSize::Guard screen_;
};

constexpr double kTolerance = 0.0006;  // the table's values are rounded to three decimals

void expectPoint(const ScreenSize::Point& actual, const ScreenSize::Point& expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << name << ".x";
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << name << ".y";
}

}  // namespace

TEST_P(ScreenSizeFitTest, FitsTheDesignArea) {
    const Fit& f = GetParam();
    ScreenSize::init(f.a, f.b, f.dpi);
    EXPECT_NEAR(ScreenSize::scale, f.scale, kTolerance);
    expectPoint(ScreenSize::offset, f.offset, "offset");
    expectPoint(ScreenSize::nativeOffset, f.nativeOffset, "nativeOffset");
    EXPECT_NEAR(ScreenSize::adjustedWidth, f.adjustedWidth, kTolerance);
    EXPECT_NEAR(ScreenSize::adjustedHeight, f.adjustedHeight, kTolerance);
    EXPECT_NEAR(ScreenSize::displayWidth, f.displayWidth, kTolerance);
    EXPECT_NEAR(ScreenSize::displayHeight, f.displayHeight, kTolerance);
    expectPoint(ScreenSize::displayOffset, f.displayOffset, "displayOffset");
    expectPoint(ScreenSize::deliveryOffset, f.deliveryOffset, "deliveryOffset");
    EXPECT_NEAR(ScreenSize::uiScale, f.uiScale, kTolerance);
    EXPECT_NEAR(ScreenSize::screenSize, f.screenSize, kTolerance);

    EXPECT_EQ(ScreenSize::stageWidth, std::max(f.a, f.b));
    EXPECT_EQ(ScreenSize::stageHeight, std::min(f.a, f.b));
    expectPoint(ScreenSize::stageCentre, {ScreenSize::stageWidth / 2, ScreenSize::stageHeight / 2}, "stageCentre");
    expectPoint(ScreenSize::centre, {f.adjustedWidth / 2, f.adjustedHeight / 2}, "centre");
    expectPoint(ScreenSize::displayCentre, {f.displayWidth / 2, f.displayHeight / 2}, "displayCentre");
}

TEST_P(ScreenSizeFitTest, SidesInEitherOrderGiveTheSameFit) {
    const Fit& f = GetParam();
    ScreenSize::init(f.b, f.a, f.dpi);
    EXPECT_NEAR(ScreenSize::scale, f.scale, kTolerance);
    expectPoint(ScreenSize::offset, f.offset, "offset");
    EXPECT_EQ(ScreenSize::stageWidth, std::max(f.a, f.b));
    EXPECT_NEAR(ScreenSize::screenSize, f.screenSize, kTolerance);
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
    EXPECT_TRUE(std::isnan(ScreenSize::scale));
    EXPECT_TRUE(std::isnan(ScreenSize::stageWidth));
    EXPECT_TRUE(std::isnan(ScreenSize::uiScale));
    EXPECT_EQ(ScreenSize::offset.x, 0);
    EXPECT_EQ(ScreenSize::deliveryOffset.y, 0);
}

TEST(ScreenSizeTest, ASecondInitRecomputesEveryFigure) {
    ScreenSize::Guard screen;
    ScreenSize::init(2560, 1080, 400);
    ScreenSize::init(1280, 720, 320);
    EXPECT_NEAR(ScreenSize::scale, 1280.0 / 728, 1e-12);
    EXPECT_EQ(ScreenSize::offset.x, 0);
    EXPECT_NEAR(ScreenSize::offset.y, -0.44, kTolerance);
    EXPECT_EQ(ScreenSize::displayWidth, 1280);
    EXPECT_NEAR(ScreenSize::uiScale, 320.0 / 163, 1e-12);
}

TEST(ScreenSizeTest, JustInsideTheCoverRangeRunsOverTheScreen) {
    ScreenSize::Guard screen;
    // 1.34 : 1 lies just above 4:3, so the design area covers the screen.
    ScreenSize::init(1340, 1000, 163);
    EXPECT_NEAR(ScreenSize::scale, 1000.0 / 410, 1e-12);
    EXPECT_LT(ScreenSize::offset.x, 0);
    EXPECT_EQ(ScreenSize::displayWidth, 1340);
    // 1.33 : 1 lies just below: fitted to the width with bands.
    ScreenSize::init(1330, 1000, 163);
    EXPECT_NEAR(ScreenSize::scale, 1330.0 / 728, 1e-12);
    EXPECT_GT(ScreenSize::offset.y, 0);
    EXPECT_EQ(ScreenSize::displayOffset.y, 0);
}

TEST(ScreenSizeTest, TheGuardPutsBackEveryFigure) {
    ScreenSize::Guard outer;
    ScreenSize::init(1024, 768, 132);
    const double scale = ScreenSize::scale, offsetX = ScreenSize::offset.x, size = ScreenSize::screenSize;
    {
        ScreenSize::Guard inner;
        ScreenSize::init(2560, 1080, 400);
        EXPECT_NE(ScreenSize::scale, scale);
    }
    EXPECT_EQ(ScreenSize::scale, scale);
    EXPECT_EQ(ScreenSize::offset.x, offsetX);
    EXPECT_EQ(ScreenSize::screenSize, size);
}

TEST(ScreenSizeTest, AMissingDensityCountsAsTheDrawnSize) {
    ScreenSize::Guard screen;
    ScreenSize::init(1280, 720, 0);
    EXPECT_EQ(ScreenSize::uiScale, 1);
    EXPECT_TRUE(std::isfinite(ScreenSize::screenSize));
}
