/*
 * Drives the level modifier shop inside a whole help game: it sets a balance, opens the shop for
 * an over, clicks tiles and reads the results from the tiles, the coin store, the stored game
 * values, the temporary features and the analytics. A purchase has to show in all of these
 * together, while a refused click may at most start a blink of the price and the balance. The
 * later cases cover resuming, quitting, closing the shop early and a data file that cannot be
 * read. The balance or the lives must be set before the shop is opened where a case depends on its
 * first look.
 */
#include "display/shop/LevelModificationSelection.hpp"

#include "config/Strokes.hpp"
#include "data/Id.hpp"
#include "display/shop/CoinsBalanceButton.hpp"
#include "display/shop/LevelModifierHighlight.hpp"
#include "features/FeatureClass.hpp"
#include "model/Delivery.hpp"
#include "support/HelpGame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tile = LevelModificationSelection::Tile;
using Look = LevelModifierHighlight::Look;
using F = FeatureClass;

// Wraps one HelpGame per test and shortens the questions asked of its shop. The shop is fetched
// from the game on each call instead of being kept as a reference, and clicks go through the
// game's own pointer route, not straight to a tile's handler.
class ShopTest : public ::testing::Test {
protected:
    // An empty prepare function is the default; a derived fixture passes one that receives a
    // directory path, to alter the files there.
    explicit ShopTest(const std::function<void(const std::filesystem::path&)>& prepare = {})
        : game("shop", prepare) {}

    LevelModificationSelection& shop() { return game.help.modifiers(); }
    void click(Tile tile) { game.clickOn(shop().tile(tile)); }
    Look look(Tile tile) { return shop().tile(tile).look(); }
    double labelAlpha(Tile tile) { return shop().priceLabel(tile).alpha(); }
    double faceAlpha() { return shop().balance().alpha(); }
    std::vector<Look> looks() {
        std::vector<Look> all;
        // The cast relies on the Tile values running from 0 to TILE_COUNT - 1. The order in the
        // result is Rovivideda, golden balls, super bat, no stumps, extra life, and the expected
        // lists below depend on it.
        for (int i = 0; i < LevelModificationSelection::TILE_COUNT; ++i) all.push_back(look(static_cast<Tile>(i)));
        return all;
    }
    // Keeps just the parameters of the purchase events, in the order they were logged, so other
    // events do not disturb a comparison.
    std::vector<AnalyticsLogger::Parameters> purchases() const {
        std::vector<AnalyticsLogger::Parameters> out;
        for (auto& e : game.analytics.events)
            if (e.name == "Level modifier bought") out.push_back(e.parameters);
        return out;
    }

    HelpGame game;
};

constexpr Look OFFERED = Look::offered;
constexpr Look ACTIVE = Look::active;
constexpr Look DIMMED = Look::dimmed;

}  // namespace

TEST_F(ShopTest, TilesStandInAColumnOverThePicture) {
    game.openShop(3);
    for (int i = 0; i < LevelModificationSelection::TILE_COUNT; ++i) {
        auto& tile = shop().tile(static_cast<Tile>(i));
        EXPECT_EQ(tile.x(), -138);
        // Rows are 47 units apart: -118, -71, -24, 23 and 70.
        EXPECT_EQ(tile.y(), -118 + 47 * i);
        // Index 0 lies beneath the tiles, so the first tile is child 1 and the balance comes
        // directly above the last tile.
        EXPECT_EQ(shop().getChildIndex(&tile), i + 1);
    }
    EXPECT_EQ(shop().getChildIndex(&shop().balance()), LevelModificationSelection::TILE_COUNT + 1);
    // The extra life is dimmed because the game has its full three lives here.
    EXPECT_EQ(looks(), (std::vector<Look>{OFFERED, OFFERED, OFFERED, OFFERED, DIMMED}));
}

