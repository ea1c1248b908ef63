// Each booking of the game (a ball, the end of a game, a purchase, a bought
// life) killed at every one of its steps: the real game in a child process
// (this test program started again on one test), on real save files, killed
// with SIGKILL right after each write the database engine makes to either
// file, each row it changes, and before each commit. The game is then
// started again on what the kill left, and must find the booking whole or
// not at all, with the coin balance exact and both files sound.
#include "support/GameHarness.hpp"

#include "config/AppConfig.hpp"
#include "data/CoinsStoreEncryptedDb.hpp"
#include "data/Defaults.hpp"
#include "data/Id.hpp"
#include "data/LevelModifierBitMasks.hpp"
#include "data/SaveFolder.hpp"
#include "display/shop/LevelModificationSelection.hpp"
#include "display/shop/LevelModifierHighlight.hpp"
#include "display/shop/ModifyLevelButton.hpp"
#include "display/screens/StatsScreen.hpp"
#include "platform/app/Random.hpp"
#include "states/game/Splash.hpp"
#include "states/game/StartGame.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/StoreFiles.hpp"
#include "support/TestChild.hpp"
#include "support/TestDirectory.hpp"
#include "support/WrappingVfs.hpp"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <csignal>
#include <iostream>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Counts, once armed, every write, sync, truncation and deletion the engine
// makes through the default file system, and every row changed and commit
// begun on the settings connection; the process is killed right after the
// step numbered `killAt`.
class StepKiller : private WrappingVfs::Watcher {
public:
    static inline long killAt = -1;
    static inline long steps = 0;
    static inline bool armed = false;
    // Arms at the next BEGIN, or row change or commit, on the settings
    // connection: the first step of the booking to come, transaction or not.
    static inline bool armAtNextBegin = false;

    static void step() {
        if (!armed) return;
        if (++steps == killAt) kill(getpid(), SIGKILL);
    }
    static void settingsStep() {
        if (armAtNextBegin) {
            armAtNextBegin = false;
            armed = true;
        }
        step();
    }

    // The settings connection's rows and commits, and its BEGIN that arms.
    static void watch(sqlite3* db) {
        sqlite3_update_hook(db, [](void*, int, const char*, const char*, sqlite3_int64) { settingsStep(); }, nullptr);
        sqlite3_commit_hook(db, [](void*) { settingsStep(); return 0; }, nullptr);
        sqlite3_trace_v2(
            db, SQLITE_TRACE_STMT,
            [](unsigned, void*, void*, void* x) {
                if (armAtNextBegin && std::strcmp(static_cast<const char*>(x), "BEGIN") == 0) {
                    armAtNextBegin = false;
                    armed = true;
                }
                return 0;
            },
            nullptr);
    }

private:
    // Both save files, their journals, logs and indexes.
    bool watches(const char*, int) override { return true; }
    void afterStep() override { step(); }

    WrappingVfs vfs_{*this, "loftwhack-step-killer"};
};

// What the saved game of each kind holds before the child plays it.
constexpr std::int32_t START_SCORE = 40, START_OVERS = 2, START_BALLS = 3, START_GAMES = 3;
constexpr std::int32_t START_COINS = 250;

void reportLine(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

}  // namespace

