/*
 * Runs the table-backed stores of a StoreManager against a real database file and checks what they
 * cache, what they write and what they report. A test changes a value through a store, then looks
 * at it from up to three sides: the store's own answer, the row in the file, and the errors
 * collected by the recording analytics. Restarting the manager drops its caches, so whatever is
 * read afterwards came from the file. Later tests make SQLite itself refuse or break off
 * statements, to show that a failed load or write does not damage stored rows.
 */
#include "data/StoreManager.hpp"

#include "support/StoreFiles.hpp"
#include "data/Id.hpp"
#include "platform/app/Error.hpp"
#include "support/TestDirectory.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <sqlcipher/sqlite3.h>

class TableStoreTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }

    void restart() {
        // Destroys the old manager before the new one is built. Assigning straight away would
        // construct the second while the first still held the same file.
        manager.reset();
        manager = std::make_unique<StoreManager>(analytics, "desktop");
        manager->init(dir);
    }

    // Statements that changed rows on the shared connection so far.
    int changes() const { return sqlite3_total_changes(manager->connection->handle()); }

    // Another connection, as another program would open the file.
    void sideExecute(const std::string& sql) {
        SQLConnection::open(dir / "loftwhack.db", SQLMode::update, StoreBase::connectionOptions())->execute(sql);
    }

    // Reads the row from the file instead of asking the store, whose answer may come from its
    // cache. A value seen here was really written.
    std::int64_t storedStat(const std::string& table, const std::string& id) {
        return toInteger(tableRows(dir / "loftwhack.db", table)[id]);
    }

    RecordingAnalytics analytics;
    std::filesystem::path dir = testDirectory();
    // Declared last and so destroyed first, while the analytics it was given still exists.
    std::unique_ptr<StoreManager> manager;
};

TEST_F(TableStoreTest, OnlyAChangedValueIsWritten) {
    // The counter runs for the whole life of the connection, so tests compare differences. Here
    // three statements count: the first setShown, seconds 1 and seconds 2. The default volume, the
    // zero and the two repeats add nothing.
    int before = changes();
    manager->settingsStore->store(Id::settingsVolume, "1");  // the default, cached already
    manager->statsStore->store(Id::statsTvHit, 0);
    manager->helpStore->setShown(Id::helpGlow);
    manager->helpStore->setShown(Id::helpGlow);
    manager->gameStatsStore->store(Id::gameSecondsPlayed, 1);
    manager->gameStatsStore->store(Id::gameSecondsPlayed, 1);
    manager->gameStatsStore->store(Id::gameSecondsPlayed, 2);
    EXPECT_EQ(changes() - before, 3);
    EXPECT_EQ(storedStat("currentGame", Id::gameSecondsPlayed), 2);
    EXPECT_EQ(storedStat("help", Id::helpGlow), 1);
}

TEST_F(TableStoreTest, ReadsOfIdsWithoutARow) {
    // Only the settings store can tell a missing row from a stored value. The number stores answer
    // 0 and the help store false.
    EXPECT_EQ(manager->settingsStore->retrieve("noSuchRow"), std::nullopt);
    EXPECT_NE(manager->settingsStore->retrieve(Id::settingsRatingDone), std::nullopt);
    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsRatingAtGame), "5");
    EXPECT_EQ(manager->statsStore->retrieve("noSuchRow"), 0);
    EXPECT_EQ(manager->gameStatsStore->retrieve("noSuchRow"), 0);
    EXPECT_FALSE(manager->helpStore->retrieve("noSuchRow"));
}

