/*
 * Drives a TickProvider by hand, with a fake clock and a frame source, and checks the seconds its
 * three kinds of tick deliver. A test moves the clock and dispatches enterFrame; the provider
 * turns the elapsed milliseconds into an absolute tick, a fixed tick cut at 0.05 s, and a scaled
 * tick that is the cut value times speedAdjust. The fixture's listeners append to three vectors,
 * so the number of ticks and their values can both be compared. Ticks need a start() first, and
 * the clock has to move before the dispatch, because the frame's length is read from it.
 */
#include "engine/events/TickProvider.hpp"

#include "support/FakeClock.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TickProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Not zero, so that a measure taken from 0 rather than from start() shows: a first frame
        // of 20 ms would then read 1.02 s.
        clock.set(1000);
        ticks.addAbsolute([this](double s) { absolute.push_back(s); });
        ticks.addFixed([this](double s) { fixed.push_back(s); });
        ticks.add([this](double s) { scaled.push_back(s); });
    }
    // One frame of the runtime, `ms` after the previous one.
    void frame(std::int64_t ms) {
        clock.advance(ms);
        // The tick listeners have run by the time this returns, so a test can compare the vectors
        // straight after a frame.
        frames.enterFrame.dispatch();
    }
    void clearTicks() {
        absolute.clear();
        fixed.clear();
        scaled.clear();
    }

    // The order of these three counts: frames is built on clock and ticks on frames, and
    // destruction runs backwards, so the provider goes before the source it listens to.
    FakeClock clock;
    FrameSource frames{clock};
    TickProvider ticks{frames};
    std::vector<double> absolute, fixed, scaled;
};

}  // namespace

TEST_F(TickProviderTest, NothingIsDispatchedBeforeStart) {
    frame(20);
    EXPECT_TRUE(absolute.empty());
    EXPECT_TRUE(fixed.empty());
    EXPECT_TRUE(scaled.empty());
}

TEST_F(TickProviderTest, TheFirstFrameMeasuresFromStart) {
    clock.advance(5000);  // time before start is not counted
    ticks.start();
    frame(20);
    // 20 ms / 1000 = 0.02. With the 5000 ms before start counted, this would be 5.02 and the two
    // clamped ticks 0.05.
    EXPECT_EQ(absolute, std::vector<double>{0.02});
    EXPECT_EQ(fixed, std::vector<double>{0.02});
    EXPECT_EQ(scaled, std::vector<double>{0.02});
}

TEST_F(TickProviderTest, LongFramesAreClampedButTheAbsoluteTickIsNot) {
    ticks.start();
    frame(200);
    EXPECT_EQ(absolute, std::vector<double>{0.2});
    EXPECT_EQ(fixed, std::vector<double>{0.05});
    EXPECT_EQ(scaled, std::vector<double>{0.05});
}

TEST_F(TickProviderTest, ExactlyTheMaximumIsNotCut) {
    ticks.start();
    frame(50);
    // One millisecond over the limit: the fixed tick is cut to 0.05 while the absolute one keeps
    // 0.051. The 50 ms frame before it passes unchanged.
    frame(51);
    EXPECT_EQ(fixed, (std::vector<double>{0.05, 0.05}));
    EXPECT_EQ(absolute, (std::vector<double>{0.05, 0.051}));
}

TEST_F(TickProviderTest, TheScaledTickCarriesTheSpeedAdjustment) {
    ticks.start();
    ticks.speedAdjust = 1.1;
    frame(30);
    EXPECT_EQ(absolute, std::vector<double>{0.03});
    EXPECT_EQ(fixed, std::vector<double>{0.03});
    ASSERT_EQ(scaled.size(), 1u);
    // 0.03 * 1.1 is rounded in floating point, hence the comparison with a tolerance.
    EXPECT_DOUBLE_EQ(scaled[0], 0.033);
    // The scaled tick may exceed the clamp.
    frame(500);
    // 500 ms is cut to 0.05 first and multiplied by 1.1 afterwards, which gives 0.055.
    EXPECT_DOUBLE_EQ(scaled[1], 0.055);
}

TEST_F(TickProviderTest, ZeroLengthFramesAreDispatched) {
    ticks.start();
    // The clock has not moved, yet the frame is not skipped, so a tick listener must cope with 0
    // seconds.
    frame(0);
    EXPECT_EQ(absolute, std::vector<double>{0});
    EXPECT_EQ(fixed, std::vector<double>{0});
    EXPECT_EQ(scaled, std::vector<double>{0});
}

TEST_F(TickProviderTest, WhilePausedOnlyTheAbsoluteTickRuns) {
    ticks.start();
    ticks.pause();
    frame(20);
    frame(3000);
    EXPECT_EQ(absolute, (std::vector<double>{0.02, 3.0}));
    EXPECT_TRUE(fixed.empty());
    EXPECT_TRUE(scaled.empty());
    // After resume the first clamped tick covers that frame only, not the pause.
    ticks.resume();
    // Paused frames still move the point the next frame is measured from. Otherwise this one would
    // count 3016 ms and come out as 0.05.
    frame(16);
    EXPECT_EQ(fixed, std::vector<double>{0.016});
    EXPECT_EQ(scaled, std::vector<double>{0.016});
}

TEST_F(TickProviderTest, StartClearsAPause) {
    ticks.pause();
    ticks.start();
    EXPECT_FALSE(ticks.paused);
    frame(10);
    EXPECT_EQ(fixed.size(), 1u);
}

