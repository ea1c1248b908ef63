#include "support/GameHarness.hpp"

#include "states/game/InitGame.hpp"
#include "states/game/Welcome.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>

// A help takes a shot key from the moment it is up, on the real game through
// the runtime's key events: nothing fades it in or holds the first press. A
// key pressed before it showed is not kept for it.
namespace {

TEST(HelpKeys, AKeyOnTheFrameAHelpFirstShowsDismissesIt) {
    RecordingAnalytics analytics;
    GameHarness h(analytics);
    ASSERT_TRUE(h.runUntil([&] { return h.helpUp(); }, 20000));
    ASSERT_TRUE(h.in<Welcome>());
    h.rt.press(KeyCode::Left);
    h.frame();
    EXPECT_FALSE(h.helpUp());
    EXPECT_TRUE(h.in<InitGame>());
}

TEST(HelpKeys, AKeyPressedBeforeAHelpShowsIsNotKeptForIt) {
    RecordingAnalytics analytics;
    GameHarness h(analytics);
    // A key every frame until the welcome help is up: the last one is taken
    // in the very frame that puts the help up, before it is up.
    ASSERT_TRUE(h.runUntil(
        [&] {
            if (h.helpUp()) return true;
            h.rt.press(KeyCode::Right);
            return false;
        },
        20000));
    ASSERT_TRUE(h.in<Welcome>());
    for (int i = 0; i < 3; ++i) h.frame();
    EXPECT_TRUE(h.helpUp());
    EXPECT_TRUE(h.in<Welcome>());
}

}  // namespace
