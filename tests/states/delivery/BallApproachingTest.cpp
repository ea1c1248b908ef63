/*
 * Drives deliveries through a DeliveryGame and checks what an approaching ball makes of a press,
 * or of none. A press is turned into a slot of the hit window, which settles the stroke, its rate
 * and a timing result at once, while score, flight and sounds follow only when the ball reaches
 * the bat. Most tests therefore press first and then tick until the ball has left BallApproaching.
 * The recorder's run count is followed along the way, because a ball that still holds the control
 * can still take a late press.
 */
#include "states/delivery/BallApproaching.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "states/delivery/DeliveryGame.hpp"

namespace {

// One press at a chosen moment of the ball's clock.
struct Press {
    int level;
    int id;
    int side;
    // Measured on the ball's clock, which runs speedAdjust times as fast as real time.
    double time;  // seconds since the release
    // Counted in steps of 1/28.8 s from the opening of the hit window. Slots 0 to 10 lie inside
    // the tables; -1 and 11 are a press too early and one too late.
    int slot;
    // Judged from the timing alone, so it can be a six although the stroke goes to the wrong side.
    // The view owns no text and has to refer to a string that outlives the test.
    std::string_view result;
    double rate;  // of the stroke; 1 with the swish of a miss
    bool swish;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Press;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Press& p, std::ostream* os) { *os << "level " << p.level << " ball " << p.id << " at " << p.time; }

class TheShotTable : public ::testing::TestWithParam<Press> {};

TEST_P(TheShotTable, TheMomentGivesTheSlotTheResultAndTheStrokesRate) {
    const Press p = GetParam();
    DeliveryGame g;
    g.startLevel(p.level);
    DeliveryManager& m = g.bowl(p.id);
    g.tickToBallTime(m, p.time);
    g.press(p.side);
    // Read straight after the press, while the ball is still short of the bat: hitResult waits in
    // the state until contact.
    const BallApproaching& state = *m.fsm.heldState<BallApproaching>();
    EXPECT_EQ(m.delivery.shotFrame, p.slot);
    EXPECT_EQ(state.hitResult, p.result);
    // The expected rates are rounded to three or four decimals, hence the wide tolerance. The
    // exact relation is checked below to 1e-12.
    EXPECT_NEAR(g.display.batsmanRate, p.rate, 5e-4);
    EXPECT_EQ(g.display.batsmanSwish, p.swish);
    EXPECT_TRUE(m.delivery.batSwung);
    EXPECT_EQ(m.delivery.selectedShot, g.display.batsman);
    // The stroke that will hit meets the ball as it arrives: its 11/48 s of
    // clip at that rate take the real time left until the bat.
    if (!p.swish) {
        // Ball time is divided by speedAdjust to get real time, because the stroke's clip plays in
        // real time. In the first row 11/48 s = 0.2292 s at rate 0.899 lasts 0.2549 s, which at
        // 1.09 times the speed is 0.2778 s of ball time.
        const double realLeft = (m.delivery.ballAtBat - m.delivery.ballTimePassed) / g.ticks.speedAdjust;
        EXPECT_NEAR(Strokes::ANIMATION_TIME_TO_HIT / g.display.batsmanRate, realLeft, 1e-12);
    }
}

// The last row spells out how a time is built: the window of the slow ball opens at 26/33.6 =
// 0.7738 s and slot 5 comes 5/28.8 = 0.1736 s later, at 0.9474 s, the same moment as in the first
// row of level 3. That row hits at a fitted rate, this one swishes at rate 1, so the rate depends
// on whether the stroke will hit and not on the timing result alone.
INSTANTIATE_TEST_SUITE_P(
    Presses, TheShotTable,
    ::testing::Values(
        // Level 10, fast, the standard tables, 1.09 times faster.
        Press{10, 3222, Strokes::SHOT_LEFT, 0.5556, 5, Strokes::RESULT_SIX, 0.899, false},
        Press{10, 3222, Strokes::SHOT_LEFT, 0.3681, 0, Strokes::RESULT_MISS, 1, true},
        Press{10, 3222, Strokes::SHOT_LEFT, 0.3576, -1, Strokes::RESULT_MISS, 1, true},
        Press{10, 3222, Strokes::SHOT_LEFT, 0.75, 11, Strokes::RESULT_MISS, 1, true},
        // Level 1, medium, the easy tables.
        Press{1, 2222, Strokes::SHOT_LEFT, 0.7093, 5, Strokes::RESULT_SIX, 1.0744, false},
        Press{1, 2122, Strokes::SHOT_LEFT, 0.5218, 0, Strokes::RESULT_EDGE, 0.5717, false},
        // Level 3, slow, the standard tables.
        Press{3, 1122, Strokes::SHOT_LEFT, 0.9474, 5, Strokes::RESULT_SIX, 1.0958, false},
        Press{3, 1122, Strokes::SHOT_LEFT, 1.1349, 10, Strokes::RESULT_MISS, 1, true},
        // A good moment for a stroke that misses: the swish, whatever the timing.
        Press{7, 1131, Strokes::SHOT_LEFT, 26 / 33.6 + 5 / 28.8, 5, Strokes::RESULT_SIX, 1, true}));

struct BallApproachingTest : ::testing::Test {
    DeliveryGame g;

