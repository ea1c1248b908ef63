/*
 * Builds menu symbols one at a time and checks the named parts, the frame labels, and the sizes
 * and hit areas that placing and pressing them depend on. There is no fixture: make registers the
 * art before it creates a symbol, and the tests that go to SymbolLibrary directly register it
 * themselves. Parts are references into the symbol's tree, so the symbol is held for as long as
 * they are used.
 */
#include <gtest/gtest.h>

#include "art/Art.hpp"
#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/Constant.hpp"
#include "platform/display/Stage.hpp"

#include <string>
#include <vector>

// What the menu screens read of their symbols, and the few measures their
// layout relies on.
namespace {

// Registers on each call, so a test can run alone or in any order; registering must therefore stay
// repeatable. The caller owns the symbol.
std::unique_ptr<DisplayObjectContainer> make(const std::string& name) {
    Art::registerAll();
    return SymbolLibrary::createAs<DisplayObjectContainer>(name);
}

TEST(MenusArt, EverySymbolOfTheMenusIsDrawn) {
    Art::registerAll();
    for (const char* name :
         {"StatsBackground", "PlayButton", "PlayAgainButton", "InfoButton", "MardleBatPromo", "TennisPromo",
          "CoinsButton", "ListTitle", "ListSpecialItem", "ListItem", "PersonalBestStar", "InfoBackground",
          "BackButton", "InfoContent", "RateTheGame"}) {
        // Ends the test at the first unknown name, before create is asked for it.
        ASSERT_TRUE(SymbolLibrary::has(name)) << name;
        auto symbol = SymbolLibrary::create(name);
        EXPECT_FALSE(symbol->getBounds(nullptr).isEmpty()) << name << " draws nothing";
    }
}

TEST(MenusArt, TheBackdropsTwoScreensShowTheWelcomeAndGameOverPictures) {
    auto backdrop = make("StatsBackground");
    for (const char* tv : {"TVleft", "TVright"}) {
        auto& clip = SymbolKit::child<MovieClip>(*backdrop, tv);
        clip.gotoAndStop(Constant::TV_WELCOME);
        // Compared with the literal, not the constant, so renaming the constant and the frame
        // together still fails here.
        EXPECT_EQ(clip.currentLabel(), "welcome") << tv;
        clip.gotoAndStop(Constant::TV_GAMEOVER);
        EXPECT_EQ(clip.currentLabel(), "gameover") << tv;
    }
    // Each picture stays on its glass.
    auto& left = SymbolKit::child<MovieClip>(*backdrop, "TVleft");
    EXPECT_TRUE(left.scrollRect().has_value());
}

TEST(MenusArt, TheBackdropsScreensCaptionEachPictureOnOneLineOnTheirGlass) {
    auto backdrop = make("StatsBackground");
    for (const char* tv : {"TVleft", "TVright"})
        for (const std::string* label : {&Constant::TV_WELCOME, &Constant::TV_GAMEOVER}) {
            auto& clip = SymbolKit::child<MovieClip>(*backdrop, tv);
            clip.gotoAndStop(*label);
            const auto& caption = SymbolKit::child<TextField>(clip, "caption");
            const Rectangle glass = *clip.scrollRect();
            // The width of the laid-out words, not of the field, with 8 units of the glass left
            // over. For the height below, a size of 10 allows up to 16, while two lines would need
            // about 20.
            EXPECT_LE(caption.textWidth(), glass.width - 8) << tv << " " << *label;
            // One line: no taller than the text's size and a little.
            EXPECT_LT(caption.textHeight(), 1.6 * caption.size()) << tv << " " << *label;
        }
}

TEST(MenusArt, ListRowsAre240WideAnd18High) {
    for (const char* name : {"ListTitle", "ListSpecialItem", "ListItem"}) {
        auto row = make(name);
        Rectangle b = row->getBounds(row.get());
        EXPECT_GE(b.left(), 0) << name;
        EXPECT_LE(b.right(), 240) << name;
        EXPECT_GE(b.top(), 0) << name;
        EXPECT_LE(b.bottom(), 18.5) << name;
    }
    auto title = make("ListTitle");
    EXPECT_NO_THROW(SymbolKit::child<TextField>(*title, "title"));
    for (const char* name : {"ListSpecialItem", "ListItem"}) {
        auto row = make(name);
        // The field's whole box is measured, not its present words, so the limit holds whatever
        // value is put in.
        auto& value = SymbolKit::child<TextField>(*row, "value");
        // Values end left of the star's column (x 220).
        EXPECT_LE(value.x() + value.width(), 220) << name;
        EXPECT_NO_THROW(SymbolKit::child<TextField>(*row, "description")) << name;
    }
}

TEST(MenusArt, TheStarStaysInItsColumnAtEitherSize) {
    Art::registerAll();
    auto star = SymbolLibrary::create("PersonalBestStar");
    Rectangle b = star->getBounds(star.get());
    // The star grows about its own origin, placed at x 220, in a column that ends at 240. At 1.25
    // its right edge may lie at most 16 units from that origin, as 220 + 16 * 1.25 = 240.
    for (double scale : {1.0, 1.25}) {
        EXPECT_GE(220 + b.left() * scale, 220 - 0.01) << scale;
        EXPECT_LE(220 + b.right() * scale, 240) << scale;
    }
}

TEST(MenusArt, ThePageIs350WideTallerThanItsWindowWithItsLinkButtons) {
    auto page = make("InfoContent");
    Rectangle b = page->getBounds(page.get());
    EXPECT_EQ(b.width, 350);
    // Strictly taller than 255, so there is something to scroll.
    EXPECT_GT(b.height, 255);
    EXPECT_NO_THROW(SymbolKit::child<TextField>(*page, "version"));
    for (const char* name : {"facebook", "twitter", "web"}) {
        auto& button = SymbolKit::child<DisplayObjectContainer>(*page, name);
        // Clear of the scroll track, which covers the page's x 340 to 347.
        EXPECT_LT(button.getBounds(page.get()).right(), 340) << name;
    }
}

TEST(MenusArt, ThePromptsButtonsHaveAnOffAndAnOnFrame) {
    auto prompt = make("RateTheGame");
    for (const char* name : {"rateit", "cancel"}) {
        auto& button = SymbolKit::child<MovieClip>(*prompt, name);
        EXPECT_TRUE(button.hasLabel("off")) << name;
        EXPECT_TRUE(button.hasLabel("on")) << name;
    }
    // The unnamed symbol lives until the end of the statement, long enough for a lookup whose
    // result is not kept.
    EXPECT_NO_THROW(SymbolKit::child<TextField>(*make("CoinsButton"), "coins"));
}

// A press anywhere on a button's face lands on the button itself, so a press
// and release over it make a click; its glow does not widen it.
TEST(MenusArt, ButtonsAnswerAsAWholeAndOnlyOverTheirFace) {
    struct Case {
        const char* symbol;
        const char* part;  // empty: the symbol itself is the button
        // Both points are in the button's own coordinates, not those of the symbol around it.
        Point inside, outside;
    };
    const Case cases[] = {
        {"PlayButton", "", {40, 0}, {0, 50}},
        {"PlayAgainButton", "", {-90, 0}, {0, 50}},
        {"InfoButton", "", {-26, 0}, {-60, 0}},
        {"CoinsButton", "", {60, 0}, {60, 30}},
        {"MardleBatPromo", "", {30, 0}, {0, 40}},
        {"TennisPromo", "", {30, 0}, {0, 40}},
        {"BackButton", "", {70, 0}, {70, 35}},
        {"RateTheGame", "rateit", {0, 0}, {0, 40}},
        {"RateTheGame", "cancel", {30, 0}, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " " + c.part);
        Stage stage(1000, 1000);
        auto symbol = make(c.symbol);
        // The middle of the stage keeps negative points on it: InfoButton's outside point at -60
        // falls at x 440.
        symbol->setX(500);
        symbol->setY(500);
        stage.addChild(symbol.get());
        DisplayObject* button = *c.part ? &SymbolKit::child(*symbol, c.part) : symbol.get();
        // The prompt's buttons are pressed in their "on" frame.
        if (auto* clip = dynamic_cast<MovieClip*>(button)) clip->gotoAndStop("on");
        // Carries the points through the part's place in its symbol: PlayButton's 40, 0 becomes
        // 540, 500 and its 0, 50 becomes 500, 550.
        Point in = button->localToGlobal(c.inside), out = button->localToGlobal(c.outside);
        EXPECT_EQ(stage.hitTarget(in.x, in.y), button);
        // Something else may take this press, such as the prompt around its buttons; it only may
        // not be the button.
        EXPECT_NE(stage.hitTarget(out.x, out.y), button);
        auto* container = button->asContainer();
        // A highlight is optional, but a button that has one must start with it hidden.
        if (auto* highlight = container->getChildByName("highlight")) {
            EXPECT_FALSE(highlight->visible());
        }
    }
}

}  // namespace
