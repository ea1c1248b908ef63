/*
 * Plays balls through DeliveryGame as far as the BowlComplete state, then checks what has been
 * shown, heard and booked by then and how long the state holds the delivery before it completes.
 * toBowlComplete starts a level and hands over to playTo, which bowls a chosen id, presses at a
 * slot of the hit window if one is given, and ticks until the state is entered. Tests that need
 * lives, a streak or the bonus set first call startLevel themselves, change the model and then
 * call playTo, because startLevel resets the game. Expectations match recorded display calls as
 * exact strings.
 */
#include "states/delivery/BowlComplete.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/HelpStore.hpp"
#include "states/delivery/DeliveryGame.hpp"

namespace {

// gtest builds a new fixture for each test, so counts of calls and sounds never carry over from
// one test to the next.
struct BowlCompleteTest : ::testing::Test {
    DeliveryGame g;

    // A ball of `id` at the level, `ballsBefore` balls into its over, with a
    // press at `slot` (or none), played to the bowl-complete state.
    DeliveryManager& toBowlComplete(int level, int id, std::optional<int> slot = std::nullopt, int side = 0,
                                    int ballsBefore = 0) {
        g.startLevel(level);
        // This has to follow startLevel, whose reset would otherwise discard the count. It also
        // has to precede the bowl, since nextBall picks from the sixth-ball set only when balls is
        // 5 and the level has superSixthBall on.
        g.game.balls = ballsBefore;
        return playTo(id, slot, side);
    }
    DeliveryManager& playTo(int id, std::optional<int> slot = std::nullopt, int side = 0) {
        DeliveryManager& m = g.bowl(id);
        if (slot) {
            // A slot is 1/28.8 of a second after the ball enters the hit window, so slot 5 is
            // about 0.174 s in. tickToBallTime ends with a partial tick, which puts the press on
            // that moment and not on the next whole frame.
            g.tickToBallTime(m, m.delivery.ballEntersHitWindow + *slot / 28.8);
            g.press(side);
        }
        g.tickUntil([&] { return DeliveryGame::in<BowlComplete>(m); });
        return m;
    }
    // Scaled seconds from here until the delivery ends.
    double pauseLeft(DeliveryManager& m) { return g.playOut(m) * DeliveryGame::TICK * g.ticks.speedAdjust; }
    // Keeps the calls that begin with "showTiers", in order. The prefix also covers
    // showTiersForSpeed, showTiersStaticForSpeed and showTiersText, so an empty result means that
    // no kind of banner was shown.
    std::vector<std::string> banners() const {
        std::vector<std::string> out;
        for (const auto& c : g.display.calls)
            if (c.rfind("showTiers", 0) == 0) out.push_back(c);
        return out;
    }
};

// One row of the pause table. The seconds are scaled ones, which pass faster than frame time once
// speedAdjust is above 1.
struct Pause {
    int level;
    int ballsBefore;
    int id;
    double seconds;
};

// gtest finds this overload by argument lookup and uses it to name the row in a failure.
void PrintTo(const Pause& p, std::ostream* os) {
    *os << "level " << p.level << " ball " << p.ballsBefore + 1 << " (" << p.id << ")";
}

class ThePauseAfterTheBall : public BowlCompleteTest, public ::testing::WithParamInterface<Pause> {};

TEST_P(ThePauseAfterTheBall, ShortensAsTheGameGoesOn) {
    const Pause p = GetParam();
    DeliveryManager& m = toBowlComplete(p.level, p.id, std::nullopt, 0, p.ballsBefore);
    // The pause is used up in scaled ticks: 1/32 s at level 1, and 1.25/32 = 0.0390625 s at level
    // 26.
    const double step = DeliveryGame::TICK * g.ticks.speedAdjust;
    // Entered on the batsman's tick, the state has had one scaled tick already.
    const double left = m.fsm.heldState<BowlComplete>()->delayRemaining;
    EXPECT_TRUE(std::abs(left - p.seconds) < 1e-9 || std::abs(left + step - p.seconds) < 1e-9) << left;
    // It ends on the scaled tick that uses the pause up.
    const int ticks = g.playOut(m);
    // Together the two bounds say that the tick count is the remaining pause divided by the step,
    // rounded up. With 0.1 left at level 26 that is 3 ticks: 3 steps make 0.117, while 2 make only
    // 0.078.
    EXPECT_GE(ticks * step, left - 1e-9);
    EXPECT_LT((ticks - 1) * step, left);
}

// The rows without a wicket fit 2.5 - 0.1 * overs with a floor of 0.1: level 11 has overs 10 and
// gives 1.5, level 25 has overs 24 and gives 0.1, and level 26 stays at 0.1.
INSTANTIATE_TEST_SUITE_P(Balls, ThePauseAfterTheBall,
                         ::testing::Values(Pause{1, 0, 2132, 2.5},  // overs 0
                                           Pause{1, 5, 2132, 2.4},  // the sixth ball books overs 1
                                           Pause{11, 0, 1131, 1.5}, Pause{25, 0, 3132, 0.1},
                                           Pause{26, 0, 1131, 0.1},
                                           // Wickets, whatever the level.
                                           Pause{1, 0, 2122, 2.5}, Pause{26, 0, 1121, 2.5}));

TEST_F(BowlCompleteTest, AWicketShowsOutInThePaceCheersAndSweepsOntoTheLives) {
    DeliveryManager& m = toBowlComplete(1, 2122);
    ASSERT_TRUE(m.delivery.isOut);
    EXPECT_EQ(g.game.lives, 2);
    EXPECT_EQ(banners(), std::vector<std::string>{"showTiersForSpeed(OUT!,2,2)"});
    EXPECT_EQ(g.shown("showScore(0,0,1)"), 1);
    // Taken after the state is entered, so the comparison at the end sees only hides made during
    // the pause or on leaving it.
    const int hides = g.shown("hideTiers()");
    EXPECT_EQ(g.shown("showSearchlightsOnLives()"), 1);
    EXPECT_EQ(g.shown("displayShotResult(5,false)"), 1);
    EXPECT_EQ(g.shown("setDedivivizeExpression(straight)"), 1);
    EXPECT_EQ(g.heardCount("CrowdCheer"), 1);
    EXPECT_EQ(g.heardCount("CrowdBoo"), 0);
    // The lost light goes out when the sweep reaches the lights.
    EXPECT_EQ(g.shown("showLives(2)"), 0);
    g.display.searchlightsOnLivesCompleteSignal.dispatch();
    EXPECT_EQ(g.shown("showLives(2)"), 1);
    // A second dispatch must change nothing: the lights are set once for each wicket, however
    // often the signal fires.
    g.display.searchlightsOnLivesCompleteSignal.dispatch();
    EXPECT_EQ(g.shown("showLives(2)"), 1);
    g.playOut(m);
    EXPECT_EQ(g.shown("hideSearchlightsOnLives()"), 1);
    EXPECT_EQ(g.shown("hideTiers()"), hides);  // the animated banner hides itself
}

// Here the sweep's signal is never dispatched, so leaving the state has to set the lights itself.
// It must also drop its listener, or a late signal would reach a delivery that is already over.
TEST_F(BowlCompleteTest, WhenTheSweepOutlastsThePauseTheExitSetsTheLights) {
    DeliveryManager& m = toBowlComplete(1, 2122);
    g.playOut(m);
    EXPECT_EQ(g.shown("showLives(2)"), 1);
    EXPECT_EQ(g.display.searchlightsOnLivesCompleteSignal.numListeners(), 0u);
}

TEST_F(BowlCompleteTest, ASixIsAGreatShotWithASurprisedMachineAndTheCameras) {
    // Level 10 has no run multiplier, so the six adds exactly 6 runs. The first number in the
    // banner call, 3, matches the leading digit of the ball's id.
    DeliveryManager& m = toBowlComplete(10, 3222, 5, Strokes::SHOT_LEFT);
    EXPECT_EQ(banners(), std::vector<std::string>{"showTiersForSpeed(GREAT SHOT!,3,2)"});
    EXPECT_EQ(g.shown("setDedivivizeExpression(surprised)"), 1);
    EXPECT_EQ(g.shown("showCameras()"), 1);
    EXPECT_EQ(g.shown("displayShotResult(6,false)"), 1);
    EXPECT_EQ(g.game.runs, 6);
    g.playOut(m);
    EXPECT_EQ(g.shown("hideCameras()"), 1);
    EXPECT_EQ(g.shown("hideSearchlights()"), 0);
}

TEST_F(BowlCompleteTest, AFourBringsTheCamerasButNoBanner) {
    DeliveryManager& m = toBowlComplete(10, 3222, 4, Strokes::SHOT_LEFT);
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(g.shown("showCameras()"), 1);
    EXPECT_EQ(g.shown("displayShotResult(4,false)"), 1);
    g.playOut(m);
}

TEST_F(BowlCompleteTest, ASixInABaseballOverIsAHomeRun) {
    toBowlComplete(5, 3022, 5, Strokes::SHOT_LEFT);
    EXPECT_EQ(banners(), std::vector<std::string>{"showTiersForSpeed(HOME RUN!,3,2)"});
}

TEST_F(BowlCompleteTest, AGoldenBallShowsItsResultInGold) {
    toBowlComplete(3, 1122, 5, Strokes::SHOT_LEFT);
    EXPECT_EQ(g.shown("displayShotResult(6,true)"), 1);
    // The golden over multiplies runs by 6, so the six books 36, while the result on display stays
    // the plain 6.
    EXPECT_EQ(g.game.runs, 36);
}

TEST_F(BowlCompleteTest, TheSuperSixWithALifeToWinWavesSweepsAndHoldsForTheHelpTheFirstTime) {
    // The level is started by hand because toBowlComplete has no way to set lives. Two lives leave
    // room for a third, and 5 balls make the next one the super sixth.
    g.startLevel(4);
    g.game.lives = 2;
    g.game.balls = 5;
    DeliveryManager& m = playTo(2222, 5, Strokes::SHOT_LEFT);
    EXPECT_EQ(g.game.lives, 3);
    EXPECT_EQ(banners(), std::vector<std::string>{"showTiersForSpeed(EXTRA LIFE,2,2)"});
    EXPECT_EQ(g.shown("setDedivivizeExpression(sinister)"), 1);
    EXPECT_EQ(g.shown("showBatsmanAnimation(Wave,1,,false)"), 1);
    EXPECT_EQ(g.shown("showSearchlightsOnLives()"), 1);
    // One scaled tick of tolerance covers the tick the state may already have had on entry.
    EXPECT_NEAR(m.fsm.heldState<BowlComplete>()->delayRemaining, 3, DeliveryGame::TICK * g.ticks.speedAdjust);

    // The sweep reaches the lights: the light comes on and the help goes up.
    g.tickFor(1);
    g.display.searchlightsOnLivesCompleteSignal.dispatch();
    EXPECT_EQ(g.shown("showLives(3)"), 1);
    EXPECT_EQ(g.help.overlay().parent(), &g.container);
    EXPECT_TRUE(g.recorder.running());
    // The pause runs out; the delivery waits for the help.
    g.tickFor(4);
    // Five seconds have been ticked since entry, more than the pause of 3, so only the open help
    // can still be holding the delivery.
    EXPECT_TRUE(DeliveryGame::in<BowlComplete>(m));
    g.press(Strokes::SHOT_RIGHT);
    EXPECT_EQ(g.help.overlay().parent(), nullptr);
    EXPECT_TRUE(g.stores.helpStore->retrieve(Id::helpLifeGained));
    // The press only closes the help and marks it as shown; the delivery ends on the tick after
    // it. The run count then has to be back at 0, which shows that the help returned its hold on
    // the shot control.
    g.tick();
    EXPECT_TRUE(m.idle());
    EXPECT_EQ(g.recorder.runCount, 0);
    EXPECT_EQ(g.shown("hideSearchlights()"), 1);
}

TEST_F(BowlCompleteTest, TheLifeGainedHelpShownBeforeDoesNotHoldTheBall) {
    g.stores.helpStore->setShown(Id::helpLifeGained);
    g.startLevel(4);
    g.game.lives = 1;
    g.game.balls = 5;
    DeliveryManager& m = playTo(2222, 5, Strokes::SHOT_LEFT);
    g.display.searchlightsOnLivesCompleteSignal.dispatch();
    EXPECT_EQ(g.help.overlay().parent(), nullptr);
    // Two steps of tolerance are needed: one for the tick that may be gone on entry and one
    // because the pause ends on a whole tick.
    EXPECT_NEAR(pauseLeft(m), 3, 2 * DeliveryGame::TICK * g.ticks.speedAdjust);
}

TEST_F(BowlCompleteTest, TheSuperSixWithThreeLivesWinsTheBonusInBlackOnWhite) {
    // With three lives already there is none to win, so the same six earns the bonus. The
    // searchlights come on without the sweep onto the lives.
    DeliveryManager& m = toBowlComplete(4, 2222, 5, Strokes::SHOT_LEFT, 5);
    EXPECT_TRUE(g.game.playSixtySecs);
    EXPECT_EQ(banners(), std::vector<std::string>{"showTiersText(RIZOR ODEVU DEZIROD,0x000000,0xFFFFFF,NaN)"});
    EXPECT_EQ(g.shown("showSearchlights()"), 1);
    EXPECT_EQ(g.shown("showSearchlightsOnLives()"), 0);
    EXPECT_EQ(g.shown("showBatsmanAnimation(Wave,1,,false)"), 1);
    // The ordinary pause of the level just completed: overs 4.
    EXPECT_NEAR(m.fsm.heldState<BowlComplete>()->delayRemaining, 2.1, DeliveryGame::TICK * g.ticks.speedAdjust);
    const int hides = g.shown("hideTiers()");
    g.playOut(m);
    EXPECT_EQ(g.shown("hideTiers()"), hides);  // it stays until the tiers are hidden
    EXPECT_EQ(g.shown("hideSearchlights()"), 1);
}

TEST_F(BowlCompleteTest, TheSixthSixInARowIsAPerfectLevel) {
    g.startLevel(6);
    g.game.balls = 5;
    // Five sixes are stored, so this one makes the streak six as the sixth ball completes the
    // level.
    g.stores.gameStatsStore->store(Id::gameCurrentSixesStreak, 5);
    DeliveryManager& m = playTo(2222, 5, Strokes::SHOT_LEFT);
    EXPECT_TRUE(g.game.perfectLevel);
    EXPECT_EQ(banners(), std::vector<std::string>{"showTiersForSpeed(PERFECT LEVEL,2,2)"});
    EXPECT_EQ(g.shown("setDedivivizeExpression(sinister)"), 1);
    EXPECT_EQ(g.shown("showSearchlights()"), 1);
    EXPECT_NEAR(m.fsm.heldState<BowlComplete>()->delayRemaining, 3, DeliveryGame::TICK * g.ticks.speedAdjust);
}

// One press and the hint it should bring; the slot is counted as in playTo.
struct Hint {
    int level;
    int ballsBefore;
    int id;
    int side;
    int slot;
    std::string text;  // "" for no hint
    bool rovivedidaBought = false;
};

void PrintTo(const Hint& h, std::ostream* os) {
    *os << "level " << h.level << " ball " << h.id << " slot " << h.slot;
}

class TheTimingHints : public BowlCompleteTest, public ::testing::WithParamInterface<Hint> {};

TEST_P(TheTimingHints, CoachTheFirstOvers) {
    const Hint h = GetParam();
    g.startLevel(h.level);
    // Stands for a purchase: the feature goes into the manager's temporary list, while the level's
    // own modifiers stay as startLevel set them.
    if (h.rovivedidaBought) g.features.tempFeatures.push_back(FeatureClass::ShowPraco);
    g.game.balls = h.ballsBefore;
    DeliveryManager& m = playTo(h.id, h.slot, h.side);
    // Wickets and sixes bring banners of their own, so a row that produced either would not be
    // testing the hints.
    ASSERT_FALSE(m.delivery.isOut);
    ASSERT_NE(m.delivery.shotScore, 6);
    if (h.text.empty()) {
        // The streamed banners()[0] is evaluated only when the expectation fails, so it never
        // indexes an empty vector.
        EXPECT_TRUE(banners().empty()) << banners()[0];
    } else {
        EXPECT_EQ(banners(), std::vector<std::string>{"showTiersStaticForSpeed(" + h.text + "," +
                                                      std::to_string(m.delivery.pace) + ")"});
    }
    // A hint is a static banner, which unlike the animated ones does not go away by itself, so one
    // hide is due by the end of the delivery. Without a hint there must be none.
    const int hides = g.shown("hideTiers()");
    g.playOut(m);
    EXPECT_EQ(g.shown("hideTiers()") - hides, h.text.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, TheTimingHints,
    ::testing::Values(
        // Before two overs are complete: early below slot 2, late above 8.
        Hint{1, 0, 2222, Strokes::SHOT_LEFT, 1, "HIT TOO EARLY"}, Hint{1, 0, 2222, Strokes::SHOT_LEFT, 2, ""},
        Hint{1, 0, 2222, Strokes::SHOT_LEFT, 8, ""}, Hint{1, 0, 2222, Strokes::SHOT_LEFT, 9, "HIT TOO LATE"},
        Hint{1, 0, 2132, Strokes::SHOT_LEFT, 5, "WRONG SHOT"},
        // The first over's sixth ball is booked with overs 1: still the wide bounds.
        Hint{1, 5, 2222, Strokes::SHOT_LEFT, 2, ""},
        // The second over's sixth ball books overs 2: the narrow bounds.
        Hint{2, 5, 3122, Strokes::SHOT_LEFT, 2, "HIT TOO EARLY"},
        Hint{3, 0, 1122, Strokes::SHOT_LEFT, 2, "HIT TOO EARLY"}, Hint{3, 0, 1122, Strokes::SHOT_LEFT, 3, ""},
        Hint{3, 0, 1122, Strokes::SHOT_LEFT, 7, ""}, Hint{3, 0, 1122, Strokes::SHOT_LEFT, 8, "HIT TOO LATE"},
        Hint{3, 0, 1232, Strokes::SHOT_LEFT, 5, "WRONG SHOT"},
        // Later, only with a bought Rovivideda.
        Hint{4, 0, 2222, Strokes::SHOT_LEFT, 2, ""}, Hint{4, 0, 2222, Strokes::SHOT_LEFT, 2, "HIT TOO EARLY", true},
        Hint{4, 0, 2222, Strokes::SHOT_LEFT, 8, "HIT TOO LATE", true}, Hint{4, 0, 2132, Strokes::SHOT_LEFT, 5, ""}));

TEST_F(BowlCompleteTest, ABallLeftAloneIsBooed) {
    DeliveryManager& m = toBowlComplete(4, 2132);
    EXPECT_EQ(g.heardCount("CrowdBoo"), 1);
    EXPECT_EQ(g.shown("setDedivivizeExpression(straight)"), 1);
    EXPECT_TRUE(banners().empty());
    g.playOut(m);
}

TEST_F(BowlCompleteTest, InTheBonusNothingIsBooedAndResultsStayOnTheScreens) {
    g.startLevel(20);
    g.game.sixtySecs = true;
    g.game.currentOver = &Overs::SUPER_SIXTY_SECS;
    // The modifier comes after startLevel, which clears modifiers; it removes the stumps and
    // switches to the matching result and score tables.
    g.applyModifier(FeatureClass::SixtySeconds);
    DeliveryManager& left = playTo(3122);
    EXPECT_EQ(g.heardCount("CrowdBoo"), 0);
    g.playOut(left);
    playTo(3122, 5, Strokes::SHOT_LEFT);
    EXPECT_EQ(g.shown("displayShotResultStatic(6,false)"), 1);
    EXPECT_EQ(g.display.count("showScore("), 0);
    EXPECT_TRUE(banners().empty());
    // Bonus balls do not advance the over. Both the ball left alone and the six are counted in
    // their own statistic instead.
    EXPECT_EQ(g.game.balls, 0);
    EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameSixtySecsDeliveries), 2);
}

