/*
 * Runs StoreManager::init against real files in a test directory and checks the result twice:
 * through the stores, and by reading the tables over a separate connection. The cases cover a
 * first start, later starts, incomplete or unusable settings files, repeated inits on one manager
 * and the choice of coin store by platform name. Settings, help, statistics and the current game
 * share loftwhack.db, while on desktop the coins live in an encrypted file of their own, so
 * several tests check that one file is untouched by what happens to the other.
 */
#include "data/CoinsStoreAndroid.hpp"
#include "data/CoinsStoreBlackberry.hpp"
#include "data/CoinsStoreDesktop.hpp"
#include "data/CoinsStoreIos.hpp"
#include "data/Defaults.hpp"
#include "data/StoreManager.hpp"
#include "data/logStoreError.hpp"
#include "debug/shortenStackTrace.hpp"

#include "support/StoreFiles.hpp"
#include "data/Id.hpp"
#include "platform/app/Error.hpp"
#include "support/TestDirectory.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

class StoreManagerTest : public ::testing::Test {
protected:
    // Each call builds a new manager on the same directory, so calling it again after the first
    // manager is gone stands for a restart of the game.
    std::unique_ptr<StoreManager> start(bool clean = false) {
        auto manager = std::make_unique<StoreManager>(analytics, "desktop");
        manager->init(dir, clean);
        return manager;
    }

    // Shared by all the managers of a test, so an empty error list at the end covers every start
    // made so far.
    RecordingAnalytics analytics;
    // Must stay above the two paths below, which are built from it: members are initialised in the
    // order they are declared.
    std::filesystem::path dir = testDirectory();
    std::filesystem::path settingsFile = dir / "loftwhack.db";
    std::filesystem::path coinFile = dir / "loftwhackdata.db";
};

TEST_F(StoreManagerTest, FirstStartCreatesTheTablesTheDefaultRowsAndTheCoins) {
    auto manager = start();
    EXPECT_TRUE(analytics.errors.empty());

    // sqlite_master keeps the text of each CREATE statement, so the comparison covers spacing and
    // declared types as well as names. Ordering by rowid gives the order in which the tables were
    // made.
    SQLStatement schema(SQLConnection::open(settingsFile, SQLMode::read),
                        "SELECT sql FROM sqlite_master WHERE type='table' ORDER BY rowid");
    std::vector<std::string> sql;
    for (auto& row : schema.execute().rows) sql.push_back(toText(row[0]));
    EXPECT_EQ(sql, (std::vector<std::string>{
                       "CREATE TABLE settings ( id CHARACTER(20) PRIMARY KEY, value CHARACTER(50) )",
                       "CREATE TABLE help ( id CHARACTER(20) PRIMARY KEY, value INT )",
                       "CREATE TABLE stats ( id CHARACTER(20) PRIMARY KEY, value INT )",
                       "CREATE TABLE currentGame ( id CHARACTER(20) PRIMARY KEY, value INT )",
                   }));

    auto settings = tableRows(settingsFile, "settings");
    ASSERT_EQ(settings.size(), 6u);
    for (auto& [id, value] : Defaults::settings) {
        ASSERT_TRUE(std::holds_alternative<std::string>(settings[id])) << id;
        // The version row is the one exception to the defaults: its default is "0.0.0", but init
        // stores the running version there.
        EXPECT_EQ(toText(settings[id]), id == Id::settingsVersion ? AppConfig::version : value) << id;
    }
    struct Table {
        const char* name;
        const std::map<std::string, std::int32_t>* defaults;
    };
    for (Table t : {Table{"help", &Defaults::help}, Table{"stats", &Defaults::stats},
                    Table{"currentGame", &Defaults::gameStats}}) {
        auto rows = tableRows(settingsFile, t.name);
        EXPECT_EQ(rows.size(), t.defaults->size()) << t.name;
        for (auto& [id, value] : *t.defaults) {
            // Looked up with count first, because rows[id] on a missing id would insert an empty
            // value instead of showing that the row is absent.
            ASSERT_TRUE(rows.count(id)) << t.name << " " << id;
            EXPECT_EQ(rows[id], SQLValue{std::int64_t{value}}) << t.name << " " << id;
        }
    }
    EXPECT_EQ(tableRows(settingsFile, "help").size(), 18u);
    EXPECT_EQ(tableRows(settingsFile, "stats").size(), 23u);
    EXPECT_EQ(tableRows(settingsFile, "currentGame").size(), 28u);

    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsVersion), AppConfig::version);
    EXPECT_EQ(manager->coinsStore->get(), 250u);
    // Reading the coins takes the desktop pass phrase; the balance is also checked in the file,
    // not just in the store.
    auto coins = tableRows(coinFile, "data", coinFileOptions(LOFTWHACK_DESKTOP_COINS_PASSPHRASE));
    EXPECT_EQ(coins, (std::map<std::string, SQLValue>{{"coins", std::int64_t{250}}}));
}

