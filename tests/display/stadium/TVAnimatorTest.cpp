/*
 * Checks what a stadium screen stacks and plays: a background that is a still or a face, a result
 * above it, and the smash on top. Probe opens the screen's inner parts to the tests, and TVTest
 * owns the tick that moves them and counts the completions. The clips run at 30 frames a second
 * while the tests tick at 32, so expected times go through ticksFor(). An animation that runs to
 * its end signals once, while one that is removed or replaced ends without a signal. A screen with
 * nothing moving keeps no listener on the tick.
 */
#include <gtest/gtest.h>

#include "art/Art.hpp"
#include "art/SymbolKit.hpp"
#include "config/Constant.hpp"
#include "display/stadium/TVAnimator.hpp"

namespace {

// Reads what a screen shows.
template <typename Screen>
struct Probe : Screen {
    // Derives from the screen to reach members that are not public. The base depends on the
    // template parameter, so those members are named through this->.
    explicit Probe(Signal<double>& tick) : Screen(tick) {}
    // Null while no background is shown; shownNumbers() is null in the same way when there is no
    // result.
    const ClipAndFrameRate* shownBackground() const { return this->background; }
    const ClipAndFrameRate* shownNumbers() const { return this->animation; }
    const ClipAndFrameRate& red() const { return this->redNumbers; }
    const ClipAndFrameRate& gold() const { return this->goldNumbers; }
    const ClipAndFrameRate& stills() const { return this->statics; }
    const ClipAndFrameRate& plain() const { return this->dedivivizePlain; }
    const ClipAndFrameRate& black() const { return this->dedivivizeBlack; }
    const ClipAndFrameRate& smash() const { return this->smashOverlay; }
    // A face has two timelines: this outer one is the camera that zooms, and the clip inside it
    // holds the expressions and the blink. The cast is unchecked, so pass only plain() or black().
    MovieClip& outer(const ClipAndFrameRate& face) const { return static_cast<MovieClip&>(*face.container); }
    // The numbers clip plays the movement, while the label of this child inside it chooses which
    // result is seen.
    MovieClip& holder(const ClipAndFrameRate& numbers) const {
        return SymbolKit::child<MovieClip>(*numbers.clip, "scoreHolder");
    }
    const ColorTransform& eyeTint(const ClipAndFrameRate& face) const {
        return SymbolKit::child(*face.clip, "eyeColour").colorTransform();
    }
    // The children from the bottom: background, numbers, smash.
    std::vector<const DisplayObject*> layers() const {
        return {this->children().begin(), this->children().end()};
    }
};

// Ticks of 1/32 s until the clock passes `frames` frames at 30 a second:
// the smallest k with k / 32 >= frames / 30.
int ticksFor(int frames) { return (frames * 32 + 29) / 30; }

struct TVTest : ::testing::Test {
    // The screens build their symbols from the art library.
    bool artRegistered = (Art::registerAll(), true);
    Signal<double> tick;
    // Built after the art is registered and the tick exists, as members are made in the order they
    // are declared.
    Probe<TVAnimatorRight> tv{tick};
    int completions = 0;
    Connection listener = tv.animationComplete.connect([this] { ++completions; });

    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick.dispatch(1.0 / 32);
    }
    // The tick (from 1) on which `happened` first holds, at most `limit`.
    int tickWhen(const std::function<bool()>& happened, int limit = 400) {
        // Checks after each dispatch and stops there, so the clips are left on the very tick that
        // was found. The -1 for running out of ticks can match no expected time.
        for (int i = 1; i <= limit; ++i) {
            tick.dispatch(1.0 / 32);
            if (happened()) return i;
        }
        return -1;
    }
};

}  // namespace