TEST_F(ShopTest, TooFewCoinsBlinkThePriceAndTheBalanceAndChangeNothing) {
    // One coin short of the Rovivideda's price of 60.
    game.setCoins(59);
    game.openShop(3);
    // Whatever opening the shop logged or played is dropped here, so that the empty lists checked
    // below speak for the click alone.
    game.analytics.events.clear();
    game.sounds.stopAllSounds();
    click(Tile::rovivideda);

    // (ticks of 1/32 s, alpha of the label and the balance)
    const std::vector<std::pair<int, double>> wave = {{0, 0},  {4, 0.5}, {8, 1},  {16, 0}, {24, 1},
                                                      {32, 0}, {36, 0.5}, {39, 0.875}, {40, 1}};
    // The wave gives times since the click while scaledTicks moves on by a step, so each pass
    // advances by the difference, such as 39 - 36 = 3 ticks.
    int ticked = 0;
    for (auto [at, alpha] : wave) {
        game.scaledTicks(at - ticked);
        ticked = at;
        // On the rising parts alpha gains 1/8 per tick: from 0 at tick 32 it is 4/8 at tick 36,
        // 7/8 at tick 39 and 1 at tick 40, where the blink ends after 1.25 s.
        EXPECT_DOUBLE_EQ(labelAlpha(Tile::rovivideda), alpha) << "after " << at << " ticks";
        EXPECT_DOUBLE_EQ(faceAlpha(), alpha) << "after " << at << " ticks";
    }
    // The blink has let go of the tick by itself; a listener left behind would go on running after
    // each refused click.
    EXPECT_EQ(game.ticks.tick.numListeners(), 0u);
    EXPECT_EQ(game.stores.coinsStore->get(), 59u);
    EXPECT_EQ(shop().balance().coinsText(), "59");
    EXPECT_EQ(game.playing("ChaChing"), 0);
    EXPECT_TRUE(game.sounds.playingClasses().empty());
    EXPECT_TRUE(game.analytics.events.empty());
    EXPECT_EQ(game.storedGameValue(Id::gameLevelModifiers), 0);
    EXPECT_FALSE(game.featureManager.hasTempFeature(F::ShowPraco));
    EXPECT_EQ(look(Tile::rovivideda), OFFERED);
}

TEST_F(ShopTest, EnoughCoinsBuyTheRovividedaForThisLevel) {
    game.setCoins(60);
    game.openShop(3);
    click(Tile::rovivideda);

    EXPECT_EQ(game.playing("ChaChing"), 1);
    EXPECT_EQ(game.stores.coinsStore->get(), 0u);
    EXPECT_EQ(shop().balance().coinsText(), "0");
    // The button outside the shop shows the same balance and has to follow the purchase too.
    EXPECT_EQ(game.help.modButton().coinsText(), "0");
    EXPECT_EQ(look(Tile::rovivideda), ACTIVE);
    EXPECT_TRUE(game.featureManager.hasTempFeature(F::ShowPraco));
    EXPECT_TRUE(game.gameState->showPraco);
    // The Rovivideda is bit 1 in the stored value.
    EXPECT_EQ(game.storedGameValue(Id::gameLevelModifiers), 1);
    EXPECT_EQ(purchases(), (std::vector<AnalyticsLogger::Parameters>{{{"id", "rovivideda"}}}));

    // Lit and inert: a second click buys nothing and blinks nothing.
    click(Tile::rovivideda);
    EXPECT_EQ(purchases().size(), 1u);
    EXPECT_EQ(game.featureManager.tempFeatures.size(), 1u);
    EXPECT_EQ(shop().flashObject, nullptr);
    EXPECT_EQ(game.playing("ChaChing"), 1);
}

