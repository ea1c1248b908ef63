/*
 * Tests the timekeeping that animations share: playing, stopping, looping, seeking and completing
 * on a tick. A small subclass stands in for a real animation; it picks the step for a given time,
 * tells whether that is the last one and looks up labels, while the base class keeps the time and
 * the place on the tick. Its steps lie at exact binary fractions, so times can be compared for
 * equality.
 */
#include "engine/display/Playhead.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {
// A third kind of animation on the shared playhead, as a ball or stadium
// animator would be: steps at given times, one shown at a time.
class Steps : public Playhead {
public:
    Steps(Signal<double>& tick, std::vector<double> times, std::map<std::string, double> labels = {})
        : Playhead(tick), times_(std::move(times)), labels_(std::move(labels)) {}

    int shown = -1;  // -1: nothing shown
    bool hidden = false;

protected:
    bool hasFrames() const override { return !times_.empty(); }
    // Shows the last step that has begun by t: with steps at 0, 1/16 and 1/8, a time of 3/32 gives
    // step 1. The search starts at 0 each time, so it works for jumps back as well.
    void showFrameAt(double t) override {
        shown = 0;
        while (shown + 1 < int(times_.size()) && times_[shown + 1] <= t) ++shown;
    }
    bool onLastFrame() const override { return shown + 1 == int(times_.size()); }
    // An unknown label throws std::out_of_range from at(), which the missing-label test relies on.
    double labelTime(const std::string& label) const override { return labels_.at(label); }
    void hide() override { hidden = true; }
    void reveal() override { hidden = false; }

private:
    std::vector<double> times_;
    std::map<std::string, double> labels_;
};

// The doubled parentheses make decltype describe the expression as a caller sees it, and not just
// the declared type, so the check is whether outside code could assign a bool to it.
static_assert(!std::is_assignable_v<decltype((std::declval<Steps&>().playing)), bool>,
              "only playing and stopping set the flag");

// Ticks of 1/32 s add up exactly; steps at 0, 1/16 and 1/8 s.
struct PlayheadTest : ::testing::Test {
    // The order matters: the steps take the tick at construction, and the completion connection is
    // made from the steps.
    Signal<double> tick;
    Steps steps{tick, {0, 1.0 / 16, 1.0 / 8}, {{"middle", 1.0 / 16}}};
    std::vector<int> seen;
    int completions = 0;
    Connection completed = steps.animationComplete.connect([this] { ++completions; });
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            tick.dispatch(1.0 / 32);
            seen.push_back(steps.shown);
        }
    }
};

TEST_F(PlayheadTest, PlaysUntilTheLastFrameThenStopsAndCompletesOnce) {
    steps.playFromStart();
    EXPECT_TRUE(steps.playing);
    ticks(5);
    // The times are 1/32, 2/32, 3/32 and 4/32, which give 0, 1, 1, 2. The fourth tick completes,
    // and the fifth changes neither step nor time.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 2}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(steps.playing);
    EXPECT_EQ(steps.animationTime, 1.0 / 8);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(PlayheadTest, ALoopRestartsOnTheLastFrameWithoutCompleting) {
    steps.loop = true;
    steps.playFromStart();
    ticks(6);
    // The fourth tick reaches the last step and goes back to the start before it returns, so step
    // 2 is never seen. The next two ticks count from 0 again.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 0, 0, 1}));
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(steps.playing);
}

TEST_F(PlayheadTest, ShowsStopAndPlaysGoOnFromWhereTheyJumped) {
    struct Case {
        const char* what;
        std::function<void()> call;
        int shown;
        double time;
        bool playing;
    };
    // The cases run in order on one object, so each begins from what the last one left. showTime,
    // for instance, has to stop the play that playFromLabel began, and playFromTime has to start
    // it again.
    std::vector<Case> cases{
        {"playFromLabel", [&] { steps.playFromLabel("middle"); }, 1, 1.0 / 16, true},
        {"showTime", [&] { steps.showTime(1.0 / 8); }, 2, 1.0 / 8, false},
        {"playFromTime", [&] { steps.playFromTime(1.0 / 32); }, 0, 1.0 / 32, true},
        {"showLabel", [&] { steps.showLabel("middle"); }, 1, 1.0 / 16, false},
        {"showFirstFrame", [&] { steps.showFirstFrame(); }, 0, 0, false},
    };
    for (auto& c : cases) {
        c.call();
        EXPECT_EQ(steps.shown, c.shown) << c.what;
        EXPECT_EQ(steps.animationTime, c.time) << c.what;
        EXPECT_EQ(steps.playing, c.playing) << c.what;
        EXPECT_EQ(tick.numListeners(), c.playing ? 1u : 0u) << c.what;
        EXPECT_FALSE(steps.hidden) << c.what;
    }
    steps.playFromStart();
    steps.showNothing();
    EXPECT_TRUE(steps.hidden);
    EXPECT_FALSE(steps.playing);
}

TEST_F(PlayheadTest, AMissingLabelLeavesItPlayingAsItWas) {
    steps.playFromStart();
    // The label has to be looked up before anything is stopped or moved, so that the exception
    // leaves the animation playing at its old time.
    EXPECT_THROW(steps.showLabel("nowhere"), std::out_of_range);
    EXPECT_TRUE(steps.playing);
    EXPECT_EQ(steps.animationTime, 0);
}

TEST_F(PlayheadTest, PlayedAgainFromItsCompletionItRunsFromTheNextTick) {
    // Restarts the animation while its completion is still being signalled, so the finishing code
    // must not stop it again afterwards.
    Connection again = steps.animationComplete.connect([this] { steps.playFromStart(); });
    steps.playFromStart();
    ticks(4);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 0}));  // the last frame, then the start again
    EXPECT_EQ(completions, 1);
    // The restart counts from the next tick: time is still 0 here and 1/32 after one more, which
    // also shows that it is on the tick only once.
    EXPECT_EQ(steps.animationTime, 0);
    ticks(1);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_EQ(steps.animationTime, 1.0 / 32);
}

TEST(PlayheadLifetime, AnAnimationDestroyedWhilePlayingLeavesTheTick) {
    Signal<double> tick;
    auto steps = std::make_unique<Steps>(tick, std::vector<double>{0, 1});
    steps->playFromStart();
    EXPECT_EQ(tick.numListeners(), 1u);
    steps.reset();
    EXPECT_EQ(tick.numListeners(), 0u);
    // If the destroyed animation were still listening, this dispatch would call into freed memory.
    tick.dispatch(1.0 / 32);
}
}  // namespace
