/*
 * Builds the help, title and pause symbols by name from SymbolLibrary and checks them as geometry:
 * bounds in a symbol's own coordinates, texts found by walking its tree, and presses sent to a
 * Stage of 1280 by 720. The library has to be filled before a symbol is created, so both fixtures
 * register the art in SetUp. HelpWording runs its tests once for each ShotInput and puts the
 * default wording back, because the library is shared by the whole test program. Texts and parts
 * are borrowed from the symbol's tree, so a test keeps the symbol in a local while it uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/Art.hpp"
#include "art/screens/FlowLayout.hpp"
#include "art/help/HelpArt.hpp"
#include "art/help/HelpKit.hpp"
#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "platform/display/Stage.hpp"

namespace {
// The design area around its middle, where the centred pictures stand.
constexpr Rectangle DESIGN{-364, -205, 728, 410};

// The slack widens the outer rectangle on all four sides. With the default 0.5, a left edge at
// -364.5 still counts as inside DESIGN and one at -364.6 does not. Pass 0 for an exact comparison.
bool inside(const Rectangle& inner, const Rectangle& outer, double slack = 0.5) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
           inner.bottom() <= outer.bottom() + slack;
}
std::string describe(const Rectangle& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// Walks depth first and appends in child order, the object itself included. The vector is not
// cleared, which lets wordsOf gather several parts into one list. The pointers belong to the tree
// and die with it.
void collectTexts(const DisplayObject& o, std::vector<const TextField*>& out) {
    if (auto* t = dynamic_cast<const TextField*>(&o)) out.push_back(t);
    // A null container marks a leaf, where the recursion ends.
    if (auto* c = o.asContainer())
        for (const DisplayObject* k : c->children()) collectTexts(*k, out);
}

// These helps share HelpKit::PANEL. "OverPrefix" is kept out because it is measured against its
// own panel, so tests that cover it add it by hand. A new help has to be listed here to be
// covered.
const char* const HELPS[] = {"HelpIntro", "HelpHitting", "HelpLifeLost", "HelpLifeGained", "HelpSuperBallLife",
                             "HelpSuperBallSSS", "HelpSuperSixtySecs", "HelpSlow", "HelpMedium", "HelpFast",
                             "HelpPraco", "HelpNoStumps", "HelpGoldenBalls", "HelpBaseball", "HelpEvilEye",
                             "HelpGlow", "HelpHiddenRandom", "HelpGlare", "HelpGolfBalls", "HelpInvisiBalls",
                             "HelpBigStumps"};

class FlowArt : public ::testing::Test {
protected:
    // Runs before each test, so none depends on another having filled the library.
    void SetUp() override { Art::registerAll(); }
};

TEST_F(FlowArt, EveryHelpPictureIsAClipWithATitleAndItsLines) {
    std::vector<std::string> names(std::begin(HELPS), std::end(HELPS));
    // The bonus prompt must offer the same "title" and "line1" names as the helps.
    names.push_back("OverPrefix");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::unique_ptr<MovieClip> help = SymbolLibrary::createClip(name);
        EXPECT_FALSE(SymbolKit::child<TextField>(*help, "title").text().empty());
        EXPECT_FALSE(SymbolKit::child<TextField>(*help, "line1").text().empty());
    }
}

TEST_F(FlowArt, HelpTextsStayInsideTheirPanel) {
    struct Case {
        std::string symbol;
        Rectangle panel;
    };
    std::vector<Case> cases;
    for (const char* h : HELPS) cases.push_back({h, HelpKit::PANEL});
    cases.push_back({"OverPrefix", HelpKit::PROMPT_PANEL});
    for (const Case& c : cases) {
        auto help = SymbolLibrary::create(c.symbol);
        std::vector<const TextField*> texts;
        collectTexts(*help, texts);
        // Stops the test when texts are missing, since the loop below would pass with nothing to
        // look at.
        ASSERT_GE(texts.size(), 3u) << c.symbol;
        // Inside the border, with a few units to spare.
        Rectangle room{c.panel.x + 6, c.panel.y + 4, c.panel.width - 12, c.panel.height - 8};
        for (const TextField* t : texts) {
            // Measured in the help's own coordinates, the ones its panel is given in, so the
            // margins of 6 at the sides and 4 at top and bottom can be compared directly.
            Rectangle b = t->getBounds(help.get());
            EXPECT_TRUE(inside(b, room)) << c.symbol << ": \"" << t->text() << "\" lies at " << describe(b);
        }
    }
}

// Every help and the bonus prompt, worded for one way of playing the shots;
// the build's own wording comes back afterwards.
class HelpWording : public ::testing::TestWithParam<ShotInput> {
protected:
    // The order matters: registerAll brings in the build's own wording, and the second call then
    // replaces the helps with the wording under test. Swapped, both parameters would test the same
    // words.
    void SetUp() override {
        Art::registerAll();
        registerHelpSymbols(GetParam());
    }
    // GoogleTest calls this after a failed assertion too, so a failure here does not leave its
    // wording behind for later tests.
    void TearDown() override { Art::registerAll(); }
    // What a help says, its title, lines and prompt, in one string: the
    // picture's marks (an arrow for "becomes", a "+1") are left out.
    static std::string wordsOf(const std::string& symbol) {
        // Only direct children are compared with the name "picture", and skipping that one drops
        // everything beneath it. The texts point into this local symbol, so their words are copied
        // into the result before it is freed.
        auto help = SymbolLibrary::createAs<DisplayObjectContainer>(symbol);
        std::vector<const TextField*> texts;
        for (const DisplayObject* part : help->children())
            if (part->name() != "picture") collectTexts(*part, texts);
        std::string all;
        // The mark after each text keeps a phrase from matching across two texts by accident. A
        // search that means to span texts has to spell the mark out, as "PRESS | OR | TO " does.
        for (const TextField* t : texts) all += t->text() + " | ";
        return all;
    }
    static bool has(const std::string& words, const std::string& part) { return words.find(part) != std::string::npos; }
};

TEST_P(HelpWording, EveryHelpSpeaksOnlyOfTheControlsThePlayerHas) {
    std::vector<std::string> names(std::begin(HELPS), std::end(HELPS));
    names.push_back("OverPrefix");
    for (const std::string& name : names) {
        const std::string words = wordsOf(name);
        if (GetParam() == ShotInput::keys) {
            // The search is case-sensitive and matches parts of words. That is why "tap" stands in
            // three spellings, and why a word such as "staple" would fail as well.
            for (const char* touch : {"tap", "Tap", "TAP", "phone", "button", "BUTTON"})
                EXPECT_FALSE(has(words, touch)) << name << " speaks of \"" << touch << "\": " << words;
        } else {
            // The two escapes are the left and right arrows. The space before "key" keeps a word
            // such as "monkey" from matching.
            for (const char* key : {"\u2190", "\u2192", "PRESS", " key"})
                EXPECT_FALSE(has(words, key)) << name << " speaks of \"" << key << "\": " << words;
        }
    }
    // Every help ends with how to start.
    for (const std::string& name : names) {
        // For keys the prompt is spread over neighbouring texts: one ending in PRESS, one that is
        // just OR, one starting with TO. For buttons the phrase must stand whole in a single text.
        const std::string words = wordsOf(name);
        EXPECT_TRUE(GetParam() == ShotInput::keys ? has(words, "PRESS | OR | TO ") : has(words, "TAP A BUTTON TO "))
            << name << ": " << words;
    }
}

TEST_P(HelpWording, TheWelcomeAndHittingHelpsTellWhichSideSuitsWhichBall) {
    // A ball at the stumps is met by the left stroke, a wide one by the right.
    const bool keys = GetParam() == ShotInput::keys;
    for (const char* name : {"HelpIntro", "HelpHitting"}) {
        const std::string words = wordsOf(name);
        // The sentence holds no " | ", so it has to lie in one text field; split over two lines of
        // the help it would not be found.
        EXPECT_TRUE(has(words, keys ? "\u2190 at the stumps, \u2192 when it's wide." : "left at the stumps, right when it's wide."))
            << name << ": " << words;
    }
    // The hitting help's picture shows the two controls, each over the ball it suits:
    // on the left "AT THE STUMPS", on the right "WIDE"; a touch screen's are its buttons.
    auto hitting = SymbolLibrary::createAs<DisplayObjectContainer>("HelpHitting");
    auto& picture = SymbolKit::child<Sprite>(*hitting, "picture");
    const TextField& left = SymbolKit::child<TextField>(picture, "leftSuits");
    const TextField& right = SymbolKit::child<TextField>(picture, "rightSuits");
    EXPECT_EQ(left.text(), "AT THE STUMPS");
    EXPECT_EQ(right.text(), "WIDE");
    // Zero is the picture's own origin. The left caption must end before it and the right one
    // start after it, so neither may straddle the middle.
    EXPECT_LT(left.getBounds(&picture).right(), 0);
    EXPECT_GT(right.getBounds(&picture).x, 0);
    // Both sides are booleans: with keys the buttons must be absent, with buttons they must be
    // present. getChildByName is used because it can answer null for an absent part.
    EXPECT_EQ(picture.getChildByName("leftButton") != nullptr, !keys);
    EXPECT_EQ(picture.getChildByName("rightButton") != nullptr, !keys);
}

// Repeats the panel check of the FlowArt test for both wordings, as that one sees only the build's
// own, and adds the check for overlaps.
TEST_P(HelpWording, TheWordsStayInsideTheirPanel) {
    std::vector<std::pair<std::string, Rectangle>> cases;
    for (const char* h : HELPS) cases.emplace_back(h, HelpKit::PANEL);
    cases.emplace_back("OverPrefix", HelpKit::PROMPT_PANEL);
    for (const auto& [symbol, panel] : cases) {
        auto help = SymbolLibrary::create(symbol);
        std::vector<const TextField*> texts;
        collectTexts(*help, texts);
        const Rectangle room{panel.x + 6, panel.y + 4, panel.width - 12, panel.height - 8};
        for (const TextField* t : texts) {
            const Rectangle b = t->getBounds(help.get());
            EXPECT_TRUE(inside(b, room)) << symbol << ": \"" << t->text() << "\" lies at " << describe(b);
        }
        // No two texts of a help overlap.
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Rectangle a = texts[i]->getBounds(help.get()), b = texts[j]->getBounds(help.get());
                // Two boxes are apart when one ends before the other begins on either axis.
                // Touching counts as apart: a text ending at y 20 and one starting at y 20 pass,
                // while a start at 19.9 fails if they also share some x.
                const bool apart = a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
                EXPECT_TRUE(apart) << symbol << ": \"" << texts[i]->text() << "\" runs into \"" << texts[j]->text() << "\"";
            }
    }
}

// The lambda names the runs, so a failure reads "Keys" or "Buttons" instead of an index.
// GoogleTest accepts only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(KeysAndButtons, HelpWording, ::testing::Values(ShotInput::keys, ShotInput::buttons),
                         [](const auto& info) { return info.param == ShotInput::keys ? "Keys" : "Buttons"; });

TEST_F(FlowArt, HelpPicturesFitTheScreenAndLeaveTheModifierButtonItsStrip) {
    for (const char* name : HELPS) {
        auto help = SymbolLibrary::create(name);
        Rectangle b = help->getBounds(help.get());
        EXPECT_TRUE(inside(b, DESIGN)) << name << " reaches " << describe(b);
        // y grows downwards, so the help's lowest edge may touch the button's top but not pass it.
        // No slack is given here.
        EXPECT_LE(b.bottom(), HelpKit::MOD_BUTTON.y) << name << " runs into the level-modifier button";
    }
    auto button = SymbolLibrary::create("ModifyLevelBtn");
    EXPECT_TRUE(inside(button->getBounds(button.get()), DESIGN));
}

TEST_F(FlowArt, PressesPassThroughAHelpPictureToTheShotButtons) {
    std::vector<std::string> names(std::begin(HELPS), std::end(HELPS));
    names.push_back("OverPrefix");
    for (const std::string& name : names) {
        Stage stage(1280, 720);
        Sprite shotButton;
        shotButton.graphics().beginFill(0xFF0000);
        shotButton.graphics().drawRect(0, 0, 1280, 720);
        // Added first, so the help lies above it. A help that took presses would be returned by
        // hitTarget in its place.
        stage.addChild(&shotButton);
        auto help = SymbolLibrary::create(name);
        help->setX(640);
        help->setY(360);
        // 728 design units times 1.758 is about 1280, so the help stands as on a full screen,
        // centred at 640, 360. The presses at y 130 and 540 then fall about 131 units above and
        // 102 below its middle.
        help->setScaleX(1.758);
        help->setScaleY(1.758);
        stage.addChild(help.get());
        for (auto [x, y] : {std::pair{640.0, 360.0}, std::pair{640.0, 130.0}, std::pair{640.0, 540.0}})
            EXPECT_EQ(stage.hitTarget(x, y), &shotButton) << name << " at " << x << ", " << y;
    }
}

TEST_F(FlowArt, TitlePicturesCoverWideAndSquareScreens) {
    for (const char* name : {"TWSplash", "GameSplash"}) {
        auto splash = SymbolLibrary::createClip(name);
        // The roles are turned round below: the picture is the outer rectangle and the area to be
        // covered the inner one, with no slack.
        Rectangle b = splash->getBounds(splash.get());
        // 100 units past each side of the design area.
        EXPECT_TRUE(inside({-464, -305, 928, 610}, b, 0)) << name << " covers only " << describe(b);
        std::vector<const TextField*> texts;
        collectTexts(*splash, texts);
        // The words must show on a 5:4 screen too, which crops the sides of the design area.
        const Rectangle fiveByFour{-256, -205, 512, 410};
        // A 5:4 screen shows 410 * 5 / 4, about 512, units of the width, hence 256 to each side of
        // the middle.
        for (const TextField* t : texts)
            EXPECT_TRUE(inside(t->getBounds(splash.get()), fiveByFour)) << name << ": \"" << t->text() << "\"";
    }
}

TEST_F(FlowArt, ThePauseButtonHangsLeftOfAndBelowItsOrigin) {
    auto button = SymbolLibrary::createClip("PauseButton");
    Rectangle b = button->getBounds(button.get());
    // Checked first because an empty rectangle at the origin would satisfy the two position checks
    // that follow.
    EXPECT_FALSE(b.isEmpty());
    EXPECT_LE(b.right(), 0.0) << describe(b);
    EXPECT_GE(b.y, 0.0) << describe(b);
    // Big enough to hit with a finger or a pointer.
    EXPECT_GE(b.width, 30.0);
    EXPECT_GE(b.height, 30.0);
    Stage stage(1280, 720);
    stage.addChild(button.get());
    // The origin sits about 10 design units in from the top right corner: 10 * 1.758 is 17.58, and
    // 1280 less that is 1262.42. The press lands 22 units further left and down, on the button's
    // face.
    button->setX(1262.418);
    button->setY(17.582);
    button->setScaleX(1.758);
    button->setScaleY(1.758);
    EXPECT_EQ(stage.hitTarget(1262.418 - 22 * 1.758, 17.582 + 22 * 1.758), button.get());
}

TEST_F(FlowArt, ThePauseMenuHasItsFourControlsAndTheSoundSwitchItsTwoFrames) {
    auto menu = SymbolLibrary::createClip("PauseMenu");
    // The lookup is itself the check, so its result is dropped.
    for (const char* control : {"resume", "restart", "quit", "sound"}) SymbolKit::child(*menu, control);
    MovieClip& sound = SymbolKit::child<MovieClip>(*menu, "sound");
    sound.gotoAndStop("off");
    // Copied as a string, because the move to "on" may change the text. The label is looked up
    // again after that move, so the two frames may share one field or have one each.
    const std::string offLabel = SymbolKit::child<TextField>(sound, "label").text();
    EXPECT_EQ(sound.currentLabel(), "off");
    sound.gotoAndStop("on");
    EXPECT_EQ(sound.currentLabel(), "on");
    EXPECT_NE(SymbolKit::child<TextField>(sound, "label").text(), offLabel) << "the switch must read differently";
}

TEST_F(FlowArt, EachPauseMenuControlTakesItsOwnClicksAndTheMenuSwallowsTheRest) {
    Stage stage(1280, 720);
    auto menu = SymbolLibrary::createClip("PauseMenu");
    menu->setX(640);
    menu->setY(360);
    menu->setScaleX(1.758);
    menu->setScaleY(1.758);
    stage.addChild(menu.get());
    for (const char* name : {"resume", "restart", "quit", "sound"}) {
        DisplayObject& control = SymbolKit::child(*menu, name);
        // Taken in stage coordinates, so the menu's place and scale are already in the numbers
        // handed to hitTarget.
        Rectangle b = control.getBounds(&stage);
        // The target must be the control itself, not a child such as its label, for a click to be
        // the control's own.
        EXPECT_EQ(stage.hitTarget(b.x + b.width / 2, b.y + b.height / 2), &control) << name;
        // Also on its label.
        EXPECT_EQ(stage.hitTarget(b.x + b.width * 0.6, b.y + b.height / 2), &control) << name;
    }
    // The panel's title and the screen's corners are the menu's, so nothing beneath gets them.
    for (auto [x, y] : {std::pair{640.0, 360 - 150 * 1.758}, std::pair{5.0, 5.0}, std::pair{1275.0, 715.0},
                        std::pair{640 - 150 * 1.758, 360 + 160 * 1.758}}) {
        DisplayObject* target = stage.hitTarget(x, y);
        // Which piece of the menu takes the press is left open; it only may not be one of the four
        // controls or lie within one.
        EXPECT_TRUE(menu->contains(target)) << x << ", " << y;
        for (const char* name : {"resume", "restart", "quit", "sound"})
            EXPECT_FALSE(SymbolKit::child(*menu, name).asContainer()->contains(target)) << x << ", " << y << ": " << name;
    }
}

TEST_F(FlowArt, PauseMenuTextsStayInsideTheirControls) {
    auto menu = SymbolLibrary::createClip("PauseMenu");
    for (const char* name : {"resume", "restart", "quit"}) {
        auto& button = SymbolKit::child<Sprite>(*menu, name);
        // The button's own drawing, without its children. getBounds would take in the label too,
        // and the label would then fit by definition.
        Rectangle face = button.graphics().bounds();
        Rectangle label = SymbolKit::child(button, "label").getBounds(&button);
        EXPECT_TRUE(inside(label, face)) << name << ": " << describe(label) << " in " << describe(face);
    }
    auto& sound = SymbolKit::child<MovieClip>(*menu, "sound");
    for (const char* frame : {"on", "off"}) {
        // Set before measuring, since both the drawing and the words can differ between frames.
        sound.gotoAndStop(frame);
        Rectangle face = sound.graphics().bounds();
        Rectangle label = SymbolKit::child(sound, "label").getBounds(&sound);
        EXPECT_TRUE(inside(label, face)) << frame << ": " << describe(label) << " in " << describe(face);
        Rectangle knob = SymbolKit::child(sound, "switch").getBounds(&sound);
        EXPECT_LT(label.right(), knob.x) << frame << ": the words run into the switch";
    }
    // The loop above leaves the switch at "off", so that is the frame whose words are measured
    // against the panel.
    std::vector<const TextField*> texts;
    collectTexts(*menu, texts);
    for (const TextField* t : texts)
        EXPECT_TRUE(inside(t->getBounds(menu.get()), FlowLayout::PAUSE_PANEL)) << "\"" << t->text() << "\"";
}
}  // namespace
