/*
 * Drives a TouchShotControl through a simulated stage: presses go in as pointer-downs at the
 * buttons' own positions, the sides announced by playShot are collected in order, and time passes
 * only when a test dispatches the tick signal. The fixture tests follow the control's life, from
 * initialise, which puts the buttons in the container, through counted start and stop calls to
 * cleanUp. A parameterised suite builds the control for several screen diagonals and checks where
 * the buttons sit and how large they are drawn.
 */
#include "services/TouchShotControl.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "art/Art.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/Strokes.hpp"
#include "platform/display/Stage.hpp"
#include "config/ScreenSize.hpp"

namespace {

// A power of two is exact in binary, so 32 ticks add up to exactly one second.
constexpr double TICK = 1.0 / 32;

// A phone of 480 × 320 at 163 dpi: the design area fills its height and runs
// over its sides, so the visible area is the whole screen.
struct TouchShotControlTest : ::testing::Test {
    // Members are initialised in declaration order, so this comma expression registers the art
    // before control is built. Moved below control, it would run too late.
    bool art = (Art::registerAll(), true);
    const ScreenSize screen{480, 320, 163};
    Signal<double> tick;
    Stage stage{480, 320};
    Sprite container;
    TouchShotControl control{container, tick, screen};
    std::vector<int> shots;
    // Declared after shots, so the vector exists before the listener is connected and outlives the
    // connection object.
    Connection hearing = control.playShot().connect([this](int side) { shots.push_back(side); });

