#include <gtest/gtest.h>

#include <vector>

#include "platform/display/DesktopMouse.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "support/TestRuntime.hpp"

// The mouse through the real runtime's events: the system pointer's look is
// taken from the stage on every frame, and the wheel reaches what is under
// the pointer.
namespace {
struct Square : Sprite {
    Square(double x, double y, double size) {
        setX(x);
        setY(y);
        graphics().beginFill(0x808080);
        graphics().drawRect(0, 0, size, size);
    }
};

struct DesktopMouseTest : ::testing::Test {
    TestRuntime rt{400, 300};
    Stage stage{400, 300};
    Square button{100, 100, 50};
    std::vector<Connection> input;
    void SetUp() override {
        button.setButtonMode(true);
        stage.addChild(&button);
        input.push_back(rt.runtime.pointerMove.connect(
            [this](const PointerInput& p) { stage.handlePointerMove(p.x, p.y, p.touch); }));
    }
};

TEST_F(DesktopMouseTest, ThePointerIsAHandOverAButtonFromTheFrameItGetsThere) {
    DesktopMouse mouse(rt.runtime, stage);
    rt.frame();
    EXPECT_EQ(rt.runtime.cursor(), Cursor::Arrow);
    rt.mouseMove(120, 120);
    rt.frame();
    EXPECT_EQ(rt.runtime.cursor(), Cursor::Hand);
    rt.mouseMove(20, 20);
    rt.frame();
    EXPECT_EQ(rt.runtime.cursor(), Cursor::Arrow);
    rt.mouseMove(149, 149);
    rt.frame();
    EXPECT_EQ(rt.runtime.cursor(), Cursor::Hand);
    // The button goes while the pointer rests on it: the next frame shows the arrow.
    stage.removeChild(&button);
    rt.frame();
    EXPECT_EQ(rt.runtime.cursor(), Cursor::Arrow);
}

TEST_F(DesktopMouseTest, TheWheelReachesTheObjectUnderThePointer) {
    DesktopMouse mouse(rt.runtime, stage);
    std::vector<double> heard;
    Connection c = button.connect(MouseEvent::MOUSE_WHEEL, [&](MouseEvent& e) { heard.push_back(e.delta); });
    rt.wheel(110, 110, 2);
    rt.wheel(10, 10, 1);  // beside the button
    rt.wheel(140, 140, -1, true);
    rt.frame();
    EXPECT_EQ(heard, (std::vector<double>{2, -1}));
}
}  // namespace
