// The game started against damaged and odd save folders, as a hostile tester
// would: most cases run the real executable, each on a folder of its own.
#include "Loftwhack.hpp"
#include "platform/app/Random.hpp"

#include "config/AppConfig.hpp"
#include "data/CoinsStoreDesktop.hpp"
#include "data/CoinsStoreEncryptedDb.hpp"
#include "data/SaveFolder.hpp"
#include "data/StoreManager.hpp"
#include "platform/db/SQLConnection.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "support/FullDiskVfs.hpp"
#include "support/GameProcess.hpp"
#include "support/OrdinaryUser.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/StoreFiles.hpp"
#include "support/TestDirectory.hpp"
#include "support/TestRuntime.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
struct App {
    // The logger is handed to the entry object, as main hands it hers.
    explicit App(AnalyticsLogger& analytics) : app{rt.runtime, stage, analytics, random, none} {}

    TestRuntime rt{1280, 720};
    Stage stage{1280, 720};
    Random random;
    // Headless: the pictures stay in their bitmaps.
    NoBitmapUploader none;
    Loftwhack app;
};

fs::path savesIn(const fs::path& dataHome) { return dataHome / AppConfig::organisation / AppConfig::application; }

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folder, ec)) names.insert(entry.path().filename().string());
    return names;
}

// The balance in the folder's coin file, as the game reads it; -1 for no file.
std::int64_t coinsIn(const fs::path& saves) {
    NullAnalyticsLogger quiet;
    CoinsStoreDesktop coins(saves, quiet);
    if (!coins.exists()) return -1;
    coins.init();
    return coins.get();
}

std::string versionIn(const fs::path& saves) {
    try {
        return toText(tableRows(saves / StoreBase::FILENAME, "settings")["version"]);
    } catch (const std::exception&) {
        return "";
    }
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A game that ran (its stores open) ends on SIGTERM with status 0.
void endRunningGame(GameProcess& game) {
    ASSERT_TRUE(game.running()) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.output();
}
}  // namespace

// A new player's 250 coins survive a first start killed at any moment: the
// coin file exists only with them in it. Thirty first starts, each killed at
// its own moment of its first half second, a few at a time; then a clean
// start on each folder.
TEST(HostileStartTest, AFirstStartKilledAtAnyMomentThenACleanStartShows250Coins) {
    const fs::path base = testDirectory("killed");
    constexpr int RUNS = 30;
    constexpr int AT_ONCE = 6;
    constexpr int BATCHES = RUNS / AT_ONCE;
    int beforeCoinFile = 0;
    int afterCoinFile = 0;
    for (int batch = 0; batch < BATCHES; ++batch) {
        struct Run {
            int index;
            std::chrono::milliseconds moment;
            fs::path home;
            std::unique_ptr<GameProcess> game;
            std::chrono::steady_clock::time_point started;
        };
        std::vector<Run> runs;
        // Each batch spreads over the whole half second.
        for (int k = 0; k < AT_ONCE; ++k) {
            const int i = batch + k * BATCHES;
            Run run{i, std::chrono::milliseconds(i * 500 / (RUNS - 1)), base / std::to_string(i), nullptr, {}};
            fs::create_directories(run.home);
            run.game = std::make_unique<GameProcess>(
                GameProcess::Options{.environment = {{"XDG_DATA_HOME", run.home.string()}}, .workingFolder = base});
            run.started = std::chrono::steady_clock::now();
            runs.push_back(std::move(run));
        }
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.moment < b.moment; });
        for (Run& run : runs) {
            std::this_thread::sleep_until(run.started + run.moment);
            kill(run.game->pid(), SIGKILL);
            const bool coinFile = fs::exists(savesIn(run.home) / CoinsStoreEncryptedDb::FILENAME);
            ++(coinFile ? afterCoinFile : beforeCoinFile);
        }
        for (Run& run : runs) {
            const auto status = run.game->wait(10s);
            ASSERT_TRUE(status && WIFSIGNALED(*status)) << "run " << run.index << ": " << run.game->output();
        }
    }
    std::cout << "[          ] " << beforeCoinFile << " starts were killed before their coin file existed, "
              << afterCoinFile << " after\n";

    RecordingAnalytics analytics;
    for (int i = 0; i < RUNS; ++i) {
        const fs::path saves = savesIn(base / std::to_string(i));
        SaveFolder folder(saves);
        StoreManager clean(analytics, "desktop");
        clean.init(saves);
        EXPECT_EQ(clean.coinsStore->get(), 250u) << "killed at " << i * 500 / (RUNS - 1) << " ms";
        EXPECT_FALSE(fs::exists(saves / CoinsStoreEncryptedDb::NEW_FILENAME)) << i;
    }
}

