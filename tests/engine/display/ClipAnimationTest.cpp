/*
 * Tests animations that drive a live movie clip, working out its current frame from elapsed time
 * and frame rate. The conversion from time to frame is checked by itself first, because playing,
 * looping and labels rest on it. The remaining tests follow a clip through ticks, hiding,
 * switching between named clips and the destruction of its animation. The clips belong to the
 * tests and outlive the animations that show them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/TestClips.hpp"
#include "engine/display/ClipAndFrameRate.hpp"
#include "engine/display/ClipMultiAnimation.hpp"
#include "platform/app/Error.hpp"

namespace {
struct Probe : ClipMultiAnimation {
    using ClipMultiAnimation::ClipMultiAnimation;
    double time() const { return animationTime; }
    MovieClip* shownClip() const { return clip; }
};

TEST(ClipAnimation, FrameForATimeShowsFrameKFromItsStart) {
    // Frames count from 1: 0.1 * 30 is 3 whole frames passed, so the fourth is shown. A time past
    // the end is held at the last frame.
    EXPECT_EQ(ClipAnimation::frameAt(0.1, 30, 20), 4);
    EXPECT_EQ(ClipAnimation::frameAt(0, 30, 20), 1);
    EXPECT_EQ(ClipAnimation::frameAt(99, 30, 20), 20);
}

TEST(ClipAnimation, ALabelsOwnTimeShowsItsFrame) {
    // Worked out naively, frame 124 at 30 frames a second would show 123.
    ASSERT_EQ(std::floor((123 / 30.0) * 30 + 1), 123);
    for (double rate : {24.0, 30.0, 48.0})
        for (int k = 1; k <= 400; ++k) {
            double t = (k - 1) / rate;
            ASSERT_EQ(ClipAnimation::frameAt(t, rate, 400), k) << k << " at " << rate;
            if (k > 1) {
                // The nearest double below a frame's start must still give the frame before it, so
                // adding a fixed tolerance to the naive formula would not pass. Frame 1 is left
                // out because no frame comes before it.
                ASSERT_EQ(ClipAnimation::frameAt(std::nextafter(t, 0.0), rate, 400), k - 1) << k << " at " << rate;
            }
        }
}

TEST(ClipAnimation, PlayingOnFromALabelOnFrame124StaysOnIt) {
    Signal<double> tick;
    ClipAnimation anim(tick);
    // The clip goes on past frame 124, so playing from the label does not count as reaching the
    // end.
    auto clip = growingClip(130, {{"late", 124}});
    anim.prepareClip(*clip, 30);
    anim.playFromLabel("late");
    // A tick of no length works the frame out again from the label's time, 123/30 s, and must not
    // slip back to 123.
    tick.dispatch(0);
    EXPECT_EQ(clip->currentFrame(), 124);
}

TEST(ClipAnimation, PlayFromLabelThenATick) {
    Signal<double> tick;
    Probe anim(tick);
    auto clip = growingClip(20, {{"swing", 13}});
    anim.prepareClip(*clip, 30);
    EXPECT_EQ(clip->parent(), &anim);
    EXPECT_FALSE(clip->mouseEnabled());
    EXPECT_FALSE(anim.mouseEnabled());
    anim.playFromLabel("swing");
    // Frame 13 begins after 12 frames, at 12/30 = 0.4 s. A tick of 0.05 makes 0.45 s, or 13.5
    // frames passed, which shows frame 14.
    EXPECT_DOUBLE_EQ(anim.time(), 0.4);
    EXPECT_EQ(clip->currentFrame(), 13);
    tick.dispatch(0.05);
    EXPECT_EQ(clip->currentFrame(), 14);
    // An unknown label is an error here, whereas the bitmap animation shows its last frame.
    EXPECT_THROW(anim.showLabel("missing"), Error);
}

TEST(ClipAnimation, CompletesOnTheTickItReachesTheLastFrame) {
    Signal<double> tick;
    ClipAnimation anim(tick);
    auto clip = growingClip(15);
    anim.prepareClip(*clip, 30);
    int completions = 0;
    anim.animationComplete.add([&] { ++completions; });
    anim.playFromStart();
    // 14/30 s (about 0.467 s); ticks of 1/32 s reach it on the fifteenth.
    for (int i = 1; i <= 14; ++i) tick.dispatch(1 / 32.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(clip->currentFrame(), 14);
    tick.dispatch(1 / 32.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip->currentFrame(), 15);
    EXPECT_FALSE(anim.playing);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST(ClipAnimation, ALoopRestartsAtFrameOneInTheSameTick) {
    Signal<double> tick;
    ClipAnimation anim(tick);
    auto clip = growingClip(3);
    anim.prepareClip(*clip, 30);
    anim.loop = true;
    int completions = 0;
    anim.animationComplete.add([&] { ++completions; });
    anim.playFromStart();
    // The last of the three frames begins at 2/30 s, so 0.1 s passes it and the clip is rewound
    // before dispatch returns.
    tick.dispatch(0.1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(anim.playing);
}

TEST(ClipAnimation, ShowNothingHidesAndShowingShowsAgain) {
    Signal<double> tick;
    ClipAnimation anim(tick);
    auto clip = growingClip(5);
    anim.prepareClip(*clip, 30);
    anim.playFromStart();
    // Hiding also stops the animation, so no later tick can change the clip behind the caller's
    // back.
    anim.showNothing();
    EXPECT_FALSE(clip->visible());
    EXPECT_FALSE(anim.playing);
    anim.showFirstFrame();
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(ClipMultiAnimation, SelectingTheCurrentClipChangesNothing) {
    Signal<double> tick;
    Probe anim(tick);
    auto a = growingClip(10), b = growingClip(20);
    anim.prepareClips({{"a", a.get()}, {"b", b.get()}}, 30);
    // Prepared clips stay off the display until one is selected, though they already ignore the
    // mouse.
    EXPECT_EQ(anim.numChildren(), 0);
    EXPECT_FALSE(b->mouseEnabled());
    anim.selectAnimation("a").playFromStart();
    tick.dispatch(0.1);
    // Selecting the same name again keeps the time, unlike the bitmap version, which rewinds.
    anim.selectAnimation("a");
    EXPECT_DOUBLE_EQ(anim.time(), 0.1);  // no rewind
    // A real switch takes the old clip off the display, puts the new one on and starts from time
    // 0.
    anim.selectAnimation("b");
    EXPECT_EQ(anim.shownClip(), b.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), &anim);
    EXPECT_DOUBLE_EQ(anim.time(), 0);
    EXPECT_THROW(anim.selectAnimation("c"), Error);
}

TEST(ClipAndFrameRate, TheContainerIsTheClipUnlessGiven) {
    auto clip = growingClip(2);
    Sprite holder;
    // Without a third argument the clip acts as its own container; a given holder takes
    // precedence.
    EXPECT_EQ(ClipAndFrameRate(clip.get(), 30).container, clip.get());
    EXPECT_EQ(ClipAndFrameRate(clip.get(), 30, &holder).container, &holder);
}
}  // namespace

TEST(ClipAnimation, MayBeDestroyedFromItsCompletionOrWhilePlaying) {
    Signal<double> tick;
    auto clip = growingClip(3);
    auto anim = std::make_unique<ClipAnimation>(tick);
    anim->prepareClip(*clip, 30);
    anim->animationComplete.add([&] { anim.reset(); });
    anim->playFromStart();
    tick.dispatch(1);
    EXPECT_FALSE(anim);
    // The clip outlives the animation that was its parent, so the link must be cleared or it would
    // point at a destroyed object.
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(tick.numListeners(), 0u);

    anim = std::make_unique<ClipAnimation>(tick);
    anim->prepareClip(*clip, 30);
    anim->playFromStart();
    anim.reset();
    EXPECT_EQ(tick.numListeners(), 0u);
    tick.dispatch(0.02);
}