// The first manager is destroyed at the end of the inner block, so the second one can only know
// the values from the files.
TEST_F(StoreManagerTest, ASecondStartKeepsStoredValuesAndGivesNoSecondCredit) {
    {
        auto manager = start();
        manager->settingsStore->store(Id::settingsVolume, "0");
        manager->statsStore->store(Id::statsGamesPlayed, 4);
        manager->gameStatsStore->store(Id::gameLives, 2);
        manager->helpStore->setShown(Id::helpLifeLost);
        manager->coinsStore->remove(50);
    }
    auto manager = start();
    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsVolume), "0");
    EXPECT_EQ(manager->statsStore->retrieve(Id::statsGamesPlayed), 4);
    EXPECT_EQ(manager->gameStatsStore->retrieve(Id::gameLives), 2);
    // Games have been played, so the first-run reset leaves the help rows alone.
    EXPECT_TRUE(manager->helpStore->retrieve(Id::helpLifeLost));
    // 250 - 50 = 200; a second credit would make it 450.
    EXPECT_EQ(manager->coinsStore->get(), 200u);
    EXPECT_TRUE(analytics.errors.empty());
}

TEST_F(StoreManagerTest, WhileNoGameWasPlayedEachStartResetsTheHelpRows) {
    {
        auto manager = start();
        manager->helpStore->setShown(Id::helpIntro);
        EXPECT_TRUE(manager->helpStore->retrieve(Id::helpIntro));
    }
    auto manager = start();
    EXPECT_FALSE(manager->helpStore->retrieve(Id::helpIntro));
    // The reset has to reach the file as well as the store's values in memory.
    EXPECT_EQ(tableRows(settingsFile, "help")[Id::helpIntro], SQLValue{std::int64_t{0}});
}

TEST_F(StoreManagerTest, AnOlderFileGetsItsMissingRowsAndTablesAndKeepsTheRest) {
    {
        // The older file is written in a block of its own, so this handle is gone before the
        // manager opens the file. It has two of the four tables, with three of the six settings
        // and two of the 23 statistics.
        auto db = SQLConnection::open(settingsFile, SQLMode::create);
        db->execute("CREATE TABLE settings ( id CHARACTER(20) PRIMARY KEY, value CHARACTER(50) )");
        db->execute("CREATE TABLE stats ( id CHARACTER(20) PRIMARY KEY, value INT )");
        db->execute("INSERT INTO settings VALUES ('version', '1.0.0'), ('soundVolume', '0'), ('ratingAtGame', '12')");
        db->execute("INSERT INTO stats VALUES ('gamesPlayed', 7), ('highScore', 420)");
        // The first start of an earlier run died before it made help and currentGame.
    }
    auto manager = start();
    EXPECT_TRUE(analytics.errors.empty());
    // The stored "1.0.0" gives way to the running version, while the other stored settings stay
    // and the missing ones, such as ratingDone, get their defaults.
    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsVersion), AppConfig::version);
    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsVolume), "0");
    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsRatingAtGame), "12");
    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsRatingDone), "0");
    EXPECT_EQ(manager->statsStore->retrieve(Id::statsHighScore), 420);
    EXPECT_EQ(manager->statsStore->retrieve(Id::statsGamesPlayed), 7);

    auto settings = tableRows(settingsFile, "settings");
    EXPECT_EQ(settings.size(), 6u);
    EXPECT_EQ(toText(settings[Id::settingsVersion]), AppConfig::version);
    EXPECT_EQ(toText(settings[Id::settingsRatingAtGame]), "12");
    EXPECT_EQ(tableRows(settingsFile, "stats").size(), 23u);
    EXPECT_EQ(tableRows(settingsFile, "stats")[Id::statsHighScore], SQLValue{std::int64_t{420}});
    EXPECT_EQ(tableRows(settingsFile, "help").size(), 18u);
    EXPECT_EQ(tableRows(settingsFile, "currentGame").size(), 28u);
}

