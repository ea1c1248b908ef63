#include "support/GameHarness.hpp"

#include "config/Over.hpp"
#include "config/Overs.hpp"
#include "data/Id.hpp"
#include "data/LevelModifierBitMasks.hpp"
#include "display/shop/LevelModificationSelection.hpp"
#include "display/shop/LevelModifierHighlight.hpp"
#include "display/shop/ModifyLevelButton.hpp"
#include "display/screens/StatsScreen.hpp"
#include "features/FeatureManager.hpp"
#include "platform/app/Random.hpp"
#include "platform/display/MovieClip.hpp"
#include "states/delivery/BowlComplete.hpp"
#include "states/game/EndGame.hpp"
#include "states/game/GameStats.hpp"
#include "states/game/InitGame.hpp"
#include "states/game/InitOver.hpp"
#include "states/game/InitSixtySecs.hpp"
#include "states/game/Splash.hpp"
#include "states/game/Welcome.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

using Aim = Batter::Aim;

int scoreOf(Aim aim) {
    switch (aim) {
        case Aim::Six: return 6;
        case Aim::Four: return 4;
        case Aim::Three: return 3;
        case Aim::Two: return 2;
        default: return 0;
    }
}

// What the rules say the game holds after the balls booked so far: the
// test's own book of the game, kept from the aims of the presses.
struct Book {
    std::int32_t runs = 0, lives = 3, overs = 0, balls = 0;
    std::int32_t sixes = 0, fours = 0, threes = 0, twos = 0, wickets = 0, livesGained = 0;
    std::int32_t bonusBalls = 0, bonusRuns = 0, bestBonus = 0;
    bool inBonus = false, bonusWon = false;
};

// A whole first game, played from the keyboard and the pointer as a player
// would: the splash, the welcome help, overs with their helps and a purchase,
// a life lost and one won, a super six that wins the bonus, the bonus's 30
// balls, the last lives lost, the end of the game, its statistics and play
// again. Every stored figure is checked against the book.
class WholeGameTest : public ::testing::Test {
protected:
    WholeGameTest() = default;

    Game& game() { return harness.game(); }
    GameStatsStore& saved() { return *harness.app->storeManager->gameStatsStore; }
    StatsStore& stats() { return *harness.app->storeManager->statsStore; }

    // A help waits for a press; a player reads it for a moment first.
    void dismissHelp() {
        ASSERT_TRUE(harness.runUntil([&] { return harness.helpUp(); }, 30000)) << "no help came";
        for (int i = 0; i < 40; ++i) harness.frame();
        harness.rt.press(KeyCode::Left);
        harness.frame();
        ASSERT_FALSE(harness.helpUp());
    }
    std::string helpShown() {
        auto* clip = dynamic_cast<const MovieClip*>(game().helpScreens->helpPicture());
        return harness.helpUp() && clip ? clip->symbolName : "";
    }

    // Plays until `balls` more balls are booked, aiming each as `aims` says.
    void playBalls(int count, const std::function<Aim(int)>& aims) {
        int booked = 0;
        const bool ok = harness.runUntil(
            [&] {
                if (harness.helpUp()) {
                    for (int i = 0; i < 30; ++i) harness.frame();
                    harness.rt.press(KeyCode::Left);
                    return false;
                }
                batter.play([&](DeliveryManager&) { return available(aims(booked)); });
                booked += tally();
                return booked >= count;
            },
            600000);
        ASSERT_TRUE(ok) << "only " << booked << " of " << count << " balls booked";
    }

    // The aim, or the nearest that the tables in force allow (some tables have
    // no four, none has everything).
    Aim available(Aim wanted) {
        const auto& table = *game().gameState->hitResultArray;
        if (Batter::slotFor(table, wanted) >= 0) return wanted;
        for (Aim other : {Aim::Four, Aim::Six, Aim::Two, Aim::Three}) {
            if (wanted != Aim::Out && Batter::slotFor(table, other) >= 0) return other;
        }
        ADD_FAILURE() << "no slot for the aim in level " << expect.overs + 1;
        return wanted;
    }

