#include "states/FlowStates.hpp"

#include "config/Constant.hpp"
#include "config/Overs.hpp"
#include "data/Id.hpp"

#include <gtest/gtest.h>

namespace {

class InitOverTest : public ::testing::Test, public FlowStates {
protected:
    void startOver(int overs) {
        gameState.reset(true);
        gameState.startGame();
        gameState.playing = true;
        gameState.overs = overs;
        display.clear();
        fsm.changeState<InitOver>();
    }
    // The display's calls from the first one starting with `first` on.
    std::vector<std::string> callsFrom(const std::string& first) const {
        auto it = std::find_if(display.calls.begin(), display.calls.end(),
                               [&](const std::string& c) { return c.rfind(first, 0) == 0; });
        return {it, display.calls.end()};
    }
};

}  // namespace

// The introduction's chain, each step started by the end of the one before:
// the zoom-in, the eye closing, 0.17 s, the pace on the closed eye and the
// level on the scoreboard ("LEVEL 3.0" at the start of the 4th over), 0.17 s,
// the eye opening, the zoom out, then the over's modifiers and its help.
TEST_F(InitOverTest, TheFourthOverIsIntroducedStepByStepAndShowsLevelThree) {
    startOver(3);
    EXPECT_DOUBLE_EQ(tickProvider.speedAdjust, 1.03);
    EXPECT_EQ(gameState.currentOver, &Overs::OVERS[3]);
    EXPECT_EQ(display.calls.back(), "alterStadiumState(spotlights)");
    stadiumDone();
    EXPECT_EQ(callsFrom("tvBowloZoomIn"), (std::vector<std::string>{"tvBowloZoomIn()", "showBatsmanStatic()"}));
    tvDone();
    EXPECT_EQ(callsFrom("closeDedivivizeEye"),
              (std::vector<std::string>{"closeDedivivizeEye()", "tvBowloCloseEye()"}));
    tvDone();
    ticks(5);  // 0.15625 s: still waiting
    EXPECT_FALSE(called("setDedivivizeSpeedClosed(2)"));
    ticks(1);
    EXPECT_EQ(callsFrom("setDedivivizeSpeedClosed"),
              (std::vector<std::string>{"setDedivivizeSpeedClosed(2)", "showScore(0,3,0)"}));
    ticks(6);
    EXPECT_EQ(callsFrom("openDedivivizeEye"), (std::vector<std::string>{"openDedivivizeEye()", "tvBowloOpenEye()"}));
    tvDone();
    EXPECT_EQ(callsFrom("setDedivivizeSpeed(2)"),
              (std::vector<std::string>{"setDedivivizeSpeed(2)", "setDedivivizeExpression(straight)",
                                        "tvBowloZoomOut()"}));
    EXPECT_FALSE(help->overlay().parent());
    tvDone();
    EXPECT_TRUE(gameState.superSixthBall);  // the over's modifier is on
    EXPECT_EQ(help->overlay().parent(), &container);
    EXPECT_FALSE(gameState.playing);
    press();
    EXPECT_TRUE(in<InitDelivery>());
    EXPECT_TRUE(gameState.playing);
}

// A random-pace over keeps the eye shut: the zoom-out follows the second
// wait and the face ends on "closed".
TEST_F(InitOverTest, ARandomPaceOverEndsOnTheClosedFace) {
    startOver(8);
    ASSERT_EQ(gameState.currentOver->pace, Constant::SPEED_RANDOM);
    stadiumDone();
    tvDone();
    tvDone();
    seconds(0.375);
    EXPECT_FALSE(called("openDedivivizeEye()"));
    EXPECT_FALSE(called("tvBowloOpenEye()"));
    EXPECT_EQ(callsFrom("setDedivivizeSpeed(0)"),
              (std::vector<std::string>{"setDedivivizeSpeed(0)", "setDedivivizeExpression(closed)",
                                        "tvBowloZoomOut()"}));
}

TEST_F(InitOverTest, TheSpeedAndTheRowFollowTheOversCompleted) {
    struct Case {
        int overs;
        double speed;
        int row;
    };
    for (const Case c : {Case{0, 1.0, 0}, Case{10, 1.1, 10}, Case{47, 1.47, 47}, Case{48, 1.48, 33},
                         Case{50, 1.5, 35}, Case{62, 1.62, 47}, Case{63, 1.63, 33}}) {
        startOver(c.overs);
        EXPECT_NEAR(tickProvider.speedAdjust, c.speed, 1e-12) << c.overs;
        EXPECT_EQ(gameState.currentOver, &Overs::OVERS[c.row]) << c.overs;
        fsm.changeState<NullState>();
        gameState.currentOver = nullptr;
    }
}

// A modifier that changes the lights delays the help until they have changed.
TEST_F(InitOverTest, AnOverThatChangesTheLightsShowsItsHelpOnlyOnceTheyHave) {
    startOver(10);  // level 11: glare
    stadiumDone();
    tvDone();
    tvDone();
    seconds(0.375);
    tvDone();
    display.stadiumTransitionRunningValue = true;  // the glare has begun to fade in
    tvDone();
    EXPECT_TRUE(called("alterStadiumState(glare)"));
    EXPECT_FALSE(help->overlay().parent());
    display.stadiumTransitionRunningValue = false;
    stadiumDone();
    EXPECT_EQ(help->overlay().parent(), &container);
}

// Leaving in the middle (a restart or quit) drops every listener: late
// signals do nothing, and the help is taken away unmarked.
TEST_F(InitOverTest, LeavingMidIntroductionIgnoresLateSignals) {
    startOver(0);
    stadiumDone();
    fsm.changeState<NullState>();
    display.clear();
    tvDone();
    tvDone();
    seconds(1);
    stadiumDone();
    EXPECT_TRUE(display.calls.empty());

    startOver(0);
    introduceOver();
    ASSERT_EQ(help->overlay().parent(), &container);
    fsm.changeState<NullState>();
    EXPECT_FALSE(help->overlay().parent());
    EXPECT_FALSE(stores.helpStore->retrieve("helpPraco"));
    press();
    EXPECT_TRUE(in<NullState>());
}

// The first over of a game has nothing to remove; the next removes the last
// over's modifiers, the bought ones with them, before taking its own.
TEST_F(InitOverTest, TheNextOverRemovesTheLastOversModifiersAndTheBoughtOnes) {
    startOver(2);  // level 3: golden balls
    introduceOver();
    featureManager.applyTempFeature(FeatureClass::SuperBat);
    EXPECT_TRUE(gameState.ballType.isA(BallType::GOLDEN_BALL));
    gameState.overs = 3;
    fsm.changeState<InitOver>();
    EXPECT_FALSE(gameState.ballType.isA(BallType::GOLDEN_BALL));
    EXPECT_TRUE(featureManager.tempFeatures.empty());
}