TEST_F(TableStoreTest, StoreIfLargerRaisesOnlyOnAGreaterValue) {
    manager->statsStore->store(Id::statsHighScore, 120);
    int before = changes();
    // An equal value is not a larger one, so 120 against 120 writes nothing, just like 90.
    EXPECT_FALSE(manager->statsStore->storeIfLarger(Id::statsHighScore, 120));
    EXPECT_FALSE(manager->statsStore->storeIfLarger(Id::statsHighScore, 90));
    EXPECT_EQ(changes(), before);
    EXPECT_TRUE(manager->statsStore->storeIfLarger(Id::statsHighScore, 121));
    EXPECT_EQ(storedStat("stats", Id::statsHighScore), 121);
    // A missing id reads as 0 and 5 is larger, yet the result is false: this call does not treat a
    // missing row as a 0 to be raised.
    EXPECT_FALSE(manager->statsStore->storeIfLarger("noSuchRow", 5));

    manager->gameStatsStore->storeIfLarger(Id::gameMaxSixesStreak, 3);
    manager->gameStatsStore->storeIfLarger(Id::gameMaxSixesStreak, 2);
    EXPECT_EQ(manager->gameStatsStore->retrieve(Id::gameMaxSixesStreak), 3);
}

TEST_F(TableStoreTest, IncrementAndAddReturnTheNewValue) {
    manager->statsStore->store(Id::statsGamesPlayed, 4);
    EXPECT_EQ(manager->statsStore->increment(Id::statsGamesPlayed), 5);
    EXPECT_EQ(storedStat("stats", Id::statsGamesPlayed), 5);
    EXPECT_EQ(manager->gameStatsStore->add(Id::gameScore, 6), 6);
    // add takes negative amounts too: 6 - 2 = 4.
    EXPECT_EQ(manager->gameStatsStore->add(Id::gameScore, -2), 4);
    // A value with no row counts from 0.
    EXPECT_EQ(manager->statsStore->increment("noSuchRow"), 1);
    EXPECT_EQ(manager->gameStatsStore->add("noSuchRow", 3), 3);
    // Empties the caches, so the next two reads prove that the sums reached the file.
    restart();
    EXPECT_EQ(manager->statsStore->retrieve(Id::statsGamesPlayed), 5);
    EXPECT_EQ(manager->gameStatsStore->retrieve(Id::gameScore), 4);
}

// Stored values are 32-bit: a sum past either end stays at that end instead of
// wrapping round to the other.
TEST_F(TableStoreTest, IncrementAndAddSaturateAtTheEndsOfTheRange) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
    manager->statsStore->store(Id::statsGamesPlayed, top);
    EXPECT_EQ(manager->statsStore->increment(Id::statsGamesPlayed), top);
    // The true sum, 4294967294, does not fit in 32 bits, so the value stays at 2147483647.
    EXPECT_EQ(manager->statsStore->add(Id::statsGamesPlayed, top), top);
    EXPECT_EQ(storedStat("stats", Id::statsGamesPlayed), top);

    // One above the lowest value: adding -2 would pass the end by one, so the result is held at
    // the end.
    manager->gameStatsStore->store(Id::gameScore, bottom + 1);
    EXPECT_EQ(manager->gameStatsStore->add(Id::gameScore, -2), bottom);
    EXPECT_EQ(manager->gameStatsStore->add(Id::gameScore, bottom), bottom);
    EXPECT_EQ(storedStat("currentGame", Id::gameScore), bottom);
    // Reaching an end of the range is a normal result and is not reported as an error.
    EXPECT_TRUE(analytics.errors.empty());
}

TEST_F(TableStoreTest, SharedIdsOfTwoTablesAreDifferentRows) {
    // Both ids are the text "hitInHead", so only the table keeps the two rows apart.
    manager->statsStore->store(Id::statsHitInHead, 9);
    manager->gameStatsStore->store(Id::gameHitInHead, 2);
    EXPECT_EQ(manager->statsStore->retrieve(Id::statsHitInHead), 9);
    EXPECT_EQ(storedStat("stats", "hitInHead"), 9);
    EXPECT_EQ(storedStat("currentGame", "hitInHead"), 2);
}

