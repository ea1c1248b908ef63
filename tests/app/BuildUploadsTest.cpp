#include "support/GameHarness.hpp"

#include "display/GameDisplay.hpp"
#include "display/stadium/BatsmanAnimator.hpp"
#include "display/stadium/Stadium.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/render/TextureStore.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The stadium's pictures as the executable's composition root builds them
// behind the splash: with a window they go to its renderer's textures as they
// are made and keep no copy of their own (no frame in play uploads them, and
// the screen-sized pixels are not held twice); with none they stay in their
// bitmaps.
namespace {

TEST(BuildUploads, DrawnThePicturesBuiltLiveOnTheRendererHeadlessInTheirBitmaps) {
    for (const GameHarness::Screen screen : {GameHarness::Screen::Drawn, GameHarness::Screen::Headless}) {
        const bool drawn = screen == GameHarness::Screen::Drawn;
        SCOPED_TRACE(drawn ? "drawn" : "headless");
        RecordingAnalytics analytics;
        GameHarness h(analytics, 960, 540, screen);
        ASSERT_TRUE(h.runUntil([&] { return h.built(); }, 20000));
        GameDisplay& display = *h.game().display;
        std::vector<const BitmapData*> pictures;
        for (const char* name : {"plain", "spotlights", "blackout"})
            pictures.push_back(display.stadium->background->picture(name));
        for (const char* name : {"spotlights", "floodlights", "glare", "evileye"}) {
            const BitmapFrame* frame = display.stadium->lighting->picture(name);
            ASSERT_NE(frame, nullptr) << name;
            pictures.push_back(frame->bitmapData.get());
        }
        display.batsman->selectAnimation("Stance").showTime(0);
        pictures.push_back(display.batsman->bitmapData());
        for (const BitmapData* p : pictures) {
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->onGpuOnly(), drawn);
            if (drawn) {
                EXPECT_NE(h.display->renderer().textures().find(p->renderId()), nullptr);
            }
        }
    }
}

}  // namespace