// The first run stores 3 games and 250 + 5 coins. After the clean start the games are back to 0
// and the 255 coins remain.
TEST_F(StoreManagerTest, CleanDeletesTheSettingsFileButNotTheCoins) {
    {
        auto manager = start();
        manager->statsStore->store(Id::statsGamesPlayed, 3);
        manager->coinsStore->add(5);
    }
    auto manager = start(true);
    EXPECT_EQ(manager->statsStore->retrieve(Id::statsGamesPlayed), 0);
    EXPECT_EQ(tableRows(settingsFile, "stats")[Id::statsGamesPlayed], SQLValue{std::int64_t{0}});
    EXPECT_EQ(manager->coinsStore->get(), 255u);
}

TEST_F(StoreManagerTest, ASettingsFileThatIsNotADatabaseFailsTheOpenAndIsNotOverwritten) {
    // The text must not be empty: SQLite takes a file of zero bytes for a new, empty database, and
    // the open would succeed.
    const std::string garbage = "this is not a database, it is a shopping list\n" + std::string(5000, '#');
    writeBytes(settingsFile, garbage);
    StoreManager manager(analytics, "desktop");
    try {
        manager.init(dir);
        FAIL() << "init did not fail";
    } catch (const Error& e) {
        EXPECT_EQ(e.errorID, SQLITE_NOTADB);
        EXPECT_NE(e.message().find(settingsFile.string()), std::string::npos) << e.message();
    }
    // After a failed first init no store object exists, so a caller has to check or catch before
    // using one. The missing coin file shows that init gives up before it makes the coin store.
    EXPECT_EQ(manager.connection, nullptr);
    EXPECT_EQ(manager.settingsStore, nullptr);
    EXPECT_EQ(manager.coinsStore, nullptr);
    EXPECT_EQ(fileBytes(settingsFile), garbage);
    EXPECT_FALSE(std::filesystem::exists(coinFile));
}

TEST_F(StoreManagerTest, AStorageDirectoryThatCannotBeWrittenFailsTheOpen) {
    // A folder below a plain file can never be made, whoever runs the test.
    writeBytes(dir / "plain", "x");
    StoreManager manager(analytics, "desktop");
    try {
        manager.init(dir / "plain" / "storage");
        FAIL() << "init did not fail";
    } catch (const Error& e) {
        // The thrown Error carries SQLite's own result code and names the database file, so a
        // caller can tell this case from a file that is no database.
        EXPECT_EQ(e.errorID, SQLITE_CANTOPEN);
        EXPECT_NE(e.message().find("loftwhack.db"), std::string::npos) << e.message();
    }
    EXPECT_EQ(manager.connection, nullptr);
    EXPECT_EQ(manager.settingsStore, nullptr);
    // The creation's failure was reported on its own.
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_EQ(analytics.errors[0].id, std::to_string(SQLITE_CANTOPEN));
}

