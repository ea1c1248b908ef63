/*
 * Checks the layer that shows one lighting picture by name and cross-fades to the next: the old
 * picture's alpha falls in the layer as the new one's rises in the transition bitmap. Each picture
 * keeps an offset from its drawing's own origin, so the layer has two positions: the x() and y()
 * that were set, and the ones the bitmap is really drawn at. The tests follow both through
 * changes, interrupted fades and removals, at 32 ticks to the second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "display/stadium/StadiumLighting.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "config/ScreenSize.hpp"

namespace {
// Built with no renderer: the pictures stay in their bitmaps.
NoBitmapUploader none;
constexpr double TICK = 1.0 / 32;

// A drawing whose bounds start at (left, top): at scale 1 its picture's offsets.
std::unique_ptr<Sprite> drawing(double left, double top, double w, double h) {
    auto s = std::make_unique<Sprite>();
    s->graphics().beginFill(0xFFF4D6);
    s->graphics().drawRect(left, top, w, h);
    s->graphics().endFill();
    return s;
}

class StadiumLightingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three different corners, so a picture placed with another's offset shows up as a wrong
        // position. The drawings last just for this call of SetUp, while the layer is used
        // afterwards.
        auto flood = drawing(-40, -30, 80, 60), glare = drawing(-10, -5, 20, 10), spot = drawing(-100, -20, 200, 40);
        layer.prepareClips({{"floodlights", flood.get()}, {"glare", glare.get()}, {"spotlights", spot.get()}});
        scene.addChild(&layer);
        // Away from zero, so that an offset added to the layer's place can be told from the offset
        // alone.
        layer.setX(100);
        layer.setY(50);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick.dispatch(TICK);
    }
    // As the layer's sibling, the transition bitmap has the scene for its parent while it is
    // shown.
    bool transitionOnScene() const { return layer.transitionBitmap().parent() == &scene; }

    // Scale 1, so offsets are the drawings' own corners.
    ScreenSize screen{728, 410};
    Signal<double> tick;
    Sprite scene;
    StadiumLighting layer{tick, screen, none};
};
}  // namespace

TEST_F(StadiumLightingTest, APictureStandsByItsRegistrationPoint) {
    layer.selectImage("floodlights", 0);
    // Naming the base class passes by the layer's own x() and reads where the bitmap stands: 100 -
    // 40 = 60 and 50 - 30 = 20. For the glare it is 100 - 10 = 90 and 50 - 5 = 45, while the
    // layer's x() and y() don't move.
    EXPECT_DOUBLE_EQ(layer.Bitmap::x(), 60);
    EXPECT_DOUBLE_EQ(layer.Bitmap::y(), 20);
    EXPECT_DOUBLE_EQ(layer.x(), 100);
    EXPECT_DOUBLE_EQ(layer.y(), 50);
    layer.selectImage("glare", 0);
    EXPECT_DOUBLE_EQ(layer.Bitmap::x(), 90);
    EXPECT_DOUBLE_EQ(layer.Bitmap::y(), 45);
    EXPECT_DOUBLE_EQ(layer.x(), 100);
    EXPECT_DOUBLE_EQ(layer.y(), 50);
}

TEST_F(StadiumLightingTest, ACrossFadeTakesTheOldPictureOutAsTheNewComesIn) {
    layer.selectImage("floodlights", 0);
    layer.selectImage("glare", 1);
    EXPECT_EQ(scene.getChildIndex(&layer.transitionBitmap()), scene.getChildIndex(&layer) + 1);
    EXPECT_EQ(layer.transitionBitmap().bitmapData(), layer.picture("glare")->bitmapData.get());
    // The incoming picture stands by its own offset from the start, not by that of the picture it
    // replaces.
    EXPECT_DOUBLE_EQ(layer.transitionBitmap().x(), 90);
    ticks(8);
    // Eight of 32 ticks are a quarter: the old picture has lost as much as the new one has gained,
    // so the two alphas add up to 1.
    EXPECT_DOUBLE_EQ(layer.alpha(), 0.75);
    EXPECT_DOUBLE_EQ(layer.transitionBitmap().alpha(), 0.25);
    EXPECT_EQ(layer.imageName(), "floodlights");
    ticks(24);
    EXPECT_EQ(layer.imageName(), "glare");
    EXPECT_EQ(layer.bitmapData(), layer.picture("glare")->bitmapData.get());
    EXPECT_DOUBLE_EQ(layer.alpha(), 1);
    EXPECT_DOUBLE_EQ(layer.Bitmap::x(), 90);
    EXPECT_FALSE(transitionOnScene());
    EXPECT_FALSE(layer.playing);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(StadiumLightingTest, ACrossFadeDroppedBeforeHalfWayLeavesTheOldPictureWhole) {
    layer.selectImage("floodlights", 0);
    layer.selectImage("glare", 1);
    ticks(10);  // 0.3125
    layer.selectImage("floodlights", 1);
    EXPECT_EQ(layer.imageName(), "floodlights");
    // The old picture had already sunk to 0.6875, so dropping the fade has to set its alpha back,
    // or it would stay dim.
    EXPECT_DOUBLE_EQ(layer.alpha(), 1);
    EXPECT_FALSE(transitionOnScene());
    EXPECT_FALSE(layer.playing);
    EXPECT_DOUBLE_EQ(layer.x(), 100);
}

TEST_F(StadiumLightingTest, ACrossFadePastHalfWayIsFinishedByTheNextRequest) {
    layer.selectImage("floodlights", 0);
    layer.selectImage("glare", 1);
    // 20 ticks are 0.625 of the fade, past half-way.
    ticks(20);
    layer.selectImage("spotlights", 1);
    // The glare came in whole; the spotlights now cross-fade from it.
    EXPECT_EQ(layer.imageName(), "glare");
    EXPECT_EQ(layer.transitionImageName(), "spotlights");
    EXPECT_DOUBLE_EQ(layer.alpha(), 1);
    EXPECT_DOUBLE_EQ(layer.Bitmap::x(), 90);
    // 100 - 100 = 0, the spotlights' own offset, while the layer already stands at the glare's.
    EXPECT_DOUBLE_EQ(layer.transitionBitmap().x(), 0);
}

TEST_F(StadiumLightingTest, WithoutAPictureTheNewOneStillFadesInOverTheWholeTime) {
    // No picture is needed to fade from here: the transition bitmap rises alone, and the name
    // changes when the fade ends.
    layer.selectImage("glare", 1);
    EXPECT_TRUE(layer.playing);
    ticks(16);
    EXPECT_DOUBLE_EQ(layer.transitionBitmap().alpha(), 0.5);
    ticks(16);
    EXPECT_EQ(layer.imageName(), "glare");
    EXPECT_DOUBLE_EQ(layer.alpha(), 1);
}

TEST_F(StadiumLightingTest, RemovingThePictureAtOnceOrByAFadeOut) {
    // Removing when nothing is shown changes nothing and starts no fade.
    layer.removeImage(0);
    EXPECT_EQ(layer.imageName(), "");
    EXPECT_FALSE(layer.playing);
    layer.selectImage("floodlights", 0);
    layer.removeImage(1);
    EXPECT_TRUE(layer.playing);
    // A fade-out has no incoming picture, so it works on the layer's own alpha and leaves the
    // transition bitmap off the scene.
    EXPECT_FALSE(transitionOnScene());
    ticks(16);
    EXPECT_DOUBLE_EQ(layer.alpha(), 0.5);
    EXPECT_EQ(layer.imageName(), "floodlights");
    ticks(16);
    EXPECT_EQ(layer.imageName(), "");
    EXPECT_EQ(layer.bitmapData(), nullptr);
    // The alpha goes back to 1 once the picture is gone, so the next one doesn't start out
    // invisible. The offset goes too, and the bitmap's x is again the layer's own 100.
    EXPECT_DOUBLE_EQ(layer.alpha(), 1);
    EXPECT_DOUBLE_EQ(layer.x(), 100);
    EXPECT_DOUBLE_EQ(layer.Bitmap::x(), 100);
}

TEST_F(StadiumLightingTest, OffTheDisplayListPicturesChangeAtOnce) {
    scene.removeChild(&layer);
    layer.selectImage("floodlights", 1);
    EXPECT_EQ(layer.imageName(), "floodlights");
    layer.selectImage("glare", 1);
    EXPECT_EQ(layer.imageName(), "glare");
    // The time asked for is ignored here as well: without a parent even a removal happens at once.
    layer.removeImage(1);
    EXPECT_EQ(layer.imageName(), "");
    EXPECT_FALSE(layer.playing);
    EXPECT_DOUBLE_EQ(layer.x(), 100);
}
