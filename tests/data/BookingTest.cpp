// Bookings: several store operations written as one, all or nothing, with
// the coins they owe saved into the balance once.
#include "data/CoinsStoreEncryptedDb.hpp"
#include "data/StoreManager.hpp"

#include "support/FullDiskVfs.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/StoreFiles.hpp"
#include "support/TestDirectory.hpp"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <memory>
#include <vector>

namespace {
class BookingTest : public ::testing::Test {
protected:
    std::unique_ptr<StoreManager> start() {
        auto manager = std::make_unique<StoreManager>(analytics, "desktop");
        manager->init(dir);
        heard.clear();
        manager->savingChanged.add([this](bool working) { heard.push_back(working); });
        return manager;
    }
    std::int64_t storedGame(const std::string& id) { return toInteger(tableRows(settingsFile, "currentGame")[id]); }
    std::int64_t storedStat(const std::string& id) { return toInteger(tableRows(settingsFile, "stats")[id]); }
    std::map<std::string, SQLValue> coinRows() {
        return tableRows(coinFile, "data", coinFileOptions(LOFTWHACK_DESKTOP_COINS_PASSPHRASE));
    }
    std::map<std::string, SQLValue> owedRows() { return tableRows(settingsFile, StoreManager::OWED_TABLE); }
    void sideExecute(const std::string& sql) { SQLConnection::open(settingsFile, SQLMode::update)->execute(sql); }

    RecordingAnalytics analytics;
    std::filesystem::path dir = testDirectory();
    std::filesystem::path settingsFile = dir / "loftwhack.db";
    std::filesystem::path coinFile = dir / "loftwhackdata.db";
    std::vector<bool> heard;
};
}  // namespace

// A full disk under the settings file: a booking that cannot commit leaves
// none of itself on disk, the caches keep it, the player is told once, and
// the next booking that can commit writes everything play has kept, so the
// saves are never left behind.
TEST_F(BookingTest, ABookingThatCannotCommitLeavesNoneAndTheNextOneWritesItAll) {
    FullDiskVfs fullDisk(StoreBase::FILENAME);
    fullDisk.failing = false;
    auto m = start();
    m->book([&] {
        m->gameStatsStore->store(Id::gameScore, 10);
        m->gameStatsStore->store(Id::gameBalls, 1);
    });
    EXPECT_TRUE(m->saving());
    EXPECT_EQ(storedGame(Id::gameScore), 10);

    fullDisk.failing = true;
    m->book([&] {
        m->gameStatsStore->store(Id::gameScore, 16);
        m->gameStatsStore->store(Id::gameBalls, 2);
        m->statsStore->increment(Id::statsTvHit);
    });
    m->gameStatsStore->store(Id::gameSecondsPlayed, 40);
    m->book([&] { m->gameStatsStore->store(Id::gameLives, 2); });
    EXPECT_GT(fullDisk.refused, 0);
    EXPECT_FALSE(m->saving());
    EXPECT_EQ(heard, std::vector<bool>{false}) << "told once";
    EXPECT_EQ(storedGame(Id::gameScore), 10);
    EXPECT_EQ(storedGame(Id::gameBalls), 1);
    EXPECT_EQ(storedStat(Id::statsTvHit), 0);
    EXPECT_EQ(m->gameStatsStore->retrieve(Id::gameScore), 16);

    fullDisk.failing = false;
    m->book([&] { m->gameStatsStore->store(Id::gameBalls, 3); });
    EXPECT_TRUE(m->saving());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(storedGame(Id::gameScore), 16);
    EXPECT_EQ(storedGame(Id::gameBalls), 3);
    EXPECT_EQ(storedGame(Id::gameLives), 2);
    EXPECT_EQ(storedGame(Id::gameSecondsPlayed), 40);
    EXPECT_EQ(storedStat(Id::statsTvHit), 1);
}

// The engine may roll a transaction back at the first write that fails: the
// writes after it must not stand alone, a piece of the booking.
TEST_F(BookingTest, AWriteThatFailsInsideABookingFailsTheWholeBooking) {
    auto m = start();
    sideExecute("CREATE TRIGGER refuse BEFORE UPDATE ON currentGame WHEN NEW.id = 'lives' "
                "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END");
    m->book([&] {
        m->gameStatsStore->store(Id::gameScore, 6);
        m->gameStatsStore->store(Id::gameLives, 2);
        m->gameStatsStore->store(Id::gameWicketsLost, 1);
    });
    EXPECT_EQ(storedGame(Id::gameScore), 0);
    EXPECT_EQ(storedGame(Id::gameWicketsLost), 0);
    EXPECT_EQ(m->gameStatsStore->retrieve(Id::gameWicketsLost), 1);
    EXPECT_FALSE(m->saving());
    sideExecute("DROP TRIGGER refuse");
    m->book([] {});
    EXPECT_EQ(storedGame(Id::gameScore), 6);
    EXPECT_EQ(storedGame(Id::gameLives), 2);
    EXPECT_EQ(storedGame(Id::gameWicketsLost), 1);
}

