/*
 * Follows a ball from the bat to the end of its delivery: past the stumps after a miss, or through
 * the wait for a dead ball after contact. The first half runs missed balls against the bowled rule
 * for ordinary, big and absent stumps. The rest presses at a chosen slot, or late, and then ticks
 * on to see wickets, scores and smashed screens. Several tests take over the batsman's playing
 * flag, because the wait goes on until both the ball is dead and his animation has ended.
 */
#include "states/delivery/BallPassedBat.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "states/delivery/DeliveryGame.hpp"
#include "states/delivery/WaitForDeadBall.hpp"

namespace {

struct Missed {
    int level;  // 0: an over of no modifier bowling only this ball
    int id;
    bool out;
    std::string stumps;  // the stumps call, "" for none
};

void PrintTo(const Missed& m, std::ostream* os) { *os << "level " << m.level << " ball " << m.id; }

class AMissedBall : public ::testing::TestWithParam<Missed> {};

TEST_P(AMissedBall, MeetsTheBowledRuleAtTheStumps) {
    const Missed p = GetParam();
    DeliveryGame g;
    // Level 0 is no real level but a mark: level 4 is started as a base and its over is then
    // narrowed to the one ball under test.
    if (p.level) {
        g.startLevel(p.level);
    } else {
        g.startLevel(4);
        g.onlyBall(p.id);
    }
    DeliveryManager& m = g.bowl(p.id);
    g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
    // Guards the rows: a ball that struck the batsman would not come this way, and the message
    // shows what happened instead.
    ASSERT_TRUE(DeliveryGame::in<BallPassedBat>(m)) << m.delivery.shotResult;
    // Past the bat the ball is drawn behind the stumps, then in front of them.
    auto index = [&](const DisplayObject& o) { return g.display.getChildIndex(&o); };
    EXPECT_LT(index(*m.ballAnimator.ball()), index(g.display.stumpsStandIn));
    // Passing the bat decides nothing yet; the wicket falls or not when the ball reaches the
    // stumps.
    EXPECT_FALSE(m.delivery.isOut);
    g.tickUntil([&] { return !DeliveryGame::in<BallPassedBat>(m); });
    // Time moves in whole ticks, so the ball may be slightly beyond the stumps when the state
    // changes.
    EXPECT_GE(m.delivery.ballTimePassed, m.delivery.ballAtStumps);
    EXPECT_GT(index(*m.ballAnimator.ball()), index(g.display.stumpsStandIn));
    EXPECT_EQ(m.delivery.isOut, p.out);
    // Counts the four kinds of break together, so an extra break of another kind fails as well.
    // The expected one is then checked by name.
    int breaks = 0;
    for (const auto& c : g.display.calls)
        for (const char* b : {"breakStumps()", "breakStumpsFast()", "bigBreakCentre()", "bigBreakOff()"})
            breaks += c == b;
    EXPECT_EQ(breaks, p.stumps.empty() ? 0 : 1);
    if (!p.stumps.empty()) {
        EXPECT_EQ(g.shown(p.stumps), 1);
    }
}

// The pairs show what the modifier changes: 1131 and 1223 pass ordinary stumps, yet at level 17
// both are bowled, 1131 on the off side and 1223 in the centre. Among the ordinary stumps only the
// fast ball, 3121, calls for the fast break.
INSTANTIATE_TEST_SUITE_P(
    Balls, AMissedBall,
    ::testing::Values(Missed{0, 1121, true, "breakStumps()"}, Missed{0, 2122, true, "breakStumps()"},
                      Missed{0, 3121, true, "breakStumpsFast()"}, Missed{0, 1131, false, ""},
                      Missed{0, 2132, false, ""}, Missed{0, 3022, false, ""}, Missed{0, 1223, false, ""},
                      // Big stumps: every ball hits them, line 3 on the off side.
                      Missed{17, 1131, true, "bigBreakOff()"}, Missed{17, 1123, true, "bigBreakCentre()"},
                      Missed{17, 1223, true, "bigBreakCentre()"},
                      // No stumps: nothing is bowled.
                      Missed{2, 3122, false, ""}));

struct PastTheBat : ::testing::Test {
    DeliveryGame g;

