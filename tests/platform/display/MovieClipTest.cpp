/*
 * Checks that a movie clip redraws itself by calling a frame function with the frame number, and
 * does so when the frame changes. A helper builds a ten-frame clip with three labels whose drawing
 * is as wide as its frame number, so the recorded frames and the clip's bounds both tell which
 * frame was drawn last. The tests move by number and by label, ask for the label in force, and
 * look for a named child after each move.
 */
#include <gtest/gtest.h>

#include "platform/app/Error.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"

namespace {
// The vector is captured by pointer and has to outlive the clip; with null the frames are still
// drawn but not recorded.
std::unique_ptr<MovieClip> labelledClip(std::vector<int>* drawn = nullptr) {
    auto clip = std::make_unique<MovieClip>(
        10, [drawn](MovieClip& c, int frame) {
            if (drawn) drawn->push_back(frame);
            // Cleared first so the bounds show this frame alone: going from 10 back to 4 would
            // otherwise leave a width of 10.
            c.graphics().clear();
            c.graphics().beginFill(0);
            c.graphics().drawRect(0, 0, frame, 1);
        },
        std::vector<FrameLabel>{{"off", 1}, {"on", 4}, {"end", 9}});
    clip->symbolName = "TestButton";
    return clip;
}

TEST(MovieClip, FramesByNumberAndLabel) {
    std::vector<int> drawn;
    auto clip = labelledClip(&drawn);
    EXPECT_EQ(clip->totalFrames(), 10);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndStop("on");
    EXPECT_EQ(clip->currentFrame(), 4);
    clip->gotoAndStop(4);  // already there: nothing redrawn
    // A number past the end stops at the last frame, 10, which is the third and last redraw.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_EQ(drawn, (std::vector<int>{1, 4, 10}));
    EXPECT_EQ(clip->getBounds(clip.get()).width, 10);
}

TEST(MovieClip, CurrentLabelIsTheNearestLabelAtOrBefore) {
    auto clip = labelledClip();
    struct Case {
        int frame;
        const char* label;
    };
    for (Case c : {Case{1, "off"}, Case{3, "off"}, Case{4, "on"}, Case{8, "on"}, Case{9, "end"}, Case{10, "end"}}) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentLabel(), c.label) << "frame " << c.frame;
    }
    MovieClip plain(3);
    EXPECT_EQ(plain.currentLabel(), "");
}

TEST(MovieClip, AMissingLabelIsAnErrorNamingIt) {
    auto clip = labelledClip();
    clip->gotoAndStop(5);
    try {
        clip->gotoAndStop("restore");
        FAIL();
    } catch (const Error& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("\"restore\""), std::string::npos) << m;
        EXPECT_NE(m.find("TestButton"), std::string::npos) << m;
    }
    // The failed move leaves the clip on the frame it had.
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST(MovieClip, NamedChildrenPersistAcrossFrames) {
    MovieClip clip(5);
    Shape* hand = clip.addOwnedChild(std::make_unique<Shape>(), "hand");
    // Set after the child is added, because the function looks up "hand" and uses the result
    // without a null check.
    clip.setFrameFunction([](MovieClip& c, int frame) {
        DisplayObject* h = c.getChildByName("hand");
        h->setX(frame * 10);
        h->setVisible(frame != 3);
    });
    clip.gotoAndStop(3);
    EXPECT_EQ(clip.getChildByName("hand"), hand);
    EXPECT_FALSE(hand->visible());
    clip.gotoAndStop(5);
    EXPECT_EQ(clip.getChildByName("hand"), hand);
    EXPECT_DOUBLE_EQ(hand->x(), 50);
    EXPECT_TRUE(hand->visible());
}
}  // namespace