// The game model keeps a reference to the game-in-progress store: a second
// init must keep every store object and open it again on the file.
TEST_F(StoreManagerTest, ASecondInitOpensTheSameStoresAgain) {
    auto manager = start();
    // Held across the inits below, as a reference or plain pointers, so that replacing a store
    // object instead of reopening it would be noticed.
    GameStatsStore& game = *manager->gameStatsStore;
    const SettingsStore* settings = manager->settingsStore.get();
    CoinsStore* coins = manager->coinsStore.get();
    game.store(Id::gameScore, 42);
    manager->coinsStore->add(10);

    manager->init(dir);
    EXPECT_EQ(&game, manager->gameStatsStore.get());
    EXPECT_EQ(settings, manager->settingsStore.get());
    EXPECT_EQ(coins, manager->coinsStore.get());
    EXPECT_EQ(game.retrieve(Id::gameScore), 42);
    // 250 + 10 = 260: the coins are read again from their file and not credited a second time.
    EXPECT_EQ(coins->get(), 260u);

    manager->init(dir, true);  // a clean start: the same objects, on a new file
    EXPECT_EQ(&game, manager->gameStatsStore.get());
    EXPECT_EQ(game.retrieve(Id::gameScore), 0);
    game.store(Id::gameScore, 7);
    // Read from the file, because a store still writing to the deleted one would answer 7 from
    // memory all the same.
    EXPECT_EQ(toInteger(tableRows(settingsFile, "currentGame")[Id::gameScore]), 7);
    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsVersion), AppConfig::version);
}

TEST_F(StoreManagerTest, AfterASecondInitThatFailedTheStoresAnswerAndWriteNothing) {
    auto manager = start();
    GameStatsStore& game = *manager->gameStatsStore;
    game.store(Id::gameScore, 42);
    writeBytes(dir / "plain", "x");
    // The directory lies below a plain file, so this init throws while the manager already has
    // stores from the first one.
    EXPECT_THROW(manager->init(dir / "plain" / "storage"), Error);
    EXPECT_EQ(game.retrieve(Id::gameScore), 42);
    game.store(Id::gameScore, 43);
    // 43 is held in memory only; the file still says 42.
    EXPECT_EQ(game.retrieve(Id::gameScore), 43);
    EXPECT_EQ(toInteger(tableRows(settingsFile, "currentGame")[Id::gameScore]), 42);
    manager->init(dir);  // a later init that works writes again
    // Opening again loads what the file holds, so the 43 stored in between is dropped and 42 comes
    // back.
    EXPECT_EQ(game.retrieve(Id::gameScore), 42);
    game.store(Id::gameScore, 44);
    EXPECT_EQ(toInteger(tableRows(settingsFile, "currentGame")[Id::gameScore]), 44);
}

TEST_F(StoreManagerTest, EachManagerKeepsItsOwnConnection) {
    auto first = start();
    // Kept to show that starting and ending another manager on the same file leaves the first
    // one's connection in place.
    const auto mine = first->connection;
    ASSERT_NE(mine, nullptr);
    {
        StoreManager second(analytics, "desktop");
        second.init(dir);
        EXPECT_NE(second.connection, mine);
        EXPECT_EQ(first->connection, mine);
    }
    // The other one gone, this one's stores still write through their own.
    first->gameStatsStore->store(Id::gameScore, 9);
    EXPECT_EQ(toInteger(tableRows(settingsFile, "currentGame")[Id::gameScore]), 9);
}

// Pairs a platform name with a check on the type of the store it should give.
struct PlatformCase {
    const char* platform;
    bool (*is)(CoinsStore*);
    friend void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.platform; }
};

class CoinsStorePlatformTest : public StoreManagerTest, public ::testing::WithParamInterface<PlatformCase> {};

// Whatever the platform, a first start ends with the same credit of 250.
TEST_P(CoinsStorePlatformTest, ThePlatformPicksTheCoinStore) {
    StoreManager manager(analytics, GetParam().platform);
    manager.init(dir);
    EXPECT_TRUE(GetParam().is(manager.coinsStore.get())) << GetParam().platform;
    EXPECT_EQ(manager.coinsStore->get(), 250u);
}

// Each instance has the plain signature bool(CoinsStore*), so it fits the function pointer in
// PlatformCase. A null store gives false, since dynamic_cast of null is null.
template <typename T>
bool isA(CoinsStore* store) {
    return dynamic_cast<T*>(store) != nullptr;
}

