#include "states/FlowStates.hpp"

#include "config/Overs.hpp"
#include "data/Id.hpp"

#include <gtest/gtest.h>

namespace {

class SixtySecsTest : public ::testing::Test, public FlowStates {
protected:
    // The bonus won by a six off the last ball of the over after `overs`.
    void winBonus(int overs) {
        gameState.reset(true);
        gameState.startGame();
        gameState.playing = true;
        gameState.overs = overs;
        gameState.currentOver = &Overs::getOver(overs - 1);
        featureManager.applyFeaturesInstant(gameState.currentOver->features);
        stores.gameStatsStore->store(Id::gameIsInSixtySecs, 1);
        display.clear();
        fsm.changeState<InitSixtySecs>();
    }
    // The bonus's introduction up to its help.
    void introduce() {
        stadiumDone();
        tvDone();
        tvDone();
        seconds(0.375);
        tvDone();
        tvDone();
    }
    std::string lastScore() const {
        for (auto it = display.calls.rbegin(); it != display.calls.rend(); ++it) {
            if (it->rfind("showSixtySecsScore", 0) == 0) return *it;
        }
        return "";
    }
    int playing(const std::string& soundClass) const {
        const auto sounds = played();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), soundClass));
    }
    // Balls bowled so far: each starts with the full or the short bowl.
    int bowled() const { return display.count("dedivivizeBowl(") + display.count("dedivivizeBowlShort("); }
};

}  // namespace

TEST_F(SixtySecsTest, TheIntroductionBringsUpTheLightsTheNameTheMachineAndTheHelp) {
    winBonus(3);
    EXPECT_EQ(gameState.currentOver, &Overs::SUPER_SIXTY_SECS);
    const int lights = indexOf("alterStadiumState(bright)");
    EXPECT_GE(lights, 0);
    EXPECT_GT(indexOf("showTiersText(RIZOR ODEVU DEZIROD,0x000000,0xFFFFFF,NaN)"), lights);
    EXPECT_NE(std::find(played().begin(), played().end(), "CrowdBigCheer"), played().end());
    introduce();
    EXPECT_TRUE(called("showSixtySecsScore(0,60)"));
    EXPECT_TRUE(called("setDedivivizeExpression(sinister)"));
    EXPECT_TRUE(gameState.sixtySecs);
    EXPECT_TRUE(gameState.noStumps);
    EXPECT_EQ(help->overlay().parent(), &container);
    EXPECT_NE(std::find(played().begin(), played().end(), "SuperSixtySecsMusic"), played().end());
    EXPECT_TRUE(gameState.playing);
    press();
    EXPECT_TRUE(in<PlaySixtySecs>());
}

TEST_F(SixtySecsTest, From18OversOnTheHardBonusIsBowled) {
    winBonus(18);
    EXPECT_EQ(gameState.currentOver, &Overs::SUPER_SIXTY_SECS_HARD);
}

// A ball every 2 s of the bonus clock, the first full and the rest short;
// 11 shown at 50 s and "1 SECOND" from just after 59 s; the end on the 30th
// completion, however long after 60 s that comes.
TEST_F(SixtySecsTest, ThirtyBallsTwoSecondsApartThenTheNextOverOnTheThirtiethCompletion) {
    winBonus(3);
    introduce();
    press();
    display.clear();
    std::vector<int> startTicks;
    int lastBowled = 0;
    for (int tick = 1; tick <= 32 * 62; ++tick) {
        ticks(1);
        if (bowled() != lastBowled) {
            lastBowled = bowled();
            startTicks.push_back(tick);
        }
        if (tick == 32 * 50) {
            EXPECT_EQ(lastScore(), "showSixtySecsScore(0,11)");
        }
        if (tick == 32 * 50 + 1) {
            EXPECT_EQ(lastScore(), "showSixtySecsScore(0,10)");
        }
        if (tick == 32 * 59 + 1) {
            EXPECT_EQ(lastScore(), "showSixtySecsScore(0,1)");
        }
    }
    ASSERT_EQ(startTicks.size(), 30u);
    for (int k = 0; k < 30; ++k) EXPECT_EQ(startTicks[k], k == 0 ? 1 : 64 * k) << k;
    EXPECT_EQ(display.count("dedivivizeBowl("), 1);
    EXPECT_EQ(lastScore(), "showSixtySecsScore(0,0)");
    EXPECT_EQ(playSixtySecs->ballsStarted, 30u);
}

TEST_F(SixtySecsTest, TheBonusEndsOnTheThirtiethCompletionAndClosesItsBookkeeping) {
    winBonus(3);
    introduce();
    press();
    seconds(59);
    ASSERT_EQ(playSixtySecs->inPlay().size(), 30u);
    const std::vector<DeliveryManager*> balls = playSixtySecs->inPlay();
    for (int k = 0; k < 29; ++k) bookBall(*balls[k], 4);
    EXPECT_TRUE(in<PlaySixtySecs>());
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameSixtySecsDeliveries), 29);
    bookBall(*balls[29], 2);
    EXPECT_TRUE(in<InitOver>());
    EXPECT_TRUE(called("removeShotResult()"));
    EXPECT_EQ(gameState.runs, 29 * 4 + 2);
    EXPECT_FALSE(gameState.sixtySecs);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameIsInSixtySecs), 0);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameMaxScoreSSS), 29 * 4 + 2);
    EXPECT_EQ(gameState.overs, 3);
}

