/*
 * Tests a coloured cover for the whole stage whose alpha moves in a straight line on each tick and
 * which signals when it is done. A table of durations and step sizes checks the alpha after each
 * tick and the tick of completion, and separate tests restart or destroy the fader from within its
 * own completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/display/Fader.hpp"

namespace {
struct FadeCase {
    bool in;
    double duration, step;
    std::vector<double> alphas;  // after each tick; the last one completes
};

class Fading : public ::testing::TestWithParam<FadeCase> {};

TEST_P(Fading, IsLinearAndEndsExactlyOnTheTickThatReachesTheDuration) {
    const FadeCase& c = GetParam();
    Signal<double> tick;
    Fader fader(tick, 0x000000, 800, 480);
    int completes = 0;
    fader.complete.add([&] { ++completes; });
    // Fading in makes the cover itself appear, from alpha 0 to 1, and fading out makes it vanish.
    // The starting alpha is set by the call, before a tick arrives.
    c.in ? fader.fadeIn(c.duration) : fader.fadeOut(c.duration);
    EXPECT_DOUBLE_EQ(fader.alpha(), c.in ? 0 : 1);
    for (std::size_t i = 0; i < c.alphas.size(); ++i) {
        tick.dispatch(c.step);
        EXPECT_NEAR(fader.alpha(), c.alphas[i], 1e-12) << "tick " << i + 1;
        EXPECT_EQ(completes, i + 1 == c.alphas.size() ? 1 : 0) << "tick " << i + 1;
    }
    // Compared exactly, unlike the steps before it: the end value must be free of rounding left
    // over from them.
    EXPECT_EQ(fader.alpha(), c.in ? 1.0 : 0.0);
    EXPECT_EQ(tick.numListeners(), 0u);
}

// With steps of 0.3 the fourth tick reaches 1.2 s, past the end, and must stop at 0 instead of
// going to -0.2. A fade of no length still waits for the first tick to land.
INSTANTIATE_TEST_SUITE_P(Cases, Fading,
                         ::testing::Values(FadeCase{true, 1, 0.25, {0.25, 0.5, 0.75, 1}},
                                           FadeCase{false, 1, 0.3, {0.7, 0.4, 1 - 0.9, 0}},
                                           FadeCase{true, 0, 0.1, {1}}, FadeCase{false, 0, 0.1, {0}}));

TEST(Fader, CoversTheStageInItsColour) {
    Signal<double> tick;
    Fader fader(tick, 0x102030, 1920, 1080);
    EXPECT_EQ(fader.getBounds(&fader), (Rectangle{0, 0, 1920, 1080}));
}

TEST(Fader, AFadeStartedFromCompleteStepsFromTheNextTick) {
    Signal<double> tick;
    Fader fader(tick, 0, 800, 480);
    int completes = 0;
    fader.complete.add([&] {
        // The new fade starts while the tick that ended the old one is still being handled. That
        // tick must not also step it, so alpha is still 1 afterwards and the next 0.25 s brings
        // 0.75. The counter keeps the second completion from starting yet another.
        if (++completes == 1) fader.fadeOut(1);
    });
    fader.fadeIn(0.5);
    tick.dispatch(0.5);
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(fader.alpha(), 1);
    tick.dispatch(0.25);
    EXPECT_DOUBLE_EQ(fader.alpha(), 0.75);
}
// Its users take the fader away when the fade-out completes, or drop it mid-fade.
TEST(Fader, MayBeDestroyedFromItsCompleteOrWhileFading) {
    Signal<double> tick;
    int later = 0;
    auto fader = std::make_unique<Fader>(tick, 0, 800, 480);
    fader->complete.add([&] { fader.reset(); });
    // Registered after the listener that destroys the fader, so it shows that dispatch stops once
    // the signal's owner is gone.
    fader->complete.add([&] { ++later; });
    fader->fadeOut(0.5);
    tick.dispatch(0.5);
    EXPECT_FALSE(fader);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(tick.numListeners(), 0u);

    fader = std::make_unique<Fader>(tick, 0, 800, 480);
    fader->fadeIn(1);
    tick.dispatch(0.25);
    fader.reset();
    EXPECT_EQ(tick.numListeners(), 0u);
    tick.dispatch(0.25);  // reaches no destroyed fader
}
}  // namespace
