#include "support/GameHarness.hpp"

#include "config/AppConfig.hpp"
#include "config/Over.hpp"
#include "data/Id.hpp"
#include "display/LevelModificationSelection.hpp"
#include "display/LevelModifierHighlight.hpp"
#include "display/ModifyLevelButton.hpp"
#include "display/StatsScreen.hpp"
#include "platform/app/Random.hpp"
#include "states/game/EndGame.hpp"
#include "states/game/GameStats.hpp"
#include "states/game/InitSixtySecs.hpp"
#include "states/game/PlaySixtySecs.hpp"
#include "states/game/ResumeGame.hpp"
#include "states/game/Splash.hpp"
#include "states/game/StartGame.hpp"
#include "states/delivery/BowlComplete.hpp"
#include "engine/fsm/NullState.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/StoreFiles.hpp"
#include "support/TestChild.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The real game in a child process (this test program started again on one
// test), on real save files, played by a scripted player and killed with
// SIGKILL at chosen moments of play; started again each time on the same
// files. After every restart the saved game must be there as it was.
namespace {

// What a child reports after every frame, and waits for leave to go on.
struct Report {
    char phase = 'O';  // B ball, S bonus, H help, P pause menu, E end of game, O other
    int state = 0;     // 0 splash, 1 playing, 2 resumed under the menu, 3 other first state
    std::int32_t inProgress = 0, score = 0, lives = 0, overs = 0, balls = 0, bought = 0, bonusBalls = 0,
                 inBonus = 0, games = 0, points = 0;
    std::int64_t coins = 0;

    std::string line() const {
        std::ostringstream o;
        o << phase << ' ' << state << ' ' << inProgress << ' ' << score << ' ' << lives << ' ' << overs << ' ' << balls
          << ' ' << bought << ' ' << bonusBalls << ' ' << inBonus << ' ' << games << ' ' << points << ' ' << coins
          << '\n';
        return o.str();
    }
    static Report parse(const std::string& text) {
        Report r;
        std::istringstream in(text);
        in >> r.phase >> r.state >> r.inProgress >> r.score >> r.lives >> r.overs >> r.balls >> r.bought >>
            r.bonusBalls >> r.inBonus >> r.games >> r.points >> r.coins;
        return r;
    }
};

constexpr std::int64_t FRAME_MS = 25;

void writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n <= 0) _exit(3);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// The player of the child: it aims every ball to score, but from the fifth
// level on edges one now and then; dismisses helps after a moment, buys in
// the shop when it can, opens the pause menu now and then and plays again.
class ChildPlayer {
public:
    ChildPlayer(GameHarness& h, std::uint32_t seed) : h_(h), batter_(h), rng_(seed) {}

