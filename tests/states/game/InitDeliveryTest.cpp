#include "states/FlowStates.hpp"

#include "config/Overs.hpp"
#include "data/Id.hpp"
#include "platform/display/MovieClip.hpp"

#include <gtest/gtest.h>

namespace {

class InitDeliveryTest : public ::testing::Test, public FlowStates {
protected:
    // A game in the over after `overs` completed ones, `balls` into it, with
    // the over's modifiers on, entering the start of a delivery.
    void playFrom(int overs, int balls, int lives = 3) {
        gameState.reset(true);
        gameState.startGame();
        gameState.playing = true;
        gameState.overs = overs;
        gameState.balls = balls;
        gameState.lives = lives;
        gameState.currentOver = &Overs::getOver(overs);
        featureManager.applyFeaturesInstant(gameState.currentOver->features);
        display.clear();
        fsm.changeState<InitDelivery>();
    }
    std::string helpShown() const {
        if (help->overlay().parent() != &container) return "";
        auto* clip = dynamic_cast<const MovieClip*>(help->helpPicture());
        return clip ? clip->symbolName : "?";
    }
};

}  // namespace

TEST_F(InitDeliveryTest, EachBallIsPlayedByTheSameManagerAndTheOverEndsAfterTheSixth) {
    playFrom(0, 0);
    DeliveryManager* first = &ballInPlay();
    for (int ball = 1; ball <= 5; ++ball) {
        bookBall(ballInPlay(), 4);
        ASSERT_TRUE(in<InitDelivery>()) << ball;
        EXPECT_EQ(&ballInPlay(), first);
    }
    bookBall(ballInPlay(), 4);
    EXPECT_TRUE(in<InitOver>());
    EXPECT_EQ(pool->managersMade(), 1u);
}

// The last life lost on the sixth ball ends the game, after the life-lost
// help the first time; the over's modifiers go first.
TEST_F(InitDeliveryTest, TheLastLifeLostOnTheSixthBallEndsTheGame) {
    playFrom(2, 5, 1);  // level 3: golden balls
    ASSERT_TRUE(gameState.ballType.isA(BallType::GOLDEN_BALL));
    bookBall(ballInPlay(), 0, true);
    EXPECT_EQ(gameState.lives, 0);
    EXPECT_EQ(gameState.balls, 0);
    EXPECT_EQ(helpShown(), "HelpLifeLost");
    press();
    EXPECT_TRUE(in<EndGame>());
    EXPECT_FALSE(gameState.ballType.isA(BallType::GOLDEN_BALL));
}

TEST_F(InitDeliveryTest, TheLifeLostHelpShowsOnceAndStandsTheStumpsUp) {
    playFrom(0, 0);
    bookBall(ballInPlay(), 0, true);
    EXPECT_EQ(helpShown(), "HelpLifeLost");
    EXPECT_TRUE(called("restoreStumps()"));
    press();
    ASSERT_TRUE(in<InitDelivery>());
    bookBall(ballInPlay(), 0, true);
    EXPECT_EQ(helpShown(), "");
    EXPECT_TRUE(in<InitDelivery>());
}

// With no stumps the stumps are left as the modifier made them.
TEST_F(InitDeliveryTest, WithNoStumpsTheStumpsAreNotStoodUp) {
    playFrom(1, 0);  // level 2: no stumps
    ASSERT_TRUE(gameState.noStumps);
    EXPECT_FALSE(called("restoreStumps()"));
    EXPECT_FALSE(called("bigStumps()"));
}

// A six off the super sixth ball: with 3 lives the bonus follows the over,
// with fewer a life is won and the next over follows.
TEST_F(InitDeliveryTest, ASuperSixWithThreeLivesLeadsToTheBonus) {
    playFrom(3, 5);  // level 4: the super sixth ball
    ASSERT_TRUE(gameState.superSixthBall);
    EXPECT_EQ(helpShown(), "HelpSuperBallSSS");
    press();
    bookBall(ballInPlay(), 6);
    EXPECT_TRUE(in<InitSixtySecs>());
    EXPECT_FALSE(gameState.playSixtySecs);
}

TEST_F(InitDeliveryTest, ASuperSixWithTwoLivesWinsALifeAndTheNextOverFollows) {
    playFrom(3, 5, 2);
    EXPECT_EQ(helpShown(), "HelpSuperBallLife");
    press();
    bookBall(ballInPlay(), 6);
    EXPECT_EQ(gameState.lives, 3);
    EXPECT_TRUE(in<InitOver>());
}

// When the hitting help is also due, the super-ball help comes first, then
// the hitting help, then the ball.
TEST_F(InitDeliveryTest, TheSuperBallHelpComesBeforeTheHittingHelp) {
    gameState.showHitTutorialCount = 3;
    playFrom(3, 5);
    gameState.showHitTutorialCount = 3;
    fsm.changeState<InitDelivery>();
    EXPECT_EQ(helpShown(), "HelpSuperBallSSS");
    press();
    EXPECT_EQ(helpShown(), "HelpHitting");
    EXPECT_EQ(gameState.showHitTutorialCount, 0);
    EXPECT_EQ(initDelivery->deliveryManager, nullptr);
    press();
    EXPECT_EQ(helpShown(), "");
    EXPECT_NE(initDelivery->deliveryManager, nullptr);
}

// Leaving while a ball is in play (the pause menu) drops the listener: the
// manager is no more heard of here.
TEST_F(InitDeliveryTest, LeavingWithABallInPlayDropsItsListener) {
    playFrom(0, 0);
    DeliveryManager& manager = ballInPlay();
    fsm.changeState<NullState>();
    EXPECT_EQ(initDelivery->deliveryManager, nullptr);
    bookBall(manager, 2);
    EXPECT_TRUE(in<NullState>());
}
