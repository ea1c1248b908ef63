// The disk fills up during play: the real game tells the player once, plays
// on, and saves the whole of what it kept at the first ball after the disk
// has room again.
#include "support/GameHarness.hpp"

#include "config/AppConfig.hpp"
#include "data/Defaults.hpp"
#include "data/Id.hpp"
#include "display/hud/CannotSaveNotice.hpp"
#include "platform/app/Random.hpp"
#include "states/game/Splash.hpp"
#include "support/FullDiskVfs.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/StoreFiles.hpp"

#include <gtest/gtest.h>

#include <random>

namespace {
class FullDiskPlayTest : public ::testing::Test {
protected:
    FullDiskPlayTest() { fullDisk.failing = false; }

    Game& game() { return harness.game(); }
    StoreManager& stores() { return *harness.app->storeManager; }
    std::int32_t ballsBooked() { return game().gameState->overs * 6 + game().gameState->balls; }

    // Plays on until `count` more balls are booked, each aimed for a six;
    // counts the times the notice came up.
    void playBalls(int count) {
        const std::int32_t until = ballsBooked() + count;
        const bool ok = harness.runUntil(
            [&] {
                const bool up = game().cannotSaveNotice && game().cannotSaveNotice->showing();
                noticesShown += up && !noticeUp;
                noticeUp = up;
                if (harness.helpUp()) {
                    for (int i = 0; i < 30; ++i) harness.frame();
                    harness.rt.press(KeyCode::Left);
                    return false;
                }
                batter.play([](DeliveryManager&) { return Batter::Aim::Six; });
                return ballsBooked() >= until;
            },
            300000);
        ASSERT_TRUE(ok) << ballsBooked() << " balls of " << until;
    }

    // Every row of the settings file against what the stores hold.
    void expectTheFileHoldsWhatThePlayerHas() {
        const auto file = AppConfig::storageDirectory() / StoreBase::FILENAME;
        for (auto& [id, value] : tableRows(file, "settings"))
            EXPECT_EQ(stores().settingsStore->retrieve(id), toText(value)) << "settings " << id;
        for (auto& [id, value] : tableRows(file, "help"))
            EXPECT_EQ(stores().helpStore->retrieve(id), toInteger(value) == 1) << "help " << id;
        for (auto& [id, value] : tableRows(file, "stats"))
            EXPECT_EQ(stores().statsStore->retrieve(id), toInteger(value)) << "stats " << id;
        for (auto& [id, value] : tableRows(file, "currentGame"))
            EXPECT_EQ(stores().gameStatsStore->retrieve(id), toInteger(value)) << "currentGame " << id;
    }

    FullDiskVfs fullDisk{StoreBase::FILENAME};
    std::mt19937 rng{99};
    std::uniform_real_distribution<double> uniform{0.0, 1.0};
    Random random{[this] { return uniform(rng); }};
    RecordingAnalytics analytics;
    GameHarness harness{analytics, random, 480, 270};
    Batter batter{harness};
    int noticesShown = 0;
    bool noticeUp = false;
};
}  // namespace

TEST_F(FullDiskPlayTest, TheNoticeShowsOnceAndTheSavesCatchUpAtTheNextBall) {
    ASSERT_TRUE(harness.runUntil([&] { return harness.built() && !harness.in<Splash>(); }, 20000));
    playBalls(2);
    EXPECT_EQ(noticesShown, 0);
    const auto file = AppConfig::storageDirectory() / StoreBase::FILENAME;
    auto savedBalls = [&] {
        auto rows = tableRows(file, "currentGame");
        return toInteger(rows[Id::gameOvers]) * 6 + toInteger(rows[Id::gameBalls]);
    };
    EXPECT_EQ(savedBalls(), ballsBooked());
    const auto savedGame = tableRows(file, "currentGame");

    // The disk is full: the game plays on and says so, once.
    fullDisk.failing = true;
    playBalls(4);
    EXPECT_GT(fullDisk.refused, 0);
    EXPECT_EQ(noticesShown, 1);
    EXPECT_FALSE(stores().saving());
    EXPECT_EQ(tableRows(file, "currentGame"), savedGame) << "nothing was saved";
    EXPECT_EQ(savedBalls(), ballsBooked() - 4) << "play went on";
    // The notice goes after a few seconds, and does not come back while the disk stays full.
    ASSERT_TRUE(harness.runUntil([&] { return !game().cannotSaveNotice->showing(); },
                                 std::int64_t(1000 * (CannotSaveNotice::SHOW_SECONDS + CannotSaveNotice::FADE_SECONDS)) + 500));
    playBalls(1);
    EXPECT_EQ(noticesShown, 1);

    // Room again: the next ball saves everything play has kept.
    fullDisk.failing = false;
    playBalls(1);
    EXPECT_TRUE(stores().saving());
    expectTheFileHoldsWhatThePlayerHas();
    EXPECT_EQ(toInteger(tableRows(file, "currentGame")[Id::gameScore]), game().gameState->runs);
    EXPECT_EQ(toInteger(tableRows(file, "currentGame")[Id::gameBalls]), game().gameState->balls);
}
