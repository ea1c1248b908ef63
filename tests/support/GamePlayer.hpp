#pragma once

#include "display/shop/LevelModificationSelection.hpp"
#include "display/shop/LevelModifierHighlight.hpp"
#include "display/shop/ModifyLevelButton.hpp"
#include "display/screens/StatsScreen.hpp"
#include "states/delivery/BowlComplete.hpp"
#include "states/game/GameStats.hpp"
#include "states/game/InitGame.hpp"
#include "states/game/Splash.hpp"
#include "support/GameHarness.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <set>

// Whole games played as a player plays them, on frames of 1/60 s: a help
// read for a second and dismissed with a shot key; on a game's first over,
// while the coins last, golden balls bought from the shop; every ball aimed
// and struck at its time, mostly for runs and now and then an edge onto the
// stumps, until the last life goes; the statistics read, then play again.
// The aims come from a generator of the given seed: the same seed plays the
// same games. `edges` is the share of balls, in percent, aimed for an edge:
// the more, the shorter the games.
class GamePlayer {
public:
    GamePlayer(GameHarness& harness, std::uint32_t seed, int edges = 10)
        : h_(harness), batter_(harness), rng_(seed), edges_(edges) {}

    // Called after every frame with the steady time the frame took: its work,
    // its drawing and its present.
    std::function<void(double ms)> timed;

    // One frame: 16 or 17 ms, 1/60 s on average.
    void frame() {
        ++frames_;
        const std::int64_t to = frames_ * 1000 / 60;
        const auto start = std::chrono::steady_clock::now();
        h_.frame(to - clockMs_);
        if (timed) timed(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        clockMs_ = to;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    // Frames until `done` holds; false when it has not within `limitMs` of game time.
    bool until(const std::function<bool()>& done, std::int64_t limitMs) {
        const std::int64_t end = clockMs_ + limitMs;
        while (!done()) {
            if (clockMs_ >= end || h_.rt.runtime.isExiting()) return false;
            frame();
        }
        return true;
    }

    // Through the splash to the first state the game picks.
    bool throughSplash() {
        return until([&] { return h_.built() && !h_.in<Splash>(); }, 20000);
    }

    // A game, from before its first ball to its statistics on the screen.
    bool playGame() {
        bought_ = false;
        return until(
            [&] {
                if (settledStats()) return true;
                if (h_.helpUp()) {
                    readHelp();
                    return false;
                }
                helpSince_ = -1;
                batter_.play([&](DeliveryManager&) { return nextAim(); });
                forgetBooked();
                return false;
            },
            30 * 60 * 1000);
    }

    // The statistics read for a few seconds, then play again into a new game.
    bool playAgain() {
        if (!settledStats()) return false;
        frames(180);
        h_.click(*h_.game().gameStats->statsScreen->playButton);
        ++games;
        return until([&] { return h_.in<InitGame>(); }, 10000);
    }

    int balls = 0, helps = 0, purchases = 0, games = 0;

private:
    using Aim = Batter::Aim;

    bool settledStats() const {
        return h_.in<GameStats>() && h_.game().gameStats->statsScreen && !h_.game().gameStats->fader;
    }

    // A help is read for a second, then a shot key takes it away. An over's
    // help offers the shop: golden balls are bought there once a game when
    // the coins allow, each step after a moment's look.
    void readHelp() {
        if (helpSince_ < 0) helpSince_ = clockMs_;
        const std::int64_t shown = clockMs_ - helpSince_;
        HelpScreens& helps = *h_.game().helpScreens;
        const bool shopOpen = helps.overlay().contains(&helps.modifiers());
        if (!bought_ && (shopOpen || helps.overlay().contains(&helps.modButton())) &&
            h_.app->storeManager->coinsStore->get() >= 100 && shown >= 700) {
            if (!shopOpen) {
                h_.click(helps.modButton());
                return;
            }
            if (shown >= 1400) {
                h_.click(helps.modifiers().tile(LevelModificationSelection::goldenBalls));
                bought_ = true;
                ++purchases;
                helpSince_ = clockMs_ - 400;
            }
            return;
        }
        if (shown < 1000) return;
        h_.rt.press(next(2) ? KeyCode::Left : KeyCode::Right);
        helpSince_ = -1;
        ++this->helps;
    }

    // Mostly runs, now and then an edge; an aim the tables in force do not
    // offer becomes the nearest they do.
    Aim nextAim() {
        // Of the runs: a third sixes, a third fours, the rest twos and threes.
        const int roll = next(100), runs = next(90);
        const Aim wanted = roll < edges_   ? Aim::Out
                           : runs < 30 ? Aim::Six
                           : runs < 60 ? Aim::Four
                           : runs < 78 ? Aim::Two
                                       : Aim::Three;
        const auto& table = *h_.game().gameState->hitResultArray;
        if (Batter::slotFor(table, wanted) >= 0 || wanted == Aim::Out) return wanted;
        for (Aim other : {Aim::Four, Aim::Six, Aim::Two, Aim::Three})
            if (Batter::slotFor(table, other) >= 0) return other;
        return wanted;
    }

    // A ball booked: its manager's next ball is a new one to aim.
    void forgetBooked() {
        std::vector<DeliveryManager*> managers;
        if (h_.in<InitDelivery>() && h_.game().initDelivery->deliveryManager)
            managers.push_back(h_.game().initDelivery->deliveryManager);
        if (h_.in<PlaySixtySecs>()) managers = h_.game().playSixtySecs->inPlay();
        for (DeliveryManager* m : managers) {
            const bool booking = dynamic_cast<BowlComplete*>(m->fsm.currentState()) != nullptr;
            if (!booking) {
                booked_.erase(m);
            } else if (booked_.insert(m).second) {
                batter_.forget(*m);
                ++balls;
            }
        }
    }

    int next(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }

    GameHarness& h_;
    Batter batter_;
    std::mt19937 rng_;
    int edges_;
    std::int64_t frames_ = 0, clockMs_ = 0, helpSince_ = -1;
    bool bought_ = false;
    std::set<DeliveryManager*> booked_;
};