// A resumed bonus: after 10 completed the clock stands at 20 s, the next tick
// shows 40 and bowls the 11th ball short.
// Ten seconds from the end the crowd counts down; at the end the music stops
// for the closing tune and a big cheer. Each plays once.
TEST_F(SixtySecsTest, AtFiftySecondsTheCrowdCountsDownAndAtSixtyTheMusicGivesWayToTheEnd) {
    winBonus(3);
    introduce();
    press();
    ASSERT_EQ(playing("SuperSixtySecsMusic"), 1);
    const int cheers = playing("CrowdBigCheer");
    seconds(50 - TICK);
    EXPECT_EQ(playing("CrowdCountdown10"), 0);
    ticks(1);
    EXPECT_EQ(playing("CrowdCountdown10"), 1);
    seconds(10 - TICK);
    EXPECT_EQ(playing("SuperSixtySecsMusic"), 1);
    EXPECT_EQ(playing("SuperSixtySecsEnd"), 0);
    EXPECT_EQ(playing("CrowdBigCheer"), cheers);
    ticks(1);
    EXPECT_EQ(playing("SuperSixtySecsMusic"), 0);
    EXPECT_EQ(playing("SuperSixtySecsEnd"), 1);
    EXPECT_EQ(playing("CrowdBigCheer"), cheers + 1);
    seconds(3);
    EXPECT_EQ(playing("CrowdCountdown10"), 1);
    EXPECT_EQ(playing("SuperSixtySecsEnd"), 1);
    EXPECT_EQ(playing("CrowdBigCheer"), cheers + 1);
}

// Paused with two balls on their way, both stand still; the shot control,
// held once by each, is stopped twice and started twice again.
TEST_F(SixtySecsTest, PausedWithTwoBallsInTheAirBothStandStillAndTheControlComesBackTwice) {
    winBonus(3);
    introduce();
    press();
    // The first ball leaves late, just before the second is bowled at 2 s.
    seconds(1.875);
    display.dedivivizeReleaseBallSignal.dispatch();
    seconds(0.25);
    display.dedivivizeReleaseBallSignal.dispatch();
    ticks(2);
    const std::vector<DeliveryManager*> balls = playSixtySecs->inPlay();
    ASSERT_EQ(balls.size(), 2u);
    for (DeliveryManager* m : balls) ASSERT_TRUE(DeliveryGame::in<BallApproaching>(*m));
    ASSERT_EQ(shotControl.runCount, 2);
    shotControl.calls.clear();

    pause->enter();
    EXPECT_EQ(shotControl.calls, (std::vector<std::string>{"stop", "stop"}));
    EXPECT_FALSE(shotControl.running());
    EXPECT_EQ(pause->controlEnabled, 2);
    std::vector<double> ballTimes, flightTimes;
    for (DeliveryManager* m : balls) {
        ballTimes.push_back(m->delivery.ballTimePassed);
        flightTimes.push_back(m->ballAnimator.animationTime);
    }
    const double clock = playSixtySecs->timePassed;
    seconds(3);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        EXPECT_EQ(balls[i]->delivery.ballTimePassed, ballTimes[i]) << i;
        EXPECT_EQ(balls[i]->ballAnimator.animationTime, flightTimes[i]) << i;
        EXPECT_TRUE(DeliveryGame::in<BallApproaching>(*balls[i])) << i;
    }
    EXPECT_EQ(playSixtySecs->timePassed, clock);

    shotControl.calls.clear();
    keys.dispatch(KeyboardInput{KeyCode::Escape});
    EXPECT_FALSE(pause->menu);
    EXPECT_EQ(shotControl.calls, (std::vector<std::string>{"start", "start"}));
    EXPECT_EQ(shotControl.runCount, 2);
    ticks(1);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        EXPECT_GT(balls[i]->delivery.ballTimePassed, ballTimes[i]) << i;
        EXPECT_GT(balls[i]->ballAnimator.animationTime, flightTimes[i]) << i;
    }
    EXPECT_GT(playSixtySecs->timePassed, clock);
}

TEST_F(SixtySecsTest, TenBallsBowledShowFortyAndTheNextBallIsShort) {
    winBonus(3);
    introduce();
    press();
    playSixtySecs->setBallsBowled(10);
    display.clear();
    ticks(1);
    EXPECT_EQ(display.calls.front(), "showSixtySecsScore(0,40)");
    EXPECT_EQ(display.count("dedivivizeBowlShort("), 1);
    EXPECT_EQ(display.count("dedivivizeBowl("), 0);
    EXPECT_EQ(playSixtySecs->ballsStarted, 11u);
}

TEST_F(SixtySecsTest, TwentyFiveBallsBowledDoNotPlayTheTenSecondSoundAgain) {
    winBonus(3);
    introduce();
    press();
    playSixtySecs->setBallsBowled(25);
    seconds(2);
    const auto sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "CrowdCountdown10"), 0);
}

// Leaving by the pause menu closes the bonus in the store all the same.
TEST_F(SixtySecsTest, LeavingEarlyStillClosesTheBonus) {
    winBonus(3);
    introduce();
    press();
    seconds(5);
    bookBall(*playSixtySecs->inPlay().front(), 6);
    pool->cancelAllDeliveries();
    fsm.changeState<NullState>();
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameIsInSixtySecs), 0);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameMaxScoreSSS), 6);
    EXPECT_TRUE(called("hideTiers()"));
}