// The coins a booking owes are recorded with it and saved into the balance
// after it, the record then cleared; the coin file keeps the number of the
// last booking it took.
TEST_F(BookingTest, CoinsOwedAreRecordedWithTheBookingAndSavedIntoTheBalanceOnce) {
    auto m = start();
    std::vector<std::int32_t> balances;
    m->coinsStore->coinsChanged.add([&](std::int32_t c) { balances.push_back(c); });
    m->book([&] { m->statsStore->increment(Id::statsGamesPlayed); }, 45);
    m->book([&] { m->gameStatsStore->store(Id::gameLevelModifiers, 2); }, -100);
    EXPECT_EQ(m->coinsStore->get(), 195u);
    EXPECT_EQ(balances, (std::vector<std::int32_t>{295, 195}));
    EXPECT_EQ(coinRows(), (std::map<std::string, SQLValue>{{"coins", std::int64_t{195}}, {"lastBooking", std::int64_t{2}}}));
    EXPECT_TRUE(owedRows().empty());
    EXPECT_TRUE(analytics.errors.empty());
    m.reset();
    EXPECT_EQ(start()->coinsStore->get(), 195u);
}

// A stop between the two files: the booking is on disk with its record, the
// coin file has not taken it. The next start saves it into the balance, once.
TEST_F(BookingTest, AStartFinishesABookingStoppedBetweenTheTwoFiles) {
    start()->book([] {}, 10);  // the coin file has taken booking 1
    sideExecute("INSERT INTO coinsOwed (id, value) VALUES (2, 45), (3, -30)");
    {
        auto m = start();
        EXPECT_EQ(m->coinsStore->get(), 260u + 45 - 30);
        EXPECT_TRUE(owedRows().empty());
        // The next booking is numbered after them.
        m->book([] {}, 5);
        EXPECT_EQ(toInteger(coinRows()["lastBooking"]), 4);
    }
    EXPECT_EQ(start()->coinsStore->get(), 280u);
}

// A stop after the coin file took the booking, before its record was
// cleared: the record is only cleared, nothing is saved twice.
TEST_F(BookingTest, ARecordTheCoinFileHasTakenIsOnlyCleared) {
    start()->book([] {}, 45);
    ASSERT_EQ(toInteger(coinRows()["lastBooking"]), 1);
    sideExecute("INSERT INTO coinsOwed (id, value) VALUES (1, 45)");
    auto m = start();
    EXPECT_EQ(m->coinsStore->get(), 295u);
    EXPECT_TRUE(owedRows().empty());
}

