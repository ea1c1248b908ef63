#include "states/delivery/InitBowl.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "states/delivery/DeliveryGame.hpp"
#include "states/delivery/InitBowlShort.hpp"

namespace {

struct InitBowlTest : ::testing::Test {
    DeliveryGame g;

    DeliveryManager& start(int id, bool isShort = false) {
        g.nextBall(id);
        DeliveryManager& m = g.pool.newDeliveryManager();
        m.startNewDelivery(isShort);
        return m;
    }
    std::vector<std::string> calls() const { return g.display.calls; }
};

TEST_F(InitBowlTest, AnOrdinaryBallStandsTheBatsmanFrownsInItsPaceAndBowls) {
    g.startLevel(3);  // slow
    start(1122);
    EXPECT_EQ(calls(), (std::vector<std::string>{"showBatsmanStatic()", "setDedivivizeSpeed(1)",
                                                 "setDedivivizeExpression(frown)", "dedivivizeBowl(true)"}));
}

TEST_F(InitBowlTest, EightTenthsOfAScaledSecondLaterTheStanceTapsAndTheBannerGoes) {
    g.startLevel(9);  // random pace, 1.08 times faster
    g.display.releases = false;
    start(3222);
    g.display.clear();
    // 0.8 scaled seconds are 23.7 ticks of 1/32 s at this speed.
    for (int i = 0; i < 23; ++i) g.tick();
    EXPECT_TRUE(g.display.calls.empty());
    g.tick();
    EXPECT_EQ(calls(), (std::vector<std::string>{"showBatsmanAnimation(Stance,1,tap,false)", "hideTiers()"}));
    g.tickFor(1);
    EXPECT_EQ(g.display.calls.size(), 2u);
}

TEST_F(InitBowlTest, TheReleaseStartsTheApproachAndTheBallsClock) {
    g.startLevel(1);
    g.display.releases = false;
    DeliveryManager& m = start(2222);
    g.tickFor(0.5);
    m.delivery.ballTimePassed = 7;  // whatever came before, the clock starts at the release
    g.display.dedivivizeReleaseBallSignal.dispatch();
    EXPECT_TRUE(DeliveryGame::in<BallApproaching>(m));
    EXPECT_EQ(m.delivery.ballTimePassed, 0);
    EXPECT_TRUE(m.ballAnimator.running);
    g.tick();
    EXPECT_EQ(m.delivery.ballTimePassed, DeliveryGame::TICK);
    EXPECT_EQ(m.ballAnimator.animationTime, DeliveryGame::TICK);
    // The release is heard by the bowling state alone.
    EXPECT_EQ(g.display.dedivivizeReleaseBallSignal.numListeners(), 0u);
}

TEST_F(InitBowlTest, AReleaseBeforeTheStanceWaitSkipsTheStance) {
    g.startLevel(1);
    g.display.releases = false;
    DeliveryManager& m = start(2222);
    g.tickFor(0.5);
    g.display.dedivivizeReleaseBallSignal.dispatch();
    g.display.clear();
    g.tickFor(0.5);
    EXPECT_EQ(g.shown("hideTiers()"), 0);
    EXPECT_TRUE(DeliveryGame::in<BallApproaching>(m));
}

struct Marker {
    int level;
    int id;
    std::string call;  // "" for none
};

void PrintTo(const Marker& m, std::ostream* os) { *os << "level " << m.level << " ball " << m.id; }

class RovividedaMarker : public ::testing::TestWithParam<Marker> {};

TEST_P(RovividedaMarker, ShowsWhereTheBallWillPitch) {
    DeliveryGame g;
    const Marker marker = GetParam();
    g.startLevel(marker.level);
    g.game.showPraco = true;  // bought, where the level does not bring it
    g.nextBall(marker.id);
    g.pool.newDeliveryManager().startNewDelivery();
    int shown = 0;
    for (const auto& c : g.display.calls) shown += c.rfind("showPraco(", 0) == 0;
    if (marker.call.empty()) {
        EXPECT_EQ(shown, 0);
    } else {
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(g.shown(marker.call), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Balls, RovividedaMarker,
                         ::testing::Values(Marker{1, 2222, "showPraco(1.5,0.2)"},
                                           Marker{1, 2122, "showPraco(-10.65,51.45)"},
                                           Marker{10, 3321, "showPraco(7.5,-19.2)"}, Marker{5, 3022, ""},
                                           Marker{5, 3032, ""}));

TEST_F(InitBowlTest, WithoutTheRovividedaNoMarkerShows) {
    g.startLevel(4);
    start(2222);
    for (const auto& c : g.display.calls) EXPECT_NE(c.rfind("showPraco(", 0), 0u) << c;
}

TEST_F(InitBowlTest, TheSuperSixthBallComesFromTheSixthBallSetWithTheEasyTablesEarlyOn) {
    g.startLevel(4);
    g.game.balls = 5;
    DeliveryManager& m = start(2132);
    EXPECT_EQ(m.delivery.id, 2132);
    EXPECT_TRUE(g.game.ballType.isA(BallType::SUPER_BALL));
    EXPECT_EQ(g.shown("showTvImage(superball)"), 1);
    EXPECT_EQ(g.game.hitResultArray, &Strokes::EASY_HIT_RESULT_ARRAY);
    EXPECT_EQ(g.game.hitScoreArray, &Strokes::EASY_HIT_SCORE_ARRAY);

    // Slot 0 of the easy tables is an edge.
    g.tickUntil([&] { return DeliveryGame::in<BallApproaching>(m); });
    g.tickToBallTime(m, m.delivery.ballEntersHitWindow);
    g.press(Strokes::SHOT_RIGHT);
    EXPECT_EQ(m.delivery.shotFrame, 0);
    EXPECT_EQ(m.fsm.heldState<BallApproaching>()->hitResult, Strokes::RESULT_EDGE);

    // Once booked, the super ball and its tables are gone.
    g.playOut(m);
    EXPECT_FALSE(g.game.ballType.isA(BallType::SUPER_BALL));
    EXPECT_EQ(g.game.hitResultArray, &Strokes::HIT_RESULT_ARRAY);
}

TEST_F(InitBowlTest, TheSuperSixthBallOfALaterLevelKeepsTheTablesInForce) {
    g.startLevel(7);  // slow; sixth ball from the slow straight set
    g.game.hitResultArray = &Strokes::SUPERBAT_HIT_RESULT_ARRAY;
    g.game.hitScoreArray = &Strokes::SUPERBAT_HIT_SCORE_ARRAY;
    g.game.balls = 5;
    start(1232);
    EXPECT_TRUE(g.game.ballType.isA(BallType::SUPER_BALL));
    EXPECT_EQ(g.game.hitResultArray, &Strokes::SUPERBAT_HIT_RESULT_ARRAY);
}

TEST_F(InitBowlTest, AnOrdinaryFifthBallOfASuperSixthOverIsNoSuperBall) {
    g.startLevel(4);
    g.game.balls = 4;
    start(2222);
    EXPECT_FALSE(g.game.ballType.isA(BallType::SUPER_BALL));
    EXPECT_EQ(g.shown("showTvImage(superball)"), 0);
}

TEST_F(InitBowlTest, AGolfBallIsBowledWithoutTheBulge) {
    g.startLevel(12);
    start(2222);
    EXPECT_EQ(g.shown("dedivivizeBowl(false)"), 1);
}

TEST_F(InitBowlTest, TheShortBowlLeavesTheBatsmanAndGetsHimUpLater) {
    g.startLevel(20);
    g.game.currentOver = &Overs::SUPER_SIXTY_SECS;
    g.game.sixtySecs = true;
    g.display.releases = false;
    start(3122, true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"setDedivivizeSpeed(3)", "setDedivivizeExpression(frown)",
                                                 "dedivivizeBowlShort(true)"}));
    g.display.clear();
    g.ticks.speedAdjust = 1;
    g.tickFor(1.1875);
    EXPECT_TRUE(g.display.calls.empty());
    g.tickFor(0.0625);
    EXPECT_EQ(calls(), std::vector<std::string>{"showBatsmanAnimation(Stance,1,lift,false)"});
}

// In the bonus: ball A is a bouncer left alone that strikes the head; ball B
// starts `gap` seconds after A.
struct HeadBlowInTheBonus : ::testing::Test {
    DeliveryGame g;
    DeliveryManager* a = nullptr;
    DeliveryManager* b = nullptr;

