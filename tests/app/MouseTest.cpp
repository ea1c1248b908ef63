/*
 * Plays the real game with synthetic pointer moves, clicks, keys and wheel turns, and checks the
 * cursor and the scroll offsets that result. One fixture starts without seeded statistics and
 * walks a single session from the welcome help through the shop and play to the pause menu. The
 * other stores a few played games first, so that its tests begin on the main menu. Input takes
 * effect over frames, so a frame is run between an action and the check that reads its result.
 */
#include "support/GameHarness.hpp"

#include "data/Id.hpp"
#include "display/shop/CoinsBalanceButton.hpp"
#include "display/shop/LevelModificationSelection.hpp"
#include "display/shop/LevelModifierHighlight.hpp"
#include "display/shop/ModifyLevelButton.hpp"
#include "display/screens/InfoScreen.hpp"
#include "display/screens/StatsList.hpp"
#include "display/screens/StatsScreen.hpp"
#include "platform/display/MovieClip.hpp"
#include "services/ButtonShotControl.hpp"
#include "states/game/InitGame.hpp"
#include "states/game/StartGame.hpp"
#include "states/game/Welcome.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>

// The mouse on the real game, through the runtime's own events: the system
// pointer is a hand over everything that answers a click and the arrow
// elsewhere, and the wheel scrolls what a drag scrolls.
namespace {

// The pointer's look once it rests for a frame on the middle of what an
// object draws, or on a point of the object's own.
Cursor lookOver(GameHarness& h, const DisplayObject& o, std::optional<Point> at = std::nullopt) {
    // Both branches end in stage coordinates: the bounds are asked for relative to the stage, and
    // a point of the object's own is converted. The casts then drop any fraction of a pixel.
    const Rectangle r = o.getBounds(&h.stage);
    const Point p = at ? o.localToGlobal(*at) : Point{r.x + r.width / 2, r.y + r.height / 2};
    h.rt.mouseMove(static_cast<int>(p.x), static_cast<int>(p.y));
    h.frame();
    return h.rt.runtime.cursor();
}

class PointerLookTest : public ::testing::Test {
protected:
    Game& game() { return harness.game(); }
    Cursor over(const DisplayObject& o, std::optional<Point> at = std::nullopt) { return lookOver(harness, o, at); }
    Cursor overStage(int x, int y) {
        harness.rt.mouseMove(x, y);
        harness.frame();
        return harness.rt.runtime.cursor();
    }

    // Declared before the harness, which is built with a reference to it and is destroyed first.
    RecordingAnalytics analytics;
    GameHarness harness{analytics};
};

// One continuous session: every step starts from the state the step before left, so the order of
// keys, clicks and waits matters.
TEST_F(PointerLookTest, AHandOverTheModifiersButtonTheOfferedTilesThePauseButtonAndThePauseMenu) {
    ASSERT_TRUE(harness.runUntil([&] { return harness.in<Welcome>() && harness.helpUp(); }, 20000));
    EXPECT_EQ(over(game().helpScreens->overlay()), Cursor::Arrow) << "a help answers keys only";
    harness.rt.press(KeyCode::Left);

    // The first over's help, and its shop.
    ASSERT_TRUE(harness.runUntil(
        [&] { return game().helpScreens->overlay().contains(&game().helpScreens->modButton()); }, 30000));
    EXPECT_EQ(over(game().helpScreens->modButton()), Cursor::Hand);
    harness.click(game().helpScreens->modButton());
    harness.frame();
    LevelModificationSelection& shop = game().helpScreens->modifiers();
    ASSERT_TRUE(game().helpScreens->overlay().contains(&shop));
    // The pointer rests where the button was: the shop lies there now.
    EXPECT_EQ(harness.rt.runtime.cursor(), Cursor::Arrow);
    harness.click(shop.tile(LevelModificationSelection::goldenBalls));
    harness.frame();
    // Counts the tiles by look, with the enum's value as index. The three checks after the loop
    // make sure that each look was met; with no offered tile, the loop would expect nothing but
    // arrows and still pass.
    int looks[3] = {0, 0, 0};
    for (int i = 0; i < LevelModificationSelection::TILE_COUNT; ++i) {
        const LevelModifierHighlight& tile = shop.tile(static_cast<LevelModificationSelection::Tile>(i));
        ++looks[static_cast<int>(tile.look())];
        EXPECT_EQ(over(tile), tile.look() == LevelModifierHighlight::Look::offered ? Cursor::Hand : Cursor::Arrow)
            << "tile " << i;
    }
    EXPECT_GT(looks[0], 0);
    EXPECT_GT(looks[1], 0);
    EXPECT_GT(looks[2], 0);
    EXPECT_EQ(over(shop.balance()), Cursor::Arrow) << "the balance only shows the coins";
    harness.rt.press(KeyCode::Right);

    // In play: the pause button, and nothing else that a pointer works.
    ASSERT_TRUE(harness.runUntil([&] { return game().pauseButton->visible() && !harness.helpUp(); }, 10000));
    EXPECT_EQ(over(*game().pauseButton), Cursor::Hand);
    // The cast to a reference throws if the game uses another kind of shot control, which fails
    // the test here.
    auto& control = dynamic_cast<ButtonShotControl&>(*game().shotControl);
    EXPECT_EQ(over(control.leftButton), Cursor::Arrow) << "the keys play the shots";
    EXPECT_EQ(overStage(640, 300), Cursor::Arrow);
    // Puts the pointer back on the button after the checks elsewhere, so the click starts from a
    // hand and the arrow read afterwards is a real change.
    EXPECT_EQ(over(*game().pauseButton), Cursor::Hand);
    harness.click(*game().pauseButton);
    harness.frame();
    ASSERT_TRUE(harness.pauseMenuOpen());
    EXPECT_EQ(harness.rt.runtime.cursor(), Cursor::Arrow) << "the pause button went with the click";
    MovieClip& menu = *game().pauseState->menu;
    for (const char* button : {"restart", "quit", "sound", "resume"})
        EXPECT_EQ(over(*menu.getChildByName(button)), Cursor::Hand) << button;
    EXPECT_EQ(over(menu, Point{0, -150}), Cursor::Arrow) << "the menu's panel";
    harness.click(*menu.getChildByName("resume"));
    harness.frame();
    EXPECT_FALSE(harness.pauseMenuOpen());
    EXPECT_EQ(harness.rt.runtime.cursor(), Cursor::Arrow);
}

// The main menu of a player who has played before.
class OnTheMenu : public ::testing::Test {
protected:
    // The stores live only inside this function, so they are gone before the harness builds the
    // game that reads the saved figure. It returns a value so that it can run as a member's
    // initialiser.
    static bool seed() {
        RecordingAnalytics quiet;
        StoreManager stores{quiet};
        stores.init();
        stores.statsStore->store(Id::statsGamesPlayed, 3);
        return true;
    }
    void SetUp() override {
        // Waits for the screen as well as the state, because screen() dereferences it. A failure
        // here keeps the test body from running.
        ASSERT_TRUE(h.runUntil([&] { return h.in<StartGame>() && h.game().startGame->statsScreen; }, 20000));
    }
    StatsScreen& screen() const { return *h.game().startGame->statsScreen; }

