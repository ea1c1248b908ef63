/*
 * Runs a display over a test runtime, checks that one click and one frame reach a sprite and get
 * drawn, and checks how quality names map to stage qualities.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/display/Sprite.hpp"
#include "platform/render/RuntimeDisplay.hpp"
#include "support/TestRuntime.hpp"

namespace {
TEST(RuntimeDisplay, PointerInputReachesTheStageAndFramesDrawIt) {
    TestRuntime test(320, 180);
    Stage stage;
    RuntimeDisplay display(test.runtime, stage);
    // The stage was built without a size, so the width expected here is the one given to the
    // runtime.
    EXPECT_EQ(stage.stageWidth, 320);
    Sprite button;
    button.graphics().beginFill(0xFF0000);
    button.graphics().drawRect(0, 0, 50, 50);
    stage.addChild(&button);
    int clicks = 0;
    button.addEventListener(MouseEvent::CLICK, [&](MouseEvent&) { ++clicks; });
    // (20, 20) lies inside the 50 by 50 square.
    test.click(20, 20);
    test.frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(stage.mouseX(), 20);
    EXPECT_GT(display.renderer().rasterisations(), 0u);
}

TEST(RuntimeDisplay, QualityNames) {
    EXPECT_EQ(RuntimeDisplay::qualityFromName("low"), StageQuality::LOW);
    EXPECT_EQ(RuntimeDisplay::qualityFromName("medium"), StageQuality::MEDIUM);
    EXPECT_EQ(RuntimeDisplay::qualityFromName("high"), StageQuality::HIGH);
    EXPECT_EQ(RuntimeDisplay::qualityFromName("best"), StageQuality::BEST);
}
}  // namespace