TEST_F(BowlCompleteTest, EachOfTheFirstFourBallsOfABaseballOverGetsOneTuneWithinItsPause) {
    g.startLevel(5);
    const std::vector<std::string> tunes{"BaseballCottoncandy", "BaseballOrgan", "BaseballPeanuts",
                                         "BaseballTrumpets", "BaseballHotDog"};
    auto tunesHeard = [&] {
        int n = 0;
        for (const auto& t : tunes) n += g.heardCount(t);
        return n;
    };
    for (int ball = 1; ball <= 6; ++ball) {
        g.random.fallback = 0.5;
        DeliveryManager& m = playTo(ball % 2 ? 3022 : 3032);
        // Counted on entry to the pause, so only a tune that starts before the delivery completes
        // makes a difference of 1.
        const int before = tunesHeard();
        g.playOut(m);
        EXPECT_EQ(tunesHeard() - before, ball <= 4 ? 1 : 0) << "ball " << ball;
    }
}

TEST_F(BowlCompleteTest, AScreenSmashedAfterTheBallIsDeadCountsWhileThePauseRuns) {
    g.startLevel(10);
    DeliveryManager& hit = g.bowl(3132);
    g.tickToBallTime(hit, hit.delivery.ballEntersHitWindow + 5 / 28.8);
    // Set after bowl, which has used up the draw that chose the ball. The last value is 2.5/3, the
    // middle of the third of three choices, which gives "OffdriveSix2".
    g.random.values = {0, QueuedRandom::picking(2, 3)};
    g.press(Strokes::SHOT_RIGHT);
    g.tickUntil([&] { return DeliveryGame::in<BowlComplete>(hit); });
    ASSERT_EQ(hit.delivery.shotResult, "OffdriveSix2");
    EXPECT_EQ(g.shown("smashTvRight()"), 0);
    g.playOut(hit);
    EXPECT_EQ(g.shown("smashTvRight()"), 1);
    EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameTvHit), 1);
}