// A first start whose coin writes all fail (a full disk): the player has the
// 250 coins for the run, nothing half-made is left, and the next start with
// room on the disk gives them again, once.
TEST(HostileStartTest, AFirstStartWhoseCoinWritesFailShows250OnceWritesWork) {
    const fs::path saves = AppConfig::storageDirectory();
    {
        RecordingAnalytics analytics;
        FullDiskVfs fullDisk(CoinsStoreEncryptedDb::FILENAME);
        App a{analytics};
        a.rt.frame(16);
        ASSERT_TRUE(a.app.storeManager);
        EXPECT_EQ(a.app.exitStatus(), 0);
        EXPECT_GT(fullDisk.refused, 0);
        EXPECT_EQ(a.app.storeManager->coinsStore->get(), 250u);
        bool full = false;
        for (auto& e : analytics.errors) full = full || e.id == "13";
        EXPECT_TRUE(full) << "no full disk reported";
        EXPECT_FALSE(fs::exists(saves / CoinsStoreEncryptedDb::FILENAME));
        EXPECT_FALSE(fs::exists(saves / CoinsStoreEncryptedDb::NEW_FILENAME));
    }
    {
        RecordingAnalytics analytics;
        App a{analytics};
        a.rt.frame(16);
        ASSERT_TRUE(a.app.storeManager);
        EXPECT_EQ(a.app.storeManager->coinsStore->get(), 250u);
        EXPECT_EQ(coinsIn(saves), 250);
        EXPECT_TRUE(analytics.errors.empty());
    }
    RecordingAnalytics analytics;
    App a{analytics};
    a.rt.frame(16);
    EXPECT_EQ(a.app.storeManager->coinsStore->get(), 250u);
}