TEST_F(ShopTest, EachPurchaseSetsItsBitAndTheCompletedOverClearsThem) {
    game.openShop(3);
    click(Tile::goldenBalls);
    click(Tile::superBat);
    // The two purchases are combined in one value, 6, so the second must add to the first and not
    // replace it.
    EXPECT_EQ(game.storedGameValue(Id::gameLevelModifiers), 6);
    // The golden balls cost 100 and the super bat 30, which leaves 120 of the starting 250.
    EXPECT_EQ(game.stores.coinsStore->get(), 250u - 130u);
    EXPECT_EQ(purchases(), (std::vector<AnalyticsLogger::Parameters>{{{"id", "golden balls"}}, {{"id", "super bat"}}}));
    // Bought golden balls multiply every run of the over; the super bat's tables are in force.
    EXPECT_EQ(game.gameState->runMultiplier, 6);
    EXPECT_EQ(game.gameState->hitResultArray, &Strokes::SUPERBAT_HIT_RESULT_ARRAY);

    game.shotControl.press(0);
    Delivery dot;
    // Six deliveries make up the over; with the last one the stored purchases are cleared, so a
    // later resume does not bring them back.
    for (int ball = 0; ball < 6; ++ball) game.gameState->processDelivery(dot);
    EXPECT_EQ(game.storedGameValue(Id::gameLevelModifiers), 0);
}

TEST_F(ShopTest, ClicksOnDimmedOrActiveTilesAndDuringTheBlinkNeverChargeTwice) {
    game.setCoins(59);
    // The baseball over: the Rovivideda cannot be bought.
    game.openShop(4);
    EXPECT_EQ(look(Tile::rovivideda), DIMMED);
    click(Tile::rovivideda);
    click(Tile::extraLife);  // three lives
    // Dimmed tiles ignore the click altogether. Without this check a blink for want of coins could
    // be mistaken for a refusal, since 59 coins do not pay for either tile.
    EXPECT_EQ(shop().flashObject, nullptr);

    click(Tile::goldenBalls);  // too poor: blinks
    click(Tile::superBat);     // during the blink: bought
    click(Tile::superBat);
    click(Tile::superBat);
    // 59 - 30 = 29: the super bat is paid for once, although 29 coins would not cover a second one
    // anyway; the single logged purchase and single feature confirm it.
    EXPECT_EQ(game.stores.coinsStore->get(), 29u);
    EXPECT_EQ(purchases().size(), 1u);
    EXPECT_EQ(game.featureManager.tempFeatures, (std::vector<F>{F::SuperBat}));
    EXPECT_EQ(look(Tile::superBat), ACTIVE);
}

TEST_F(ShopTest, ALevelsOwnModifierShowsActiveAndCannotBeBought) {
    // The argument counts the overs already played, so 2 opens the third level.
    game.openShop(2);  // level 3: golden balls
    EXPECT_EQ(looks(), (std::vector<Look>{OFFERED, ACTIVE, OFFERED, OFFERED, DIMMED}));
    click(Tile::goldenBalls);
    // The full balance shows that a feature the level brings along is not sold on top, even though
    // the coins would suffice.
    EXPECT_EQ(game.stores.coinsStore->get(), 250u);
    EXPECT_TRUE(game.featureManager.tempFeatures.empty());
}

TEST_F(ShopTest, ExtraLivesCanBeBoughtUntilThereAreThree) {
    game.gameState->lives = 1;
    // The running game and the store both hold the number of lives, so both are set to 1 to agree
    // before the shop reads them.
    game.stores.gameStatsStore->store(Id::gameLives, 1);
    // Exactly two lives at 300 each.
    game.setCoins(600);
    game.openShop(3);
    EXPECT_EQ(look(Tile::extraLife), OFFERED);

    click(Tile::extraLife);
    EXPECT_EQ(game.gameState->lives, 2);
    EXPECT_EQ(game.display.calls.back(), "showLives(2)");
    EXPECT_EQ(look(Tile::extraLife), OFFERED);
    EXPECT_EQ(game.storedGameValue(Id::gameLives), 2);

    click(Tile::extraLife);
    EXPECT_EQ(game.gameState->lives, 3);
    EXPECT_EQ(game.display.calls.back(), "showLives(3)");
    // The tile stays on offer after the first purchase, unlike the other modifiers, and dims as
    // the count reaches three.
    EXPECT_EQ(look(Tile::extraLife), DIMMED);
    EXPECT_EQ(shop().balance().coinsText(), "0");
    EXPECT_EQ(game.storedGameValue(Id::gameLives), 3);
    // No bit for a life.
    EXPECT_EQ(game.storedGameValue(Id::gameLevelModifiers), 0);
    EXPECT_EQ(purchases(),
              (std::vector<AnalyticsLogger::Parameters>{{{"id", "extra life"}}, {{"id", "extra life"}}}));

    // Enough for another life, so it is the limit of three and not the price that stops this
    // click.
    game.setCoins(300);
    click(Tile::extraLife);
    EXPECT_EQ(game.gameState->lives, 3);
    EXPECT_EQ(game.stores.coinsStore->get(), 300u);
}