TEST_F(TableStoreTest, ResetAllZeroesEveryRowOfItsTableOnly) {
    manager->gameStatsStore->store(Id::gameInProgress, 1);
    manager->gameStatsStore->store(Id::gameLives, 3);
    manager->gameStatsStore->store(Id::gameScore, 77);
    manager->statsStore->store(Id::statsHighScore, 77);
    manager->gameStatsStore->resetAll();
    for (auto& [id, value] : tableRows(dir / "loftwhack.db", "currentGame"))
        EXPECT_EQ(toInteger(value), 0) << id;
    // The cache has to be zeroed together with the rows, or the store would go on answering 3.
    EXPECT_EQ(manager->gameStatsStore->retrieve(Id::gameLives), 0);
    EXPECT_EQ(manager->gameStatsStore->retrieve(Id::gameInProgress), 0);
    // The same number was put in the other table, so a reset reaching too far would show here.
    EXPECT_EQ(manager->statsStore->retrieve(Id::statsHighScore), 77);

    manager->helpStore->setShown(Id::helpIntro);
    manager->helpStore->resetAll();
    EXPECT_FALSE(manager->helpStore->retrieve(Id::helpIntro));
    EXPECT_EQ(storedStat("help", Id::helpIntro), 0);
}

TEST_F(TableStoreTest, SettingsNumbersStayTexts) {
    manager->settingsStore->store(Id::settingsRatingAtGame, std::to_string(12 + 5));
    auto rows = tableRows(dir / "loftwhack.db", "settings");
    // A number written as an integer would come back as another alternative of the variant and
    // stop the test here.
    ASSERT_TRUE(std::holds_alternative<std::string>(rows[Id::settingsRatingAtGame]));
    EXPECT_EQ(std::get<std::string>(rows[Id::settingsRatingAtGame]), "17");
}

TEST_F(TableStoreTest, AFailedWriteKeepsTheValueForTheRunAndIsTriedAgain) {
    // The trigger is part of the database file, so it also acts on the manager's connection. It
    // refuses updates of this one row and lets the rest of the table through.
    sideExecute("CREATE TRIGGER refuse BEFORE UPDATE ON stats WHEN NEW.id = 'tvHit' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    manager->statsStore->store(Id::statsTvHit, 3);
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_EQ(analytics.errors[0].id, std::to_string(SQLITE_CONSTRAINT));
    EXPECT_NE(analytics.errors[0].message.find("refused"), std::string::npos);
    // Cache and file now differ on purpose: the run goes on with 3 while the row still holds 0.
    EXPECT_EQ(manager->statsStore->retrieve(Id::statsTvHit), 3);
    EXPECT_EQ(storedStat("stats", Id::statsTvHit), 0);

    // The same value again is not taken as written already.
    sideExecute("DROP TRIGGER refuse");
    // The cache already holds 3, so comparing with it alone would skip this write. The store has
    // to remember that the earlier one failed.
    manager->statsStore->store(Id::statsTvHit, 3);
    EXPECT_EQ(storedStat("stats", Id::statsTvHit), 3);
    EXPECT_EQ(analytics.errors.size(), 1u);
}

TEST_F(TableStoreTest, AFailedWriteLeavesTheOldValueForTheNextStart) {
    sideExecute("CREATE TRIGGER refuse BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END");
    manager->settingsStore->store(Id::settingsVolume, "0");
    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsVolume), "0");
    sideExecute("DROP TRIGGER refuse");
    // The "0" lived only in the old manager's cache, so the new one finds the row as it was before
    // the refused write.
    restart();
    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsVolume), "1");
}

namespace {
// Refuses every SELECT while set, as a table that cannot be read would.
bool g_refuseReads = false;
// SQLite asks this while it prepares a statement, and a denial makes the preparation fail with
// SQLITE_AUTH. Only SELECT is refused. Updates would still pass, so rows that stay unchanged show
// that the store held its writes back.
int refuseReads(void*, int action, const char*, const char*, const char*, const char*) {
    return g_refuseReads && action == SQLITE_SELECT ? SQLITE_DENY : SQLITE_OK;
}
}  // namespace

