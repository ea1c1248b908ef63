#include "states/FlowStates.hpp"

#include "config/Overs.hpp"
#include "data/Id.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "platform/display/MovieClip.hpp"

#include <gtest/gtest.h>

namespace {

class PauseTest : public ::testing::Test, public FlowStates {
protected:
    // A game in level 1 with its first ball on its way to the bat.
    void ballOnItsWay() {
        gameState.reset(true);
        gameState.startGame();
        gameState.playing = true;
        gameState.currentOver = &Overs::getOver(0);
        featureManager.applyFeatures(gameState.currentOver->features);
        shotControl.initialise();
        fsm.changeState<InitDelivery>();
        display.dedivivizeReleaseBallSignal.dispatch();
        ticks(4);
    }
    void click(const std::string& child) {
        ASSERT_TRUE(pause->menu);
        DisplayObject* target = pause->menu->getChildByName(child);
        ASSERT_NE(target, nullptr);
        clickAt(target->getBounds(&stage));
    }
    void clickAt(const Rectangle& r) {
        stage.handlePointerDown(r.x + r.width / 2, r.y + r.height / 2);
        stage.handlePointerUp(r.x + r.width / 2, r.y + r.height / 2);
        retired.destroyPending();
    }
    std::string soundFrame() const {
        auto* clip = dynamic_cast<MovieClip*>(pause->menu->getChildByName("sound"));
        return clip ? clip->currentLabel() : "";
    }
    // Everything the statistics and the coins hold.
    std::vector<std::int32_t> lifetime() const {
        return {stores.statsStore->retrieve(Id::statsGamesPlayed), stores.statsStore->retrieve(Id::statsPointsScored),
                stores.statsStore->retrieve(Id::statsHighScore), static_cast<std::int32_t>(stores.coinsStore->get())};
    }
};

}  // namespace

TEST_F(PauseTest, OpeningStopsTheClocksTheControlAndTheSoundAndLaysTheMenuOnTop) {
    ballOnItsWay();
    ASSERT_TRUE(shotControl.running());
    sound.loopSound("CrowdAmbient");
    pause->enter();
    EXPECT_TRUE(tickProvider.paused);
    EXPECT_FALSE(gameState.playing);
    EXPECT_FALSE(pauseButton.visible());
    EXPECT_FALSE(shotControl.running());
    EXPECT_EQ(pause->controlEnabled, 1);
    ASSERT_TRUE(pause->menu);
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1), pause->menu.get());
    EXPECT_DOUBLE_EQ(pause->menu->x(), screen.stageCentre.x);
    EXPECT_DOUBLE_EQ(pause->menu->scaleY(), screen.scale);
    EXPECT_EQ(soundFrame(), "on");
    // The sound fades out over a second of absolute time, which runs on.
    seconds(0.5);
    EXPECT_NEAR(sound.volume(), 0.5, 1e-9);
    seconds(0.5);
    EXPECT_EQ(sound.volume(), 0.0);
    pause->enter();  // a second way in opens no second menu
    EXPECT_EQ(pause->controlEnabled, 1);
}

// The ball in the air stands still under the menu and goes on from the same
// point after resume; so does the game's clock.
TEST_F(PauseTest, APausedBallResumesAtTheSameBallTime) {
    ballOnItsWay();
    const double ballTime = ballInPlay().delivery.ballTimePassed;
    const std::int32_t secondsPlayed = stores.gameStatsStore->retrieve(Id::gameSecondsPlayed);
    ASSERT_GT(ballTime, 0);
    pause->enter();
    seconds(5);
    EXPECT_EQ(ballInPlay().delivery.ballTimePassed, ballTime);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameSecondsPlayed), secondsPlayed);
    click("resume");
    EXPECT_FALSE(pause->menu);
    EXPECT_EQ(ballInPlay().delivery.ballTimePassed, ballTime);
    EXPECT_TRUE(shotControl.running());
    EXPECT_TRUE(gameState.playing);
    EXPECT_TRUE(pauseButton.visible());
    ticks(1);
    EXPECT_GT(ballInPlay().delivery.ballTimePassed, ballTime);
    EXPECT_EQ(analytics.eventNames().back(), "Resume");
}

