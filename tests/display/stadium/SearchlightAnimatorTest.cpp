/*
 * Drives the stadium's light animation with ticks of known length and checks its frame counter
 * against the clips inside its drawing. Frames count from 1 and run at 30 a second, so the frame
 * is the whole part of time * 30, plus 1. Reaching the last frame starts the run again at once.
 * The tests build their animators on the fixture's signal, or on a TickProvider where pausing
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/Art.hpp"
#include "art/SymbolKit.hpp"
#include "display/stadium/SearchlightAnimator.hpp"
#include "engine/events/TickProvider.hpp"
#include "platform/app/Error.hpp"
#include "support/FakeClock.hpp"

namespace {
constexpr double TICK = 1.0 / 32;

// The four lights of an animator, read back from its drawing.
MovieClip& light(SearchlightAnimator& a, int i) {
    // The drawing must be the animator's first child, and its lights are found by name, from
    // "light1" to "light4".
    auto& symbol = *a.getChildAt(0)->asContainer();
    return SymbolKit::child<MovieClip>(symbol, "light" + std::to_string(i));
}

void expectAllAt(SearchlightAnimator& a, int frame) {
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(light(a, i).currentFrame(), frame) << "light" << i;
}

// A drawing of four lights of `frames` frames each.
std::unique_ptr<DisplayObjectContainer> lights(int frames, int count = 4) {
    auto s = std::make_unique<Sprite>();
    // The parts get the names that light() looks up. A count of 3 leaves out "light4", which the
    // last test needs.
    for (int i = 1; i <= count; ++i) SymbolKit::part(*s, "light" + std::to_string(i), std::make_unique<MovieClip>(frames));
    return s;
}

class SearchlightAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { Art::registerAll(); }
    void ticks(int n, double seconds = TICK) {
        for (int i = 0; i < n; ++i) tick.dispatch(seconds);
    }
    // Belongs to the fixture, so it outlives the animators, which are locals of the tests.
    Signal<double> tick;
};
}  // namespace

TEST_F(SearchlightAnimatorTest, PlaysTheStadiumsSixtyFrameLightsFromTheFirstFrameAtOnce) {
    SearchlightAnimator a(tick);
    EXPECT_EQ(a.totalAnimationFrames, 60u);
    EXPECT_FALSE(a.mouseEnabled());
    EXPECT_FALSE(a.mouseChildren());
    // Hidden first, so that playFromStart has to make it visible again.
    a.showNothing();
    a.playFromStart();
    EXPECT_TRUE(a.playing);
    EXPECT_TRUE(a.visible());
    expectAllAt(a, 1);
    ticks(13, 0.04);  // 0.52 s
    // 0.52 * 30 = 15.6, so fifteen frames have passed and the sixteenth shows.
    EXPECT_EQ(a.animationFrame, 16u);
    expectAllAt(a, 16);
}

TEST_F(SearchlightAnimatorTest, StartsAgainOnTheFirstTickThatReachesTheLastFrame) {
    SearchlightAnimator a(tick);
    a.playFromStart();
    ticks(62);  // 1.9375 s: short of 59/30
    // 1.9375 * 30 = 58.1 gives frame 59; one tick more makes 59.06, which would be frame 60, the
    // last.
    EXPECT_EQ(a.animationFrame, 59u);
    ticks(1);   // 1.96875 s: the last frame, and at once the first again
    EXPECT_EQ(a.animationFrame, 1u);
    EXPECT_DOUBLE_EQ(a.animationTime, 0);
    expectAllAt(a, 1);
    EXPECT_TRUE(a.playing);
    ticks(1);
    // The time left over past the last frame is dropped: 1/32 s is 0.94 of a frame, still frame 1,
    // and the next tick makes 1.875, frame 2.
    EXPECT_EQ(a.animationFrame, 1u);  // 1/32 s into the new run
    ticks(1);
    EXPECT_EQ(a.animationFrame, 2u);
}

TEST_F(SearchlightAnimatorTest, StandsStillWhileTheGameIsPaused) {
    FakeClock clock;
    FrameSource frames(clock);
    TickProvider provider(frames);
    provider.start();
    SearchlightAnimator a(provider.fixedTick);
    a.playFromStart();
    auto frame = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Milliseconds: nine steps make 0.225 s, or 6.75 frames, hence frame 7. The clock runs
            // on through the pause, and those 30 steps (0.75 s) must not count; four more steps
            // make 0.325 s, hence frame 10.
            clock.advance(25);
            frames.enterFrame.dispatch();
        }
    };
    frame(9);  // 0.225 s
    EXPECT_EQ(a.animationFrame, 7u);
    provider.pause();
    frame(30);
    EXPECT_EQ(a.animationFrame, 7u);
    provider.resume();
    frame(4);  // 0.325 s of play
    EXPECT_EQ(a.animationFrame, 10u);
}

TEST_F(SearchlightAnimatorTest, HiddenItNeitherMovesNorShows) {
    SearchlightAnimator a(tick);
    a.playFromStart();
    ticks(10);
    const unsigned shown = a.animationFrame;
    a.showNothing();
    EXPECT_FALSE(a.visible());
    EXPECT_FALSE(a.playing);
    // Hiding also gives up the tick, so no later tick can reach the animator.
    EXPECT_EQ(tick.numListeners(), 0u);
    ticks(40);
    EXPECT_EQ(a.animationFrame, shown);
    expectAllAt(a, int(shown));
    a.playFromStart();
    expectAllAt(a, 1);
}

TEST_F(SearchlightAnimatorTest, PlayingAgainRestartsFromTheFirstFrame) {
    SearchlightAnimator a(tick);
    a.playFromStart();
    ticks(20);
    a.playFromStart();
    EXPECT_EQ(a.animationFrame, 1u);
    EXPECT_DOUBLE_EQ(a.animationTime, 0);
    // A second start must not listen twice, or each tick would count double.
    EXPECT_EQ(tick.numListeners(), 1u);
}

// With one frame the first is also the last, so each tick restarts the run, yet it goes on
// playing.
TEST_F(SearchlightAnimatorTest, LightsOfOneFrameStartAgainOnEveryTick) {
    SearchlightAnimator a(tick, lights(1));
    a.playFromStart();
    for (int i = 0; i < 5; ++i) {
        ticks(1);
        EXPECT_EQ(a.animationFrame, 1u);
        EXPECT_DOUBLE_EQ(a.animationTime, 0);
        EXPECT_TRUE(a.playing);
    }
}

TEST_F(SearchlightAnimatorTest, ADrawingWithoutAllFourLightsIsAnErrorNamingTheMissingOne) {
    try {
        SearchlightAnimator a(tick, lights(60, 3));
        FAIL() << "no error";
    } catch (const Error& e) {
        // The quotes are part of the search, so the message must give the missing light's name in
        // quotes.
        EXPECT_NE(std::string(e.what()).find("\"light4\""), std::string::npos) << e.what();
    }
}
