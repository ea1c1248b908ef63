/*
 * Checks the layer that shows one full-screen background by name and fades to the next. During a
 * fade the old picture stays whole in the layer while the new one gains alpha in a transition
 * bitmap, which stands just above the layer in the same parent. Signals at half-way and at the end
 * are counted by the fixture. The tests step a one-second fade in 32 ticks, interrupt it, remove
 * its picture or move it, and the last two look at the prepared pixels themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/stadium/StadiumBackgrounds.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "config/ScreenSize.hpp"

namespace {
// Built with no renderer: the pictures stay in their bitmaps.
NoBitmapUploader none;
// A power of two, so sums of ticks are exact in a double: 16 ticks are exactly 0.5, and half-way
// can be tested to the tick.
constexpr double TICK = 1.0 / 32;

// A drawing covering the design area in one colour.
std::unique_ptr<Sprite> designArea(std::uint32_t colour) {
    auto s = std::make_unique<Sprite>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, 728, 410);
    s->graphics().endFill();
    return s;
}

class StadiumBackgroundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These drawings are gone when SetUp returns, while the tests go on using the layer, so
        // prepareClips has to take all it needs from them during the call.
        auto plain = designArea(0x208020), spot = designArea(0x102040), dark = designArea(0x000000);
        layer.prepareClips({{"plain", plain.get()}, {"spotlights", spot.get()}, {"blackout", dark.get()}});
        // Being in a parent matters: off the display list the layer doesn't fade at all.
        scene.addChild(&layer);
        layer.animationHalf.add([this] { ++halves; });
        layer.animationComplete.add([this] { ++completes; });
    }
    void ticks(int n, double seconds = TICK) {
        for (int i = 0; i < n; ++i) tick.dispatch(seconds);
    }
    // The layer shows `plain` and has begun a one-second fade to `spotlights`.
    void fadeToSpotlights() {
        // The first call puts a picture in place, because without one the second would show its
        // picture at once and there would be no fade to test. The ASSERT leaves just this helper,
        // not the test that called it.
        layer.selectImage("plain", 0);
        layer.selectImage("spotlights", 1);
        ASSERT_TRUE(layer.playing);
    }
    // The transition bitmap is a sibling of the layer, not its child, so its parent tells whether
    // a fade is on show.
    bool transitionOnScene() const { return layer.transitionBitmap().parent() == &scene; }

    ScreenSize screen{160, 90};
    // Members are destroyed in reverse order, so the layer, declared after the signal, the screen
    // and the scene, goes before all three.
    Signal<double> tick;
    Sprite scene;
    StadiumBackgrounds layer{tick, screen, none};
    int halves = 0, completes = 0;
};
}  // namespace

TEST_F(StadiumBackgroundsTest, TheFirstPictureShowsAtOnceAndSilently) {
    // A full second is asked for, but with no old picture to fade from it is ignored, and neither
    // signal fires.
    layer.selectImage("spotlights", 1);
    EXPECT_EQ(layer.imageName(), "spotlights");
    EXPECT_EQ(layer.bitmapData(), layer.picture("spotlights"));
    EXPECT_FALSE(layer.playing);
    EXPECT_FALSE(transitionOnScene());
    ticks(40);
    EXPECT_EQ(halves + completes, 0);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(StadiumBackgroundsTest, AOneSecondFadeSignalsHalfOnceAtHalfAndCompleteOnceAtTheEnd) {
    fadeToSpotlights();
    EXPECT_EQ(scene.getChildIndex(&layer.transitionBitmap()), scene.getChildIndex(&layer) + 1);
    for (int n = 1; n <= 40; ++n) {
        ticks(1);
        // With 32 ticks to the second, half-way falls on tick 16 and the end on tick 32. The eight
        // ticks after that show that neither signal comes twice.
        EXPECT_EQ(halves, n < 16 ? 0 : 1) << "tick " << n;
        EXPECT_EQ(completes, n < 32 ? 0 : 1) << "tick " << n;
        if (n < 32) {
            // The old picture stays whole beneath the incoming one.
            EXPECT_EQ(layer.bitmapData(), layer.picture("plain"));
            EXPECT_DOUBLE_EQ(layer.alpha(), 1);
            EXPECT_DOUBLE_EQ(layer.transitionBitmap().alpha(), n * TICK);
            EXPECT_TRUE(transitionOnScene());
        }
    }
    EXPECT_EQ(layer.imageName(), "spotlights");
    EXPECT_EQ(layer.bitmapData(), layer.picture("spotlights"));
    EXPECT_FALSE(transitionOnScene());
    // The end of a fade also lets go of the incoming picture and of the tick, so an idle layer
    // costs nothing per tick.
    EXPECT_EQ(layer.transitionBitmap().bitmapData(), nullptr);
    EXPECT_FALSE(layer.playing);
    EXPECT_EQ(tick.numListeners(), 0u);
}

namespace {
// One interruption of the fade from "plain" to "spotlights". `progress` is the part of the fade
// already run, and `completesInside` counts the completions that fire during the interrupting call
// itself. `shownAfter` and `fadingAfter` describe the layer straight after that call.
struct InterruptCase {
    const char* name;
    double progress;
    const char* asked;
    int completesInside;
    const char* shownAfter;
    bool fadingAfter;
};
const InterruptCase INTERRUPTS[] = {
    // Past half-way the fade is completed at once, then the request goes on from its picture.
    {"PastHalfToAThird", 0.7, "blackout", 1, "spotlights", true},
    {"PastHalfToTheIncoming", 0.7, "spotlights", 1, "spotlights", false},
    // At half-way or before it is dropped without a word and the old picture stays.
    {"BeforeHalfToAThird", 0.3, "blackout", 0, "plain", true},
    {"BeforeHalfToTheOld", 0.3, "plain", 0, "plain", false},
    {"AtHalfToTheOld", 0.5, "plain", 0, "plain", false},
};
}  // namespace

class StadiumBackgroundsInterrupt : public StadiumBackgroundsTest,
                                    public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(StadiumBackgroundsInterrupt, ARequestDuringAFadeEndsOrDropsItByProgress) {
    const InterruptCase& c = GetParam();
    fadeToSpotlights();
    // Rounded to whole ticks: 0.7 gives 22.9, cut to 22 ticks (0.6875), and 0.3 gives 10.1, cut to
    // 10 (0.3125). 0.5 gives exactly 16 ticks, the boundary, which counts as not yet past
    // half-way.
    ticks(int(c.progress * 32 + 0.5));
    const int halvesBefore = halves;
    layer.selectImage(c.asked, 1);
    EXPECT_EQ(completes, c.completesInside);
    // Past half-way the signal has already fired once, so the count is compared with its value
    // just before the request, which must add nothing.
    EXPECT_EQ(halves, halvesBefore);
    EXPECT_EQ(layer.imageName(), c.shownAfter);
    EXPECT_EQ(layer.playing, c.fadingAfter);
    EXPECT_EQ(transitionOnScene(), c.fadingAfter);
    if (c.fadingAfter) {
        EXPECT_EQ(layer.transitionImageName(), c.asked);
        // The new fade starts from nothing and takes its own full second, whatever the old one had
        // run. Its end adds one completion to any that fired inside the request.
        EXPECT_DOUBLE_EQ(layer.transitionBitmap().alpha(), 0);
        ticks(32);
        EXPECT_EQ(layer.imageName(), c.asked);
        EXPECT_EQ(completes, c.completesInside + 1);
    }
}

// The case's name becomes the end of the test's name, so it must be unique and hold letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(StadiumBackgrounds, StadiumBackgroundsInterrupt, ::testing::ValuesIn(INTERRUPTS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StadiumBackgroundsTest, OffTheDisplayListAPictureChangesAtOnceWhateverTheTime) {
    scene.removeChild(&layer);
    layer.selectImage("plain", 1);
    // This is the call that matters: the first picture would have come at once anyway, but here
    // there is an old one to fade from, and still no fade begins.
    layer.selectImage("blackout", 1);
    EXPECT_EQ(layer.imageName(), "blackout");
    EXPECT_FALSE(layer.playing);
    EXPECT_EQ(halves + completes, 0);
}

TEST_F(StadiumBackgroundsTest, RemovingThePictureEndsAFadeWithItsCompletionAndShowsNothing) {
    fadeToSpotlights();
    // A quarter of the way in. A new request at this point would drop the fade silently, but
    // removing the picture fires the completion, and without the half-way signal before it.
    ticks(8);
    layer.removeImage();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(halves, 0);
    EXPECT_EQ(layer.imageName(), "");
    EXPECT_EQ(layer.bitmapData(), nullptr);
    EXPECT_FALSE(transitionOnScene());
    // With nothing shown, the next picture comes at once.
    layer.selectImage("plain", 1);
    EXPECT_EQ(layer.imageName(), "plain");
    EXPECT_FALSE(layer.playing);
}

TEST_F(StadiumBackgroundsTest, AListenerThatReplacesTheFadeAtHalfWayStopsTheStepThatCalledIt) {
    fadeToSpotlights();
    // Runs inside the sixteenth tick's step. A fade at exactly half-way is dropped without a
    // completion, so "blackout" stands at once, and the step must not carry on with the fade it
    // began with. The 32 further ticks would bring "spotlights" in if the old fade were still
    // alive.
    layer.animationHalf.add([this] { layer.selectImage("blackout", 0); });
    ticks(16);
    EXPECT_EQ(halves, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(layer.imageName(), "blackout");
    EXPECT_FALSE(layer.playing);
    ticks(32);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(layer.imageName(), "blackout");
}

TEST_F(StadiumBackgroundsTest, MovingTheLayerMovesItsTransitionPictureToo) {
    fadeToSpotlights();
    // Set in the middle of a fade: were the transition bitmap to stay behind, the two pictures
    // would lie out of line.
    layer.setX(-12);
    layer.setY(-7);
    EXPECT_DOUBLE_EQ(layer.transitionBitmap().x(), -12);
    EXPECT_DOUBLE_EQ(layer.transitionBitmap().y(), -7);
}

TEST(StadiumBackgroundsRendering, PicturesFillTheScreenWithTheDesignAreaWhereTheDisplayShowsIt) {
    // Wider than the design area: the design area stands in the middle, margins either side.
    ScreenSize screen{220, 90};
    Signal<double> tick;
    StadiumBackgrounds layer(tick, screen, none);
    auto area = designArea(0x3366CC);
    layer.prepareClips({{"plain", area.get()}});
    const BitmapData* p = layer.picture("plain");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width(), 220);
    EXPECT_EQ(p->height(), 90);
    const int left = int(screen.offset.x), right = int(screen.offset.x + 728 * screen.scale);
    // Makes sure that left - 3, read below, is still inside the picture.
    ASSERT_GT(left, 4);
    // The top byte is the alpha, so 0 means fully transparent, while the colours below must be
    // opaque and start with 0xFF.
    EXPECT_EQ(p->getPixel32(left - 3, 45) >> 24, 0u) << "the margin holds what the drawing holds there: nothing";
    EXPECT_EQ(p->getPixel32(right + 3, 45) >> 24, 0u);
    EXPECT_EQ(p->getPixel32(110, 45), 0xFF3366CCu);
    EXPECT_EQ(p->getPixel32(left + 2, 2), 0xFF3366CCu);
}

// The stadium under the overlays is drawn once and shared, whichever name
// comes first: each picture is still exactly the drawing's own, made whole.
TEST(StadiumBackgroundsRendering, BackgroundsSharingTheirStadiumShowWhatEachDrawnWholeWould) {
    ScreenSize screen{300, 170};
    Signal<double> tick;
    // Each call builds a new tree of sprites, so the three drawings hold stadiums that are equal
    // but not the same objects.
    const auto stadium = [] {
        auto s = std::make_unique<Sprite>();
        auto sky = designArea(0x203060);
        auto stand = std::make_unique<Sprite>();
        stand->graphics().beginFill(0xC0A060, 0.7);
        // The fractions and the partial opacity give soft edges and blended colours, where a slip
        // in position or a layer blended twice would alter pixels.
        stand->graphics().drawCircle(300.3, 200.6, 120.2);
        stand->graphics().endFill();
        s->addOwnedChild(std::move(sky));
        s->addOwnedChild(std::move(stand));
        return s;
    };
    const auto withOverlay = [&](std::uint32_t colour, double alpha) {
        auto s = std::make_unique<Sprite>();
        s->addOwnedChild(stadium());
        auto veil = std::make_unique<Sprite>();
        veil->graphics().beginFill(colour, 0.5);
        veil->graphics().drawRect(100.4, 50.2, 400.5, 200.1);
        veil->graphics().endFill();
        // This multiplies with the fill's own 0.5: the dark veil covers at 0.4, the light one at
        // 0.5.
        veil->setAlpha(alpha);
        s->addOwnedChild(std::move(veil));
        return s;
    };
    auto plain = stadium();
    auto dark = withOverlay(0x000010, 0.8), spot = withOverlay(0xFFF0C0, 1);
    // "aaa" comes before the plain stadium it is drawn on, "zzz" after.
    StadiumBackgrounds layer(tick, screen, none);
    layer.prepareClips({{"aaa", dark.get()}, {"plain", plain.get()}, {"zzz", spot.get()}});
    Matrix m;
    // Scaling comes first, so the offset stays in screen pixels and is not scaled itself.
    m.scale(screen.scale, screen.scale);
    m.translate(screen.offset.x, screen.offset.y);
    for (auto [name, drawing] : {std::pair{"aaa", dark.get()}, std::pair{"plain", plain.get()}, std::pair{"zzz", spot.get()}}) {
        const BitmapData* p = layer.picture(name);
        ASSERT_NE(p, nullptr);
        // Starts out fully transparent, so the margins must match as well as the design area.
        // compare() gives 0 when no pixel differs.
        BitmapData whole(p->width(), p->height(), true, 0);
        whole.draw(*drawing, m, true, StageQuality::HIGH);
        EXPECT_EQ(p->compare(whole), 0) << name;
    }
}