TEST_F(ShopTest, ASecondTooPoorClickRestoresTheFirstLabelAndBlinksAFullSpellAnew) {
    game.setCoins(0);
    game.openShop(3);
    click(Tile::rovivideda);
    // Stops in the middle of the first blink, whose label would otherwise keep whatever alpha it
    // had at that moment.
    game.scaledTicks(12);
    click(Tile::noStumps);
    EXPECT_EQ(labelAlpha(Tile::rovivideda), 1);
    EXPECT_EQ(labelAlpha(Tile::noStumps), 0);
    EXPECT_EQ(faceAlpha(), 0);
    // 39 ticks after the second click but 51 after the first: the blink is still going, which
    // shows that its 40 ticks were counted afresh.
    game.scaledTicks(39);
    EXPECT_LT(labelAlpha(Tile::noStumps), 1);
    // The second blink took over from the first; two listeners would both be writing the balance's
    // alpha.
    EXPECT_EQ(game.ticks.tick.numListeners(), 1u);
    game.scaledTicks(1);
    EXPECT_EQ(labelAlpha(Tile::noStumps), 1);
    EXPECT_EQ(faceAlpha(), 1);
    EXPECT_EQ(labelAlpha(Tile::rovivideda), 1);
    EXPECT_EQ(game.ticks.tick.numListeners(), 0u);
}

TEST_F(ShopTest, TheBlinkRunsToItsEndWhenTheShopClosesFirst) {
    game.setCoins(0);
    game.openShop(3);
    click(Tile::superBat);
    // The press closes the shop while the blink has 40 ticks to go. The blink has to finish
    // regardless, or the label would still be faded when the shop opens again.
    game.shotControl.press(0);
    game.scaledTicks(40);
    EXPECT_EQ(labelAlpha(Tile::superBat), 1);
    EXPECT_EQ(faceAlpha(), 1);
    EXPECT_EQ(game.ticks.tick.numListeners(), 0u);
}