// The child: the game on the folder it is given, driven to one booking.
TEST(BookingKillChild, DISABLED_Run) {
    const char* home = std::getenv("LOFTWHACK_BOOKING_HOME");
    const char* kindText = std::getenv("LOFTWHACK_BOOKING_KIND");
    const char* killText = std::getenv("LOFTWHACK_BOOKING_KILL");
    const char* reportText = std::getenv("LOFTWHACK_BOOKING_REPORT");
    if (!home || !kindText || !killText || !reportText) GTEST_SKIP() << "started only by the booking kill test";
    const std::string kind = kindText;
    const int report = std::atoi(reportText);
    StepKiller::killAt = std::atol(killText);
    // This process's storage folder stands for the one it is given.
    const auto folder = AppConfig::storageDirectory();
    fs::remove_all(folder);
    fs::create_directory_symlink(home, folder);

    std::mt19937 rng(4711);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    Random random([&] { return uniform(rng); });
    StepKiller killer;
    RecordingAnalytics analytics;
    GameHarness h(analytics, random, 480, 270);
    Batter batter(h);
    bool watching = false, resumed = false, shopOpened = false, bought = false;
    int startedFor = 0;

    for (int frame = 0; frame < 20000; ++frame) {
        if (!watching && h.app->storeManager && h.app->storeManager->connection) {
            StepKiller::watch(h.app->storeManager->connection->handle());
            watching = true;
        }
        const bool playing = h.built() && !h.in<Splash>();
        if (playing) {
            Game& g = h.game();
            StoreManager& s = *h.app->storeManager;
            if (kind == "restart") {
                if (++startedFor > 10) {
                    reportLine(report, "started");
                    _exit(0);
                }
            } else if (h.pauseMenuOpen()) {
                if (!resumed) {
                    resumed = true;
                    h.click(*g.pauseState->menu->getChildByName("resume"));
                }
            } else if (h.in<StartGame>() && !g.startGame->fader) {
                h.click(*g.startGame->statsScreen->playButton);
            } else if (h.helpUp()) {
                HelpScreens& help = *g.helpScreens;
                if (!shopOpened && help.overlay().contains(&help.modButton())) {
                    shopOpened = true;
                    h.click(help.modButton());
                } else if (!bought && help.overlay().contains(&help.modifiers())) {
                    bought = true;
                    StepKiller::armAtNextBegin = true;
                    h.click(help.modifiers().tile(kind == "life" ? LevelModificationSelection::extraLife
                                                                 : LevelModificationSelection::goldenBalls));
                }
            } else {
                if (kind == "ballSix" || kind == "ballOut") StepKiller::armAtNextBegin = !StepKiller::armed;
                if (kind == "end" && g.gameState->lives == 0) StepKiller::armAtNextBegin = !StepKiller::armed;
                batter.play([&](DeliveryManager&) { return kind == "ballSix" ? Batter::Aim::Six : Batter::Aim::Out; });
            }
            bool done = false;
            if (kind == "ballSix" || kind == "ballOut")
                done = g.gameState->balls != START_BALLS || g.gameState->overs != START_OVERS;
            if (kind == "end") done = s.statsStore->retrieve(Id::statsGamesPlayed) != START_GAMES;
            if (kind == "purchase") done = s.gameStatsStore->retrieve(Id::gameLevelModifiers) != 0;
            if (kind == "life") done = g.gameState->lives == 3;
            if (done) {
                reportLine(report, "done " + std::to_string(StepKiller::steps));
                _exit(0);
            }
        }
        h.frame(playing ? 25 : 100);
    }
    State* state = h.built() ? h.game().currentState() : nullptr;
    reportLine(report, std::string("never done, in ") + (state ? state->className() : "none") +
                           (h.helpUp() ? ", a help up" : "") + (h.pauseMenuOpen() ? ", paused" : "") +
                           (shopOpened ? ", shop opened" : "") + (bought ? ", bought" : "") +
                           (h.rt.runtime.isExiting() ? ", exiting" : ""));
    _exit(2);
}

namespace {

// The stored values a booking may change.
struct Saved {
    std::map<std::string, std::int64_t> game;
    std::map<std::string, std::int64_t> stats;
    std::int64_t coins = -1;
    std::int64_t owed = 0;

