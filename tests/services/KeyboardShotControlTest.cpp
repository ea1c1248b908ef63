/*
 * Presses keys at the keyboard's shot control and checks which shots come out, how its two buttons
 * light and where they stand. Keys are dispatched through a signal that the control listens to
 * while it is live, and each shot it plays is recorded by side. Starts and stops are counted as
 * holds: the control goes dead when the last hold is given back, or at once on clean-up.
 */
#include "services/KeyboardShotControl.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "art/Art.hpp"
#include "config/Strokes.hpp"
#include "platform/display/Stage.hpp"
#include "services/TouchShotControl.hpp"
#include "config/ScreenSize.hpp"

namespace {

constexpr double TICK = 1.0 / 32;

// A desktop window of 1280 × 720 at 72 dpi: the design area fills its width.
struct KeyboardShotControlTest : ::testing::Test {
    // Runs the registration as a member initialiser, ahead of the control below, whose buttons
    // need their pictures when they are built. The comma expression merely gives the member a
    // value.
    bool art = (Art::registerAll(), true);
    const ScreenSize screen{1280, 720, 72};
    Signal<double> tick;
    Signal<const KeyboardInput&> keys;
    Stage stage{1280, 720};
    Sprite container;
    // The control is given the container, signals and screen size above, so they are declared
    // first and outlive it.
    KeyboardShotControl control{container, tick, keys, screen};
    std::vector<int> shots;
    Connection hearing = control.playShot().connect([this](int side) { shots.push_back(side); });

    KeyboardShotControlTest() { stage.addChild(&container); }
    void key(KeyCode code) { keys.dispatch(KeyboardInput{code}); }
};

TEST_F(KeyboardShotControlTest, At72DpiTheButtonsAreTwiceTheirSizeAndInsetBy120And170) {
    // The insets are measured from the nearest edges: 1280 - 120 = 1160 for the right button, and
    // 720 - 170 = 550 for the height of both.
    EXPECT_DOUBLE_EQ(control.leftButton.x(), 120);
    EXPECT_DOUBLE_EQ(control.leftButton.y(), 550);
    EXPECT_DOUBLE_EQ(control.rightButton.x(), 1160);
    EXPECT_DOUBLE_EQ(control.rightButton.y(), 550);

    const ScreenSize phoneScreen(480, 320, 163);
    TouchShotControl phone{container, tick, phoneScreen};
    const double ratio =
        double(control.leftButton.button.bitmapData()->width()) / phone.leftButton.button.bitmapData()->width();
    // The pictures are whole pixels wide, so their ratio can miss 2 by a little.
    EXPECT_NEAR(ratio, 2, 0.03);
}

TEST_F(KeyboardShotControlTest, TheButtonsReachInFromBothSidesAsFarAsTheirPicturesGo) {
    const Rectangle left = control.leftButton.getBounds(&container);
    const Rectangle right = control.rightButton.getBounds(&container);
    // An empty rectangle would make the comparisons below meaningless, so the test stops here if
    // the buttons have no picture.
    ASSERT_FALSE(left.isEmpty());
    EXPECT_NEAR(control.sideReach(), left.right(), 0.5);
    // The pair stands symmetric about the middle.
    EXPECT_NEAR(1280 - right.left(), left.right(), 1.5);
}

TEST_F(KeyboardShotControlTest, ArrowsPlayTheirSideAfterLightingTheirButton) {
    control.initialise();
    control.start();
    std::vector<double> glowAtShot;
    Connection seeing = control.playShot().connect([&](int side) {
        // Sampled inside the shot's own listener: a glow of 1 here means the button was lit before
        // the shot was announced, not after.
        glowAtShot.push_back((side == Strokes::SHOT_LEFT ? control.leftButton : control.rightButton).touch.alpha());
    });
    key(KeyCode::Left);
    key(KeyCode::Right);
    EXPECT_EQ(shots, (std::vector<int>{Strokes::SHOT_LEFT, Strokes::SHOT_RIGHT}));
    EXPECT_EQ(glowAtShot, (std::vector<double>{1, 1}));
}

TEST_F(KeyboardShotControlTest, OtherKeysDoNothing) {
    control.initialise();
    control.start();
    for (KeyCode code : {KeyCode::Up, KeyCode::Down, KeyCode::Space, KeyCode::Escape, KeyCode::A})
        key(code);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(control.leftButton.touch.alpha(), 0);
    EXPECT_EQ(control.rightButton.touch.alpha(), 0);
}

TEST_F(KeyboardShotControlTest, ArrowsWhileDeadGiveNoGlowAndNoShot) {
    control.initialise();
    key(KeyCode::Left);
    control.start();
    control.stop();
    key(KeyCode::Right);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(control.leftButton.touch.alpha(), 0);
    EXPECT_EQ(control.rightButton.touch.alpha(), 0);
    // A dead control is off the key signal altogether, rather than hearing keys and ignoring them.
    EXPECT_EQ(keys.numListeners(), 0u);
}

TEST_F(KeyboardShotControlTest, StartStartStopStaysLiveAndASecondStopKillsIt) {
    control.initialise();
    control.start();
    control.start();
    control.stop();
    // Two starts less one stop leave one hold, so the control stays live until the second stop.
    EXPECT_TRUE(control.running());
    key(KeyCode::Left);
    EXPECT_EQ(shots.size(), 1u);
    control.stop();
    EXPECT_FALSE(control.running());
    key(KeyCode::Left);
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(KeyboardShotControlTest, TheButtonsTakeNoPointerPresses) {
    control.initialise();
    control.start();
    stage.handlePointerDown(control.leftButton.x(), control.leftButton.y());
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(control.leftButton.touch.alpha(), 0);
    // The point lies on the left button, yet the stage itself is hit: the buttons are passed over
    // by pointer events.
    EXPECT_EQ(stage.hitTarget(control.leftButton.x(), control.leftButton.y()), &stage);
}

TEST_F(KeyboardShotControlTest, CleanUpWhileLiveSilencesEveryKey) {
    control.initialise();
    control.start();
    control.cleanUp();
    EXPECT_FALSE(control.running());
    EXPECT_EQ(container.numChildren(), 0);
    // Putting the buttons back does not bring back the old hold; a new start() would be needed
    // before keys count.
    control.initialise();
    key(KeyCode::Left);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(control.leftButton.touch.alpha(), 0);
    // Lets a full second of ticks pass, 32 of 1/32 each, so that any animation still connected
    // after the clean-up would run.
    for (int i = 0; i < 32; ++i) tick.dispatch(TICK);
}

TEST_F(KeyboardShotControlTest, InitialiseWhileLiveForgetsTheHoldsButTheNextStartStillHearsKeys) {
    control.initialise();
    control.start();
    control.initialise();
    control.start();
    key(KeyCode::Left);
    EXPECT_EQ(shots, std::vector<int>{Strokes::SHOT_LEFT});
    // The second initialise() dropped the hold and the start after it took a new one. Had the old
    // key listener stayed as well, there would be two and one press would play two shots.
    EXPECT_EQ(keys.numListeners(), 1u);
}

TEST_F(KeyboardShotControlTest, AStopNeverTakenLeavesTheNextStartLive) {
    // There is no hold to give back, so the count must stay at 0. If it fell to -1, the start
    // below would only bring it to 0 and the control would stay dead.
    control.stop();
    control.start();
    EXPECT_TRUE(control.running());
    key(KeyCode::Right);
    EXPECT_EQ(shots, std::vector<int>{Strokes::SHOT_RIGHT});
}

}  // namespace