TEST_F(PauseTest, SoundSwitchedOffStaysOffAfterResumeAndOnFadesInFromSilence) {
    ballOnItsWay();
    pause->enter();
    click("sound");
    EXPECT_EQ(stores.settingsStore->retrieve(Id::settingsVolume), "0");
    EXPECT_EQ(soundFrame(), "off");
    ASSERT_EQ(analytics.events.back().name, "Sound state");
    EXPECT_EQ(analytics.events.back().parameters.at("sound"), "off");
    click("resume");
    seconds(1);
    EXPECT_EQ(sound.volume(), 0.0);

    pause->enter();
    click("sound");
    EXPECT_EQ(analytics.events.back().parameters.at("sound"), "on");
    click("resume");
    seconds(0.5);
    EXPECT_NEAR(sound.volume(), 0.5, 1e-9);
    seconds(0.5);
    EXPECT_EQ(sound.volume(), 1.0);
}

TEST_F(PauseTest, TheBackKeyResumesAndOtherKeysDoNothing) {
    ballOnItsWay();
    pause->enter();
    keys.dispatch(KeyboardInput{KeyCode::Left});
    EXPECT_TRUE(pause->menu);
    keys.dispatch(KeyboardInput{KeyCode::Escape});
    retired.destroyPending();
    EXPECT_FALSE(pause->menu);
    EXPECT_FALSE(tickProvider.paused);
}

// A click on the menu anywhere but its buttons goes no further.
TEST_F(PauseTest, ClicksOnTheMenuReachNothingBehindIt) {
    ballOnItsWay();
    int heard = 0;
    Connection behind = root.connect(MouseEvent::CLICK, [&](MouseEvent&) { ++heard; });
    pause->enter();
    const Rectangle panel = pause->menu->getBounds(&stage);
    clickAt({panel.x + 2, panel.y + 2, 2, 2});
    click("sound");
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(pause->menu);
}

// A help up when the menu opens is hidden, not closed, and waits again after.
TEST_F(PauseTest, AHelpUnderTheMenuIsHiddenAndComesBack) {
    gameState.reset(true);
    gameState.startGame();
    help->showIntroHelp();
    pause->enter();
    EXPECT_FALSE(help->overlay().visible());
    press();
    EXPECT_EQ(help->overlay().parent(), &container);  // the control is stopped: no dismissal
    click("resume");
    EXPECT_TRUE(help->overlay().visible());
    press();
    EXPECT_FALSE(help->overlay().parent());
}

// A restart starts a new game at once; neither it nor a quit books the game.
TEST_F(PauseTest, RestartStartsANewGameWithoutBookingTheOld) {
    ballOnItsWay();
    gameState.runs = 40;
    stores.gameStatsStore->store(Id::gameScore, 40);
    const auto before = lifetime();
    pause->enter();
    click("restart");
    EXPECT_EQ(lifetime(), before);
    EXPECT_TRUE(in<InitOver>());
    EXPECT_EQ(gameState.runs, 0);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 1);
    EXPECT_TRUE(called("showScore(0,0,0)"));
    EXPECT_TRUE(called("showLives(3)"));
    EXPECT_TRUE(called("hideTiers()"));
    EXPECT_TRUE(called("removeShotResult()"));
    EXPECT_FALSE(gameState.showPraco);  // the last over's modifiers are gone (then level 1's come back)
    EXPECT_FALSE(tickProvider.paused);
    EXPECT_TRUE(gameState.playing);
    EXPECT_EQ(analytics.eventNames().back(), "Re-start");
    EXPECT_EQ(pool->managersFree(), 0u);  // the cancelled manager is not handed out again
}

TEST_F(PauseTest, QuitGoesBackToTheMenuStatesWithoutBookingTheGame) {
    ballOnItsWay();
    featureManager.applyTempFeature(FeatureClass::SuperBat);
    const auto before = lifetime();
    pause->enter();
    display.clear();
    click("quit");
    EXPECT_EQ(lifetime(), before);
    EXPECT_TRUE(featureManager.tempFeatures.empty());
    EXPECT_FALSE(gameState.showPraco);
    EXPECT_TRUE(called("reset()"));
    EXPECT_TRUE(called("removeShotResult()"));
    EXPECT_FALSE(pauseButton.visible());
    EXPECT_NE(std::find(shotControl.calls.begin(), shotControl.calls.end(), "cleanUp"), shotControl.calls.end());
    EXPECT_TRUE(sound.playingClasses().empty());
    // No game completed yet: the welcome, with the introduction help again.
    EXPECT_TRUE(in<Welcome>());
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
    const auto names = analytics.eventNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Quit button"), names.end());
}