    // Plays the ball to the bat: a press at `slot`, or none.
    DeliveryManager& atSlot(int level, int id, int side, std::optional<int> slot) {
        g.startLevel(level);
        DeliveryManager& m = g.bowl(id);
        // An empty slot means no press at all and leaves `side` unused. It differs from slot -1,
        // which is a real press just before the window opens.
        if (slot) {
            g.tickToBallTime(m, m.delivery.ballEntersHitWindow + *slot / 28.8);
            g.press(side);
        }
        // Contact is settled on the tick that leaves the state, so shotResult and shotScore can be
        // read from here on. The ball is then in WaitForDeadBall if something was struck, or in
        // BallPassedBat after a miss.
        g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
        return m;
    }
};

TEST_F(BallApproachingTest, ASixFliesASixFlightWithTheFlameAndTheBigCheer) {
    DeliveryManager& m = atSlot(10, 3222, Strokes::SHOT_LEFT, 5);
    EXPECT_TRUE(DeliveryGame::in<WaitForDeadBall>(m));
    // Only the start of the name is compared, since the number at its end depends on a random
    // draw.
    EXPECT_EQ(m.delivery.shotResult.rfind("PullSix", 0), 0u) << m.delivery.shotResult;
    EXPECT_EQ(m.delivery.shotScore, 6);
    EXPECT_TRUE(m.ballAnimator.flaming);
    EXPECT_EQ(g.heardCount("HitBig"), 1);
    EXPECT_EQ(g.heardCount("CrowdBigCheer"), 1);
    EXPECT_FALSE(m.delivery.wrongShot);
    EXPECT_FALSE(m.delivery.noShot);
}

TEST_F(BallApproachingTest, TheRightStrokeBadlyTimedMissesWithoutAWrongShotAndIsBowled) {
    DeliveryManager& m = atSlot(7, 1121, Strokes::SHOT_LEFT, -1);
    EXPECT_EQ(m.delivery.shotFrame, -1);
    EXPECT_EQ(m.delivery.shotResult, "Miss");
    // wrongShot is about the choice of side. This stroke suited the ball and was merely too early,
    // so the flag stays down although the ball is missed.
    EXPECT_FALSE(m.delivery.wrongShot);
    g.tickUntil([&] { return !DeliveryGame::in<BallPassedBat>(m); });
    EXPECT_TRUE(m.delivery.isOut);
    EXPECT_EQ(g.shown("breakStumps()"), 1);
}

TEST_F(BallApproachingTest, AWellTimedStrokeToTheWrongSideMissesWithAWrongShotAndPassesTheStumps) {
    // The same ball, side and slot as the last row of the shot table: the timing says six, yet the
    // delivery ends as a miss because the side does not suit the ball.
    DeliveryManager& m = atSlot(7, 1131, Strokes::SHOT_LEFT, 5);
    EXPECT_EQ(m.delivery.shotResult, "Miss");
    EXPECT_TRUE(m.delivery.wrongShot);
    EXPECT_EQ(m.delivery.shotScore, 0);
    g.tickUntil([&] { return !DeliveryGame::in<BallPassedBat>(m); });
    EXPECT_FALSE(m.delivery.isOut);
}

TEST_F(BallApproachingTest, ABallLeftAloneThatHitsTheBodyIsABodyBlowBooedAndNotOut) {
    DeliveryManager& m = atSlot(1, 2222, 0, std::nullopt);
    // Leaving the ball alone sets both flags, so wrongShot by itself does not prove that a stroke
    // was played.
    EXPECT_TRUE(m.delivery.noShot);
    EXPECT_TRUE(m.delivery.wrongShot);
    EXPECT_EQ(m.delivery.shotResult, "BlowBody");
    EXPECT_EQ(g.heardCount("BodyBlow"), 1);
    // The hold stays out for a late shot until the ball is dead.
    EXPECT_EQ(g.recorder.runCount, 1);
    g.playOut(m);
    EXPECT_FALSE(m.delivery.isOut);
    EXPECT_EQ(g.heardCount("CrowdBoo"), 1);
    EXPECT_EQ(g.recorder.runCount, 0);
}

TEST_F(BallApproachingTest, ABouncerLeftAloneStrikesTheHeadAndHeIsOutWhenHeFalls) {
    DeliveryManager& m = atSlot(10, 3321, 0, std::nullopt);
    EXPECT_EQ(m.delivery.shotResult, "BlowSkull");
    EXPECT_EQ(g.display.batsman, "HeadBlow");
    EXPECT_TRUE(g.game.headBlow);
    EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameHitInHead), 1);
    for (const char* sound : {"HitBig", "BodyBlow", "CrowdLaughing"}) EXPECT_EQ(g.heardCount(sound), 1) << sound;
    // The hold went back at once: no late shot after a blow to the head.
    EXPECT_EQ(g.recorder.runCount, 0);
    // Set although nobody pressed. It goes with the hold given back above and closes the ball to a
    // late shot.
    EXPECT_TRUE(m.delivery.shotPlayed);
    EXPECT_FALSE(m.delivery.isOut);
    // The wicket waits for the end of the batsman's fall, so isOut is still false at contact and
    // turns true only when his animation stops.
    g.tickUntil([&] { return !g.display.batsmanAnimationPlayingValue; });
    EXPECT_TRUE(m.delivery.isOut);
    EXPECT_EQ(g.shown("breakStumps()"), 1);
}