    // Returns right after the press with the ball still in the air. The stroke has been drawn by
    // then but not the flight, so a test can still queue the flight or change the display before
    // contact.
    DeliveryManager& pressAtSlot(int level, int id, int side, int slot) {
        g.startLevel(level);
        DeliveryManager& m = g.bowl(id);
        g.tickToBallTime(m, m.delivery.ballEntersHitWindow + slot / 28.8);
        g.press(side);
        return m;
    }
};

TEST_F(PastTheBat, AtLevel2AnEdgeAtEitherEndOfTheWindowScoresTwoAndIsNeverOut) {
    for (int slot : {0, 10}) {
        DeliveryManager& m = pressAtSlot(2, 3122, Strokes::SHOT_LEFT, slot);
        g.playOut(m);
        EXPECT_NE(m.delivery.shotResult.find("Edge"), std::string::npos) << m.delivery.shotResult;
        EXPECT_EQ(m.delivery.shotScore, 2);
        EXPECT_FALSE(m.delivery.isOut);
        // Two in both rounds and not four after the second, because startLevel begins the score
        // afresh.
        EXPECT_EQ(g.game.runs, 2);
        EXPECT_EQ(g.game.lives, 3);
    }
    EXPECT_EQ(g.shown("breakStumps()"), 0);
}

TEST_F(PastTheBat, AtLevel2ABlowToTheHeadIsNotOut) {
    g.startLevel(2);
    DeliveryManager& m = g.bowl(3322);
    g.playOut(m);
    // The same blow as at level 10, where he is out once he has fallen; without stumps it costs
    // nothing.
    EXPECT_EQ(m.delivery.shotResult, "BlowSkull");
    EXPECT_FALSE(m.delivery.isOut);
}

TEST_F(PastTheBat, AtLevel6AnEdgeOntoTheStumpsIsOut) {
    DeliveryManager& m = pressAtSlot(6, 2122, Strokes::SHOT_LEFT, 1);
    EXPECT_EQ(m.fsm.heldState<BallApproaching>()->hitResult, Strokes::RESULT_EDGE);
    g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
    EXPECT_EQ(m.delivery.shotResult, "SwabEdge1");
    // Contact alone does not take the wicket; the edge has to fly on to the stumps first.
    EXPECT_FALSE(m.delivery.isOut);
    // Its "hitStumps" frame breaks them.
    g.tickUntil([&] { return m.delivery.isOut; }, 10);
    EXPECT_TRUE(m.delivery.isOut);
    EXPECT_EQ(g.shown("breakStumps()"), 1);
    g.playOut(m);
    // The life is taken by the time the delivery has been played out, from the three a game starts
    // with.
    EXPECT_EQ(g.game.lives, 2);
}

TEST_F(PastTheBat, WithBigStumpsAnEdgeBreaksThemInTheCentre) {
    DeliveryManager& m = pressAtSlot(17, 1122, Strokes::SHOT_LEFT, 1);
    g.playOut(m);
    EXPECT_TRUE(m.delivery.isOut);
    EXPECT_EQ(g.shown("bigBreakCentre()"), 1);
}

TEST_F(PastTheBat, ALatePressSwingsWithTheSwishAtSlot20AndChangesNothing) {
    g.startLevel(1);
    DeliveryManager& m = g.bowl(2132);
    g.tickUntil([&] { return DeliveryGame::in<BallPassedBat>(m); });
    EXPECT_EQ(g.recorder.runCount, 1);
    // The right stroke, an off drive, would have hit it.
    g.press(Strokes::SHOT_RIGHT);
    // A mark outside the table slots 0 to 10, used for a press after the ball has passed.
    EXPECT_EQ(m.delivery.shotFrame, 20);
    EXPECT_TRUE(m.delivery.batSwung);
    EXPECT_EQ(g.display.batsman, "Offdrive0");
    EXPECT_EQ(g.display.batsmanRate, 1);
    EXPECT_TRUE(g.display.batsmanSwish);
    EXPECT_EQ(g.recorder.runCount, 0);
    // The swing is shown on the display but not entered as the delivery's stroke, so it cannot
    // turn the miss into a hit.
    EXPECT_EQ(m.delivery.selectedShot, "");
    g.playOut(m);
    EXPECT_EQ(m.delivery.shotResult, "Miss");
    EXPECT_EQ(m.delivery.shotScore, 0);
    EXPECT_EQ(g.game.runs, 0);
    EXPECT_EQ(g.shown("showTiersStaticForSpeed(HIT TOO LATE,2)"), 1);
}

TEST_F(PastTheBat, ALatePressWhileTheBodyBlowFliesIsHeardOnce) {
    g.startLevel(1);
    DeliveryManager& m = g.bowl(2222);
    // Nobody presses, so the ball strikes the body and goes straight to the wait without passing
    // the bat.
    g.tickUntil([&] { return DeliveryGame::in<WaitForDeadBall>(m); });
    g.recorder.start();  // another holder keeps the control live
    g.press(Strokes::SHOT_LEFT);
    g.press(Strokes::SHOT_RIGHT);
    EXPECT_EQ(m.delivery.shotFrame, 20);
    EXPECT_EQ(g.display.batsman, "Pull0");
    // The first press gave back the ball's hold; the one left belongs to this test. A second
    // return would have brought the count to 0.
    EXPECT_EQ(g.recorder.runCount, 1);
    g.recorder.stop();
    g.playOut(m);
    EXPECT_EQ(m.delivery.shotScore, 0);
    EXPECT_EQ(g.recorder.runCount, 0);
}

TEST_F(PastTheBat, AHitBallIsDeadAtItsReactionFrameAndFliesOn) {
    DeliveryManager& m = pressAtSlot(10, 3321, Strokes::SHOT_LEFT, 5);
    // One value is enough: the stroke was drawn at the press, so the next draw picks the flight,
    // the last of three.
    g.random.values = {QueuedRandom::picking(2, 3)};
    g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
    ASSERT_EQ(m.delivery.shotResult, "HookSix2");
    g.tickUntil([&] { return !DeliveryGame::in<WaitForDeadBall>(m); });
    // The stroke ended first; "HookSix2" reacts 0.8036 s into its flight of 3 s.
    EXPECT_TRUE(DeliveryGame::in<BowlComplete>(m));
    EXPECT_FALSE(g.display.batsmanAnimationPlayingValue);
    EXPECT_TRUE(m.ballAnimator.running);
    EXPECT_GE(m.ballAnimator.animationTime, 27 / 33.6);
    // The upper bound is one tick of ball time, which proves that the wait ended on the first tick
    // at or after the reaction frame, 27/33.6 = 0.8036 s.
    EXPECT_LT(m.ballAnimator.animationTime, 27 / 33.6 + DeliveryGame::TICK * g.ticks.speedAdjust);
    // The pause cuts the rest of the flight short.
    g.playOut(m);
    EXPECT_FALSE(m.ballAnimator.running);
    EXPECT_EQ(m.ballAnimator.ball()->parent(), nullptr);
}

TEST_F(PastTheBat, TheWaitEndsWithTheBatsmansAnimationWhenTheBallIsAlreadyDead) {
    g.startLevel(1);
    // Leaves the playing flag to the test, so the batsman can outlast the ball for as long as
    // needed.
    g.display.animatesBatsman = false;
    DeliveryManager& m = g.bowl(2132);
    g.display.batsmanAnimationPlayingValue = true;
    g.tickUntil([&] { return !m.ballAnimator.running; });
    EXPECT_TRUE(DeliveryGame::in<WaitForDeadBall>(m));
    // Lowered before the signal goes out, so that a listener checking the flag finds the batsman
    // already finished.
    g.display.batsmanAnimationPlayingValue = false;
    g.display.batsmanAnimationCompleteSignal.dispatch();
    EXPECT_TRUE(DeliveryGame::in<BowlComplete>(m));
}

TEST_F(PastTheBat, ASmashOfTheRightScreenBeforeTheBallIsDeadIsCountedHere) {
    DeliveryManager& m = pressAtSlot(10, 3132, Strokes::SHOT_RIGHT, 5);
    g.random.values = {QueuedRandom::picking(2, 3)};
    g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
    ASSERT_EQ(m.delivery.shotResult, "OffdriveSix2");
    // Held before its reaction frame by a batsman still playing.
    g.display.animatesBatsman = false;
    g.display.batsmanAnimationPlayingValue = true;
    g.tickUntil([&] { return g.shown("smashTvRight()") > 0; }, 200);
    EXPECT_TRUE(DeliveryGame::in<WaitForDeadBall>(m));
    EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameTvHit), 1);
    // The whole list is compared, so a second report of the same smash would fail here.
    EXPECT_EQ(g.analytics.eventNames(), std::vector<std::string>{"TV smashed"});
}