    // Books in the test's book every ball the game has just booked, and checks
    // the store against it.
    int tally() {
        int n = 0;
        std::vector<DeliveryManager*> managers;
        if (harness.in<InitDelivery>() && game().initDelivery->deliveryManager)
            managers.push_back(game().initDelivery->deliveryManager);
        if (harness.in<PlaySixtySecs>()) managers = game().playSixtySecs->inPlay();
        for (DeliveryManager* m : managers) {
            const bool booking = dynamic_cast<BowlComplete*>(m->fsm.currentState()) != nullptr;
            bool& done = tallied[m];
            if (!booking) {
                done = false;
                continue;
            }
            if (done) continue;
            done = true;
            book(*m);
            batter.forget(*m);
            ++n;
        }
        return n;
    }

    void book(DeliveryManager& m) {
        const Delivery& d = m.delivery;
        const Aim aim = batter.aimOf(m);
        SCOPED_TRACE("level " + std::to_string(expect.overs + 1) + " ball " + std::to_string(expect.balls + 1));
        EXPECT_TRUE(batter.aimed(m)) << "the ball could not be aimed";
        EXPECT_EQ(d.shotScore, scoreOf(aim));
        EXPECT_EQ(d.isOut, aim == Aim::Out);
        const bool golden = goldenNow();
        EXPECT_EQ(game().gameState->runMultiplier, golden ? 6 : 1);
        const std::int32_t score = d.shotScore;
        expect.runs += score * (golden ? 6 : 1);
        if (score == 6) ++expect.sixes;
        if (score == 4) ++expect.fours;
        if (score == 3) ++expect.threes;
        if (score == 2) ++expect.twos;
        if (d.isOut) {
            --expect.lives;
            ++expect.wickets;
        }
        if (expect.inBonus) {
            ++expect.bonusBalls;
            expect.bonusRuns += score;
        } else {
            const bool lastBall = expect.balls == 5;
            const bool superSixth = std::ranges::count(Overs::getOver(expect.overs).features,
                                                       FeatureClass::SuperSixthBall) > 0;
            if (++expect.balls == 6) {
                expect.balls = 0;
                ++expect.overs;
            }
            if (lastBall && superSixth && score == 6) {
                if (expect.lives < 3) {
                    ++expect.lives;
                    ++expect.livesGained;
                } else {
                    expect.bonusWon = true;
                }
            }
        }
        EXPECT_EQ(saved().retrieve(Id::gameScore), expect.runs);
        EXPECT_EQ(game().gameState->runs, expect.runs);
        EXPECT_EQ(saved().retrieve(Id::gameLives), expect.lives);
        EXPECT_EQ(saved().retrieve(Id::gameOvers), expect.overs);
        EXPECT_EQ(saved().retrieve(Id::gameBalls), expect.balls);
        EXPECT_EQ(saved().retrieve(Id::gameSixesHit), expect.sixes);
        EXPECT_EQ(saved().retrieve(Id::gameFoursHit), expect.fours);
        EXPECT_EQ(saved().retrieve(Id::gameTwosHit), expect.twos);
        EXPECT_EQ(saved().retrieve(Id::gameWicketsLost), expect.wickets);
        EXPECT_EQ(saved().retrieve(Id::gameLivesGained), expect.livesGained);
        if (expect.inBonus) {
            EXPECT_EQ(saved().retrieve(Id::gameSixtySecsDeliveries), expect.bonusBalls);
            EXPECT_EQ(saved().retrieve(Id::gameCurrentScoreSSS), expect.bonusRuns);
        }
    }
    // Golden balls: the over's own, or bought for it.
    bool goldenNow() {
        if (expect.inBonus) return false;
        const auto& features = Overs::getOver(expect.overs).features;
        return std::ranges::count(features, FeatureClass::GoldenBalls) > 0 ||
               (expect.overs == boughtGoldenOver);
    }

    RecordingAnalytics analytics;
    std::mt19937 rng{20240611};
    std::uniform_real_distribution<double> uniform{0.0, 1.0};
    Random random{[this] { return uniform(rng); }};
    GameHarness harness{analytics, random};
    Batter batter{harness};
    std::map<DeliveryManager*, bool> tallied;
    Book expect;
    int boughtGoldenOver = -1;
};

}  // namespace