    TouchShotControlTest() { stage.addChild(&container); }
    // The button's own x and y serve as stage coordinates because the container sits unmoved
    // directly on the stage.
    void pressLeft() { stage.handlePointerDown(control.leftButton.x(), control.leftButton.y(), true); }
    void pressRight() { stage.handlePointerDown(control.rightButton.x(), control.rightButton.y(), true); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick.dispatch(TICK);
    }
};

// The diagonal is about 577 pixels, or 3.5 inches at 163 dpi, so the insets are 60 and 85 at scale
// 1: 480 - 60 = 420 and 320 - 85 = 235.
TEST_F(TouchShotControlTest, APhoneGetsTheSmallRowInItsLowerCorners) {
    EXPECT_DOUBLE_EQ(control.leftButton.x(), 60);
    EXPECT_DOUBLE_EQ(control.leftButton.y(), 235);
    EXPECT_DOUBLE_EQ(control.rightButton.x(), 420);
    EXPECT_DOUBLE_EQ(control.rightButton.y(), 235);
    // Made, but neither on the screen nor live.
    EXPECT_EQ(container.numChildren(), 0);
    EXPECT_FALSE(control.running());
}

// Screens of 4:3 whose diagonal is exactly the given inches (800 pixels at
// 800 / inches dpi); the visible area is the whole screen.
struct Diagonal {
    double inches;
    // Insets from the nearer side and from the bottom, and the drawing scale, all as they are at
    // 163 dpi; the test multiplies them by dpi / 163.
    double insetX, insetY, scale;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Diagonal
// to name the parameter in failure messages.
void PrintTo(const Diagonal& d, std::ostream* os) { *os << d.inches << " in"; }

class TouchShotControlRows : public ::testing::TestWithParam<Diagonal> {};

TEST_P(TouchShotControlRows, TheDiagonalPicksTheRow) {
    const Diagonal d = GetParam();
    Art::registerAll();
    const double dpi = 800 / d.inches;
    const ScreenSize screen(640, 480, dpi);
    // Asserted, because with another diagonal the checks below would compare against the wrong
    // row.
    ASSERT_DOUBLE_EQ(screen.screenSize, d.inches);
    Signal<double> tick;
    Sprite container;
    TouchShotControl control{container, tick, screen};
    // For 8 inches the dpi is 100 and ui about 0.6135, so the left button belongs at x = 93 * ui =
    // 57.06 and y = 480 - 174 * ui = 373.25.
    const double ui = dpi / 163;
    EXPECT_NEAR(control.leftButton.x(), d.insetX * ui, 1e-9);
    EXPECT_NEAR(control.leftButton.y(), 480 - d.insetY * ui, 1e-9);
    EXPECT_NEAR(control.rightButton.x(), 640 - d.insetX * ui, 1e-9);

    // The face is drawn at the row's scale: compare with one at scale 1.
    ShotControlButton plain{tick};
    auto face = SymbolLibrary::create("TouchControlButtonLeft");
    auto glow = SymbolLibrary::create("TouchControlButtonPressed");
    auto prompt = SymbolLibrary::create("TouchControlButtonPlay");
    plain.prepareClips(*face, *glow, *prompt);
    const double ratio = double(control.leftButton.button.bitmapData()->width()) / plain.button.bitmapData()->width();
    EXPECT_NEAR(ratio, d.scale * ui, 0.03);
}

// Two diagonals for each row: the switches lie somewhere between 5.0 and 6.5 and between 8.0 and
// 8.5 inches.
INSTANTIATE_TEST_SUITE_P(Screens, TouchShotControlRows,
                         ::testing::Values(Diagonal{3.5, 60, 85, 1}, Diagonal{5.0, 60, 85, 1},
                                           Diagonal{6.5, 93, 174, 1.5}, Diagonal{8.0, 93, 174, 1.5},
                                           Diagonal{8.5, 126, 263, 2}, Diagonal{12, 126, 263, 2}));

TEST_F(TouchShotControlTest, InitialisePutsTheButtonsOnTheScreenOnce) {
    control.initialise();
    control.initialise();
    EXPECT_EQ(container.numChildren(), 2);
    EXPECT_EQ(container.getChildAt(0), &control.leftButton);
    EXPECT_EQ(container.getChildAt(1), &control.rightButton);
}

TEST_F(TouchShotControlTest, ADeadControlTakesNoPressesAndLightsNoGlow) {
    control.initialise();
    pressLeft();
    pressRight();
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(control.leftButton.touch.alpha(), 0);
    EXPECT_EQ(control.rightButton.touch.alpha(), 0);
}

TEST_F(TouchShotControlTest, EachButtonPlaysItsSideAndLightsItsGlow) {
    control.initialise();
    control.start();
    pressLeft();
    EXPECT_EQ(shots, std::vector<int>{Strokes::SHOT_LEFT});
    EXPECT_EQ(control.leftButton.touch.alpha(), 1);
    EXPECT_EQ(control.rightButton.touch.alpha(), 0);
    pressRight();
    EXPECT_EQ(shots, (std::vector<int>{Strokes::SHOT_LEFT, Strokes::SHOT_RIGHT}));
    EXPECT_EQ(control.rightButton.touch.alpha(), 1);
    ticks(32);
    EXPECT_EQ(control.leftButton.touch.alpha(), 0);
}

TEST_F(TouchShotControlTest, HoldsAreCountedAndTheLastStopKillsIt) {
    control.initialise();
    control.start();
    control.start();
    control.stop();
    EXPECT_TRUE(control.running());
    pressLeft();
    EXPECT_EQ(shots.size(), 1u);
    control.stop();
    EXPECT_FALSE(control.running());
    // Lets the glow of the first press fade, so that the last check shows the dead press lit
    // nothing.
    ticks(32);
    pressLeft();
    EXPECT_EQ(shots.size(), 1u);
    EXPECT_EQ(control.leftButton.touch.alpha(), 0);
}

TEST_F(TouchShotControlTest, APressThatGivesBackTheLastHoldStillLightsTheButton) {
    // Stops the control from inside the playShot dispatch, so it goes dead while the press is
    // still being handled.
    Connection giver = control.playShot().connect([this](int) { control.stop(); });
    control.initialise();
    control.start();
    pressRight();
    EXPECT_FALSE(control.running());
    EXPECT_EQ(control.rightButton.touch.alpha(), 1);
}

TEST_F(TouchShotControlTest, AStopNeverTakenLeavesTheNextStartLive) {
    control.initialise();
    control.stop();
    control.stop();
    // The count must not go below zero: at -2, the next start would only reach -1 and the control
    // would stay dead.
    EXPECT_EQ(control.runCount, 0);
    control.start();
    EXPECT_TRUE(control.running());
    pressLeft();
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(TouchShotControlTest, CleanUpOfALiveControlSilencesEverythingAndTakesTheButtonsAway) {
    control.initialise();
    control.start();
    control.start();
    control.cleanUp();
    EXPECT_FALSE(control.running());
    EXPECT_EQ(control.runCount, 0);
    EXPECT_EQ(container.numChildren(), 0);
    // Back on the screen, the buttons stay silent until a new hold.
    control.initialise();
    pressLeft();
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(control.leftButton.touch.alpha(), 0);
    control.start();
    pressLeft();
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(TouchShotControlTest, InitialiseWhileLiveForgetsTheHoldsButTheNextStartStillHearsPresses) {
    control.initialise();
    control.start();
    // Sets the hold count back to 0 while the control stays live. The next start makes it 1, so
    // the single stop below ends it; had the first hold been kept, that stop would leave one.
    control.initialise();
    EXPECT_TRUE(control.running());
    control.start();
    pressRight();
    EXPECT_EQ(shots, std::vector<int>{Strokes::SHOT_RIGHT});
    EXPECT_EQ(control.rightButton.touch.alpha(), 1);
    control.stop();
    EXPECT_FALSE(control.running());
}

TEST_F(TouchShotControlTest, ThePlayPromptShowsOnBothButtons) {
    // The prompt and the face change places as children of each button, so the parent pointers
    // tell which one is shown.
    control.showPlayText();
    EXPECT_EQ(control.leftButton.playBtn.parent(), &control.leftButton);
    EXPECT_EQ(control.rightButton.playBtn.parent(), &control.rightButton);
    EXPECT_EQ(control.leftButton.button.parent(), nullptr);
    control.hidePlayText();
    EXPECT_EQ(control.leftButton.button.parent(), &control.leftButton);
    EXPECT_EQ(control.rightButton.playBtn.parent(), nullptr);
}

}  // namespace
