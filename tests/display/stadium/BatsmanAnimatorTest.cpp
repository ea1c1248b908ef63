#include "display/stadium/BatsmanAnimator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/TestClips.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/display/BitmapData.hpp"

namespace {
// Built with no renderer: the pictures stay in their bitmaps.
NoBitmapUploader none;

constexpr double TICK = 1.0 / 32;

// Tells which animation and which of its frames are shown.
struct Probe : BatsmanAnimator {
    using BatsmanAnimator::BatsmanAnimator;
    bool showing(const std::string& name) const { return bitmapFrames == animations.at(name); }
    int frameIndex() const {
        if (!bitmapData()) return -1;
        for (std::size_t i = 0; i < bitmapFrames->frames.size(); ++i)
            if (bitmapFrames->frames[i].bitmapData.get() == bitmapData()) return int(i);
        return -2;
    }
    int lastIndex() const { return int(bitmapFrames->frames.size()) - 1; }
};

// A stroke of 30 frames and a head blow of 10 at 48 a second; the stance
// (labels "tap" and "lift") and the wave at 24; every frame different.
struct BatsmanAnimatorTest : ::testing::Test {
    Signal<double> tick;
    Signal<double> soundTick;
    SoundManager sound{soundTick};
    Probe batsman{tick, sound, none};
    std::unique_ptr<MovieClip> stroke = growingClip(30, {{"late", 12}});
    std::unique_ptr<MovieClip> blow = growingClip(10);
    std::unique_ptr<MovieClip> stance = growingClip(8, {{"tap", 3}, {"lift", 6}});
    std::unique_ptr<MovieClip> wave = growingClip(6);
    int completions = 0;
    Connection counting;

    void SetUp() override {
        batsman.prepareClips({{"Cut0", stroke.get()}, {"HeadBlow", blow.get()}}, 48);
        batsman.prepareClips({{"Stance", stance.get()}, {"Wave", wave.get()}}, 24);
        counting = batsman.animationComplete.connect([this] { ++completions; });
    }
    void TearDown() override { AudioDevice::close(); }

    void ticks(int n, double seconds = TICK) {
        for (int i = 0; i < n; ++i) tick.dispatch(seconds);
    }
    int swishes() const {
        auto plays = sound.playingClasses();
        return int(std::count(plays.begin(), plays.end(), "HitMiss"));
    }
    // As the display plays an animation: the flag, the selection, the play, then the rate.
    void show(const std::string& name, double rate = 1, const std::string& label = "", bool batSound = false) {
        batsman.playBatSound = batSound;
        batsman.selectAnimation(name);
        if (label.empty())
            batsman.playFromStart();
        else
            batsman.playFromLabel(label);
        if (rate != 1) batsman.adjustRate(rate);
    }
    // Ticks until the animation ends; returns how many it took.
    int playToEnd(int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            tick.dispatch(TICK);
            if (!batsman.playing) return i;
        }
        return -1;
    }
};

TEST_F(BatsmanAnimatorTest, AtRateTwoTheBatReachesTheBallInHalfTheTickTime) {
    show("Cut0", 2);
    tick.dispatch(11.0 / 96);
    EXPECT_DOUBLE_EQ(batsman.animationTime, 11.0 / 48);
    EXPECT_EQ(batsman.frameIndex(), 11);  // frame 12, the bat on the ball
    // The rate holds through the follow-through: 29/48 s of animation in 29/96 s.
    show("Cut0", 2);
    ticks(9);
    EXPECT_DOUBLE_EQ(batsman.animationTime, 9 * TICK * 2);
    EXPECT_TRUE(batsman.playing);
    ticks(1);
    EXPECT_FALSE(batsman.playing);
    EXPECT_EQ(batsman.frameIndex(), batsman.lastIndex());
    EXPECT_EQ(completions, 1);
}

TEST_F(BatsmanAnimatorTest, EverySelectionPlaysAtRateOneAgain) {
    show("Cut0", 3);
    EXPECT_EQ(batsman.rateAdjustment, 3);
    show("Cut0");
    EXPECT_EQ(batsman.rateAdjustment, 1);
    ticks(2);
    EXPECT_DOUBLE_EQ(batsman.animationTime, 2 * TICK);
}

TEST_F(BatsmanAnimatorTest, ARateOfZeroOrBelowStillPlaysTheStrokeForwardsToItsEnd) {
    for (double rate : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), 0.01}) {
        show("Cut0", rate);
        EXPECT_EQ(batsman.rateAdjustment, BatsmanAnimator::MINIMUM_RATE) << rate;
        double before = batsman.animationTime;
        tick.dispatch(TICK);
        EXPECT_GT(batsman.animationTime, before) << rate;
        // 29/48 s of animation at the slowest rate, in ticks of 1/32 s.
        const int needed = int(std::ceil(29.0 / 48 / BatsmanAnimator::MINIMUM_RATE / TICK));
        EXPECT_GE(playToEnd(needed), 1) << rate;
    }
}