TEST_F(BallApproachingTest, AHookIsPlayedOffTheBouncer) {
    // The ball of the previous test, this time with a press: slot 3 turns the blow to the head
    // into a hook for three.
    DeliveryManager& m = atSlot(10, 3321, Strokes::SHOT_LEFT, 3);
    EXPECT_EQ(m.delivery.selectedShot, "Hook0");
    EXPECT_EQ(m.delivery.shotResult.rfind("HookThree", 0), 0u) << m.delivery.shotResult;
    EXPECT_EQ(m.delivery.shotScore, 3);
    EXPECT_EQ(g.heardCount("Hit"), 1);
}

TEST_F(BallApproachingTest, AnEdgeOfTheNoStumpsTablesFliesAnEdgeAndScoresTwo) {
    // Slot 10 is an edge here, while on the standard tables of level 3 the same slot is a miss.
    DeliveryManager& m = atSlot(2, 3122, Strokes::SHOT_LEFT, 10);
    EXPECT_EQ(m.delivery.shotResult.find("Edge"), m.delivery.shotResult.size() - 5) << m.delivery.shotResult;
    EXPECT_EQ(m.delivery.shotScore, 2);
    EXPECT_EQ(g.heardCount("HitThickEdge"), 1);
}

// The hit sounds, the first that holds.
struct HitSound {
    // Bits may be combined, which lets a row test which kind wins when two apply.
    int kind;  // BallType bits
    int slot;
    const char* sound;
};

// No two rows expect the same sound, so the sound is enough to tell which row failed.
void PrintTo(const HitSound& h, std::ostream* os) { *os << h.sound; }

class HitSounds : public ::testing::TestWithParam<HitSound> {};