    RecordingAnalytics analytics;
    // Must stay above the harness: members are initialised in the order of declaration, and the
    // figures have to be stored before the game starts.
    bool seeded = seed();
    GameHarness h{analytics};
};

TEST_F(OnTheMenu, AHandOverThePlayAndInformationButtonsAndTheBackButton) {
    StatsScreen& menu = screen();
    EXPECT_EQ(lookOver(h, *menu.playButton), Cursor::Hand);
    EXPECT_EQ(lookOver(h, *menu.infoButton, Point{-26, 0}), Cursor::Hand);
    EXPECT_EQ(lookOver(h, *menu.statsList), Cursor::Arrow);
    EXPECT_EQ(lookOver(h, *menu.coinsDisplay), Cursor::Arrow) << "the coins only show the balance";
    h.click(*menu.infoButton);
    h.frame();
    ASSERT_NE(menu.infoScreen(), nullptr);
    EXPECT_EQ(lookOver(h, menu.infoScreen()->backButton), Cursor::Hand);
    EXPECT_EQ(lookOver(h, *menu.playButton), Cursor::Arrow) << "under the information page";
}

TEST_F(OnTheMenu, TheWheelScrollsTheStatisticsAndTheInformationPage) {
    StatsScreen& menu = screen();
    const auto turnOver = [&](const DisplayObject& o, float notches) {
        const Rectangle r = o.getBounds(&h.stage);
        h.rt.wheel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2), notches);
        // The condition never holds, so this runs for the whole limit and gives the scrolling time
        // to play out before an offset is read.
        h.runUntil([] { return false; }, 2000);
    };
    StatsList& list = *menu.statsList;
    ASSERT_TRUE(list.scrollable);
    turnOver(list, -1);
    const double down = list.offset();
    EXPECT_GT(down, 0);
    turnOver(list, -1);
    EXPECT_GT(list.offset(), down);
    // Two notches went down and five come back, three more than needed, so the offset has to stop
    // at exactly 0 and not go below it.
    turnOver(list, 5);
    EXPECT_EQ(list.offset(), 0);

    h.click(*menu.infoButton);
    h.frame();
    ASSERT_NE(menu.infoScreen(), nullptr);
    InfoScreen& info = *menu.infoScreen();
    // Turned downwards because the list already rests at 0: a turn that leaked through to it would
    // show as an offset above 0, while an upward one would go unnoticed.
    turnOver(info.content, -2);
    EXPECT_GT(info.rectangle.y, 0);
    EXPECT_EQ(list.offset(), 0) << "the list beneath the page stays";
}

}  // namespace