namespace {
struct FolderCase {
    const char* name;
    // Sets the case up in `base` (a folder of its own, as is `base`/cwd) and
    // gives the environment, the save folder the message must name and its
    // reason.
    struct Setup {
        std::map<std::string, std::optional<std::string>> environment;
        std::string named;
        std::string reason;
        // Made unwritable (for the user the game runs as).
        fs::path readOnly;
    };
    Setup (*make)(const fs::path& base);
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class SaveFolderCaseTest : public ::testing::TestWithParam<FolderCase> {};
}  // namespace

// A save folder that cannot be used stops the game at once, with a message
// that names it and why; nothing is written anywhere else, neither in the
// current folder nor in the home folder.
TEST_P(SaveFolderCaseTest, ExitsWithStatus1NamingTheFolderAndWritesNothingElsewhere) {
    SharedTestFolder shared;
    const fs::path base = shared.path();
    const fs::path cwd = base / "cwd";
    const fs::path home = base / "home";
    fs::create_directories(cwd);
    fs::create_directories(home);
    const FolderCase::Setup setup = GetParam().make(base);
    const auto user = ordinaryUser();
    giveTo(base, user);
    if (!setup.readOnly.empty()) fs::permissions(setup.readOnly, fs::perms(0555));
    auto environment = setup.environment;
    if (!environment.count("HOME")) environment["HOME"] = home.string();
    GameProcess game({.environment = environment, .workingFolder = cwd, .user = user});
    EXPECT_EQ(game.exitCode(), 1) << game.output();
    const std::string output = game.output();
    EXPECT_NE(output.find(setup.named), std::string::npos) << output;
    EXPECT_NE(output.find(setup.reason), std::string::npos) << output;
    EXPECT_EQ(namesIn(cwd), std::set<std::string>{});
    EXPECT_EQ(namesIn(home), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SaveFolderCaseTest,
    ::testing::Values(
        FolderCase{"DataHomeIsAFile",
                   [](const fs::path& base) {
                       writeBytes(base / "data", "a file");
                       return FolderCase::Setup{{{"XDG_DATA_HOME", (base / "data").string()}},
                                                "\"" + savesIn(base / "data").string() + "\"",
                                                "\"" + (base / "data").string() + "\" is not a folder",
                                                {}};
                   }},
        FolderCase{"AFileNamedLikeTheOrganisation",
                   [](const fs::path& base) {
                       fs::create_directories(base / "data");
                       writeBytes(base / "data" / AppConfig::organisation, "in the way");
                       return FolderCase::Setup{{{"XDG_DATA_HOME", (base / "data").string()}},
                                                "\"" + savesIn(base / "data").string() + "\"",
                                                "\"" + (base / "data" / AppConfig::organisation).string() +
                                                    "\" is not a folder",
                                                {}};
                   }},
        FolderCase{"ADataFolderThatCannotBeWritten",
                   [](const fs::path& base) {
                       fs::create_directories(base / "data");
                       return FolderCase::Setup{{{"XDG_DATA_HOME", (base / "data").string()}},
                                                "\"" + savesIn(base / "data").string() + "\"",
                                                "permission denied",
                                                base / "data"};
                   }},
        FolderCase{"ASaveFolderThatCannotBeWritten",
                   [](const fs::path& base) {
                       fs::create_directories(savesIn(base / "data"));
                       return FolderCase::Setup{{{"XDG_DATA_HOME", (base / "data").string()}},
                                                "\"" + savesIn(base / "data").string() + "\"",
                                                "permission denied",
                                                savesIn(base / "data")};
                   }},
        FolderCase{"NeitherHomeNorDataHome",
                   [](const fs::path&) {
                       return FolderCase::Setup{{{"XDG_DATA_HOME", std::nullopt}, {"HOME", std::nullopt}},
                                                "neither XDG_DATA_HOME nor HOME",
                                                "no folder for the saves",
                                                {}};
                   }}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

// An empty or relative XDG_DATA_HOME counts as unset: the saves go to the
// home's share folder, never to a folder at the root or in the current folder.
TEST(HostileStartTest, AnEmptyOrRelativeDataHomeUsesTheHomesShareFolder) {
    for (const char* dataHome : {"", "saves"}) {
        const fs::path base = testDirectory("home");
        fs::create_directories(base / "cwd");
        GameProcess game({.environment = {{"XDG_DATA_HOME", dataHome}, {"HOME", (base / "home").string()}},
                          .workingFolder = base / "cwd"});
        const fs::path saves = base / "home" / ".local" / "share" / AppConfig::organisation / AppConfig::application;
        EXPECT_TRUE(waitUntil([&] { return fs::exists(saves / CoinsStoreEncryptedDb::FILENAME) || !game.running(); }))
            << dataHome;
        EXPECT_TRUE(fs::exists(saves / StoreBase::FILENAME)) << dataHome << ": " << game.output();
        endRunningGame(game);
        EXPECT_EQ(namesIn(base / "cwd"), std::set<std::string>{}) << dataHome;
        EXPECT_EQ(coinsIn(saves), 250) << dataHome;
    }
}

// A settings file that cannot be written stops the start, naming it and
// "read-only", and leaves nothing behind: once it is made writable again the
// next start works. The game runs as an ordinary user, whom permissions stop.
TEST(HostileStartTest, AReadOnlySettingsFileStopsTheStartAndALaterStartWorksOnceItIsWritable) {
    SharedTestFolder shared;
    const fs::path saves = savesIn(shared.path() / "data");
    {
        RecordingAnalytics analytics;
        SaveFolder folder(saves);
        StoreManager earlier(analytics, "desktop", 96, "0.0.1");
        earlier.init(saves);
    }
    ASSERT_EQ(versionIn(saves), "0.0.1");
    const fs::path settings = saves / StoreBase::FILENAME;
    const auto user = ordinaryUser();
    giveTo(shared.path(), user);
    fs::permissions(settings, fs::perms(0444));
    const std::string bytes = fileBytes(settings);
    const auto names = namesIn(saves);
    const GameProcess::Options options{.environment = {{"XDG_DATA_HOME", (shared.path() / "data").string()}},
                                       .workingFolder = shared.path(),
                                       .user = user};
    {
        GameProcess game(options);
        EXPECT_EQ(game.exitCode(), 1) << game.output();
        EXPECT_NE(game.output().find("\"" + settings.string() + "\""), std::string::npos) << game.output();
        EXPECT_NE(game.output().find("read-only"), std::string::npos) << game.output();
    }
    EXPECT_EQ(fileBytes(settings), bytes);
    auto after = namesIn(saves);
    after.erase("analytics.log");
    EXPECT_EQ(after, names);

    // chmod u+w
    fs::permissions(settings, fs::perms::owner_write, fs::perm_options::add);
    GameProcess game(options);
    EXPECT_TRUE(waitUntil([&] { return versionIn(saves) == AppConfig::version || !game.running(); }))
        << game.output();
    EXPECT_EQ(versionIn(saves), AppConfig::version) << game.output();
    endRunningGame(game);
}

// Two games on one save folder would write over each other's saves: the
// second says the game is already running with these saves and ends,
// touching nothing, while the first goes on.
TEST(HostileStartTest, ASecondGameOnTheSameSavesExitsWithItsMessageWhileTheFirstGoesOn) {
    const fs::path home = testDirectory("twice");
    const fs::path saves = savesIn(home);
    const GameProcess::Options options{.environment = {{"XDG_DATA_HOME", home.string()}}, .workingFolder = home};
    GameProcess first(options);
    ASSERT_TRUE(waitUntil([&] { return fs::exists(saves / CoinsStoreEncryptedDb::FILENAME) || !first.running(); }));
    ASSERT_TRUE(first.running()) << first.output();
    const auto names = namesIn(saves);
    const std::string log = fileBytes(saves / "analytics.log");
    {
        GameProcess second(options);
        EXPECT_EQ(second.exitCode(), 1) << second.output();
        EXPECT_NE(second.output().find("already running with the saves in \"" + saves.string() + "\""),
                  std::string::npos)
            << second.output();
    }
    EXPECT_EQ(namesIn(saves), names);
    EXPECT_EQ(count(fileBytes(saves / "analytics.log"), "sessionStart"), count(log, "sessionStart"));
    EXPECT_EQ(coinsIn(saves), 250);
    std::this_thread::sleep_for(100ms);
    endRunningGame(first);
    // Once the first has gone, the saves are free again.
    GameProcess third(options);
    EXPECT_TRUE(waitUntil([&] { return count(fileBytes(saves / "analytics.log"), "sessionStart") == 2; }));
    endRunningGame(third);
}

// A settings table of another shape would be worked around in silence: the
// start stops, naming the table.
TEST(HostileStartTest, ASettingsTableOfTheWrongShapeStopsTheStartNamingIt) {
    const fs::path home = testDirectory("shape");
    const fs::path saves = savesIn(home);
    fs::create_directories(saves);
    SQLConnection::open(saves / StoreBase::FILENAME, SQLMode::create)
        ->execute("CREATE TABLE stats ( id CHARACTER(20) PRIMARY KEY, value INT, extra INT )");
    GameProcess game({.environment = {{"XDG_DATA_HOME", home.string()}}, .workingFolder = home});
    EXPECT_EQ(game.exitCode(), 1) << game.output();
    EXPECT_NE(game.output().find("\"" + (saves / StoreBase::FILENAME).string() + "\""), std::string::npos)
        << game.output();
    EXPECT_NE(game.output().find("the table \"stats\""), std::string::npos) << game.output();
    EXPECT_FALSE(fs::exists(saves / CoinsStoreEncryptedDb::FILENAME));
}

// The same on the start-up path in the process: reported, said and ended.
TEST(HostileStartTest, AWrongShapeIsReportedSaidAndEndsTheStart) {
    SQLConnection::open(AppConfig::storageDirectory() / StoreBase::FILENAME, SQLMode::create)
        ->execute("CREATE VIEW help AS SELECT 'helpIntro' AS id, 1 AS value");
    RecordingAnalytics analytics;
    App a{analytics};
    ::testing::internal::CaptureStderr();
    a.rt.frame(16);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(a.app.exitStatus(), 1);
    EXPECT_FALSE(a.app.storeManager && a.app.storeManager->settingsStore);
    EXPECT_NE(said.find("the table \"help\" is not the game's: it is a view"), std::string::npos) << said;
    ASSERT_FALSE(analytics.errors.empty());
    EXPECT_EQ(analytics.errors.back().id, std::to_string(SQLConnection::SCHEMA_ERROR));
}

// A pipe where the log should be would hold the start at its first line for
// ever; the game runs without its log instead.
TEST(HostileStartTest, APipeInPlaceOfTheLogDoesNotHoldTheStart) {
    const fs::path home = testDirectory("pipe");
    const fs::path saves = savesIn(home);
    fs::create_directories(saves);
    ASSERT_EQ(mkfifo((saves / "analytics.log").c_str(), 0600), 0);
    GameProcess game({.environment = {{"XDG_DATA_HOME", home.string()}}, .workingFolder = home});
    EXPECT_TRUE(waitUntil([&] { return fs::exists(saves / CoinsStoreEncryptedDb::FILENAME) || !game.running(); },
                          20s))
        << game.output();
    EXPECT_TRUE(fs::exists(saves / CoinsStoreEncryptedDb::FILENAME)) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(20s), 0) << game.output();
    EXPECT_TRUE(fs::is_fifo(saves / "analytics.log"));
}

namespace {
// Saves as a game that ran once leaves them.
void earlierSaves(const fs::path& saves) {
    RecordingAnalytics analytics;
    SaveFolder folder(saves);
    StoreManager earlier(analytics, "desktop");
    earlier.init(saves);
    earlier.gameStatsStore->store(Id::gameScore, 77);
}

struct NotPlainCase {
    const char* name;
    // The save file, or the file beside it, put in place.
    const char* file;
    // Whether the saves exist before the case is made.
    bool earlier;
    // Puts it at `path`; `foreign` is a file that is not the game's.
    void (*make)(const fs::path& path, const fs::path& foreign);
    const char* kind;
    friend void PrintTo(const NotPlainCase& c, std::ostream* os) { *os << c.name; }
};

class NotAPlainSaveFileTest : public ::testing::TestWithParam<NotPlainCase> {};

void linkToForeign(const fs::path& path, const fs::path& foreign) { fs::create_symlink(foreign, path); }
void linkToNowhere(const fs::path& path, const fs::path& foreign) {
    fs::create_symlink(foreign.parent_path() / "nowhere.db", path);
}
void pipeIn(const fs::path& path, const fs::path&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }
}  // namespace

// A save file, or one the database engine keeps beside it, that is a link
// would have the game write into whatever it names (another database, a
// file outside the folder, another folder's saves); a pipe would hold the
// start for ever. The start stops at once with a message naming the file and
// exit status 1, and writes nothing: not in the folder, not in what the link
// names.
TEST_P(NotAPlainSaveFileTest, StopsTheStartNamingItAndWritesNothing) {
    const NotPlainCase& c = GetParam();
    const fs::path home = testDirectory("notplain");
    const fs::path saves = savesIn(home);
    if (c.earlier) earlierSaves(saves);
    fs::create_directories(saves);
    const fs::path foreign = home / "foreign.db";
    SQLConnection::open(foreign, SQLMode::create)->execute("CREATE TABLE theirs ( x INT )");
    const fs::path part = saves / c.file;
    c.make(part, foreign);
    std::map<std::string, std::string> before;
    for (auto& name : namesIn(saves))
        if (fs::is_regular_file(fs::symlink_status(saves / name))) before[name] = fileBytes(saves / name);
    const std::string foreignBytes = fileBytes(foreign);

    GameProcess game({.environment = {{"XDG_DATA_HOME", home.string()}}, .workingFolder = home});
    EXPECT_EQ(game.exitCode(20s), 1) << game.output();
    const std::string output = game.output();
    EXPECT_NE(output.find("\"" + part.string() + "\" is " + c.kind), std::string::npos) << output;

    std::map<std::string, std::string> after;
    for (auto& name : namesIn(saves))
        if (name != "analytics.log" && fs::is_regular_file(fs::symlink_status(saves / name)))
            after[name] = fileBytes(saves / name);
    before.erase("analytics.log");
    EXPECT_EQ(after, before);
    EXPECT_EQ(namesIn(saves).count(c.file), 1u);
    EXPECT_EQ(fileBytes(foreign), foreignBytes);
    EXPECT_EQ(namesIn(home), (std::set<std::string>{"Tarnwick", "foreign.db"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotAPlainSaveFileTest,
    ::testing::Values(
        NotPlainCase{"SettingsFileLinksToAnotherDatabase", "loftwhack.db", false, linkToForeign, "a symbolic link"},
        NotPlainCase{"SettingsFileLinksToNowhere", "loftwhack.db", false, linkToNowhere, "a symbolic link"},
        NotPlainCase{"SettingsLogIsALink", "loftwhack.db-wal", true, linkToForeign, "a symbolic link"},
        NotPlainCase{"SettingsIndexIsALink", "loftwhack.db-shm", true, linkToForeign, "a symbolic link"},
        NotPlainCase{"SettingsJournalIsALink", "loftwhack.db-journal", true, linkToForeign, "a symbolic link"},
        NotPlainCase{"SettingsFileIsAPipe", "loftwhack.db", false, pipeIn, "a named pipe"},
        NotPlainCase{"CoinFileLinksToAnotherFile", "loftwhackdata.db", true,
                     [](const fs::path& path, const fs::path& foreign) {
                         fs::remove(path);
                         linkToForeign(path, foreign);
                     },
                     "a symbolic link"},
        NotPlainCase{"ANewPlayersCoinFileLinksToNowhere", "loftwhackdata.db", false, linkToNowhere,
                     "a symbolic link"},
        NotPlainCase{"CoinJournalIsALink", "loftwhackdata.db-journal", true, linkToForeign, "a symbolic link"},
        NotPlainCase{"CoinFileIsAPipe", "loftwhackdata.db", false, pipeIn, "a named pipe"},
        NotPlainCase{"AnOldPlayersCoinFileIsAPipe", "loftwhackdata.db", true,
                     [](const fs::path& path, const fs::path& foreign) {
                         fs::remove(path);
                         pipeIn(path, foreign);
                     },
                     "a named pipe"}),
    [](const ::testing::TestParamInfo<NotPlainCase>& info) { return info.param.name; });

// The saves folder as a whole may be a link (to another disk, say): the
// game plays with its saves where the link leads.
TEST(HostileStartTest, ALinkedSaveFolderAsAWholeIsUsed) {
    const fs::path home = testDirectory("linkedfolder");
    fs::create_directories(home / "elsewhere");
    fs::create_directories(savesIn(home).parent_path());
    fs::create_directory_symlink(home / "elsewhere", savesIn(home));
    GameProcess game({.environment = {{"XDG_DATA_HOME", home.string()}}, .workingFolder = home});
    EXPECT_TRUE(waitUntil([&] { return fs::exists(home / "elsewhere" / CoinsStoreEncryptedDb::FILENAME) || !game.running(); }))
        << game.output();
    EXPECT_TRUE(fs::exists(home / "elsewhere" / StoreBase::FILENAME)) << game.output();
    endRunningGame(game);
    EXPECT_EQ(coinsIn(home / "elsewhere"), 250);
}

namespace {
// A data folder whose save folder's path has exactly `length` characters.
fs::path dataHomeForSavesOfLength(const fs::path& base, std::size_t length) {
    const std::size_t tail = savesIn("/").string().size() - 1;
    fs::path home = base;
    while (home.string().size() + tail + 102 < length) home /= std::string(99, 'h');
    home /= std::string(length - tail - home.string().size() - 2, 'x');
    fs::create_directories(home);
    EXPECT_EQ(savesIn(home).string().size(), length);
    return home;
}
}  // namespace

// The database engine refuses a path past its limit with only "unable to
// open database file": the start says the folder's path is too long, naming
// it, and makes nothing. A folder at the limit plays.
TEST(HostileStartTest, ASaveFolderWhosePathIsTooLongStopsTheStartSayingSo) {
    const std::size_t longest = SQLConnection::longestPath() - 1 - std::strlen(CoinsStoreEncryptedDb::NEW_FILENAME);
    const fs::path base = testDirectory("long");
    {
        const fs::path home = dataHomeForSavesOfLength(base / "over", longest + 1);
        GameProcess game({.environment = {{"XDG_DATA_HOME", home.string()}}, .workingFolder = base});
        EXPECT_EQ(game.exitCode(), 1) << game.output();
        EXPECT_NE(game.output().find("\"" + savesIn(home).string() + "\" cannot be used: its path is too long"),
                  std::string::npos)
            << game.output();
        EXPECT_EQ(namesIn(home), std::set<std::string>{});
    }
    const fs::path home = dataHomeForSavesOfLength(base / "at", longest);
    GameProcess game({.environment = {{"XDG_DATA_HOME", home.string()}}, .workingFolder = base});
    EXPECT_TRUE(waitUntil([&] { return fs::exists(savesIn(home) / CoinsStoreEncryptedDb::FILENAME) || !game.running(); }))
        << game.output();
    endRunningGame(game);
    EXPECT_EQ(coinsIn(savesIn(home)), 250);
}