TEST_F(WholeGameTest, AFirstGameFromTheSplashToPlayAgain) {
    // The splash for its 7 s, the build behind it.
    EXPECT_TRUE(harness.in<Splash>() || !harness.built());
    ASSERT_TRUE(harness.runUntil([&] { return harness.built() && !harness.in<Splash>(); }, 20000));
    EXPECT_GE(harness.rt.now(), 7000);
    ASSERT_TRUE(harness.in<Welcome>());
    EXPECT_EQ(helpShown(), "HelpIntro");
    const std::uint32_t startCoins = harness.app->storeManager->coinsStore->get();
    EXPECT_EQ(startCoins, 250u);
    dismissHelp();
    ASSERT_TRUE(harness.in<InitGame>());

    // Level 1: its help, and golden balls bought from the shop on it.
    ASSERT_TRUE(harness.runUntil([&] { return harness.helpUp(); }, 30000));
    EXPECT_EQ(helpShown(), "HelpPraco");
    ASSERT_TRUE(harness.runUntil([&] { return game().helpScreens->overlay().contains(&game().helpScreens->modButton()); }, 2000));
    harness.click(game().helpScreens->modButton());
    harness.frame();
    LevelModificationSelection& shop = game().helpScreens->modifiers();
    ASSERT_TRUE(game().helpScreens->overlay().contains(&shop));
    harness.click(shop.tile(LevelModificationSelection::goldenBalls));
    harness.frame();
    EXPECT_EQ(harness.app->storeManager->coinsStore->get(), startCoins - 100);
    EXPECT_EQ(saved().retrieve(Id::gameLevelModifiers), LevelModifierBitMasks::goldenBalls);
    boughtGoldenOver = 0;
    harness.rt.press(KeyCode::Right);
    harness.frame();

    // Level 1: a life lost on the third ball, with its help the first time.
    const Aim level1[] = {Aim::Six, Aim::Two, Aim::Out, Aim::Four, Aim::Six, Aim::Two};
    playBalls(6, [&](int i) { return level1[i]; });
    EXPECT_EQ(expect.lives, 2);
    EXPECT_EQ(saved().retrieve(Id::gameLevelModifiers), 0);  // spent with the over

    // Level 2, no stumps: three balls under 3 runs bring the hitting help.
    const Aim level2[] = {Aim::Two, Aim::Two, Aim::Two, Aim::Six, Aim::Four, Aim::Six};
    playBalls(6, [&](int i) { return level2[i]; });
    // Level 3, golden balls of its own.
    playBalls(6, [&](int i) { return i % 2 ? Aim::Four : Aim::Six; });
    // Level 4: a six off the super sixth ball with 2 lives wins one back.
    playBalls(6, [&](int i) { return i == 5 ? Aim::Six : Aim::Four; });
    EXPECT_EQ(expect.lives, 3);
    EXPECT_EQ(expect.livesGained, 1);
    // Levels 5 and 6.
    playBalls(12, [&](int i) { return i % 3 == 0 ? Aim::Six : Aim::Four; });
    // Level 7: the super six with 3 lives wins the bonus.
    playBalls(6, [&](int i) { return i == 5 ? Aim::Six : Aim::Two; });
    ASSERT_TRUE(expect.bonusWon);
    ASSERT_TRUE(harness.runUntil([&] { return harness.in<InitSixtySecs>(); }, 10000));
    EXPECT_EQ(saved().retrieve(Id::gameIsInSixtySecs), 1);
    ASSERT_TRUE(harness.runUntil([&] { return harness.helpUp(); }, 30000));
    EXPECT_EQ(helpShown(), "HelpSuperSixtySecs");
    expect.inBonus = true;
    playBalls(30, [&](int i) { return i % 4 == 0 ? Aim::Four : Aim::Six; });
    ASSERT_TRUE(harness.runUntil([&] { return harness.in<InitOver>(); }, 10000));
    expect.inBonus = false;
    EXPECT_EQ(saved().retrieve(Id::gameIsInSixtySecs), 0);
    EXPECT_EQ(saved().retrieve(Id::gameMaxScoreSSS), expect.bonusRuns);
    EXPECT_EQ(expect.overs, 7);

    // Level 8: three edges onto the stumps end the game.
    playBalls(3, [&](int) { return Aim::Out; });
    EXPECT_EQ(expect.lives, 0);
    ASSERT_TRUE(harness.runUntil([&] { return harness.in<EndGame>(); }, 10000));
    EXPECT_EQ(game().endGame->ending, EndGame::Ending::AboveAverage);  // the first game: "WELL PLAYED"
    EXPECT_FALSE(game().pauseButton->visible());

    // The statistics after the game: everything booked once.
    ASSERT_TRUE(harness.runUntil([&] { return harness.in<GameStats>() && game().gameStats->statsScreen &&
                                              !game().gameStats->fader; }, 20000));
    EXPECT_EQ(stats().retrieve(Id::statsGamesPlayed), 1);
    EXPECT_EQ(stats().retrieve(Id::statsHighScore), expect.runs);
    EXPECT_EQ(stats().retrieve(Id::statsPointsScored), expect.runs);
    EXPECT_EQ(stats().retrieve(Id::statsHighLevel), expect.overs);
    EXPECT_EQ(stats().retrieve(Id::statsSixesHit), expect.sixes);
    EXPECT_EQ(stats().retrieve(Id::statsFoursHit), expect.fours);
    EXPECT_EQ(stats().retrieve(Id::statsTwosHit), expect.twos);
    EXPECT_EQ(stats().retrieve(Id::statsWicketsLost), expect.wickets);
    EXPECT_EQ(stats().retrieve(Id::statsHighScoreSSS), expect.bonusRuns);
    EXPECT_EQ(stats().retrieve(Id::statsLivesGainedOneGame), 1);
    EXPECT_EQ(harness.app->storeManager->coinsStore->get(), startCoins - 100 + expect.runs / 10);
    EXPECT_EQ(saved().retrieve(Id::gameInProgress), 0);

    // Play again: to black and back into a new game.
    harness.runUntil([] { return false; }, 1000);
    harness.click(*game().gameStats->statsScreen->playButton);
    ASSERT_TRUE(harness.runUntil([&] { return harness.in<InitGame>(); }, 5000));
    EXPECT_EQ(saved().retrieve(Id::gameScore), 0);
    EXPECT_EQ(saved().retrieve(Id::gameLives), 3);
    EXPECT_TRUE(game().pauseButton->visible());
    // And on into its first over, whose help comes as before.
    ASSERT_TRUE(harness.runUntil([&] { return harness.helpUp(); }, 30000)) << "the new game's first over never came";
    EXPECT_EQ(helpShown(), "HelpPraco");
    EXPECT_TRUE(analytics.errors.empty()) << analytics.errors.front().message;
}