// The one flight that smashes the left screen does so on its last frame, long
// after its ball is dead: a batsman still playing keeps the wait on, and the
// smash is counted, stored and shown on the left screen here.
TEST_F(PastTheBat, ASmashOfTheLeftScreenWhileTheWaitGoesOnIsCountedHere) {
    DeliveryManager& m = pressAtSlot(6, 2122, Strokes::SHOT_LEFT, 5);
    // Picks the middle one of three flights, "SwabSix1".
    g.random.values = {QueuedRandom::picking(1, 3)};
    g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
    ASSERT_EQ(m.delivery.shotResult, "SwabSix1");
    g.display.animatesBatsman = false;
    g.display.batsmanAnimationPlayingValue = true;
    g.tickUntil([&] { return g.shown("smashTvLeft()") > 0; }, 200);
    EXPECT_TRUE(DeliveryGame::in<WaitForDeadBall>(m));
    EXPECT_EQ(g.shown("smashTvLeft()"), 1);
    EXPECT_EQ(g.shown("smashTvRight()"), 0);
    EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameTvHit), 1);
    EXPECT_EQ(g.analytics.eventNames(), std::vector<std::string>{"TV smashed"});
    // The flight has run out and the state is still waiting, so the batsman alone is holding it.
    EXPECT_FALSE(m.ballAnimator.running);
}

}  // namespace