TEST_F(TickProviderTest, AfterStopNoTickRunsAndANewStartMeasuresFromItself) {
    ticks.start();
    frame(10);
    // Set to 2 so that the last scaled value can show the factor outlived stop and start: 0.025 *
    // 2 = 0.05.
    ticks.speedAdjust = 2;
    ticks.pause();
    ticks.stop();
    clearTicks();
    frame(10);
    frame(10);
    EXPECT_TRUE(absolute.empty());
    EXPECT_TRUE(fixed.empty());
    EXPECT_TRUE(scaled.empty());
    // stop leaves paused and speedAdjust as they were
    EXPECT_TRUE(ticks.paused);
    EXPECT_EQ(ticks.speedAdjust, 2);

    // These 700 ms and the two frames after stop must not appear in the next tick; start() takes a
    // new reference time.
    clock.advance(700);
    ticks.start();
    frame(25);
    EXPECT_EQ(absolute, std::vector<double>{0.025});
    EXPECT_EQ(fixed, std::vector<double>{0.025});
    EXPECT_EQ(scaled, std::vector<double>{0.05});
}

// Unlike a pause, a stop holds back whatever of the frame is still to come.
TEST_F(TickProviderTest, AStopFromATickListenerEndsThatFramesTicks) {
    ticks.start();
    auto handle = ticks.addAbsolute([this](double) { ticks.stop(); });
    frame(20);
    EXPECT_EQ(absolute.size(), 1u);
    EXPECT_TRUE(fixed.empty());
    EXPECT_TRUE(scaled.empty());

    // Left in place, this listener would stop the provider during the absolute tick, and the fixed
    // tick tested next would not be reached.
    ticks.removeAbsolute(handle);
    ticks.addFixed([this](double) { ticks.stop(); });
    ticks.start();
    clearTicks();
    frame(20);
    EXPECT_EQ(fixed.size(), 1u);
    EXPECT_TRUE(scaled.empty());
}

TEST_F(TickProviderTest, ASecondStartOnlyResetsTheMeasure) {
    ticks.start();
    // These 30 ms are dropped by the second start. Kept, the tick would be 0.04, and a second
    // frame handler would add a second entry.
    clock.advance(30);
    ticks.start();
    frame(10);
    EXPECT_EQ(absolute, std::vector<double>{0.01});  // one handler, measured from the second start
}

TEST_F(TickProviderTest, APauseFromAnAbsoluteTickListenerHoldsBackThatFrame) {
    ticks.start();
    // The pause is looked at after the absolute tick has gone out, so it already holds for the
    // clamped ticks of the same frame.
    ticks.addAbsolute([this](double) { ticks.pause(); });
    frame(20);
    EXPECT_EQ(absolute.size(), 1u);
    EXPECT_TRUE(fixed.empty());
    EXPECT_TRUE(scaled.empty());
}

TEST_F(TickProviderTest, APauseFromAClampedTickListenerLetsThatFramesScaledTickThrough) {
    ticks.start();
    // The pause is not looked at again between the fixed and the scaled tick; it takes hold on the
    // following frame.
    ticks.addFixed([this](double) { ticks.pause(); });
    frame(20);
    EXPECT_EQ(fixed.size(), 1u);
    EXPECT_EQ(scaled.size(), 1u);
    frame(20);
    EXPECT_EQ(fixed.size(), 1u);
    EXPECT_EQ(scaled.size(), 1u);
}

TEST_F(TickProviderTest, TicksRunInOrderAbsoluteClampedScaled) {
    std::vector<std::string> order;
    ticks.addAbsolute([&](double) { order.push_back("absolute"); });
    ticks.addFixed([&](double) { order.push_back("fixed"); });
    ticks.add([&](double) { order.push_back("scaled"); });
    ticks.start();
    frame(10);
    EXPECT_EQ(order, (std::vector<std::string>{"absolute", "fixed", "scaled"}));
}

namespace {
struct Listener {
    void onTick(double s) { seconds.push_back(s); }
    std::vector<double> seconds;
};
}  // namespace

TEST_F(TickProviderTest, MemberListenersAreAddedOnceAndRemoved) {
    Listener l;
    ticks.addFixed(&l, &Listener::onTick);
    // Object and method together identify a member listener, so adding the pair again changes
    // nothing and one removal is enough.
    ticks.addFixed(&l, &Listener::onTick);
    ticks.start();
    frame(10);
    EXPECT_EQ(l.seconds.size(), 1u);
    EXPECT_TRUE(ticks.removeFixed(&l, &Listener::onTick));
    frame(10);
    EXPECT_EQ(l.seconds.size(), 1u);

    auto handle = ticks.add([&](double s) { l.seconds.push_back(s); });
    frame(10);
    EXPECT_EQ(l.seconds.size(), 2u);
    EXPECT_TRUE(ticks.remove(handle));
    auto absoluteHandle = ticks.addAbsolute(&l, &Listener::onTick);
    frame(10);
    EXPECT_EQ(l.seconds.size(), 3u);
    EXPECT_TRUE(ticks.removeAbsolute(&l, &Listener::onTick));
    // The removal by object and method took out the same entry, so its handle no longer finds one.
    EXPECT_FALSE(ticks.removeAbsolute(absoluteHandle));
}

TEST_F(TickProviderTest, DestroyingTheProviderStopsItsFrameHandler) {
    {
        TickProvider temporary(frames);
        temporary.start();
        // The fixture's own provider exists but has not been started, so the count of 1 also shows
        // that the frame handler is attached by start(), not on construction.
        EXPECT_EQ(frames.enterFrame.numListeners(), 1u);
    }
    EXPECT_EQ(frames.enterFrame.numListeners(), 0u);
    frame(10);  // must not reach the destroyed provider
}
