/*
 * Plays whole balls in a simulated game to check how the pool lends out delivery managers, takes
 * them back and retires cancelled ones. A test requests a manager, starts it and advances the
 * game's ticks until a signal fires or a state is reached. A manager that completes its ball
 * returns to the pool, so the made and free counts tell reuse from new construction. Those counts
 * begin afresh in each test, because the fixture owns its own game.
 */
#include "services/DeliveryManagerProvider.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/GameStatsStore.hpp"
#include "data/Id.hpp"
#include "states/delivery/DeliveryGame.hpp"

namespace {

// The start-of-delivery state's part: a manager for each ball, taken again
// inside the completion of the last one.
struct Flow {
    Flow(DeliveryGame& g, int balls) : g(g), balls(balls) {}
    DeliveryGame& g;
    int balls;
    int completes = 0;
    std::set<DeliveryManager*> used;
    // One connection serves the whole flow. It is dropped before the next ball is requested,
    // because that ball may come from the same manager and start() connects to it again.
    Connection listening;

    void start() {
        DeliveryManager& manager = g.pool.newDeliveryManager();
        used.insert(&manager);
        listening = manager.complete.connect(this, &Flow::complete);
        manager.startNewDelivery();
    }
    void complete(DeliveryManager&) {
        listening.disconnect();
        ++completes;
        // The next request happens while the finished manager is still dispatching complete. It
        // can get that same manager back only if the manager was put among the free ones before
        // its listeners ran.
        if (completes < balls) start();
    }
};

struct DeliveryManagerProviderTest : ::testing::Test {
    DeliveryGame g;
};

TEST_F(DeliveryManagerProviderTest, TwoOversWithoutBonusRestartOrQuitUseOneManager) {
    g.startLevel(1);
    Flow flow(g, 12);
    flow.start();
    // The limit grows with the work: 12 balls at 400 each give 4800.
    g.tickUntil([&] { return flow.completes == 12; }, 12 * 400);
    EXPECT_EQ(flow.completes, 12);
    EXPECT_EQ(flow.used.size(), 1u);
    EXPECT_EQ(g.pool.managersMade(), 1u);
    EXPECT_EQ(g.pool.managersFree(), 1u);
    // Twelve balls at six to the over make exactly two overs, so the ball count has wrapped to 0.
    EXPECT_EQ(g.game.overs, 2);
    EXPECT_EQ(g.game.balls, 0);
}

TEST_F(DeliveryManagerProviderTest, ARequestInsideTheOnlyManagersCompleteGetsItBackRestarted) {
    g.startLevel(1);
    DeliveryManager& manager = g.pool.newDeliveryManager();
    DeliveryManager* again = nullptr;
    bool restartedInside = false;
    // This listener stays connected after the restart, so the ticking below stops as soon as it
    // has run once.
    Connection once = manager.complete.connect([&](DeliveryManager&) {
        again = &g.pool.newDeliveryManager();
        again->startNewDelivery();
        restartedInside = DeliveryGame::in<InitBowl>(*again);
    });
    manager.startNewDelivery();
    g.tickUntil([&] { return again != nullptr; });
    EXPECT_EQ(again, &manager);
    EXPECT_TRUE(restartedInside);
    // Nothing is free, because the one manager was taken again before its own completion had
    // finished.
    EXPECT_EQ(g.pool.managersFree(), 0u);
}

TEST_F(DeliveryManagerProviderTest, ThreeBallsInTheAirUseThreeManagersAllFreeAfterwards) {
    g.startLevel(6);  // a long pause after each ball: 2.0 s
    g.game.sixtySecs = true;
    g.game.currentOver = &Overs::SUPER_SIXTY_SECS;
    g.applyModifier(FeatureClass::SixtySeconds);
    std::vector<DeliveryManager*> started, completed;
    std::vector<Connection> listening;
    auto ball = [&](bool isShort) {
        DeliveryManager& m = g.pool.newDeliveryManager();
        started.push_back(&m);
        // Each manager needs its own live connection, so they are kept in a vector for as long as
        // the test runs.
        listening.push_back(m.complete.connect([&](DeliveryManager& done) { completed.push_back(&done); }));
        m.startNewDelivery(isShort);
    };
    ball(false);
    g.tickFor(2);
    ball(true);
    g.tickFor(2);
    ball(true);
    g.tick();
    EXPECT_TRUE(completed.empty()) << "all three in the air";
    EXPECT_EQ(g.pool.managersMade(), 3u);
    EXPECT_EQ(std::set<DeliveryManager*>(started.begin(), started.end()).size(), 3u);

    g.tickUntil([&] { return completed.size() == 3; });
    // Comparing the vectors also checks the order: the balls complete in the order in which they
    // were started, the short ones included.
    ASSERT_EQ(completed, started);
    EXPECT_EQ(g.pool.managersFree(), 3u);
    // The next over's first ball takes the one that completed last.
    EXPECT_EQ(&g.pool.newDeliveryManager(), started[2]);
}

TEST_F(DeliveryManagerProviderTest, QuitWhileAHookForSixStillFliesBooksNothing) {
    g.startLevel(10);
    // Score and balls are read before the ball is bowled, so the checks at the end compare against
    // what the store already held.
    const int storedScore = g.stores.gameStatsStore->retrieve(Id::gameScore);
    const int storedBalls = g.stores.gameStatsStore->retrieve(Id::gameBalls);
    int completes = 0;
    DeliveryManager& m = g.bowl(3321);
    Connection counting = m.complete.connect([&](DeliveryManager&) { ++completes; });
    g.tickToBallTime(m, m.delivery.ballEntersHitWindow + 5 / 28.8);
    // Both draws must be queued before the press, which sets off the choice of shot. The index
    // counts from zero, so picking 2 of 3 gives the result named HookSix2.
    g.random.values = {0, QueuedRandom::picking(2, 3)};  // "Hook0", then the third six
    g.press(Strokes::SHOT_LEFT);
    g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
    ASSERT_EQ(m.delivery.shotResult, "HookSix2");
    // The batsman's stroke ends well before the ball reacts to the shot.
    g.tickUntil([&] { return !g.display.batsmanAnimationPlayingValue; });
    ASSERT_TRUE(DeliveryGame::in<WaitForDeadBall>(m));
    // The cancel has to land in this gap: the stroke is over and the six is decided, but the ball
    // is still in flight and nothing has been booked.
    ASSERT_TRUE(m.ballAnimator.running);

    g.pool.cancelAllDeliveries();
    EXPECT_TRUE(m.idle());
    EXPECT_FALSE(m.ballAnimator.running);
    // Time passes after the cancel so that a listener left on the tick would have the chance to
    // complete the ball or book the six.
    g.tickFor(5);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(g.game.runs, 0);
    EXPECT_EQ(g.game.lives, 3);
    EXPECT_EQ(g.game.balls, 0);
    EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameScore), storedScore);
    EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameBalls), storedBalls);
    EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameSixesHit), 0);
}