TEST_P(HitSounds, TheKindOfBallAndTheRunsPickTheSound) {
    const HitSound h = GetParam();
    DeliveryGame g;
    g.startLevel(4);  // medium, standard tables
    g.game.ballType.add(h.kind);
    DeliveryManager& m = g.bowl(2222);
    g.tickToBallTime(m, m.delivery.ballEntersHitWindow + h.slot / 28.8);
    g.press(Strokes::SHOT_LEFT);
    g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
    // Goes through the whole list so that a second sound played beside the right one fails too.
    // One side is made a std::string because comparing two char pointers would compare addresses.
    for (const char* s : {"HitSuperballBig", "HitSuperball", "HitGolfBall", "HitBaseball", "HitBig", "HitThickEdge", "Hit"})
        EXPECT_EQ(g.heardCount(s), std::string(s) == h.sound ? 1 : 0) << s;
}

// An edge comes before the kind of ball: the super ball at slot 1 gives the thick edge. Next the
// super ball beats the golf ball when both bits are set, and slot 4 or slot 2 decides between its
// big and its ordinary sound. The golden ball has no sound of its own here and falls through to
// "HitBig".
INSTANTIATE_TEST_SUITE_P(Hits, HitSounds,
                         ::testing::Values(HitSound{BallType::SUPER_BALL, 4, "HitSuperballBig"},
                                           HitSound{BallType::SUPER_BALL | BallType::GOLF_BALL, 2, "HitSuperball"},
                                           HitSound{BallType::SUPER_BALL, 1, "HitThickEdge"},
                                           HitSound{BallType::GOLF_BALL, 3, "HitGolfBall"},
                                           HitSound{BallType::BASEBALL, 6, "HitBaseball"},
                                           HitSound{BallType::GOLDEN_BALL, 6, "HitBig"},
                                           HitSound{BallType::PLAIN_BALL, 8, "Hit"}));

TEST_F(BallApproachingTest, ThreeHundredBonusSixesNeverFlyTheFlightsThatSmashAScreen) {
    g.startLevel(20);
    g.game.sixtySecs = true;
    g.game.currentOver = &Overs::SUPER_SIXTY_SECS;
    g.applyModifier(FeatureClass::SixtySeconds);
    // One manager is reused for the 300 balls, so each round has to end with cancelDelivery before
    // the next one starts.
    DeliveryManager& m = g.pool.newDeliveryManager();
    for (int i = 0; i < 300; ++i) {
        const bool swab = i % 2 == 0;
        // 3122 left plays "Glance0" or "Swab0"; 3132 right plays "Offdrive0".
        g.nextBall(swab ? 3122 : 3132);
        m.startNewDelivery(true);
        g.tickUntil([&] { return DeliveryGame::in<BallApproaching>(m); });
        g.tickToBallTime(m, m.delivery.ballEntersHitWindow + 5 / 28.8);
        // Queued just before the press so that its draws come first: one for the stroke, then one
        // for the flight. The flight asked for is a smashing one, and the expected result is
        // number 0 in its place.
        if (swab) g.random.values = {QueuedRandom::picking(1, 2), QueuedRandom::picking(1, 3)};  // SwabSix1
        else g.random.values = {0, QueuedRandom::picking(2, 3)};                                   // OffdriveSix2
        g.press(swab ? Strokes::SHOT_LEFT : Strokes::SHOT_RIGHT);
        g.tick();
        ASSERT_TRUE(DeliveryGame::in<BallApproaching>(m) || DeliveryGame::in<WaitForDeadBall>(m));
        g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
        ASSERT_EQ(m.delivery.shotScore, 6);
        EXPECT_EQ(m.delivery.shotResult, swab ? "SwabSix0" : "OffdriveSix0");
        m.cancelDelivery();
    }
    EXPECT_EQ(g.recorder.runCount, 0);
}

TEST_F(BallApproachingTest, OutsideTheBonusTheSmashingFlightsAreFlown) {
    g.startLevel(10);
    DeliveryManager& m = g.bowl(3132);
    g.tickToBallTime(m, m.delivery.ballEntersHitWindow + 5 / 28.8);
    // The same draws as for the off drives of the bonus, where they end in "OffdriveSix0". Here
    // the flight drawn is kept.
    g.random.values = {0, QueuedRandom::picking(2, 3)};
    g.press(Strokes::SHOT_RIGHT);
    g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
    EXPECT_EQ(m.delivery.shotResult, "OffdriveSix2");
}