// The names are matched with regard to letter case: "iOS" gives the keychain store, while "ios" is
// treated as an unknown name and gets the desktop one.
INSTANTIATE_TEST_SUITE_P(Platforms, CoinsStorePlatformTest,
                         ::testing::Values(PlatformCase{"iOS", isA<CoinsStoreIos>},
                                           PlatformCase{"android", isA<CoinsStoreAndroid>},
                                           PlatformCase{"playbook", isA<CoinsStoreBlackberry>},
                                           PlatformCase{"desktop", isA<CoinsStoreDesktop>},
                                           PlatformCase{"ios", isA<CoinsStoreDesktop>}),
                         [](const ::testing::TestParamInfo<PlatformCase>& info) {
                             // Index 4 is "ios"; the suffix makes its test name differ from that
                             // of "iOS" by more than letter case.
                             return std::string(info.param.platform) + (info.index == 4 ? "LowerCase" : "");
                         });

// Uses both defaults, the constructor's platform and init's folder. XDG_DATA_HOME must be set in
// the environment, since the path is compared with it.
TEST_F(StoreManagerTest, WithoutAFolderTheApplicationsStorageFolderServes) {
    StoreManager manager{analytics};
    manager.init();
    const auto file = AppConfig::storageDirectory() / "loftwhack.db";
    EXPECT_TRUE(std::filesystem::exists(file));
    // rfind with position 0 can match at the very start only, so this asks whether the path begins
    // with XDG_DATA_HOME.
    EXPECT_EQ(file.string().rfind(std::getenv("XDG_DATA_HOME"), 0), 0u) << file;
    EXPECT_TRUE(std::filesystem::exists(AppConfig::storageDirectory() / "loftwhackdata.db"));
}

// The id is the error number as decimal text. An Error without a trace reports its message; one
// with a trace reports the shortened trace in its place.
TEST(LogStoreErrorTest, ReportsTheIdAndTheShortenedTraceOrTheMessage) {
    RecordingAnalytics analytics;
    logStoreError(analytics, Error("disk I/O error", 10));
    const std::string trace = "Error: disk I/O error\n    at SettingsStore.cpp:40\n    at main.cpp:7";
    logStoreError(analytics, Error("disk I/O error", 10, trace));
    ASSERT_EQ(analytics.errors.size(), 2u);
    EXPECT_EQ(analytics.errors[0].id, "10");
    EXPECT_EQ(analytics.errors[0].message, "disk I/O error");
    EXPECT_EQ(analytics.errors[1].message, shortenStackTrace(trace));
}

namespace {
// One way in which a table name can be taken by something the stores cannot use. The SQL runs
// after the other three tables are made, so it may refer to them, as the view does to stats.
struct WrongShape {
    const char* name;
    const char* table;
    // Makes the wrong one in place of the table.
    const char* sql;
    // What the message says of it.
    const char* says;
    friend void PrintTo(const WrongShape& c, std::ostream* os) { *os << c.name; }
};

class WrongShapeTest : public StoreManagerTest, public ::testing::WithParamInterface<WrongShape> {};
}  // namespace

// A table the stores cannot use would be worked around in silence, nothing in
// it ever read or saved: the start stops instead, naming it, and writes
// nothing.
TEST_P(WrongShapeTest, StopsTheStartNamingTheTableAndWritesNothing) {
    const WrongShape& c = GetParam();
    // A table of the game's beside it, with a row that must stay as it is.
    const std::string kept = std::string(c.table) == "settings" ? "help" : "settings";
    {
        auto db = SQLConnection::open(settingsFile, SQLMode::create, StoreBase::connectionOptions());
        // The table under test is skipped because SQLite lets tables, views and indexes share one
        // set of names; making it here would cause the case's own SQL to fail.
        for (const char* table : StoreManager::TABLES)
            if (std::string(table) != c.table)
                db->execute(std::string("CREATE TABLE ") + table + " ( id CHARACTER(20) PRIMARY KEY, value INT )");
        db->execute("INSERT INTO " + kept + " VALUES ('soundVolume', 3)");
        db->execute(c.sql);
    }
    StoreManager manager(analytics, "desktop");
    try {
        manager.init(dir);
        FAIL() << "init did not fail";
    } catch (const Error& e) {
        // SCHEMA_ERROR sets this apart from the errors for a file that cannot be opened or is no
        // database.
        EXPECT_EQ(e.errorID, SQLConnection::SCHEMA_ERROR);
        EXPECT_NE(e.message().find(std::string("\"") + c.table + "\""), std::string::npos) << e.message();
        EXPECT_NE(e.message().find(c.says), std::string::npos) << e.message();
    }
    EXPECT_EQ(manager.connection, nullptr);
    EXPECT_EQ(manager.settingsStore, nullptr);
    EXPECT_FALSE(std::filesystem::exists(coinFile));
    // The whole map is compared, so a default row added beside the kept one would fail as well as
    // a changed value.
    EXPECT_EQ(tableRows(settingsFile, kept), (std::map<std::string, SQLValue>{{"soundVolume", std::int64_t{3}}}));
}

