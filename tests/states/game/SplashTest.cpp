#include "states/game/Splash.hpp"

#include "platform/display/MovieClip.hpp"
#include "states/FlowFixture.hpp"

#include <gtest/gtest.h>

namespace {

class SplashTest : public ::testing::Test, public FlowFixture {
protected:
    SplashTest() {
        fsm.primeStates(splash, nullState);
        fsm.changeState<Splash>();
        completions = splash.complete.connect([this] { ++completed; });
    }
    ~SplashTest() override { fsm.removeStates(splash); }

    std::string shown() const {
        auto* clip = dynamic_cast<MovieClip*>(splash.splash.get());
        return clip ? clip->symbolName : "";
    }

    Splash splash{fsm, tickProvider.absoluteTick, root, screen};
    int completed = 0;
    Connection completions;
};

}  // namespace

// 2 s of the studio, then 5 s of the game, each ending on the first tick that
// takes its countdown below 0; then `complete` on every tick.
TEST_F(SplashTest, ShowsTheStudioForTwoSecondsAndTheGameForFiveThenCompletesEveryTick) {
    ASSERT_EQ(shown(), "TWSplash");
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1), splash.splash.get());
    EXPECT_DOUBLE_EQ(splash.splash->scaleX(), screen.scale);
    EXPECT_DOUBLE_EQ(splash.splash->x(), screen.stageCentre.x);
    EXPECT_DOUBLE_EQ(splash.splash->y(), screen.stageCentre.y);

    ticks(64);  // exactly 2 s: the countdown is 0, not below it
    EXPECT_EQ(shown(), "TWSplash");
    ticks(1);
    EXPECT_EQ(shown(), "GameSplash");
    EXPECT_EQ(root.numChildren(), 2);  // the pause button and the one picture

    ticks(160);  // exactly 5 s of the second picture
    EXPECT_EQ(completed, 0);
    ticks(1);
    EXPECT_EQ(completed, 1);
    ticks(3);
    EXPECT_EQ(completed, 4);
}

// The screen fitted anew while the first picture is up (the start-up's
// second fit): that picture keeps its place, the second one takes the new.
TEST_F(SplashTest, EachPictureIsPlacedByTheFiguresOfItsOwnShowing) {
    const double firstScale = screen.scale;
    screen.init(1456, 820);
    EXPECT_DOUBLE_EQ(splash.splash->scaleX(), firstScale);
    EXPECT_DOUBLE_EQ(splash.splash->x(), 640);
    ticks(65);
    ASSERT_EQ(shown(), "GameSplash");
    EXPECT_DOUBLE_EQ(splash.splash->scaleX(), 2);
    EXPECT_DOUBLE_EQ(splash.splash->x(), 728);
    EXPECT_DOUBLE_EQ(splash.splash->y(), 410);
}

// The absolute tick runs on through a pause, and so does the splash.
TEST_F(SplashTest, CountsTheAbsoluteTickEvenWhileTheClocksArePaused) {
    tickProvider.pause();
    seconds(7.25);
    EXPECT_GT(completed, 0);
}

// Leaving takes the picture down, stops listening and forgets the state.
TEST_F(SplashTest, LeavingTakesThePictureAndTheStateAway) {
    ticks(70);
    fsm.changeState<NullState>();
    EXPECT_EQ(splash.splash, nullptr);
    EXPECT_EQ(root.numChildren(), 1);
    EXPECT_EQ(tickProvider.absoluteTick.numListeners(), 0u);
    EXPECT_EQ(splash.complete.numListeners(), 0u);
    EXPECT_EQ(fsm.heldState<Splash>(), nullptr);
    seconds(10);
    EXPECT_EQ(completed, 0);
}