TEST_F(ShopTest, AResumeAtTheStartOfAnOverShowsWhatWasBoughtAsActive) {
    struct Case {
        int overs;
        int stored;
        std::vector<Look> looks;
    };
    // Level 1 with golden balls and the super bat; level 4 with the Rovivideda and no stumps.
    const Case cases[] = {{0, 6, {ACTIVE, ACTIVE, ACTIVE, OFFERED, DIMMED}},
                          {3, 9, {ACTIVE, OFFERED, OFFERED, ACTIVE, DIMMED}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        // Each case starts from a game that has been left and a cleared record of display calls.
        game.leaveGame();
        game.display.clear();
        // The stored value must be handed over before the shop opens. 6 is 2 + 4 and 9 is 1 + 8,
        // one bit per bought tile; in the first case the Rovivideda is active without its bit
        // because level 1 brings it along.
        game.featureManager.resumeOver(nullptr, c.stored);
        game.openShop(c.overs);
        EXPECT_EQ(looks(), c.looks);
        game.shotControl.press(0);
    }
    // The bought no stumps are in force: no stumps on the display, the no-stumps tables.
    EXPECT_EQ(game.display.count("removeStumps()"), 1);
    EXPECT_TRUE(game.gameState->noStumps);
    EXPECT_EQ(game.gameState->hitResultArray, &Strokes::NOSTUMPS_HIT_RESULT_ARRAY);
}

TEST_F(ShopTest, InLevelOneAfterAResumeTheSuperBatStaysEasyAsInPlay) {
    game.featureManager.resumeOver(nullptr, 6);
    game.openShop(0);
    // The same super bat gives the plain table in level 4 but the easy one in level 1, so the
    // level has to be taken into account when the purchases are restored.
    EXPECT_EQ(game.gameState->hitResultArray, &Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY);
    EXPECT_EQ(game.gameState->runMultiplier, 6);
}

TEST_F(ShopTest, AfterAQuitWithPurchasesTheNextGameOffersThemAgain) {
    game.setCoins(1000);
    game.openShop(0);
    click(Tile::goldenBalls);
    click(Tile::superBat);
    click(Tile::noStumps);
    game.help.cleanUp();
    game.leaveGame();

    game.openShop(0);
    // Only the Rovivideda that level 1 has by itself is still active; the three purchases went
    // with the game that was left.
    EXPECT_EQ(looks(), (std::vector<Look>{ACTIVE, OFFERED, OFFERED, OFFERED, DIMMED}));
}

TEST_F(ShopTest, ClicksOnTheShopGoNoFurther) {
    int heard = 0;
    Connection down = game.stage.connect(MouseEvent::MOUSE_DOWN, [&](MouseEvent&) { ++heard; });
    Connection clicks = game.stage.connect(MouseEvent::CLICK, [&](MouseEvent&) { ++heard; });
    game.openShop(3);
    // Opening the shop may itself click on the stage, so counting starts after it.
    heard = 0;
    click(Tile::superBat);
    click(Tile::extraLife);
    // The picture itself, above the tiles.
    const Point p = shop().localToGlobal({0, -135});
    // Makes sure that the point really hits the shop; a press that missed it would make the count
    // below meaningless.
    ASSERT_TRUE(shop().contains(game.stage.hitTarget(p.x, p.y)));
    game.stage.handlePointerDown(p.x, p.y);
    game.stage.handlePointerUp(p.x, p.y);
    EXPECT_EQ(heard, 0);
}

TEST_F(ShopTest, ABalanceChangeWhileClosedShowsWhenItOpens) {
    game.openShop(3);
    game.shotControl.press(0);
    game.stores.coinsStore->add(1000);
    // 250 + 1000: the figure follows the store even while the shop is closed, and opening it again
    // must not bring back an older one.
    EXPECT_EQ(shop().balance().coinsText(), "1250");
    game.openShop(4);
    EXPECT_EQ(shop().balance().coinsText(), "1250");
}

namespace {

// A shop whose data file is 4096 letters z instead of a database, so reading the balance fails.
class UnreadableCoinsTest : public ShopTest {
protected:
    UnreadableCoinsTest()
        : ShopTest([](const std::filesystem::path& dir) { writeBytes(dir / "loftwhackdata.db", std::string(4096, 'z')); }) {}
};

}  // namespace

TEST_F(UnreadableCoinsTest, ABalanceThatCannotBeReadShowsZeroAndBuysNothing) {
    game.openShop(3);
    EXPECT_EQ(shop().balance().coinsText(), "0");
    EXPECT_EQ(game.help.modButton().coinsText(), "0");
    click(Tile::superBat);
    EXPECT_EQ(look(Tile::superBat), OFFERED);
    // An unreadable balance counts as too few coins: the click is refused with the ordinary blink
    // and leaves nothing bought.
    EXPECT_EQ(shop().flashObject, &shop().priceLabel(Tile::superBat));
    EXPECT_TRUE(game.featureManager.tempFeatures.empty());
    EXPECT_TRUE(purchases().empty());
}