    bool operator==(const Saved&) const = default;
    std::int64_t in(const char* id) const { return game.count(id) ? game.at(id) : -1; }
};

std::string describe(const Saved& s) {
    std::string text = "coins " + std::to_string(s.coins) + ", owed " + std::to_string(s.owed) + "; game";
    for (auto& [id, value] : s.game) text += " " + id + "=" + std::to_string(value);
    text += "; stats";
    for (auto& [id, value] : s.stats) text += " " + id + "=" + std::to_string(value);
    return text;
}

Saved savedIn(const fs::path& saves) {
    Saved s;
    for (auto& [id, value] : tableRows(saves / StoreBase::FILENAME, "currentGame"))
        if (id != Id::gameSecondsPlayed) s.game[id] = toInteger(value);
    for (auto& [id, value] : tableRows(saves / StoreBase::FILENAME, "stats")) s.stats[id] = toInteger(value);
    s.coins = toInteger(tableRows(saves / CoinsStoreEncryptedDb::FILENAME, "data",
                                  coinFileOptions(LOFTWHACK_DESKTOP_COINS_PASSPHRASE))["coins"]);
    auto owed = SQLConnection::open(saves / StoreBase::FILENAME, SQLMode::read);
    SQLStatement table(owed, "SELECT count(*) FROM sqlite_master WHERE name='coinsOwed'");
    if (toInteger(table.execute().rows.at(0).at(0)) > 0) {
        SQLStatement rows(owed, "SELECT count(*) FROM coinsOwed");
        s.owed = toInteger(rows.execute().rows.at(0).at(0));
    }
    return s;
}

std::string integrityOf(const fs::path& saves) {
    const auto settings =
        runCommand("sqlite3 '" + (saves / StoreBase::FILENAME).string() + "' 'PRAGMA integrity_check'").second;
    const auto coins = runCommand("printf \"PRAGMA hexkey='" + hexKey(LOFTWHACK_DESKTOP_COINS_PASSPHRASE) +
                                  "';\\nPRAGMA cipher_page_size=1024;\\nPRAGMA integrity_check;\\n\" | sqlcipher '" +
                                  (saves / CoinsStoreEncryptedDb::FILENAME).string() + "' | tail -n 1")
                           .second;
    return settings + coins;
}

// A child on `saves`, doing `kind`, killed at step `killAt` (-1: never).
class Child {
public:
    Child(const fs::path& saves, const std::string& kind, long killAt) {
        int toParent[2];
        if (pipe(toParent) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(toParent[0]);
            setenv("LOFTWHACK_BOOKING_HOME", saves.c_str(), 1);
            setenv("LOFTWHACK_BOOKING_KIND", kind.c_str(), 1);
            setenv("LOFTWHACK_BOOKING_KILL", std::to_string(killAt).c_str(), 1);
            setenv("LOFTWHACK_BOOKING_REPORT", std::to_string(toParent[1]).c_str(), 1);
            runTestInThisChild("BookingKillChild.DISABLED_Run");
        }
        close(toParent[1]);
        report_ = toParent[0];
    }
    ~Child() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            wait();
        }
        close(report_);
    }

    int fd() const { return report_; }
    pid_t pid() const { return pid_; }

    // What it reported, once it has ended, and whether SIGKILL ended it.
    std::string finish(bool& killed) {
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = read(report_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        const int status = wait();
        killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

private:
    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        ended_ = true;
        return status;
    }
    pid_t pid_ = -1;
    int report_ = -1;
    bool ended_ = false;
};

struct BookingKind {
    const char* name;
    // Saves a game on its way to the booking (a store manager on the folder).
    void (*prepare)(StoreManager& stores);
    // Whether what the restart found is the booking whole or not at all.
    void (*check)(const Saved& before, const Saved& whole, const Saved& restarted);
    friend void PrintTo(const BookingKind& k, std::ostream* os) { *os << k.name; }
};

// A player who has finished games and seen every help.
void seasonedPlayer(StoreManager& s) {
    s.statsStore->store(Id::statsGamesPlayed, START_GAMES);
    s.statsStore->store(Id::statsPointsScored, 300);
    s.statsStore->store(Id::statsHighScore, 150);
    s.settingsStore->store(Id::settingsRatingDone, "1");
    for (auto& [id, value] : Defaults::help) s.helpStore->setShown(id);
}

