/*
 * Tests animations that show pictures prepared ahead of time, choosing the entry by elapsed time.
 * The fixture prepares a three-frame clip at 30 frames a second, which gives entries at 0, 1/30
 * and 2/30 s, and the tests seek or dispatch ticks and ask which entry is on display. Other tests
 * cover switching between named animations, placement by registration point, and destruction in
 * the middle of a tick.
 */
#include <gtest/gtest.h>

#include "support/TestClips.hpp"
#include "engine/display/BitmapMultiAnimation.hpp"
#include "engine/display/BitmapSprite.hpp"
#include "platform/app/Error.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"

namespace {
// Exposes which entry is shown.
struct Probe : BitmapMultiAnimation {
    using BitmapMultiAnimation::BitmapMultiAnimation;
    // Finds the displayed bitmap among the entries by address: -1 means nothing is shown, -2 a
    // bitmap that belongs to no entry of the current animation. Entries that share one bitmap
    // would give the index of the first.
    int shown() const {
        if (!bitmapData()) return -1;
        for (std::size_t i = 0; i < bitmapFrames->frames.size(); ++i)
            if (bitmapFrames->frames[i].bitmapData.get() == bitmapData()) return int(i);
        return -2;
    }
    // Kept apart from shown(), since the playing position can change before the picture does.
    std::size_t frameIndex() const { return animationFrame; }
};

struct Fixture : ::testing::Test {
    // The tick and the uploader must precede the animation, which takes both at construction.
    Signal<double> tick;
    NoBitmapUploader none;
    Probe anim{tick, none};
    std::unique_ptr<MovieClip> three = growingClip(3, {{"mid", 2}});
    int completions = 0;
    void SetUp() override {
        anim.prepareClip(*three, 30);
        anim.animationComplete.add([this] { ++completions; });
    }
};

TEST_F(Fixture, ShowTimeShowsTheLastEntryNotAfterIt) {
    struct Case {
        double t;
        int entry;
    };
    // The times jump back and forth, so a search that only moves forward would fail. 0.02 lies
    // before 1/30 and shows entry 0; 5 lies past the end and shows the last entry, while
    // animationTime keeps the 5.
    for (Case c : {Case{1 / 30.0, 1}, Case{0.02, 0}, Case{5, 2}, Case{0, 0}, Case{2 / 30.0, 2}}) {
        anim.showTime(c.t);
        EXPECT_EQ(anim.shown(), c.entry) << c.t;
        EXPECT_DOUBLE_EQ(anim.animationTime, c.t);
    }
    anim.showLabel("mid");
    EXPECT_EQ(anim.shown(), 1);
    anim.showLabel("missing");  // a label the frames lack shows the last frame
    EXPECT_EQ(anim.shown(), 2);
}

TEST_F(Fixture, PlaysToTheEndAndCompletesOnce) {
    anim.playFromStart();
    std::vector<int> shown;
    // The time runs 0.02, 0.04, 0.06, 0.08 against entries at about 0.033 and 0.067, which gives
    // 0, 1, 1, 2. Completion comes on the tick that reaches the last entry.
    for (int i = 0; i < 4; ++i) {
        tick.dispatch(0.02);
        shown.push_back(anim.shown());
        EXPECT_EQ(completions, i == 3 ? 1 : 0);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_FALSE(anim.playing);
    EXPECT_EQ(tick.numListeners(), 0u);
    tick.dispatch(0.02);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(anim.shown(), 2);
}

TEST_F(Fixture, ALoopStartsAgainInTheSameTickWithoutCompleting) {
    anim.loop = true;
    anim.playFromStart();
    // The fourth tick reaches 0.08 s and so the last entry, and the loop goes back within that
    // tick. The overshoot is dropped: the time becomes 0, not 0.08 less the length.
    for (int i = 0; i < 4; ++i) tick.dispatch(0.02);
    EXPECT_EQ(anim.shown(), 0);
    EXPECT_DOUBLE_EQ(anim.animationTime, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(anim.playing);
}

TEST_F(Fixture, PlayingAgainOnlyRewinds) {
    anim.playFromStart();
    anim.playFromTime(1 / 30.0);
    // A second listener would make each tick count twice.
    EXPECT_EQ(tick.numListeners(), 1u);
    EXPECT_EQ(anim.shown(), 1);
    anim.showFirstFrame();
    EXPECT_FALSE(anim.playing);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(Fixture, PositionIsTheRegistrationPoint) {
    Probe a(tick, none);
    // The two pictures start at different corners, (-3, -2) and (5, 6), so a change of frame must
    // move the bitmap while x() and y() stay put. At x 110 the corner goes from 107 to 115.
    auto clip = rectClip({{-3, -2, 4, 4}, {5, 6, 4, 4}});
    a.prepareClip(*clip, 30);
    a.setX(100);
    a.setY(50);
    a.showFirstFrame();
    EXPECT_DOUBLE_EQ(a.x(), 100);
    EXPECT_DOUBLE_EQ(a.DisplayObject::x(), 97);  // the picture's corner
    a.setX(110);
    EXPECT_DOUBLE_EQ(a.DisplayObject::x(), 107);
    a.showTime(1);
    EXPECT_DOUBLE_EQ(a.DisplayObject::x(), 115);
    EXPECT_DOUBLE_EQ(a.DisplayObject::y(), 56);
    a.showNothing();
    EXPECT_EQ(a.shown(), -1);
    a.showFirstFrame();
    EXPECT_EQ(a.shown(), 0);
    EXPECT_DOUBLE_EQ(a.DisplayObject::x(), 107);
    EXPECT_DOUBLE_EQ(a.x(), 110);
}

TEST(BitmapMultiAnimation, SelectingRewindsWithoutStoppingOrDrawing) {
    Signal<double> tick;
    NoBitmapUploader none;
    Probe a(tick, none);
    auto walk = growingClip(10), run = growingClip(10);
    a.prepareClips({{"walk", walk.get()}, {"run", run.get()}}, 30);
    a.selectAnimation("walk").playFromTime(0.2);
    double t = a.animationTime;
    a.selectAnimation("run").showTime(t);
    EXPECT_EQ(a.shown(), 6);  // the same moment in the other animation
    a.selectAnimation("run").playFromTime(0.2);
    // This resets time and frame index but leaves the old picture, entry 6, on display; the tick
    // below draws entry 0.
    a.selectAnimation("run");  // the same name again rewinds
    EXPECT_DOUBLE_EQ(a.animationTime, 0);
    EXPECT_EQ(a.frameIndex(), 0u);
    EXPECT_TRUE(a.playing);
    EXPECT_EQ(a.shown(), 6);  // nothing drawn until the next tick
    tick.dispatch(0.01);
    EXPECT_EQ(a.shown(), 0);
    EXPECT_THROW(a.selectAnimation("jump"), Error);
}

TEST(BitmapSprite, PlacedByItsRegistrationPoint) {
    Shape s;
    s.graphics().beginFill(0);
    s.graphics().drawRect(-10, -5, 20, 10);
    BitmapSprite sprite;
    EXPECT_DOUBLE_EQ(sprite.x(), 0);
    // At scale 2 the left edge is -10 * 2 = -20 and the width 20 * 2 + 1 = 41. Setting x to 50
    // then puts the corner at 30.
    sprite.init(s, 2, 2);
    EXPECT_DOUBLE_EQ(sprite.x(), 0);
    EXPECT_DOUBLE_EQ(sprite.DisplayObject::x(), -20);
    sprite.setX(50);
    sprite.setY(30);
    EXPECT_DOUBLE_EQ(sprite.DisplayObject::x(), 30);
    EXPECT_DOUBLE_EQ(sprite.DisplayObject::y(), 20);
    EXPECT_DOUBLE_EQ(sprite.y(), 30);
    EXPECT_EQ(sprite.bitmapData()->width(), 41);
}
TEST(BitmapAnimation, MayBeDestroyedFromItsCompletionOrWhilePlaying) {
    Signal<double> tick;
    NoBitmapUploader none;
    auto clip = growingClip(3);
    auto anim = std::make_unique<BitmapAnimation>(tick, none);
    anim->prepareClip(*clip, 30);
    // The listener destroys the animation while its own tick handler is still on the stack, so
    // nothing after the completion signal may touch the animation.
    anim->animationComplete.add([&] { anim.reset(); });
    anim->playFromStart();
    tick.dispatch(1);
    EXPECT_FALSE(anim);
    EXPECT_EQ(tick.numListeners(), 0u);

    anim = std::make_unique<BitmapAnimation>(tick, none);
    anim->prepareClip(*clip, 30);
    anim->playFromStart();
    // Destroyed while playing, the animation must leave the tick, or the dispatch below would
    // reach a dead object.
    anim.reset();
    EXPECT_EQ(tick.numListeners(), 0u);
    tick.dispatch(0.02);
}
}  // namespace
