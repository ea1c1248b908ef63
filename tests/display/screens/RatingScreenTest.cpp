/*
 * Sends presses and clicks to the rating prompt and checks what its two buttons show, which
 * signals they fire and what link is opened. The signals are written to `heard` in order, along
 * with clicks and releases that get through to the sprite beneath and clicks that reach the stage.
 * An exact match on that list therefore proves both that a signal fired once and that no such
 * event leaked past the prompt.
 */
#include "display/screens/RatingScreen.hpp"

#include "config/AppConfig.hpp"
#include "display/MenuTestSupport.hpp"
#include "support/RecordingLinks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The prompt over a screen that would answer any click reaching it.
class RatingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        beneath.graphics().beginFill(0x202020);
        beneath.graphics().drawRect(0, 0, 1280, 720);
        beneath.graphics().endFill();
        menu.stage.addChild(&beneath);
        // Each listener keeps its own copy of the type, as the list looped over is gone once the
        // loop ends.
        for (const std::string& type : {MouseEvent::CLICK, MouseEvent::MOUSE_UP})
            beneath.addEventListener(type, [this, type](MouseEvent&) { heard.push_back("beneath " + type); });
        menu.stage.addEventListener(MouseEvent::CLICK, [this](MouseEvent&) { heard.push_back("stage click"); });
        prompt.setScaleX(menu.screen.scale);
        prompt.setScaleY(menu.screen.scale);
        menu.show(prompt);
        prompt.ratingClicked.add([this] {
            heard.push_back("rating");
            // Records how many links were open when the signal fired, which shows the order of the
            // two.
            linksWhenRated = links.opened.size();
        });
        prompt.cancelClicked.add([this] { heard.push_back("cancel"); });
    }

    Point at(const MovieClip& button) const { return button.localToGlobal({0, 0}); }

    MenuStage menu;
    RecordingLinks links;
    Sprite beneath;
    RatingScreen prompt{links};
    std::vector<std::string> heard;
    // Starts at a count no test reaches, so 0 can only come from the listener.
    std::size_t linksWhenRated = 99;
};

TEST_F(RatingScreenTest, BothButtonsRestAtOff) {
    EXPECT_EQ(prompt.rateit.currentLabel(), "off");
    EXPECT_EQ(prompt.cancel.currentLabel(), "off");
}

TEST_F(RatingScreenTest, AButtonShowsOnWhilePressedAndOffOnRelease) {
    for (MovieClip* button : {&prompt.rateit, &prompt.cancel}) {
        menu.press(at(*button));
        EXPECT_EQ(button->currentLabel(), "on");
        menu.release(at(*button));
        EXPECT_EQ(button->currentLabel(), "off");
    }
}

TEST_F(RatingScreenTest, APressDraggedOffRateItShowsOffAndDoesNothing) {
    menu.press(at(prompt.rateit));
    ASSERT_EQ(prompt.rateit.currentLabel(), "on");
    Point off = at(prompt.rateit);
    off.y -= 60 * menu.screen.scale;
    menu.move(off);
    // The label changes on leaving, before any release.
    EXPECT_EQ(prompt.rateit.currentLabel(), "off");
    menu.release(off);
    EXPECT_EQ(prompt.rateit.currentLabel(), "off");
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_TRUE(links.opened.empty());
}

TEST_F(RatingScreenTest, RateFiresOnceThenOpensTheStorePageOnce) {
    menu.click(at(prompt.rateit));
    EXPECT_EQ(heard, std::vector<std::string>{"rating"});
    EXPECT_EQ(linksWhenRated, 0u) << "the listeners run before the link opens";
    EXPECT_EQ(links.opened, std::vector<std::string>{AppConfig::rateUrl});
}

TEST_F(RatingScreenTest, CancelFiresOnceAndOpensNothing) {
    menu.click(at(prompt.cancel));
    EXPECT_EQ(heard, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(links.opened.empty());
}

TEST_F(RatingScreenTest, AClickOnThePromptOutsideItsButtonsReachesNothingBeneath) {
    const Point centre = prompt.localToGlobal({0, 0});
    for (Point p : {centre, Point{centre.x, centre.y - 70 * menu.screen.scale}, Point{30, 30}, Point{1250, 700}}) {
        menu.click(p);
        EXPECT_TRUE(heard.empty()) << p.x << "," << p.y << ": " << heard.front();
    }
    EXPECT_TRUE(links.opened.empty());
}

TEST_F(RatingScreenTest, AfterDisposeNoClickDoesAnything) {
    prompt.dispose();
    menu.press(at(prompt.rateit));
    EXPECT_EQ(prompt.rateit.currentLabel(), "off");
    menu.release(at(prompt.rateit));
    menu.click(at(prompt.cancel));
    // Looks for the two signals by name and not for an empty list, so clicks passing through a
    // disposed prompt do not fail the test.
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), "rating") == heard.end());
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), "cancel") == heard.end());
    EXPECT_TRUE(links.opened.empty());
}

}  // namespace