// A game saved in the middle of its third over.
void savedGame(StoreManager& s, std::int32_t lives) {
    seasonedPlayer(s);
    GameStatsStore& g = *s.gameStatsStore;
    g.store(Id::gameInProgress, 1);
    g.store(Id::gameScore, START_SCORE);
    g.store(Id::gameOvers, START_OVERS);
    g.store(Id::gameBalls, START_BALLS);
    g.store(Id::gameLives, lives);
    g.store(Id::gameSixesHit, 4);
    g.store(Id::gameFoursHit, 4);
    g.store(Id::gameCurrentSixesStreak, 1);
    g.store(Id::gameMaxSixesStreak, 2);
    g.store(Id::gameWicketsLost, 3 - lives);
    g.store(Id::gameSecondsPlayed, 95);
}

// Either everything the ball wrote or none of it; no coins move.
void wholeBallOrNone(const Saved& before, const Saved& whole, const Saved& restarted) {
    EXPECT_NE(before, whole) << "the ball booked nothing";
    EXPECT_TRUE(restarted == before || restarted == whole)
        << "restarted: " << describe(restarted) << "\nbefore:    " << describe(before)
        << "\nwhole:     " << describe(whole);
}

const BookingKind KINDS[] = {
    {"ABallHitForSix", [](StoreManager& s) { savedGame(s, 2); }, wholeBallOrNone},
    {"AWicket", [](StoreManager& s) { savedGame(s, 2); }, wholeBallOrNone},
    // The last wicket, then the end of the game: after any kill the restart
    // books the game once, with its coins once.
    {"TheEndOfAGame", [](StoreManager& s) { savedGame(s, 1); },
     [](const Saved& before, const Saved& whole, const Saved& restarted) {
         EXPECT_EQ(whole.stats.at(Id::statsGamesPlayed), START_GAMES + 1);
         EXPECT_EQ(whole.coins, before.coins + START_SCORE / 10);
         // The game's clock runs up to its end: a kill before it has counted
         // fewer seconds.
         auto timeless = [](std::map<std::string, std::int64_t> stats) {
             stats.erase(Id::statsSecondsPlayed);
             return stats;
         };
         EXPECT_EQ(timeless(restarted.stats), timeless(whole.stats));
         EXPECT_GE(restarted.stats.at(Id::statsSecondsPlayed), before.stats.at(Id::statsSecondsPlayed) + 95);
         EXPECT_LE(restarted.stats.at(Id::statsSecondsPlayed), whole.stats.at(Id::statsSecondsPlayed));
         EXPECT_EQ(restarted.coins, whole.coins);
         EXPECT_EQ(restarted.in(Id::gameInProgress), 0);
     }},
    // Golden balls bought on the first level: the bit and the price together.
    {"APurchase", seasonedPlayer,
     [](const Saved&, const Saved& whole, const Saved& restarted) {
         EXPECT_EQ(whole.in(Id::gameLevelModifiers), LevelModifierBitMasks::goldenBalls);
         EXPECT_EQ(whole.coins, START_COINS - 100);
         const bool none = restarted.coins == START_COINS && restarted.in(Id::gameLevelModifiers) == 0;
         const bool all = restarted.coins == whole.coins && restarted.in(Id::gameLevelModifiers) == whole.in(Id::gameLevelModifiers);
         EXPECT_TRUE(none || all) << describe(restarted);
     }},
    // A life bought at the start of an over: the life and the price together.
    {"ABoughtLife",
     [](StoreManager& s) {
         savedGame(s, 2);
         s.gameStatsStore->store(Id::gameOvers, 1);
         s.gameStatsStore->store(Id::gameBalls, 0);
         // Enough for a life.
         s.coinsStore->add(LevelModificationSelection::costExtraLife);
     },
     [](const Saved& before, const Saved& whole, const Saved& restarted) {
         EXPECT_EQ(whole.in(Id::gameLives), 3);
         EXPECT_LT(whole.coins, before.coins);
         const bool none = restarted.coins == before.coins && restarted.in(Id::gameLives) == 2;
         const bool all = restarted.coins == whole.coins && restarted.in(Id::gameLives) == 3;
         EXPECT_TRUE(none || all) << describe(restarted);
     }},
};