    void step() {
        if (!h_.built() || h_.in<Splash>()) return;
        Game& g = h_.game();
        if (h_.pauseMenuOpen()) {
            if (wait_-- > 0) return;
            // Resume by the button or the back key.
            if (coin(0.5)) {
                h_.click(*g.pauseState->menu->getChildByName("resume"));
            } else {
                h_.rt.press(KeyCode::Escape);
            }
            wait_ = pick(20, 80);
            return;
        }
        // The statistics after a game, or the main menu: play (again).
        StatsScreen* menu = h_.in<GameStats>() && !g.gameStats->fader ? g.gameStats->statsScreen.get()
                            : h_.in<StartGame>() && !g.startGame->fader ? g.startGame->statsScreen.get()
                                                                       : nullptr;
        if (menu) {
            if (wait_-- > 0) return;
            h_.click(*menu->playButton);
            wait_ = pick(20, 80);
            return;
        }
        if (h_.helpUp()) {
            // A new help is read for a moment first.
            if (!helpSeen_) {
                helpSeen_ = true;
                wait_ = pick(10, 60);
            }
            if (wait_-- > 0) return;
            HelpScreens& help = *g.helpScreens;
            if (!shopped_ && help.overlay().contains(&help.modButton()) && coin(0.5)) {
                shopped_ = true;
                h_.click(help.modButton());
                wait_ = pick(5, 20);
                return;
            }
            if (help.overlay().contains(&help.modifiers())) {
                const auto tile = coin(0.5) ? LevelModificationSelection::superBat : LevelModificationSelection::rovivideda;
                h_.click(help.modifiers().tile(tile));
            }
            h_.rt.press(KeyCode::Left);
            shopped_ = false;
            return;
        }
        helpSeen_ = false;
        if (g.gameState->playing && g.pauseButton->visible() && coin(0.004)) {
            h_.click(*g.pauseButton);
            wait_ = pick(20, 120);
            return;
        }
        batter_.play([&](DeliveryManager&) {
            if (g.gameState->overs >= 4 && !g.gameState->sixtySecs && coin(0.5)) return Batter::Aim::Out;
            return Batter::Aim::Six;
        });
        for (DeliveryManager* m : h_.ballsApproaching()) seen_.insert(m);
        // A ball past its booking is a new ball next time.
        for (DeliveryManager* m : seen_) {
            if (!m->fsm.currentState() || dynamic_cast<NullState*>(m->fsm.currentState()) ||
                dynamic_cast<BowlComplete*>(m->fsm.currentState())) {
                batter_.forget(*m);
            }
        }
    }

private:
    bool coin(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

    GameHarness& h_;
    Batter batter_;
    std::mt19937 rng_;
    int wait_ = 0;
    bool shopped_ = false;
    bool helpSeen_ = false;
    std::set<DeliveryManager*> seen_;
};

Report reportOf(GameHarness& h, bool& chosen) {
    Report r;
    if (!h.built() || h.in<Splash>()) return r;
    Game& g = h.game();
    StoreManager& s = *h.app->storeManager;
    r.inProgress = s.gameStatsStore->retrieve(Id::gameInProgress);
    r.score = s.gameStatsStore->retrieve(Id::gameScore);
    r.lives = s.gameStatsStore->retrieve(Id::gameLives);
    r.overs = s.gameStatsStore->retrieve(Id::gameOvers);
    r.balls = s.gameStatsStore->retrieve(Id::gameBalls);
    r.bought = s.gameStatsStore->retrieve(Id::gameLevelModifiers);
    r.bonusBalls = s.gameStatsStore->retrieve(Id::gameSixtySecsDeliveries);
    r.inBonus = s.gameStatsStore->retrieve(Id::gameIsInSixtySecs);
    r.games = s.statsStore->retrieve(Id::statsGamesPlayed);
    r.points = s.statsStore->retrieve(Id::statsPointsScored);
    r.coins = s.coinsStore->get();
    if (!chosen) {
        chosen = true;
        // The first state after the splash: a resumed game waits under the menu.
        r.state = h.pauseMenuOpen() ? 2 : 3;
    } else {
        r.state = 1;
    }
    if (h.pauseMenuOpen()) r.phase = 'P';
    else if (h.helpUp()) r.phase = 'H';
    else if (h.in<PlaySixtySecs>()) r.phase = 'S';
    else if (h.in<InitDelivery>() && g.initDelivery->deliveryManager) r.phase = 'B';
    else if (h.in<EndGame>() || h.in<GameStats>()) r.phase = 'E';
    return r;
}

}  // namespace

// The child: the game on the folder it is given, reporting after every frame
// and going on only when told.
TEST(KillAndResumeChild, DISABLED_Play) {
    const char* home = std::getenv("LOFTWHACK_KILL_HOME");
    const char* reportFd = std::getenv("LOFTWHACK_KILL_REPORT");
    const char* goFd = std::getenv("LOFTWHACK_KILL_GO");
    const char* seedText = std::getenv("LOFTWHACK_KILL_SEED");
    if (!home || !reportFd || !goFd || !seedText) GTEST_SKIP() << "started only by the kill test";
    // This process's storage folder stands for the shared one.
    const auto folder = AppConfig::storageDirectory();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory_symlink(home, folder);
    const int out = std::atoi(reportFd), in = std::atoi(goFd);
    const auto seed = static_cast<std::uint32_t>(std::strtoul(seedText, nullptr, 10));
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    Random::Guard random([&] { return uniform(rng); });
    ScreenSize::Guard screen;

    RecordingAnalytics analytics;
    GameHarness h(analytics, 480, 270);
    ChildPlayer player(h, seed * 7 + 1);
    bool chosen = false;
    for (;;) {
        player.step();
        h.frame(FRAME_MS);
        writeAll(out, reportOf(h, chosen).line());
        char go = 0;
        if (read(in, &go, 1) != 1) _exit(0);
    }
}