    void play(double gap) {
        g.startLevel(20);
        g.game.sixtySecs = true;
        g.game.currentOver = &Overs::SUPER_SIXTY_SECS;
        g.applyModifier(FeatureClass::SixtySeconds);
        g.nextBall(3322);
        a = &g.pool.newDeliveryManager();
        a->startNewDelivery(true);
        g.tickFor(gap);
        g.nextBall(3322);
        b = &g.pool.newDeliveryManager();
        b->startNewDelivery(true);
    }
};

TEST_F(HeadBlowInTheBonus, ABlowDuringTheNextBallsWaitKeepsTheBatsmanDownAndThatBallCannotBePlayed) {
    // A reaches the bat 1.3 + 0.83 s after it starts: within B's wait of 1.2 s.
    play(1.5);
    g.tickUntil([&] { return g.game.headBlow; });
    EXPECT_EQ(a->delivery.shotResult, "BlowSkull");
    EXPECT_EQ(g.recorder.runCount, 0);  // A's hold went back with the blow
    g.tickUntil([&] { return DeliveryGame::in<BallApproaching>(*b); });
    EXPECT_TRUE(g.game.batsmanDown);
    EXPECT_TRUE(b->delivery.shotPlayed);
    EXPECT_EQ(g.recorder.runCount, 0);  // B takes no hold
    g.recorder.press(Strokes::SHOT_LEFT);
    EXPECT_FALSE(b->delivery.batSwung);
    // Its bouncer passes over him.
    g.tickUntil([&] { return !DeliveryGame::in<BallApproaching>(*b); });
    EXPECT_EQ(b->delivery.shotResult, "Miss");
    EXPECT_FALSE(b->delivery.batSwung);
    g.playOut(*b);
    EXPECT_EQ(g.recorder.runCount, 0);
}

TEST_F(HeadBlowInTheBonus, ABlowBeforeTheNextBallStartsIsForgottenAndHeGetsUp) {
    play(2.5);  // A has struck him before B starts
    g.tickUntil([&] { return DeliveryGame::in<BallApproaching>(*b); });
    EXPECT_FALSE(g.game.batsmanDown);
    EXPECT_FALSE(b->delivery.shotPlayed);
    EXPECT_EQ(g.recorder.runCount, 1);
    EXPECT_EQ(g.display.batsman, "Stance");
}

}  // namespace

namespace {

// A release before the short bowl's stance step leaves the batsman as an
// earlier ball left him: still down, this ball counts as shot and neither
// takes a hold nor gives one back.
TEST_F(InitBowlTest, ABallReleasedWhileTheBatsmanIsStillDownTakesAndGivesNoHold) {
    g.startLevel(20);
    g.game.sixtySecs = true;
    g.game.currentOver = &Overs::SUPER_SIXTY_SECS;
    g.applyModifier(FeatureClass::SixtySeconds);
    g.game.batsmanDown = true;
    g.display.releases = false;
    DeliveryManager& m = start(3322, true);
    g.tickFor(0.5);
    g.display.dedivivizeReleaseBallSignal.dispatch();
    EXPECT_TRUE(m.delivery.shotPlayed);
    g.recorder.start();  // another ball's hold keeps the control live
    g.press(Strokes::SHOT_LEFT);
    EXPECT_FALSE(m.delivery.batSwung);
    g.playOut(m);
    EXPECT_EQ(m.delivery.shotResult, "Miss");  // the bouncer passes over him
    EXPECT_EQ(g.recorder.runCount, 1);
    const auto& calls = g.recorder.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "start"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stop"), 0);
}

}  // namespace
