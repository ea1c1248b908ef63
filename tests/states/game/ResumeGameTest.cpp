#include "states/FlowStates.hpp"

#include "config/Overs.hpp"
#include "data/Id.hpp"
#include "data/LevelModifierBitMasks.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class ResumeGameTest : public ::testing::Test, public FlowStates {
protected:
    // A stored game as the store holds it when the application stopped.
    void saved(const std::map<std::string, std::int32_t>& rows) {
        GameStatsStore& store = *stores.gameStatsStore;
        store.resetAll();
        store.store(Id::gameInProgress, 1);
        store.store(Id::gameLives, 3);
        for (auto& [id, value] : rows) store.store(id, value);
    }
    void resume() {
        display.clear();
        fsm.changeState<ResumeGame>();
    }
};

}  // namespace

// Stopped after the 4th ball of level 5: the model comes back, the speed of
// that over, its modifiers at once, and the 5th ball is bowled at once,
// without the over's introduction.
TEST_F(ResumeGameTest, AfterBallFourOfLevelFiveTheFifthBallIsBowledWithoutTheIntroduction) {
    saved({{Id::gameOvers, 4}, {Id::gameBalls, 4}, {Id::gameLives, 2}, {Id::gameScore, 57},
           {Id::gameSecondsPlayed, 95}});
    resume();
    EXPECT_EQ(gameState.overs, 4);
    EXPECT_EQ(gameState.balls, 4);
    EXPECT_EQ(gameState.lives, 2);
    EXPECT_EQ(gameState.runs, 57);
    EXPECT_EQ(gameState.gameDuration, 95);
    EXPECT_DOUBLE_EQ(tickProvider.speedAdjust, 1.04);
    EXPECT_EQ(gameState.currentOver, &Overs::OVERS[4]);
    EXPECT_TRUE(gameState.ballType.isA(BallType::BASEBALL));  // level 5's baseballs, at once
    EXPECT_TRUE(in<InitDelivery>());
    EXPECT_NE(initDelivery->deliveryManager, nullptr);
    EXPECT_FALSE(called("tvBowloZoomIn()"));
    EXPECT_FALSE(called("alterStadiumState(spotlights)"));
    EXPECT_EQ(display.calls.front(), "reset()");
    EXPECT_TRUE(called("alterStadiumStateInstant(spotlights)"));
    EXPECT_TRUE(called("showScore(57,4,4)"));
    EXPECT_TRUE(called("showLives(2)"));
    EXPECT_TRUE(called("setDedivivizeSpeed(3)"));
    EXPECT_TRUE(gameState.playing);
    EXPECT_TRUE(pauseButton.visible());
    EXPECT_EQ(sound.volume(), 0.0);
    EXPECT_EQ(played().front(), "CrowdAmbient");
}

// Between overs the next over is introduced in full, with what was bought
// for it applied after its own modifiers.
TEST_F(ResumeGameTest, AtTheStartOfAnOverItIsIntroducedInFullWithThePurchasesBack) {
    saved({{Id::gameOvers, 2}, {Id::gameBalls, 0},
           {Id::gameLevelModifiers, LevelModifierBitMasks::superBat | LevelModifierBitMasks::rovivideda}});
    resume();
    EXPECT_TRUE(in<InitOver>());
    introduceOver();
    EXPECT_TRUE(featureManager.hasTempFeature(FeatureClass::SuperBat));
    EXPECT_TRUE(featureManager.hasTempFeature(FeatureClass::ShowPraco));
    EXPECT_TRUE(gameState.showPraco);
    EXPECT_TRUE(gameState.ballType.isA(BallType::GOLDEN_BALL));  // level 3's own
}

TEST_F(ResumeGameTest, PastLevelFortyEightTheRepeatedRowsArePlayed) {
    saved({{Id::gameOvers, 51}, {Id::gameBalls, 0}});
    resume();
    EXPECT_TRUE(in<InitOver>());
    EXPECT_EQ(gameState.currentOver, &Overs::OVERS[36]);
}

// A bonus stopped after 12 of its balls: 36 seconds shown, the 13th ball
// short on the first tick.
TEST_F(ResumeGameTest, ABonusWithTwelveBallsDoneShowsThirtySixSeconds) {
    saved({{Id::gameOvers, 4}, {Id::gameBalls, 0}, {Id::gameScore, 120}, {Id::gameIsInSixtySecs, 1},
           {Id::gameSixtySecsDeliveries, 12}});
    resume();
    EXPECT_TRUE(called("showSixtySecsScore(120,36)"));
    EXPECT_TRUE(called("alterStadiumStateInstant(bright)"));
    EXPECT_TRUE(gameState.sixtySecs);
    EXPECT_TRUE(gameState.noStumps);
    EXPECT_EQ(gameState.currentOver, &Overs::SUPER_SIXTY_SECS);
    ASSERT_TRUE(in<PlaySixtySecs>());
    EXPECT_DOUBLE_EQ(playSixtySecs->timePassed, 24);
    display.clear();
    ticks(1);
    EXPECT_EQ(display.count("dedivivizeBowlShort("), 1);
}

TEST_F(ResumeGameTest, ABonusWithNoBallDoneWaitsForItsHelp) {
    saved({{Id::gameOvers, 4}, {Id::gameIsInSixtySecs, 1}, {Id::gameSixtySecsDeliveries, 0}});
    resume();
    EXPECT_TRUE(in<ResumeGame>());
    EXPECT_TRUE(called("showTiersText(RIZOR ODEVU DEZIROD,0x000000,0xFFFFFF,NaN)"));
    EXPECT_TRUE(called("setDedivivizeExpression(sinister)"));
    EXPECT_FALSE(called("tvBowloZoomIn()"));
    press();
    EXPECT_TRUE(in<PlaySixtySecs>());
    EXPECT_EQ(playSixtySecs->ballsStarted, 0u);
}

// Stopped after the bonus's 30th ball but before it was closed: it is closed
// now, so its runs count as the game's best bonus, and play goes on.
TEST_F(ResumeGameTest, ABonusWithAllThirtyBallsDoneIsClosedFirst) {
    saved({{Id::gameOvers, 4}, {Id::gameIsInSixtySecs, 1}, {Id::gameSixtySecsDeliveries, 30},
           {Id::gameCurrentScoreSSS, 84}, {Id::gameMaxScoreSSS, 40}});
    resume();
    EXPECT_TRUE(in<InitOver>());
    EXPECT_FALSE(gameState.sixtySecs);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameMaxScoreSSS), 84);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameIsInSixtySecs), 0);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameCurrentScoreSSS), 0);
}

// Modifiers bought before the first ball of an over come back when the game
// resumes inside that over, after the over's own (level 1: the easy tables
// stay in force under the super bat, as in live play).
TEST_F(ResumeGameTest, PurchasesComeBackAfterTheOversOwnModifiersInsideTheOver) {
    saved({{Id::gameOvers, 0}, {Id::gameBalls, 2}, {Id::gameLevelModifiers, LevelModifierBitMasks::superBat}});
    resume();
    EXPECT_TRUE(in<InitDelivery>());
    EXPECT_TRUE(featureManager.hasTempFeature(FeatureClass::SuperBat));
    EXPECT_EQ(gameState.hitResultArray, &Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY);
}

TEST_F(ResumeGameTest, TheGameTimerGoesOnFromTheStoredSeconds) {
    saved({{Id::gameOvers, 1}, {Id::gameBalls, 3}, {Id::gameSecondsPlayed, 40}});
    resume();
    seconds(2);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameSecondsPlayed), 42);
}
