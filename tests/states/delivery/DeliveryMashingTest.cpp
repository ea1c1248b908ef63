/*
 * Presses keys at random through the real keyboard control while balls are played, and checks
 * after each press and each frame that the holds on the control match the balls and help that need
 * one. mashedFrame drives this, holders works out the expected number and checkHolds compares it
 * with the control's counts. One test plays 200 balls in succession across levels, the other
 * overlaps 30 balls in the bonus. checkBooked examines each ball as it completes.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "data/GameStatsStore.hpp"
#include "data/Id.hpp"
#include "states/delivery/DeliveryGame.hpp"

namespace {

// Both arrows pressed at random moments, several a frame, between balls and
// while the control is dead, on the real keyboard control.
struct DeliveryMashing : ::testing::Test {
    DeliveryGame g{true};
    // Game draws and key presses have separate generators with fixed seeds, so a failing run can
    // be repeated.
    std::mt19937 rules{20240611};
    std::mt19937 fingers{77};
    std::uniform_real_distribution<double> uniform{0, 1};
    // Each manager seen so far, once only: a duplicate would make holders count its hold twice.
    std::vector<DeliveryManager*> managers;

    DeliveryMashing() {
        // The generator takes over whenever the queue of chosen draws is empty, which is the whole
        // time here.
        g.random.generator = [this] { return uniform(rules); };
    }

    // The holds a ball or the help has out right now.
    int holders() const {
        // A ball holds the control from its release until its shot is played, and the open help
        // holds it once more.
        int n = 0;
        for (const DeliveryManager* m : managers) {
            const bool live = DeliveryGame::in<BallApproaching>(*m) || DeliveryGame::in<BallPassedBat>(*m) ||
                              DeliveryGame::in<WaitForDeadBall>(*m);
            n += live && !m->delivery.shotPlayed ? 1 : 0;
        }
        n += g.help.overlay().parent() ? 1 : 0;
        return n;
    }
    void checkHolds() {
        // holds() can go below zero but runCount cannot, so an extra stop would give -1 against 0
        // and fail here.
        ASSERT_EQ(g.keyboardControl.holds(), holders());
        ASSERT_EQ(g.keyboardControl.runCount, holders());
        ASSERT_EQ(g.keyboardControl.running(), g.keyboardControl.runCount > 0);
    }
    // A frame with a random handful of presses before it.
    void mashedFrame(double pressChance) {
        if (uniform(fingers) < pressChance) {
            // Gives 1 to 4 presses, since the draw stays below 1.
            const int presses = 1 + static_cast<int>(uniform(fingers) * 4);
            for (int i = 0; i < presses; ++i) {
                const double key = uniform(fingers);
                g.keys.dispatch(KeyboardInput{key < 0.45 ? KeyCode::Left : key < 0.9 ? KeyCode::Right : KeyCode::Space});
                checkHolds();
            }
        }
        g.tick();
        checkHolds();
    }
    // What every booked ball must show.
    static void checkBooked(const Delivery& d) {
        if (d.shotFrame == 20) {
            // A late shot changes nothing.
            EXPECT_EQ(d.shotScore, 0);
            EXPECT_EQ(d.selectedShot, "");
        } else if (d.batSwung) {
            EXPECT_LE(d.shotFrame, 13) << "a shot after the ball reached the bat";
        }
        // Holds even for a ball nobody hit: by completion the shot must be closed, or its hold
        // would still be out.
        EXPECT_TRUE(d.shotPlayed);
    }
};

TEST_F(DeliveryMashing, TwoHundredBallsAreEachBookedOnceAndNoHoldIsTakenThatWasNotGiven) {
    g.startLevel(1);
    int started = 0, completed = 0;
    Connection listening;
    DeliveryManager* current = nullptr;
    // Declared before complete because the two call each other: completing a ball starts the next.
    std::function<void()> start;
    auto complete = [&](DeliveryManager& m) {
        listening.disconnect();
        ++completed;
        checkBooked(m.delivery);
        // After the eighth ball, for example, overs is 1 and balls is 2, which makes 8. A ball
        // booked twice or not at all breaks the sum.
        EXPECT_EQ(g.game.overs * 6 + g.game.balls, completed);
        EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameBalls), g.game.balls);
        // Topped up so that wickets cannot end the run before 200 balls.
        if (g.game.lives < 1) g.game.lives = 2;
        g.game.playSixtySecs = false;
        // enterLevel sets overs to its argument minus 1, so passing overs + 1 leaves the count as
        // it was. startLevel would reset the game and break the sum above.
        if (g.game.balls == 0) g.enterLevel(g.game.overs + 1);
        if (started < 200) start();
    };
    start = [&] {
        current = &g.pool.newDeliveryManager();
        if (std::find(managers.begin(), managers.end(), current) == managers.end()) managers.push_back(current);
        listening = current->complete.connect(complete);
        ++started;
        current->startNewDelivery();
    };
    start();
    for (int frame = 0; completed < 200; ++frame) {
        // Allows an average of 600 frames, or 18.75 s, for each ball.
        ASSERT_LT(frame, 200 * 600) << "a ball never ended";
        mashedFrame(0.15);
        ASSERT_LE(g.keyboardControl.runCount, 1);
        // A failed ASSERT leaves only the helper it is in, so the test has to look for it and
        // stop.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(started, 200);
    EXPECT_EQ(g.pool.managersMade(), 1u);
    EXPECT_GT(g.game.runs, 0);
    EXPECT_TRUE(g.analytics.errors.empty());
    EXPECT_EQ(g.keyboardControl.runCount, 0);
}

TEST_F(DeliveryMashing, ABonusOfThirtyBallsInTheAirIsEachBookedOnce) {
    g.startLevel(20);
    g.game.overs = 19;
    g.game.sixtySecs = true;
    g.game.currentOver = &Overs::SUPER_SIXTY_SECS_HARD;
    g.applyModifier(FeatureClass::SixtySeconds);
    int completed = 0;
    std::vector<Connection> listening;
    for (int ball = 0; ball < 30; ++ball) {
        DeliveryManager& m = g.pool.newDeliveryManager();
        // One listener for each manager, however often it plays.
        if (std::find(managers.begin(), managers.end(), &m) == managers.end()) {
            managers.push_back(&m);
            listening.push_back(m.complete.connect([&](DeliveryManager& done) {
                ++completed;
                checkBooked(done.delivery);
            }));
        }
        // The first ball has the full bowl and the rest the short one. With a new ball every 64
        // frames, or 2 s, several are in play together, so the pool must make at least two
        // managers.
        m.startNewDelivery(ball > 0);
        for (int frame = 0; frame < 64; ++frame) {
            mashedFrame(0.3);
            if (HasFatalFailure()) return;
        }
    }
    // Plays out the balls still in the air after the last start.
    for (int frame = 0; completed < 30; ++frame) {
        ASSERT_LT(frame, 1000) << "a ball never ended";
        mashedFrame(0.3);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(completed, 30);
    EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameSixtySecsDeliveries), 30);
    EXPECT_EQ(g.game.balls, 0);
    // Every manager has to be back in the pool once the last ball is done.
    EXPECT_EQ(g.pool.managersFree(), g.pool.managersMade());
    EXPECT_GE(g.pool.managersMade(), 2u);
    EXPECT_TRUE(g.analytics.errors.empty());
    EXPECT_EQ(g.keyboardControl.runCount, 0);
}

}  // namespace
