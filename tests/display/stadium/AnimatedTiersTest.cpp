/*
 * Steps a stadium banner through time with a hand-driven tick signal and checks what it shows. The
 * banner has a coloured strip, a scrolling clip and a still clip; a play can be timed or endless,
 * and running out of time is what raises the completion signal. Showing the still clip or hiding
 * the banner ends a play silently. The last case draws the banner into a bitmap to check the
 * strip's real pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "art/Art.hpp"
#include "art/SymbolKit.hpp"
#include "config/Constant.hpp"
#include "display/stadium/AnimatedTiers.hpp"
#include "platform/display/BitmapData.hpp"

namespace {
// 1/32 has an exact binary form, so sums of ticks carry no rounding error and 64 of them are
// exactly 2 seconds. The checks one tick either side of a limit rely on this.
constexpr double TICK = 1.0 / 32;

// Collects the six text fields, four in the scroll and two in the still. Each sits one level down,
// in a holder named textField1, textField2 and so on, where the field itself is called textField.
std::vector<TextField*> allTexts(AnimatedTiers& t) {
    std::vector<TextField*> out;
    auto add = [&](MovieClip& clip, int holders) {
        for (int i = 1; i <= holders; ++i) {
            auto& h = SymbolKit::child<DisplayObjectContainer>(clip, "textField" + std::to_string(i));
            out.push_back(&SymbolKit::child<TextField>(h, "textField"));
        }
    };
    add(*t.animation, 4);
    add(*t.still, 2);
    return out;
}

class AnimatedTiersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Art::registerAll();
        // The banner is built on the fixture's tick, which is declared before it and so outlives
        // it.
        tiers = std::make_unique<AnimatedTiers>(tick);
        tiers->animationComplete.add([this] { ++completes; });
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick.dispatch(TICK);
    }
    bool scrolling() const {
        return tiers->playing && tiers->base->visible() && tiers->animation->parent() == tiers.get() &&
               tiers->animation->visible();
    }
    // A clip counts as hidden if it is off the banner or merely invisible, so either way of hiding
    // it will do.
    bool hidden() const {
        return !tiers->playing && !tiers->base->visible() && (!tiers->animation->parent() || !tiers->animation->visible()) &&
               (!tiers->still->parent() || !tiers->still->visible());
    }

    Signal<double> tick;
    std::unique_ptr<AnimatedTiers> tiers;
    int completes = 0;
};
}  // namespace

TEST_F(AnimatedTiersTest, ANewBannerShowsNothingAndTakesNoPointer) {
    EXPECT_TRUE(hidden());
    EXPECT_EQ(tiers->getChildAt(0), tiers->base);
    EXPECT_FALSE(tiers->mouseEnabled());
    EXPECT_FALSE(tiers->base->mouseEnabled());
    EXPECT_TRUE(tiers->loop);
    ticks(10);
    // An idle banner does not listen to the tick.
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(AnimatedTiersTest, ATwoSecondPlayStillShowsAtTwoSecondsAndHidesOnTheNextTick) {
    tiers->playForTime(2);
    EXPECT_EQ(tiers->animation->currentFrame(), 1);
    // 64 ticks use up exactly 2 seconds, and the banner is still there; the end comes on the tick
    // after.
    ticks(64);
    EXPECT_TRUE(scrolling());
    EXPECT_EQ(completes, 0);
    ticks(1);
    EXPECT_TRUE(hidden());
    EXPECT_EQ(completes, 1);
    ticks(64);
    EXPECT_EQ(completes, 1);
}

TEST_F(AnimatedTiersTest, APlayLongerThanTheScrollLoopsItAndStillEndsOnTime) {
    const int frames = tiers->animation->totalFrames();
    // The scroll reaches its last frame on the first tick at or past (frames - 1) / 15 s.
    const int loopTick = int(std::ceil((frames - 1) / 15.0 * 32));
    tiers->playForTime(5);
    ticks(loopTick - 1);
    EXPECT_EQ(tiers->animation->currentFrame(), frames - 1);
    ticks(1);
    // Reaching the last frame goes back to frame 1 within the same tick, so the last frame is not
    // seen by a caller between ticks.
    EXPECT_EQ(tiers->animation->currentFrame(), 1);
    EXPECT_TRUE(scrolling());
    // 5 seconds are 160 ticks; looping the scroll must not restart that count.
    ticks(160 - loopTick);
    EXPECT_TRUE(scrolling());
    EXPECT_EQ(completes, 0);
    ticks(1);
    EXPECT_TRUE(hidden());
    EXPECT_EQ(completes, 1);
}

TEST_F(AnimatedTiersTest, APlayWithoutLimitNeverEndsAndNothingButTimeRunningOutSignals) {
    tiers->playFromStart();
    // Twelve seconds, longer than either timed play above.
    ticks(32 * 12);
    EXPECT_TRUE(scrolling());
    tiers->showStatic();
    tiers->playFromStart();
    tiers->showNothing();
    EXPECT_EQ(completes, 0);
}

TEST_F(AnimatedTiersTest, ChangingTheTextMidPlayKeepsTheScrollAndItsTimeLeft) {
    tiers->playForTime(2);
    ticks(32);
    const int frame = tiers->animation->currentFrame();
    tiers->setText("OUT!", 0x123456);
    // Both clips take the new text at once, including the still one that is not showing, so a
    // later switch does not bring up old words.
    for (TextField* t : allTexts(*tiers)) {
        EXPECT_EQ(t->text(), "OUT!");
        EXPECT_EQ(t->textColor(), 0x123456u);
    }
    EXPECT_EQ(tiers->animation->currentFrame(), frame);
    // One of the two seconds is used up. The remaining 32 ticks bring it to exactly zero and the
    // one after ends the play, as without a change of text.
    EXPECT_DOUBLE_EQ(tiers->timeRemaining, 1);
    ticks(32);
    EXPECT_TRUE(scrolling());
    ticks(1);
    EXPECT_EQ(completes, 1);
}

TEST_F(AnimatedTiersTest, TheStillBannerStopsATimedPlayWithoutASignalAndStays) {
    tiers->playForTime(1);
    ticks(8);
    tiers->showStatic();
    EXPECT_FALSE(tiers->playing);
    EXPECT_TRUE(tiers->base->visible());
    EXPECT_EQ(tiers->still->parent(), tiers.get());
    EXPECT_TRUE(tiers->still->visible());
    EXPECT_EQ(tiers->still->currentFrame(), 1);
    EXPECT_NE(tiers->animation->parent(), tiers.get());
    // Well past the one second the play had, so a timer left running would have signalled and
    // hidden the still banner.
    ticks(64);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(tiers->still->visible());
}

TEST_F(AnimatedTiersTest, AfterHidingAPlayShowsTheStripAndTheScrollFromItsFirstFrame) {
    tiers->playFromStart();
    ticks(20);
    tiers->showNothing();
    EXPECT_TRUE(hidden());
    tiers->playFromStart();
    EXPECT_TRUE(scrolling());
    EXPECT_EQ(tiers->animation->currentFrame(), 1);
}

TEST_F(AnimatedTiersTest, TheStripTakesEachSpeedsColourAndKeepsItsOwnTransparency) {
    for (std::uint32_t colour : {Constant::TIER_BACKGROUND_FAST, Constant::TIER_BACKGROUND_MEDIUM,
                                 Constant::TIER_BACKGROUND_SLOW, Constant::TIER_BACKGROUND_RANDOM}) {
        tiers->setBackground(colour);
        const ColorTransform& ct = tiers->base->colorTransform();
        // With the colour multipliers at zero the strip's own colours drop out and the offsets
        // alone set them: 0x123456 would give 18, 52 and 86. The alpha multiplier of 1 leaves the
        // transparency as drawn.
        EXPECT_EQ(ct.redMultiplier + ct.greenMultiplier + ct.blueMultiplier, 0);
        EXPECT_EQ(ct.alphaMultiplier, 1);
        EXPECT_EQ(ct.redOffset, double(colour >> 16));
        EXPECT_EQ(ct.greenOffset, double((colour >> 8) & 0xFF));
        EXPECT_EQ(ct.blueOffset, double(colour & 0xFF));
        EXPECT_EQ(ct.alphaOffset, 0);
        // Drawn, the strip is that colour, and still partly see-through between its lamps.
        tiers->showStatic();
        const Rectangle strip = tiers->base->getBounds(tiers.get());
        // Two rows more than the strip, which the matrix moves down by one, so there is an empty
        // row above and below and the loop can skip both.
        BitmapData picture(40, int(strip.height) + 2, true, 0);
        Matrix m;
        m.translate(-strip.x, -strip.y + 1);
        picture.draw(*tiers, m);
        bool seeThrough = false;
        for (int x = 0; x < 40; ++x)
            for (int y = 1; y < picture.height() - 1; ++y) {
                const std::uint32_t p = picture.getPixel32(x, y);
                // A fully transparent pixel has no colour to compare.
                if (p >> 24 == 0) continue;
                // The shifts pick out red, green and blue in turn; a difference of 2 leaves room
                // for rounding.
                for (int shift : {16, 8, 0})
                    EXPECT_NEAR(double((p >> shift) & 0xFF), double((colour >> shift) & 0xFF), 2)
                        << std::hex << colour << " at " << std::dec << x << "," << y;
                seeThrough = seeThrough || (p >> 24) < 250;
            }
        EXPECT_TRUE(seeThrough) << std::hex << colour;
    }
}