TEST_F(TVTest, StartsShowingNothingWithTheCameraAndNumbersOnTheirFirstFrames) {
    EXPECT_EQ(tv.numChildren(), 0);
    EXPECT_EQ(tv.shownBackground(), nullptr);
    EXPECT_FALSE(tv.mouseEnabled());
    EXPECT_FALSE(tv.mouseChildren());
    for (const ClipAndFrameRate* face : {&tv.plain(), &tv.black()}) EXPECT_EQ(tv.outer(*face).currentFrame(), 1);
    for (const ClipAndFrameRate* numbers : {&tv.red(), &tv.gold()}) EXPECT_EQ(numbers->clip->currentFrame(), 1);
    // An idle screen does not listen to the tick.
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(TVTest, ResultsShowInRedOrGoldAtTheirLabel) {
    struct Case {
        std::int32_t score;
        bool golden;
        std::string label;
    };
    for (const Case& c : {Case{6, true, "six"}, Case{5, false, "out"}, Case{2, false, "two"}, Case{3, true, "three"},
                          Case{4, false, "four"}}) {
        // Each round goes over the one before it without clearing: the new result must replace the
        // old one even when the set changes. A score of 5 stands for "out".
        tv.showScore(c.score, c.golden);
        const ClipAndFrameRate& set = c.golden ? tv.gold() : tv.red();
        EXPECT_EQ(tv.shownNumbers(), &set) << c.score;
        EXPECT_EQ(tv.layers(), std::vector<const DisplayObject*>{set.container});
        EXPECT_EQ(tv.holder(set).currentLabel(), c.label) << c.score;
        // The chosen set starts from its first frame, whatever was played before.
        EXPECT_EQ(set.clip->currentFrame(), 1);
    }
}

TEST_F(TVTest, AnOutOfRangeResultKeepsTheHoldersPictureAndStillPlays) {
    tv.showScoreStatic(4, false);
    // There is no picture for 9. The red set keeps the "four" left by the call above, yet the
    // animation runs, as its one listener shows.
    tv.showScore(9, false);
    EXPECT_EQ(tv.holder(tv.red()).currentLabel(), "four");
    EXPECT_EQ(tv.shownNumbers(), &tv.red());
    EXPECT_EQ(tick.numListeners(), 1u);
}

TEST_F(TVTest, AnAnimatedResultLeavesOnItsLastFrameWithOneSignal) {
    tv.showStatic(Constant::TV_WELCOME);
    tv.showScore(6, false);
    const int last = tv.red().clip->totalFrames();
    // The clip starts on frame 1, so it has last - 1 frames to go: a clip of 31 frames would take
    // ticksFor(30) = 32 ticks.
    const int expected = ticksFor(last - 1);
    ticks(expected - 1);
    EXPECT_EQ(tv.red().clip->currentFrame(), last - 1);
    EXPECT_EQ(completions, 0);
    ticks(1);
    EXPECT_EQ(completions, 1);
    // Reaching the last frame takes the numbers off on the same tick, while the still behind them
    // stays.
    EXPECT_EQ(tv.shownNumbers(), nullptr);
    EXPECT_EQ(tv.layers(), std::vector<const DisplayObject*>{tv.stills().container});
    ticks(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(TVTest, ATimedStillLeavesAtOneSecondWithOneSignal) {
    // Timed by the clock and not by frames: the clip rests on its "static" label for 32 ticks.
    tv.showScoreStaticTimed(4, true);
    EXPECT_EQ(tv.gold().clip->currentLabel(), "static");
    ticks(31);
    EXPECT_EQ(tv.shownNumbers(), &tv.gold());
    EXPECT_EQ(tv.gold().clip->currentLabel(), "static");  // a still does not advance
    ticks(1);  // 32/32 s: one second
    EXPECT_EQ(tv.shownNumbers(), nullptr);
    EXPECT_EQ(completions, 1);
    ticks(40);
    EXPECT_EQ(completions, 1);
}

TEST_F(TVTest, RemovingTheResultEndsItSilently) {
    tv.showScoreStaticTimed(2, false);
    // Half of the still's second. Had the removal not ended the timer, the 40 ticks below would
    // bring a completion.
    ticks(16);
    tv.removeScore();
    EXPECT_EQ(tv.shownNumbers(), nullptr);
    EXPECT_EQ(tv.numChildren(), 0);
    ticks(40);
    EXPECT_EQ(completions, 0);
    tv.showScore(3, false);
    // Clears an animated result as silently as removeScore() clears a still one.
    tv.showNothing();
    ticks(80);
    EXPECT_EQ(completions, 0);
    tv.removeScore();  // with nothing shown: nothing changes
    EXPECT_EQ(tv.numChildren(), 0);
}

TEST_F(TVTest, AStillResultStaysAndSignalsNothing) {
    tv.showScoreStatic(6, true);
    ticks(200);
    EXPECT_EQ(tv.shownNumbers(), &tv.gold());
    EXPECT_EQ(tv.gold().clip->currentLabel(), "static");
    EXPECT_EQ(completions, 0);
    // An untimed still has nothing to wait for, so it does not listen, and nobody may wait for its
    // completion.
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(TVTest, ANewResultRestartsTheSameNumbersOrSwapsTheSet) {
    tv.showDedivivize();
    tv.showScore(6, false);
    ticks(10);
    tv.showScore(4, false);
    // The same set is in use, so it goes back to frame 1 instead of running on from where 10 ticks
    // had brought it.
    EXPECT_EQ(tv.red().clip->currentFrame(), 1);
    EXPECT_EQ(tv.holder(tv.red()).currentLabel(), "four");
    tv.showScore(2, true);
    EXPECT_EQ(tv.layers(), (std::vector<const DisplayObject*>{tv.plain().container, tv.gold().container}));
    // The first animation was ended: only the newest one signals.
    ticks(ticksFor(tv.gold().clip->totalFrames() - 1) + 30);
    // Three results were started, but the first two were replaced before their end.
    EXPECT_EQ(completions, 1);
}

TEST_F(TVTest, TheSpeedTintsTheEyeOfTheFaceInUse) {
    struct Case {
        std::int32_t speed;
        // Red, green and blue are multiplied by 0 and then replaced by the offsets, so the drawn
        // colour does not matter: 102, 102, 255 is the slow speed's 0x6666FF.
        ColorTransform tint;
    };
    for (const Case& c : {Case{Constant::SPEED_FAST, {0, 0, 0, 1, 255, 51, 51, 0}},
                          Case{Constant::SPEED_MEDIUM, {0, 0, 0, 1, 0, 255, 0, 0}},
                          Case{Constant::SPEED_SLOW, {0, 0, 0, 1, 102, 102, 255, 0}}}) {
        tv.setDedivivizeSpeed(c.speed);
        EXPECT_EQ(tv.eyeTint(tv.plain()), c.tint) << c.speed;
    }
    // The random speed, or any other code, keeps the last tint.
    for (std::int32_t speed : {Constant::SPEED_RANDOM, 7, -1}) {
        tv.setDedivivizeSpeed(speed);
        // Blue because the slow speed came last in the loop above.
        EXPECT_EQ(tv.eyeTint(tv.plain()), Constant::COLOR_TRANSFORM_BOWLO_BLUE) << speed;
    }
    // The tint goes to the face in use; the black one has not been used yet.
    EXPECT_TRUE(tv.eyeTint(tv.black()).isIdentity());
}

TEST_F(TVTest, TheExpressionMovesTheFaceInUseEvenBehindAStill) {
    tv.showStatic(Constant::TV_GOLFBALL);
    tv.setDedivivizeExpression(Constant::BOWLO_FRAME_SINISTER);
    EXPECT_EQ(tv.plain().clip->currentLabel(), "sinister");
    // The face not in use is left alone. It catches up when a blackout brings it in.
    EXPECT_EQ(tv.black().clip->currentLabel(), "straight");
    EXPECT_EQ(tv.shownBackground(), &tv.stills());
    // Moved behind the screen's back, so that a second request for the stored label can be seen to
    // do nothing.
    tv.plain().clip->gotoAndStop("frown");
    tv.setDedivivizeExpression(Constant::BOWLO_FRAME_SINISTER);  // the stored label: no move
    EXPECT_EQ(tv.plain().clip->currentLabel(), "frown");
    tv.showDedivivize();
    // Showing the face again puts it on the stored expression, which repairs the move made by
    // hand.
    EXPECT_EQ(tv.plain().clip->currentLabel(), "sinister");
    EXPECT_EQ(tv.layers(), std::vector<const DisplayObject*>{tv.plain().container});
}

TEST_F(TVTest, TheBlackoutSwapsAShowingFaceButLeavesAStill) {
    tv.setDedivivizeSpeed(Constant::SPEED_MEDIUM);
    tv.setDedivivizeExpression(Constant::BOWLO_FRAME_FROWN);
    tv.showDedivivize();
    tv.gotoBlackout();
    EXPECT_EQ(tv.shownBackground(), &tv.black());
    // The black face takes over both the expression and the tint that were set while the plain one
    // was in use.
    EXPECT_EQ(tv.black().clip->currentLabel(), "frown");
    EXPECT_EQ(tv.eyeTint(tv.black()), Constant::COLOR_TRANSFORM_BOWLO_GREEN);
    tv.restoreFromBlackout();
    EXPECT_EQ(tv.shownBackground(), &tv.plain());

    tv.showStatic(Constant::TV_HIDDEN);
    tv.setDedivivizeSpeed(Constant::SPEED_SLOW);
    tv.gotoBlackout();
    // A still is not swapped, but the blackout is remembered: the next showDedivivize() brings the
    // black face, with the speed chosen in the meantime.
    EXPECT_EQ(tv.shownBackground(), &tv.stills());
    EXPECT_EQ(tv.stills().clip->currentLabel(), "hidden");
    tv.showDedivivize();
    EXPECT_EQ(tv.shownBackground(), &tv.black());
    EXPECT_EQ(tv.eyeTint(tv.black()), Constant::COLOR_TRANSFORM_BOWLO_BLUE);
    EXPECT_EQ(tv.layers(), std::vector<const DisplayObject*>{tv.black().container});
}

TEST_F(TVTest, ZoomInEndsOnTheFirstFrameNotLabelledZoomIn) {
    tv.bowloZoomIn();
    MovieClip& camera = tv.outer(tv.plain());
    EXPECT_EQ(tv.shownBackground(), &tv.plain());
    // "freeze" begins on the frame after the zoom. The camera starts on frame 1, so it has
    // firstOther - 1 frames to go.
    const int firstOther = camera.frameOfLabel("freeze");
    const int expected = ticksFor(firstOther - 1);
    EXPECT_EQ(tickWhen([&] { return completions > 0; }), expected);
    EXPECT_EQ(camera.currentLabel(), "freeze");
    EXPECT_EQ(tick.numListeners(), 0u);
    // Zoom out runs to the last frame and stays there.
    tv.bowloZoomOut();
    EXPECT_EQ(camera.currentLabel(), "zoomOut");
    // Starts at the "zoomOut" label, not at frame 1, so the distance is counted from there.
    EXPECT_EQ(tickWhen([&] { return completions > 1; }), ticksFor(camera.totalFrames() - camera.frameOfLabel("zoomOut")));
    EXPECT_EQ(camera.currentFrame(), camera.totalFrames());
}

TEST_F(TVTest, TheEyeClosesToClosedAndOpensBackToTheStoredExpression) {
    tv.setDedivivizeExpression(Constant::BOWLO_FRAME_FROWN);
    tv.showStatic(Constant::TV_GLARE);
    tv.bowloCloseEye();
    MovieClip& face = *tv.plain().clip;
    // A blink needs the face, so it replaces the still that was showing.
    EXPECT_EQ(tv.shownBackground(), &tv.plain());
    EXPECT_EQ(face.currentLabel(), "closing");
    const int closing = face.frameOfLabel("closing"), closed = face.frameOfLabel("closed");
    // From the first closing frame to the first closed one. The completion comes on the tick that
    // reaches "closed".
    EXPECT_EQ(tickWhen([&] { return completions > 0; }), ticksFor(closed - closing));
    EXPECT_EQ(face.currentLabel(), "closed");
    // Closing again plays the closing frames, even from "closed".
    tv.bowloCloseEye();
    EXPECT_EQ(face.currentLabel(), "closing");
    EXPECT_EQ(tickWhen([&] { return completions > 1; }), ticksFor(closed - closing));
    tv.bowloOpenEye();
    // Set while the eye is still opening. The stored label is read at the end of the blink, so the
    // newer expression wins over the frown.
    tv.setDedivivizeExpression(Constant::BOWLO_FRAME_SURPRISED);  // a newer one meanwhile
    // Opening runs from "closed" to the last frame and then jumps to the stored expression on the
    // same tick.
    EXPECT_EQ(tickWhen([&] { return completions > 2; }), ticksFor(face.totalFrames() - closed));
    EXPECT_EQ(face.currentLabel(), "surprised");
}

TEST_F(TVTest, ABlackoutDuringAZoomStopsItSilently) {
    tv.bowloZoomIn();
    ticks(10);
    MovieClip& camera = tv.outer(tv.plain());
    // The frame the plain camera had reached; it must still be there after the blackout has
    // stopped it.
    const int reached = camera.currentFrame();
    tv.gotoBlackout();
    EXPECT_EQ(tv.shownBackground(), &tv.black());
    ticks(100);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(camera.currentFrame(), reached);
    EXPECT_EQ(tick.numListeners(), 0u);
    // Started in the blackout: the black face at the starting label, and nothing moves.
    tv.bowloCloseEye();
    EXPECT_EQ(tv.black().clip->currentLabel(), "closing");
    // In the blackout the call moves the face to the label but starts no animation, so no
    // completion follows. Code that waits for one must not count on it there.
    const int frame = tv.black().clip->currentFrame();
    ticks(100);
    EXPECT_EQ(tv.black().clip->currentFrame(), frame);
    EXPECT_EQ(completions, 0);
    // A still picture chosen during a blink stops it too.
    tv.restoreFromBlackout();
    tv.bowloOpenEye();
    ticks(1);
    tv.showStatic(Constant::TV_EVILEYE);
    // More than three seconds, so a blink that was still running would have shown itself by a
    // completion.
    ticks(100);
    EXPECT_EQ(completions, 0);
}

TEST_F(TVTest, TheSmashBreaksOnTopAndGoesWithoutASignal) {
    tv.showStatic(Constant::TV_WELCOME);
    tv.showScoreStatic(6, false);
    tv.smashTv();
    EXPECT_EQ(tv.layers(), (std::vector<const DisplayObject*>{tv.stills().container, tv.red().container,
                                                              tv.smash().container}));
    // Not mirrored on the right-hand screen; the left one uses -1.
    EXPECT_EQ(tv.smash().container->scaleX(), 1);
    const int last = tv.smash().clip->totalFrames();
    ticks(10);
    tv.smashTv();  // again: from its first frame
    EXPECT_EQ(tv.smash().clip->currentFrame(), 1);
    // Counted from the restart: the 10 ticks of the first smash do not shorten the second. At the
    // end the overlay leaves its parent, and completions stays at 0.
    EXPECT_EQ(tickWhen([&] { return tv.smash().container->parent() == nullptr; }), ticksFor(last - 1));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tv.layers(), (std::vector<const DisplayObject*>{tv.stills().container, tv.red().container}));
    // A result put on during a smash goes under it.
    tv.smashTv();
    // Taking the result off and putting another on while the smash plays shows that results are
    // inserted below the overlay and not simply added on top.
    tv.removeScore();
    tv.showScore(2, true);
    EXPECT_EQ(tv.layers(), (std::vector<const DisplayObject*>{tv.stills().container, tv.gold().container,
                                                              tv.smash().container}));
}

TEST_F(TVTest, TheLeftScreenIsMirroredForTheSmashAndAnimatesAsLongAsTheRight) {
    Probe<TVAnimatorLeft> left{tick};
    int leftCompletions = 0;
    // Separate from the fixture's counter, so it can be told which screen has signalled.
    Connection c = left.animationComplete.connect([&] { ++leftCompletions; });
    left.smashTv();
    EXPECT_EQ(left.smash().container->scaleX(), -1);
    ticks(200);
    EXPECT_EQ(left.smash().container->parent(), nullptr);
    EXPECT_EQ(leftCompletions, 0);
    // Started together, left first as the display does, both end on one tick.
    auto together = [&](auto start) {
        // Cast to the common base, so that one lambda starts the same animation on either screen.
        start(static_cast<TVAnimator&>(left));
        start(static_cast<TVAnimator&>(tv));
        const int before = completions;
        for (int i = 1; i <= 400; ++i) {
            // Read before the dispatch: when the right screen completes, the left must have done
            // so within this same dispatch. A left screen that ends earlier fails the check at the
            // bottom of the loop.
            const int leftBefore = leftCompletions;
            tick.dispatch(1.0 / 32);
            if (completions > before) {
                EXPECT_EQ(leftCompletions, leftBefore + 1) << i;  // the left one took this tick's step first
                return;
            }
            EXPECT_EQ(leftCompletions, leftBefore) << i;
        }
        // Reached when 400 ticks, or 12.5 s, pass without an end. It does not stop the test, so
        // the next pair is still tried.
        ADD_FAILURE() << "no completion";
    };
    // The four camera and eye moves run in a natural order, each from where the last one left the
    // face. The results then play over that face.
    together([](TVAnimator& s) { s.bowloZoomIn(); });
    together([](TVAnimator& s) { s.bowloCloseEye(); });
    together([](TVAnimator& s) { s.bowloOpenEye(); });
    together([](TVAnimator& s) { s.bowloZoomOut(); });
    together([](TVAnimator& s) { s.showScore(6, true); });
    together([](TVAnimator& s) { s.showScore(5, false); });
    together([](TVAnimator& s) { s.showScoreStaticTimed(3, false); });
}
