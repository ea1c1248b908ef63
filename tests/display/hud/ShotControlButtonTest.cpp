/*
 * Exercises the button's three pictures, its one-second glow fade and its taking of presses. The
 * fixture hands the button a tick signal and feeds it by hand, so the fade advances only when a
 * test calls ticks(); the number of listeners on that signal shows whether a fade is running.
 * OnStage adds a stage with the button at its centre, for the cases that need pointer events to
 * find their way to it.
 */
#include "display/hud/ShotControlButton.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/Stage.hpp"

namespace {

// A power of two, so sums of ticks carry no rounding: 32 of them make exactly one second, and the
// fade can be expected to end on a given tick.
constexpr double TICK = 1.0 / 32;

// A square picture of the given half-size, centred on its registration point.
std::unique_ptr<Sprite> square(double half, std::uint32_t colour) {
    auto s = std::make_unique<Sprite>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(-half, -half, 2 * half, 2 * half);
    s->graphics().endFill();
    return s;
}

struct ShotControlButtonTest : ::testing::Test {
    Signal<double> tick;
    // The glow reaches 14 units from the centre and the face 10, leaving a rim where a press can
    // hit the glow alone.
    std::unique_ptr<Sprite> face = square(10, 0x203060), glow = square(14, 0xFFE9A8), prompt = square(10, 0x20A040);
    ShotControlButton button{tick};

    void SetUp() override { button.prepareClips(*face, *glow, *prompt); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick.dispatch(TICK);
    }
    std::vector<const DisplayObject*> children() const {
        return {button.children().begin(), button.children().end()};
    }
};

TEST_F(ShotControlButtonTest, PreparedWithAnIdleGlowBeneathTheFace) {
    EXPECT_EQ(children(), (std::vector<const DisplayObject*>{&button.touch, &button.button}));
    EXPECT_EQ(button.touch.alpha(), 0);
    EXPECT_EQ(button.touch.bitmapData()->width(), 29);  // 28 units and one pixel
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(ShotControlButtonTest, APressLightsTheGlowAndItFadesOverASecond) {
    button.showTouch();
    EXPECT_EQ(button.touch.alpha(), 1);
    ticks(8);
    EXPECT_DOUBLE_EQ(button.touch.alpha(), 0.75);
    ticks(24);
    EXPECT_EQ(button.touch.alpha(), 0);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(ShotControlButtonTest, ASecondPressHalfASecondLaterStartsTheFadeAgain) {
    button.showTouch();
    ticks(16);
    EXPECT_DOUBLE_EQ(button.touch.alpha(), 0.5);
    button.showTouch();  // at 0.5 s
    EXPECT_EQ(button.touch.alpha(), 1);
    // One listener, not two: the restarted fade takes over from the first instead of running
    // beside it.
    EXPECT_EQ(tick.numListeners(), 1u);
    ticks(16);  // 1 s
    EXPECT_DOUBLE_EQ(button.touch.alpha(), 0.5);
    ticks(15);
    EXPECT_GT(button.touch.alpha(), 0);
    ticks(1);  // 1.5 s
    EXPECT_EQ(button.touch.alpha(), 0);
    EXPECT_EQ(tick.numListeners(), 0u);
}

struct OnStage : ShotControlButtonTest {
    Stage stage{200, 200};
    void SetUp() override {
        ShotControlButtonTest::SetUp();
        button.setX(100);
        button.setY(100);
        stage.addChild(&button);
    }
};

TEST_F(OnStage, APressAnywhereOnThePicturesCountsTheIdleGlowIncluded) {
    button.enable();
    // 12 units from the centre: past the face's 10, within the glow's 14, whose alpha is 0 at this
    // point.
    stage.handlePointerDown(112, 100);  // on the glow, beside the face
    EXPECT_EQ(button.touch.alpha(), 1);
    ticks(32);
    stage.handlePointerDown(100, 100);  // on the face
    EXPECT_EQ(button.touch.alpha(), 1);
    ticks(32);
    stage.handlePointerDown(120, 100);  // beside the button
    EXPECT_EQ(button.touch.alpha(), 0);
}

TEST_F(OnStage, PressesOnlyCountWhileEnabledAndAFadeOutlivesDisabling) {
    stage.handlePointerDown(100, 100);
    EXPECT_EQ(button.touch.alpha(), 0);
    button.enable();
    // Enabling twice must leave nothing that a single disable() fails to undo; the last press
    // below would show it.
    button.enable();
    stage.handlePointerDown(100, 100);
    EXPECT_EQ(button.touch.alpha(), 1);
    button.disable();
    ticks(16);
    EXPECT_DOUBLE_EQ(button.touch.alpha(), 0.5);
    ticks(16);
    stage.handlePointerDown(100, 100);
    EXPECT_EQ(button.touch.alpha(), 0);
}

TEST_F(OnStage, ThePointerIsAHandOverTheButtonOnlyWhileItTakesPresses) {
    stage.handlePointerMove(100, 100);
    EXPECT_EQ(stage.cursor(), Cursor::Arrow) << "a picture of a button";
    button.enable();
    // The pointer has not moved since, so enabling itself has to refresh the cursor.
    EXPECT_EQ(stage.cursor(), Cursor::Hand);
    button.disable();
    EXPECT_EQ(stage.cursor(), Cursor::Arrow);
}

TEST_F(OnStage, APressThatDisablesTheButtonStillLightsIt) {
    // The owner listens first and its shot stops the control.
    Connection owner = button.connect(MouseEvent::MOUSE_DOWN, [&](MouseEvent&) { button.disable(); });
    // Enabled after the owner connected, which puts the owner's listener ahead of the button's
    // own.
    button.enable();
    stage.handlePointerDown(100, 100);
    EXPECT_EQ(button.touch.alpha(), 1);
}

TEST_F(ShotControlButtonTest, ThePromptTakesTheFacesPlace) {
    button.hidePlay();  // never shown: the face stays
    EXPECT_EQ(children(), (std::vector<const DisplayObject*>{&button.touch, &button.button}));
    button.showPlay();
    button.showPlay();
    EXPECT_EQ(children(), (std::vector<const DisplayObject*>{&button.touch, &button.playBtn}));
    button.hidePlay();
    EXPECT_EQ(children(), (std::vector<const DisplayObject*>{&button.touch, &button.button}));
}

}  // namespace