std::string childKind(const std::string& name) {
    if (name == "ABallHitForSix") return "ballSix";
    if (name == "AWicket") return "ballOut";
    if (name == "TheEndOfAGame") return "end";
    if (name == "APurchase") return "purchase";
    return "life";
}

class BookingKillTest : public ::testing::TestWithParam<BookingKind> {};

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (auto& entry : fs::directory_iterator(from))
        if (entry.path().filename() != "analytics.log") fs::copy_file(entry.path(), to / entry.path().filename());
}

}  // namespace

TEST_P(BookingKillTest, AKillAtEveryStepLeavesItWholeOrNotAtAll) {
    const BookingKind& kind = GetParam();
    const std::string child = childKind(kind.name);
    const fs::path base = testDirectory("bookings");
    const fs::path model = base / "model";
    {
        RecordingAnalytics analytics;
        SaveFolder folder(model);
        StoreManager stores(analytics, "desktop");
        stores.init(model);
        kind.prepare(stores);
    }
    const Saved before = savedIn(model);

    // Once through, to count the steps and see the booking whole.
    const fs::path wholeRun = base / "whole";
    copyFolder(model, wholeRun);
    long steps = 0;
    {
        Child run(wholeRun, child, -1);
        bool killed = false;
        const std::string said = run.finish(killed);
        ASSERT_EQ(said.rfind("done ", 0), 0u) << said;
        steps = std::atol(said.c_str() + 5);
    }
    ASSERT_GT(steps, 3) << "no booking was seen";
    std::cout << "[          ] " << steps << " steps\n";
    const Saved whole = savedIn(wholeRun);
    EXPECT_EQ(whole.owed, 0);

    // Then killed after each step in turn, a few at a time, each restarted.
    constexpr int AT_ONCE = 6;
    int killedRuns = 0;
    for (long first = 1; first <= steps; first += AT_ONCE) {
        std::vector<std::pair<long, std::unique_ptr<Child>>> runs;
        for (long k = first; k < first + AT_ONCE && k <= steps; ++k) {
            const fs::path saves = base / ("killed" + std::to_string(k));
            copyFolder(model, saves);
            runs.emplace_back(k, std::make_unique<Child>(saves, child, k));
        }
        for (auto& [k, run] : runs) {
            bool killed = false;
            const std::string said = run->finish(killed);
            EXPECT_TRUE(killed) << "step " << k << ": " << said;
            killedRuns += killed;
        }
        std::vector<std::pair<long, std::unique_ptr<Child>>> restarts;
        for (auto& [k, run] : runs) {
            const fs::path saves = base / ("killed" + std::to_string(k));
            EXPECT_EQ(integrityOf(saves), "ok\nok\n") << "step " << k;
            restarts.emplace_back(k, std::make_unique<Child>(saves, "restart", -1));
        }
        for (auto& [k, run] : restarts) {
            SCOPED_TRACE("killed at step " + std::to_string(k) + " of " + std::to_string(steps));
            bool killed = false;
            EXPECT_EQ(run->finish(killed), "started");
            const fs::path saves = base / ("killed" + std::to_string(k));
            EXPECT_EQ(integrityOf(saves), "ok\nok\n");
            const Saved restarted = savedIn(saves);
            EXPECT_EQ(restarted.owed, 0) << "a record of coins owed is left";
            kind.check(before, whole, restarted);
            fs::remove_all(saves);
        }
    }
    EXPECT_EQ(killedRuns, steps);
}

INSTANTIATE_TEST_SUITE_P(Bookings, BookingKillTest, ::testing::ValuesIn(KINDS),
                         [](const ::testing::TestParamInfo<BookingKind>& info) { return info.param.name; });