// Two cases have a real table with other columns, and two have another kind of object under the
// table's name. Between them they touch each of the four tables once.
INSTANTIATE_TEST_SUITE_P(
    Tables, WrongShapeTest,
    ::testing::Values(
        WrongShape{"AnExtraColumn", "stats", "CREATE TABLE stats ( id CHARACTER(20) PRIMARY KEY, value INT, note TEXT )",
                   "its columns are (id, value, note), not (id, value)"},
        WrongShape{"OtherColumns", "help", "CREATE TABLE help ( name TEXT PRIMARY KEY, shown INT )",
                   "its columns are (name, shown)"},
        WrongShape{"AView", "currentGame", "CREATE VIEW currentGame AS SELECT id, value FROM stats", "it is a view"},
        WrongShape{"AnIndex", "settings",
                   "CREATE TABLE prefs ( id TEXT, value TEXT ); CREATE INDEX settings ON prefs (id)", "it is an index"}),
    [](const ::testing::TestParamInfo<WrongShape>& info) { return info.param.name; });

// SQLite compares table and column names without regard to case, so the check of the shape has to
// do the same or it would refuse a table the stores can use.
TEST_F(StoreManagerTest, TheGamesOwnShapeInAnyLetterCaseServes) {
    {
        auto db = SQLConnection::open(settingsFile, SQLMode::create);
        db->execute("CREATE TABLE STATS ( ID CHARACTER(20) PRIMARY KEY, Value INT )");
    }
    auto manager = start();
    EXPECT_EQ(tableRows(settingsFile, "stats").size(), 23u);
}

// Lost statistics say nothing of the help a player has seen: the start that
// makes the table again keeps the help flags, and every other table's rows.
TEST_F(StoreManagerTest, AMissingStatisticsTableIsMadeWithItsDefaultsAndTheHelpFlagsStay) {
    {
        auto manager = start();
        manager->statsStore->store(Id::statsGamesPlayed, 5);
        manager->helpStore->setShown(Id::helpLifeLost);
        manager->gameStatsStore->store(Id::gameScore, 77);
        manager->settingsStore->store(Id::settingsVolume, "0");
    }
    // Drops only the statistics, after the first manager is gone, so that the next start finds
    // three tables filled and one missing.
    SQLConnection::open(settingsFile, SQLMode::update)->execute("DROP TABLE stats");
    auto manager = start();
    EXPECT_TRUE(analytics.errors.empty());
    EXPECT_EQ(tableRows(settingsFile, "stats").size(), 23u);
    // The count of games is 0 here as it is on a first run, yet the help flag below stays set. The
    // reset of the help rows therefore cannot rest on that 0 alone: it must tell a table made just
    // now from one that was there and says 0.
    EXPECT_EQ(manager->statsStore->retrieve(Id::statsGamesPlayed), 0);
    EXPECT_TRUE(manager->helpStore->retrieve(Id::helpLifeLost));
    // Checked in the file too, since a reset written there would show up at the next start.
    EXPECT_EQ(tableRows(settingsFile, "help")[Id::helpLifeLost], SQLValue{std::int64_t{1}});
    EXPECT_EQ(manager->gameStatsStore->retrieve(Id::gameScore), 77);
    EXPECT_EQ(manager->settingsStore->retrieve(Id::settingsVolume), "0");
}