TEST_F(BatsmanAnimatorTest, TheSwishPlaysOnceInTheTickThatReachesItsTime) {
    show("Cut0", 1, "", true);
    ticks(5);  // 5/32 s: not yet 0.1875
    EXPECT_EQ(swishes(), 0);
    ticks(1);  // 6/32 s = 0.1875
    EXPECT_EQ(swishes(), 1);
    EXPECT_FALSE(batsman.playBatSound);
    playToEnd();
    EXPECT_EQ(swishes(), 1);
}

TEST_F(BatsmanAnimatorTest, TheSwishFollowsTheRateAndTheStartingPoint) {
    // At rate 2 the swish time comes after 3 ticks.
    show("Cut0", 2, "", true);
    ticks(2);
    EXPECT_EQ(swishes(), 0);
    ticks(1);
    EXPECT_EQ(swishes(), 1);
    // Played from a label past the swish time: the first tick plays it.
    show("Cut0", 1, "late", true);
    EXPECT_EQ(swishes(), 1);
    ticks(1);
    EXPECT_EQ(swishes(), 2);
}

TEST_F(BatsmanAnimatorTest, NoSwishWithoutTheFlagOrWithoutAPlay) {
    show("Cut0");
    playToEnd();
    EXPECT_EQ(swishes(), 0);
    batsman.playBatSound = true;
    batsman.selectAnimation("Cut0").showTime(0.5);
    ticks(40);
    EXPECT_EQ(swishes(), 0);
}

TEST_F(BatsmanAnimatorTest, TheHeadBlowSignalsTheWicketOnceBeforeLaterListenersAndHolds) {
    std::vector<std::string> order;
    Connection wicket = batsman.hitWicket.connect([&] { order.push_back("wicket"); });
    batsman.selectAnimation("HeadBlow");
    Connection later = batsman.animationComplete.connect([&] { order.push_back("complete"); });
    batsman.playFromStart();
    EXPECT_GT(playToEnd(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"wicket", "complete"}));
    // No return to stance: the last frame stays.
    ticks(64);
    EXPECT_TRUE(batsman.showing("HeadBlow"));
    EXPECT_EQ(batsman.frameIndex(), batsman.lastIndex());
    // Any other animation ending signals no wicket.
    later.disconnect();
    show("Cut0");
    playToEnd();
    EXPECT_EQ(order, (std::vector<std::string>{"wicket", "complete"}));
}

TEST_F(BatsmanAnimatorTest, AStrokeReturnsToTheStanceOneSecondAfterItEnds) {
    show("Cut0");
    playToEnd();
    ticks(31);
    EXPECT_TRUE(batsman.showing("Cut0"));
    EXPECT_EQ(batsman.frameIndex(), batsman.lastIndex());
    ticks(1);
    EXPECT_TRUE(batsman.showing("Stance"));
    EXPECT_EQ(batsman.frameIndex(), 0);
    EXPECT_FALSE(batsman.playing);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(BatsmanAnimatorTest, ASelectionDuringTheWaitCancelsTheReturnAndItsEndWaitsAfresh) {
    show("Cut0");
    playToEnd();
    ticks(16);
    show("Cut0");
    const int strokeTicks = playToEnd();
    ASSERT_GT(strokeTicks, 16);  // the first wait would have ended during this stroke
    EXPECT_TRUE(batsman.showing("Cut0"));
    ticks(31);
    EXPECT_TRUE(batsman.showing("Cut0"));
    ticks(1);
    EXPECT_TRUE(batsman.showing("Stance"));
}

TEST_F(BatsmanAnimatorTest, TheStaticPoseDuringTheWaitStopsTheOldCountdown) {
    show("Cut0");
    playToEnd();
    ticks(8);
    batsman.selectAnimation("Stance").showFirstFrame();
    EXPECT_TRUE(batsman.showing("Stance"));
    // A wave started now would be replaced by the stance if the old countdown went on.
    show("Wave");
    ticks(40);
    EXPECT_TRUE(batsman.showing("Wave"));
    EXPECT_EQ(batsman.frameIndex(), batsman.lastIndex());
}

TEST_F(BatsmanAnimatorTest, TheEndPosesHoldTheirLastFrame) {
    show("Wave");
    playToEnd();
    EXPECT_EQ(completions, 1);
    ticks(64);
    EXPECT_TRUE(batsman.showing("Wave"));
    EXPECT_EQ(batsman.frameIndex(), batsman.lastIndex());
    EXPECT_EQ(completions, 1);
}

TEST_F(BatsmanAnimatorTest, TheStanceFromTapRunsToItsEndAndReturnsToTheWaitingPose) {
    show("Stance", 1, "tap");
    EXPECT_DOUBLE_EQ(batsman.animationTime, 2.0 / 24);
    EXPECT_EQ(batsman.frameIndex(), 2);
    playToEnd();
    EXPECT_EQ(batsman.frameIndex(), batsman.lastIndex());
    ticks(32);
    EXPECT_EQ(batsman.frameIndex(), 0);
    EXPECT_FALSE(batsman.playing);
}

}  // namespace