// A coin file that cannot be written: the record stays, the balance in
// memory counts the coins, and the first booking once the file takes writes
// again saves them, once.
TEST_F(BookingTest, CoinsTheCoinFileCannotTakeStayOwedUntilItCan) {
    FullDiskVfs fullDisk(CoinsStoreEncryptedDb::FILENAME);
    fullDisk.failing = false;
    auto m = start();
    fullDisk.failing = true;
    m->book([&] { m->statsStore->increment(Id::statsGamesPlayed); }, 45);
    m->book([&] { m->gameStatsStore->store(Id::gameLevelModifiers, 4); }, -20);
    EXPECT_EQ(m->coinsStore->get(), 275u);
    EXPECT_FALSE(m->saving());
    EXPECT_EQ(owedRows().size(), 2u);
    EXPECT_EQ(storedStat(Id::statsGamesPlayed), 1);
    EXPECT_EQ(toInteger(coinRows()["coins"]), 250);

    fullDisk.failing = false;
    m->book([] {});
    EXPECT_TRUE(m->saving());
    EXPECT_EQ(m->coinsStore->get(), 275u);
    EXPECT_EQ(toInteger(coinRows()["coins"]), 275);
    EXPECT_TRUE(owedRows().empty());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// The settings file cannot commit a purchase: its price is taken from the
// balance in memory all the same (the coins cannot be spent twice), and the
// coin file is not written until the purchase is on disk.
TEST_F(BookingTest, APurchaseThatCannotBeBookedIsNotTakenFromTheFileUntilItIs) {
    FullDiskVfs fullDisk(StoreBase::FILENAME);
    fullDisk.failing = false;
    auto m = start();
    fullDisk.failing = true;
    m->book([&] { m->gameStatsStore->store(Id::gameLevelModifiers, 2); }, -100);
    EXPECT_EQ(m->coinsStore->get(), 150u);
    EXPECT_EQ(toInteger(coinRows()["coins"]), 250);
    fullDisk.failing = false;
    m->book([&] { m->gameStatsStore->store(Id::gameBalls, 1); });
    EXPECT_EQ(storedGame(Id::gameLevelModifiers), 2);
    EXPECT_EQ(toInteger(coinRows()["coins"]), 150);
    EXPECT_EQ(m->coinsStore->get(), 150u);
    EXPECT_TRUE(owedRows().empty());
}

// A balance that was never read (a wrong key) takes no bookings: the coins
// last for the run, as every other change of it, and no record is left.
TEST_F(BookingTest, ACoinFileWithAnotherKeyTakesNoBookings) {
    SQLConnection::open(coinFile, SQLMode::create, coinFileOptions("another phrase"))
        ->execute("CREATE TABLE data ( id TEXT PRIMARY KEY, value INTEGER )");
    const std::string bytes = fileBytes(coinFile);
    auto m = start();
    m->book([&] { m->statsStore->increment(Id::statsGamesPlayed); }, 45);
    EXPECT_EQ(m->coinsStore->get(), 45u);
    EXPECT_EQ(storedStat(Id::statsGamesPlayed), 1);
    EXPECT_EQ(fileBytes(coinFile), bytes);
    SQLStatement owed(SQLConnection::open(settingsFile, SQLMode::read),
                      "SELECT count(*) FROM sqlite_master WHERE name='coinsOwed'");
    EXPECT_EQ(toInteger(owed.execute().rows[0][0]), 0);
}

// A reset that cannot be written still starts the new game from 0 (never
// from the figures of the last one), and the zeros reach the file with the
// first booking that can write.
TEST_F(BookingTest, AResetThatCannotBeWrittenPlaysOnFromZeroAndIsWrittenLater) {
    FullDiskVfs fullDisk(StoreBase::FILENAME);
    fullDisk.failing = false;
    auto m = start();
    m->book([&] {
        m->gameStatsStore->store(Id::gameSixesHit, 9);
        m->gameStatsStore->store(Id::gameScore, 120);
    });
    fullDisk.failing = true;
    m->book([&] {
        m->gameStatsStore->resetAll();
        m->gameStatsStore->store(Id::gameLives, 3);
    });
    EXPECT_EQ(m->gameStatsStore->retrieve(Id::gameSixesHit), 0);
    EXPECT_EQ(m->gameStatsStore->increment(Id::gameSixesHit), 1);
    EXPECT_EQ(storedGame(Id::gameSixesHit), 9);
    fullDisk.failing = false;
    m->book([] {});
    EXPECT_EQ(storedGame(Id::gameSixesHit), 1);
    EXPECT_EQ(storedGame(Id::gameScore), 0);
    EXPECT_EQ(storedGame(Id::gameLives), 3);
}

// A booking made inside another joins it: one transaction, its coins
// recorded with the outer one.
TEST_F(BookingTest, ABookingInsideAnotherJoinsIt) {
    auto m = start();
    std::int64_t inside = -1;
    m->book([&] {
        m->gameStatsStore->store(Id::gameScore, 6);
        m->book([&] { m->statsStore->increment(Id::statsGamesPlayed); }, 12);
        inside = m->connection->inTransaction();
    });
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(storedGame(Id::gameScore), 6);
    EXPECT_EQ(storedStat(Id::statsGamesPlayed), 1);
    EXPECT_EQ(m->coinsStore->get(), 262u);
    EXPECT_EQ(toInteger(coinRows()["coins"]), 262);
}

// A first start on a full disk could not build the coin file: the first
// booking once writes work again builds it with the balance, and the saves
// count as working only then.
TEST_F(BookingTest, ACoinFileAFullDiskKeptFromBeingBuiltIsBuiltAtTheFirstBookingThatCommits) {
    FullDiskVfs fullDisk(CoinsStoreEncryptedDb::FILENAME);
    auto m = start();
    ASSERT_FALSE(std::filesystem::exists(coinFile));
    EXPECT_FALSE(m->saving());
    m->book([&] { m->gameStatsStore->store(Id::gameBalls, 1); });
    EXPECT_FALSE(m->saving());
    fullDisk.failing = false;
    m->book([&] { m->gameStatsStore->store(Id::gameBalls, 2); });
    EXPECT_TRUE(m->saving());
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(coinRows(), (std::map<std::string, SQLValue>{{"coins", std::int64_t{250}}}));
}