TEST_F(DeliveryManagerProviderTest, CancellingANeverStartedManagerLeavesItFreeAndPlayable) {
    g.pool.cancelAllDeliveries();
    g.pool.cancelAllDeliveries();
    // One manager is free although none has been requested, and the request below takes that one:
    // the count of managers made is still 1 afterwards.
    EXPECT_EQ(g.pool.managersFree(), 1u);
    g.startLevel(1);
    DeliveryManager& m = g.pool.newDeliveryManager();
    EXPECT_TRUE(m.idle());
    EXPECT_EQ(g.pool.managersMade(), 1u);
    m.startNewDelivery();
    EXPECT_GT(g.playOut(m), 0);
}

TEST_F(DeliveryManagerProviderTest, ACancelledManagerIsNeverHandedOutAgainButItsBallPlayerIs) {
    g.startLevel(1);
    DeliveryManager& cancelled = g.bowl(2132);
    g.pool.cancelAllDeliveries();
    DeliveryManager& next = g.pool.newDeliveryManager();
    EXPECT_NE(&next, &cancelled);
    EXPECT_EQ(g.pool.managersMade(), 2u);
    // The addresses are equal, so both managers refer to one pooled ball player. Cancelling
    // retires the manager but releases its player for the next.
    EXPECT_EQ(&next.ballAnimator, &cancelled.ballAnimator);
    EXPECT_EQ(g.pool.ballAnimatorsMade(), 1u);
    // The new one plays a whole ball with it; the cancelled one stays idle.
    next.startNewDelivery();
    EXPECT_GT(g.playOut(next), 0);
    EXPECT_TRUE(cancelled.idle());
    EXPECT_EQ(g.game.balls, 1);
}

TEST_F(DeliveryManagerProviderTest, EndingOrCancellingAnIdleManagerDoesNothing) {
    DeliveryManager& m = g.pool.newDeliveryManager();
    int completes = 0;
    Connection counting = m.complete.connect([&](DeliveryManager&) { ++completes; });
    m.endDelivery();
    m.cancelDelivery();
    m.endDelivery();
    EXPECT_EQ(completes, 0);
    // The manager is still out with whoever asked for it. If ending an idle one put it back, the
    // pool could lend the same manager twice.
    EXPECT_EQ(g.pool.managersFree(), 0u);
    EXPECT_EQ(g.ticks.tick.numListeners(), 0u);
}

TEST_F(DeliveryManagerProviderTest, TheMachineRunsOnTheScaledTickOnlyWhileTheBallIsLive) {
    g.startLevel(1);
    DeliveryManager& m = g.pool.newDeliveryManager();
    // Being handed out is not enough to put the state machine on the tick; starting the delivery
    // connects it and the end of the ball disconnects it.
    EXPECT_FALSE(g.ticks.tick.has(&m.fsm, &StateMachine::update));
    m.startNewDelivery();
    EXPECT_TRUE(g.ticks.tick.has(&m.fsm, &StateMachine::update));
    g.playOut(m);
    EXPECT_FALSE(g.ticks.tick.has(&m.fsm, &StateMachine::update));
}

TEST_F(DeliveryManagerProviderTest, StartingABusyManagerAgainKeepsItsMachineOnTheTick) {
    g.startLevel(1);
    DeliveryManager& m = g.pool.newDeliveryManager();
    m.startNewDelivery();
    g.tickFor(0.5);
    m.startNewDelivery();
    // If the restart lost this listener, the machine would get no more updates and the ball could
    // never be played out.
    EXPECT_TRUE(g.ticks.tick.has(&m.fsm, &StateMachine::update));
    EXPECT_GT(g.playOut(m), 0);
}

}  // namespace