// The same shot as in the test before, but at level 26 the pause is only 0.1, so the delivery ends
// before the ball reaches the screen. The flight must stop with it and no hit may be counted.
TEST_F(BowlCompleteTest, AtAShortPauseTheSmashingFlightIsCutFirst) {
    g.startLevel(26);
    DeliveryManager& m = g.bowl(1131);
    g.tickToBallTime(m, m.delivery.ballEntersHitWindow + 5 / 28.8);
    g.random.values = {0, QueuedRandom::picking(2, 3)};
    g.press(Strokes::SHOT_RIGHT);
    g.playOut(m);
    EXPECT_EQ(m.delivery.shotResult, "OffdriveSix2");
    EXPECT_EQ(g.shown("smashTvRight()"), 0);
    EXPECT_EQ(g.stores.gameStatsStore->retrieve(Id::gameTvHit), 0);
    EXPECT_FALSE(m.ballAnimator.running);
}

TEST_F(BowlCompleteTest, EveryDeliveryIsBookedOnce) {
    g.startLevel(1);
    DeliveryManager& m = g.bowl(2132);
    g.playOut(m);
    // Another 96 ticks after completion would reveal a finished delivery that books itself again.
    g.tickFor(3);
    EXPECT_EQ(g.game.balls, 1);
    EXPECT_EQ(g.display.count("showScore("), 1);
}

}  // namespace