// Each ball of one delivery id keeps its own stroke, though both draw from
// the same entry of the stroke row.
TEST_F(BallApproachingTest, TwoBallsOfOneIdKeepTheirOwnStrokes) {
    g.startLevel(20);
    g.game.sixtySecs = true;
    g.game.currentOver = &Overs::SUPER_SIXTY_SECS;
    g.applyModifier(FeatureClass::SixtySeconds);
    // Keeps the display from releasing a ball by itself, so that both managers are ready before
    // the signal is sent by hand.
    g.display.releases = false;
    g.nextBall(3122);
    g.nextBall(3122);
    DeliveryManager& a = g.pool.newDeliveryManager();
    a.startNewDelivery(true);
    DeliveryManager& b = g.pool.newDeliveryManager();
    b.startNewDelivery(true);
    // Both balls released together, one tick apart.
    g.display.dedivivizeReleaseBallSignal.dispatch();
    ASSERT_TRUE(DeliveryGame::in<BallApproaching>(a) && DeliveryGame::in<BallApproaching>(b));
    g.tickToBallTime(a, a.delivery.ballEntersHitWindow + 5 / 28.8);
    // One press reaches both: A draws "Swab0", then B "Glance0".
    g.random.values = {QueuedRandom::picking(1, 2), QueuedRandom::picking(0, 2), 0, 0};
    g.press(Strokes::SHOT_LEFT);
    EXPECT_EQ(a.delivery.selectedShot, "Swab0");
    EXPECT_EQ(b.delivery.selectedShot, "Glance0");
    g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(a) && !DeliveryGame::in<BallApproaching>(b); });
    EXPECT_EQ(a.delivery.shotResult.rfind("Swab", 0), 0u) << a.delivery.shotResult;
    EXPECT_EQ(b.delivery.shotResult.rfind("Glance", 0), 0u) << b.delivery.shotResult;
}

// Key mashing and other bad input.
TEST_F(BallApproachingTest, APressTimeThatIsNotANumberOrFarOffGivesASlotOutsideEveryTable) {
    for (double time : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300,
                        std::numeric_limits<double>::infinity()}) {
        g.startLevel(1);
        DeliveryManager& m = g.bowl(2222);
        // Written straight into the delivery, since no amount of ticking would reach such times.
        // Either side of 0 to 10 is accepted, as both lead to a miss at rate 1 with the swish.
        m.delivery.ballTimePassed = time;
        g.press(Strokes::SHOT_LEFT);
        EXPECT_TRUE(m.delivery.shotFrame < 0 || m.delivery.shotFrame > 10) << time;
        EXPECT_EQ(m.fsm.heldState<BallApproaching>()->hitResult, Strokes::RESULT_MISS) << time;
        EXPECT_EQ(g.display.batsmanRate, 1) << time;
        EXPECT_TRUE(g.display.batsmanSwish) << time;
        m.cancelDelivery();
    }
}

TEST_F(BallApproachingTest, ASecondPressOfTheSameBallIsNotHeard) {
    g.startLevel(1);
    DeliveryManager& m = g.bowl(2222);
    g.tickToBallTime(m, m.delivery.ballEntersHitWindow + 5 / 28.8);
    // The recorder's live flag ignores presses once the hold is back; press
    // through the signal itself, as a listener of the same press would.
    g.recorder.start();
    g.press(Strokes::SHOT_LEFT);
    g.tick();
    g.press(Strokes::SHOT_RIGHT);
    g.recorder.playShot().dispatch(Strokes::SHOT_RIGHT);
    EXPECT_EQ(m.delivery.shotFrame, 5);
    EXPECT_EQ(m.delivery.selectedShot, "Pull0");
    g.recorder.stop();
    EXPECT_EQ(g.recorder.runCount, 0);
}

TEST_F(BallApproachingTest, ASideThatIsNeitherLeftNorRightIsIgnored) {
    g.startLevel(1);
    DeliveryManager& m = g.bowl(2222);
    for (int side : {-1, 2, 7}) g.recorder.playShot().dispatch(side);
    EXPECT_FALSE(m.delivery.shotPlayed);
    // The ball's hold is still out, so an unknown side does not use up its one press.
    EXPECT_EQ(g.recorder.runCount, 1);
}

}  // namespace