// A game stopped after its last life but before it was booked: booked at
// start-up, its statistics shown, and play again leads into a new game.
TEST(WholeGameAfterACrash, AGameBookedAtStartUpPlaysAgainIntoANewGame) {
    RecordingAnalytics analytics;
    {
        StoreManager stores{analytics};
        stores.init();
        stores.gameStatsStore->store(Id::gameInProgress, 1);
        stores.gameStatsStore->store(Id::gameLives, 0);
        stores.gameStatsStore->store(Id::gameScore, 57);
        stores.gameStatsStore->store(Id::gameOvers, 5);
    }
    GameHarness harness(analytics);
    ASSERT_TRUE(harness.runUntil([&] { return harness.in<GameStats>() && harness.game().gameStats->statsScreen &&
                                              !harness.game().gameStats->fader; }, 20000));
    EXPECT_EQ(harness.app->storeManager->statsStore->retrieve(Id::statsGamesPlayed), 1);
    harness.click(*harness.game().gameStats->statsScreen->playButton);
    ASSERT_TRUE(harness.runUntil([&] { return harness.in<InitGame>(); }, 5000));
    ASSERT_TRUE(harness.runUntil([&] { return harness.helpUp(); }, 30000)) << "the new game's first over never came";
    EXPECT_TRUE(analytics.errors.empty());
}
