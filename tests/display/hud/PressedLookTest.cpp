/*
 * Checks that a button's highlight part is visible just while the pointer is down on the button.
 * The fixture builds a 100 by 40 button on a stage, and the tests attach a PressedLook to it, send
 * pointer events to the stage and read the highlight's visibility.
 */
#include "display/hud/PressedLook.hpp"

#include "art/SymbolKit.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

namespace {

struct PressedLookTest : ::testing::Test {
    PressedLookTest() {
        button.graphics().beginFill(0x208020);
        button.graphics().drawRect(0, 0, 100, 40);
        button.graphics().endFill();
        button.setMouseChildren(false);
        auto wash = std::make_unique<Shape>();
        wash->graphics().beginFill(0xFFFFFF, 0.3);
        wash->graphics().drawRect(0, 0, 100, 40);
        // Begins visible, so the at-rest check in the first test can pass only if constructing the
        // look hides it.
        wash->setVisible(true);
        highlight = &SymbolKit::part(button, "highlight", std::move(wash));
        stage.addChild(&button);
    }
    Stage stage{400, 400};
    Sprite button;
    Shape* highlight;
};

TEST_F(PressedLookTest, TheHighlightShowsWhileThePointerIsDownOnTheButton) {
    PressedLook look(button);
    EXPECT_FALSE(highlight->visible()) << "at rest from the start";
    stage.handlePointerDown(50, 20);
    EXPECT_TRUE(highlight->visible());
    stage.handlePointerUp(50, 20);
    EXPECT_FALSE(highlight->visible());
}

TEST_F(PressedLookTest, LeavingTheButtonWhilePressedShowsItAtRest) {
    PressedLook look(button);
    stage.handlePointerDown(50, 20);
    stage.handlePointerMove(200, 200);
    EXPECT_FALSE(highlight->visible());
    stage.handlePointerUp(200, 200);
    EXPECT_FALSE(highlight->visible());
}

TEST_F(PressedLookTest, AResetLookFollowsThePointerNoMore) {
    PressedLook look(button);
    stage.handlePointerDown(50, 20);
    // Resetting in mid-press must itself hide the highlight, since no release has come yet.
    look.reset();
    EXPECT_FALSE(highlight->visible());
    stage.handlePointerUp(50, 20);
    stage.handlePointerDown(50, 20);
    EXPECT_FALSE(highlight->visible());
}

}  // namespace