TEST_F(TableStoreTest, AStoreWhoseLoadFailedWritesNothingUntilALoadWorks) {
    manager->statsStore->store(Id::statsHighScore, 500);
    manager->statsStore->store(Id::statsGamesPlayed, 8);
    sqlite3_set_authorizer(manager->connection->handle(), refuseReads, nullptr);
    g_refuseReads = true;

    // A second store on the same connection with a cache of its own. Its constructor tries to load
    // and fails.
    StatsStore blind(manager->connection, analytics);
    EXPECT_FALSE(blind.loaded());
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_EQ(analytics.errors[0].id, std::to_string(SQLITE_AUTH));
    EXPECT_EQ(blind.retrieve(Id::statsHighScore), 0);
    // Play goes on with the cache; the stored bests are not overwritten.
    blind.store(Id::statsHighScore, 20);
    // Counts from the empty cache, giving 1 and not 9. Written out, it would destroy the stored 8.
    EXPECT_EQ(blind.increment(Id::statsGamesPlayed), 1);
    blind.resetAll();
    EXPECT_EQ(blind.retrieve(Id::statsHighScore), 0);
    EXPECT_EQ(storedStat("stats", Id::statsHighScore), 500);
    EXPECT_EQ(storedStat("stats", Id::statsGamesPlayed), 8);
    EXPECT_EQ(tableRows(dir / "loftwhack.db", "stats").size(), 23u);

    // Once a load works, writes go through again.
    g_refuseReads = false;
    blind.primeCache();
    EXPECT_TRUE(blind.loaded());
    // A working load replaces what was cached during the blind time with the stored values.
    EXPECT_EQ(blind.retrieve(Id::statsHighScore), 500);
    blind.store(Id::statsHighScore, 501);
    EXPECT_EQ(storedStat("stats", Id::statsHighScore), 501);
    sqlite3_set_authorizer(manager->connection->handle(), nullptr, nullptr);
}

TEST_F(TableStoreTest, AStoreBuiltWithNoOpenDatabaseReportsAndKeepsItsCache) {
    // With no connection the load fails at once and is reported as SQLITE_MISUSE, but counting and
    // resetting still work in memory.
    StatsStore orphan(nullptr, analytics);
    EXPECT_FALSE(orphan.loaded());
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_EQ(analytics.errors[0].id, std::to_string(SQLITE_MISUSE));
    EXPECT_EQ(orphan.increment(Id::statsGamesPlayed), 1);
    orphan.resetAll();
    EXPECT_EQ(orphan.retrieve(Id::statsGamesPlayed), 0);
}

namespace {
// Counts the engine's progress calls, and breaks the statement off once `limit` is passed.
struct Interrupter {
    int calls = 0;
    // A negative limit means count only and never break off.
    int limit = -1;
    static int handle(void* self) {
        auto* i = static_cast<Interrupter*>(self);
        // A non-zero result makes SQLite stop the statement with SQLITE_INTERRUPT. With a limit of
        // 10, the eleventh call is the first to return true.
        return ++i->calls > i->limit && i->limit >= 0;
    }
};
}  // namespace

TEST_F(TableStoreTest, ALoadThatBreaksOffKeepsTheRowsReadBeforeIt) {
    SettingsStore& settings = *manager->settingsStore;
    sqlite3* db = manager->connection->handle();
    Interrupter whole;
    // An interval of 1 asks for a call at about every step of SQLite's virtual machine, fine
    // enough to stop between two rows.
    sqlite3_progress_handler(db, 1, &Interrupter::handle, &whole);
    settings.primeCache();
    ASSERT_TRUE(settings.loaded());

    // The first load measured the full number of steps; half of it makes the second load stop
    // partway.
    Interrupter half{.limit = whole.calls / 2};
    sqlite3_progress_handler(db, 1, &Interrupter::handle, &half);
    settings.primeCache();
    // Must be removed before anything else runs on this connection, because the count is past its
    // limit and would break off later statements too.
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    EXPECT_FALSE(settings.loaded());
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_EQ(analytics.errors[0].id, std::to_string(SQLITE_INTERRUPT));

    // The rows before the break are read with their stored values; the rest read as none.
    int kept = 0;
    for (auto& [id, value] : tableRows(dir / "loftwhack.db", "settings")) {
        // The first load had cached all the rows, so a missing answer here also shows that the
        // second load did not leave old entries behind.
        auto read = settings.retrieve(id);
        if (!read) continue;
        ++kept;
        EXPECT_EQ(*read, toText(value)) << id;
    }
    // None kept would mean the rows read before the break were thrown away; all kept would mean
    // the load was never cut short.
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 6);
}