namespace {

// One line of kills on one save folder: a child at a time, each killed at a
// moment of its target kind and followed by the next on the same files.
class KillChain {
public:
    static constexpr int KILLS = 10;
    static constexpr int FRAME_LIMIT = 12000;

    KillChain(int index, std::filesystem::path saves) : index_(index), saves_(std::move(saves)), rng_(12345 + index) {
        std::filesystem::remove_all(saves_);
        std::filesystem::create_directories(saves_);
    }

    bool done() const { return kills_ >= KILLS && pid_ < 0; }
    int fd() const { return pid_ >= 0 ? reports_ : -1; }

    void start() {
        int toReport[2], toChild[2];
        if (pipe(toReport) != 0 || pipe(toChild) != 0) {
            ADD_FAILURE() << "no pipe";
            kills_ = KILLS;
            return;
        }
        const std::string seed = std::to_string(1000 + 100 * index_ + kills_);
        pid_ = fork();
        if (pid_ == 0) {
            close(toReport[0]);
            close(toChild[1]);
            setenv("LOFTWHACK_KILL_HOME", saves_.c_str(), 1);
            setenv("LOFTWHACK_KILL_REPORT", std::to_string(toReport[1]).c_str(), 1);
            setenv("LOFTWHACK_KILL_GO", std::to_string(toChild[0]).c_str(), 1);
            setenv("LOFTWHACK_KILL_SEED", seed.c_str(), 1);
            runTestInThisChild("KillAndResumeChild.DISABLED_Play");
        }
        close(toReport[1]);
        close(toChild[0]);
        reports_ = toReport[0];
        go_ = toChild[1];
        buffer_.clear();
        frames_ = 0;
        checkedStart_ = false;
        target_ = CYCLE[kills_ % CYCLE.size()];
        countdown_ = std::uniform_int_distribution<int>(0, 40)(rng_);
    }

    // Reads what the child has reported and answers it.
    void serve() {
        char chunk[512];
        const ssize_t n = read(reports_, chunk, sizeof chunk);
        if (n <= 0) {
            ADD_FAILURE() << "chain " << index_ << ": the child ended by itself";
            finishChild(false);
            return;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
        std::size_t end;
        while (pid_ >= 0 && (end = buffer_.find('\n')) != std::string::npos) {
            const std::string line = buffer_.substr(0, end + 1);
            buffer_.erase(0, end + 1);
            handle(Report::parse(line));
        }
    }

    std::map<char, int> killedIn;

private:
    static inline const std::string CYCLE = "HBPBHPBSBE";

    void handle(const Report& now) {
        ++frames_;
        SCOPED_TRACE("chain " + std::to_string(index_) + ", kill " + std::to_string(kills_));
        if (now.state >= 2 && !checkedStart_) {
            checkedStart_ = true;
            if (haveLast_) checkRestart(now);
        }
        // The child now waits, with everything of this frame written.
        if (checkedStart_) {
            last_ = now;
            haveLast_ = true;
        }
        const bool inTarget = checkedStart_ && now.phase == target_;
        if ((inTarget && countdown_-- <= 0) || frames_ > FRAME_LIMIT) {
            killedIn[frames_ > FRAME_LIMIT ? 'X' : target_]++;
            kill(pid_, SIGKILL);
            finishChild(true);
            return;
        }
        if (write(go_, "g", 1) != 1) ADD_FAILURE() << "cannot answer the child";
    }

    // The saved game is back as it was when the child was killed.
    void checkRestart(const Report& now) {
        const Report& last = last_;
        const bool resumable =
            last.inProgress == 1 && last.lives > 0 && (last.overs > 0 || last.balls > 0 || last.bought != 0);
        if (last.inProgress == 1 && last.lives == 0) {
            EXPECT_EQ(now.games, last.games + 1) << "the finished game is booked once";
            EXPECT_EQ(now.points, last.points + last.score);
            EXPECT_EQ(now.coins, last.coins + last.score / 10);
            EXPECT_EQ(now.inProgress, 0);
        } else {
            EXPECT_EQ(now.games, last.games);
            EXPECT_EQ(now.points, last.points);
            EXPECT_EQ(now.coins, last.coins);
        }
        if (resumable) {
            EXPECT_EQ(now.state, 2) << "a saved game resumes under the pause menu";
            EXPECT_EQ(now.score, last.score);
            EXPECT_EQ(now.lives, last.lives);
            EXPECT_EQ(now.overs, last.overs);
            EXPECT_EQ(now.balls, last.balls);
            EXPECT_EQ(now.bought, last.bought);
            EXPECT_EQ(now.inProgress, 1);
            if (last.inBonus && last.bonusBalls < 30) {
                EXPECT_EQ(now.bonusBalls, last.bonusBalls);
            }
        } else {
            EXPECT_EQ(now.state, 3);
        }
    }

    void finishChild(bool killed) {
        int status = 0;
        waitpid(pid_, &status, 0);
        if (killed) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "chain " << index_;
        }
        close(reports_);
        close(go_);
        pid_ = -1;
        ++kills_;
        // Both files are whole after every kill.
        EXPECT_EQ(runCommand("sqlite3 '" + (saves_ / "loftwhack.db").string() + "' 'PRAGMA integrity_check'").second,
                  "ok\n");
        const auto coins = runCommand("printf \"PRAGMA hexkey='" + hexKey(LOFTWHACK_DESKTOP_COINS_PASSPHRASE) +
                                      "';\\nPRAGMA cipher_page_size=1024;\\nPRAGMA integrity_check;\\n\" | sqlcipher '" +
                                      (saves_ / "loftwhackdata.db").string() + "' | tail -n 1");
        EXPECT_EQ(coins.second, "ok\n");
        if (kills_ < KILLS) start();
    }

    int index_;
    std::filesystem::path saves_;
    std::mt19937 rng_;
    pid_t pid_ = -1;
    int reports_ = -1, go_ = -1;
    std::string buffer_;
    int kills_ = 0, frames_ = 0, countdown_ = 0;
    char target_ = 'B';
    bool checkedStart_ = false, haveLast_ = false;
    Report last_;
};

}  // namespace

// Five lines of ten kills each, side by side on folders of their own.
TEST(KillAndResume, FiftyKillsKeepEveryBookedBallAndResumeUnderThePauseMenu) {
    const auto home = std::filesystem::path(std::getenv("XDG_DATA_HOME"));
    std::vector<std::unique_ptr<KillChain>> chains;
    for (int i = 0; i < 5; ++i) chains.push_back(std::make_unique<KillChain>(i, home / ("killed" + std::to_string(i))));
    for (auto& c : chains) c->start();
    for (;;) {
        std::vector<pollfd> fds;
        std::vector<KillChain*> owners;
        for (auto& c : chains) {
            if (c->fd() < 0) continue;
            fds.push_back({c->fd(), POLLIN, 0});
            owners.push_back(c.get());
        }
        if (fds.empty()) break;
        ASSERT_GT(poll(fds.data(), fds.size(), 60000), 0) << "the children stopped reporting";
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].revents & (POLLIN | POLLHUP)) owners[i]->serve();
        }
    }
    std::map<char, int> killedIn;
    int total = 0;
    for (auto& c : chains) {
        for (auto [phase, n] : c->killedIn) {
            killedIn[phase] += n;
            total += n;
        }
    }
    EXPECT_EQ(total, 50);
    // Every kind of moment was hit: a ball, the bonus, a help, the pause menu, the end of a game.
    for (char phase : std::string("BSHPE")) EXPECT_GT(killedIn[phase], 0) << phase;
    EXPECT_EQ(killedIn['X'], 0) << "some moments never came";
}
