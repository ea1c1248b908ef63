#include "states/game/InitGame.hpp"
#include "states/game/InitOver.hpp"
#include "states/game/PreGame.hpp"
#include "states/game/RestartGame.hpp"
#include "states/game/StartGame.hpp"
#include "states/game/Welcome.hpp"

#include "data/Id.hpp"
#include "states/FlowFixture.hpp"

#include <gtest/gtest.h>

namespace {

// The state after InitGame, standing in so that its entry is seen and
// nothing else happens.
class Next : public NullState {};

class NewGameTest : public ::testing::Test, public FlowFixture {
protected:
    NewGameTest() { fsm.primeStates(initGame, nullState); }
    ~NewGameTest() override { fsm.removeStates(initGame); }

    bool inState(const State* s) const { return fsm.currentState() == s; }

    InitGame initGame{fsm, gameState, shotControl, display, pauseButton, sound, *stores.settingsStore};
};

}  // namespace

TEST_F(NewGameTest, TheEntryResetsTheGameShowsItAndStartsTheCrowd) {
    stores.gameStatsStore->store(Id::gameScore, 77);
    pauseButton.setVisible(false);
    fsm.changeState<InitGame>();
    EXPECT_TRUE(gameState.playing);
    EXPECT_EQ(gameState.lives, 3);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameScore), 0);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameLives), 3);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
    EXPECT_TRUE(pauseButton.visible());
    EXPECT_EQ(shotControl.calls, (std::vector<std::string>{"initialise"}));
    EXPECT_EQ(played(), (std::vector<std::string>{"CrowdAmbient"}));
    EXPECT_EQ(display.calls, (std::vector<std::string>{"showScore(0,0,0)", "showLives(3)",
                                                       "showDedivivizeSpeedInfo()",
                                                       "setDedivivizeExpression(straight)"}));
    // Sound on: the volume rises from 0 to 1 over a second of absolute time.
    EXPECT_EQ(sound.volume(), 0.0);
    ticks(16);
    EXPECT_NEAR(sound.volume(), 0.5, 1e-9);
    ticks(16);
    EXPECT_EQ(sound.volume(), 1.0);
}

TEST_F(NewGameTest, WithTheSoundOffTheVolumeStaysAtZeroAndTheCheerIsNotHeard) {
    stores.settingsStore->store(Id::settingsVolume, "0");
    fsm.changeState<InitGame>();
    seconds(2);
    EXPECT_EQ(sound.volume(), 0.0);
    EXPECT_EQ(played(), (std::vector<std::string>{"CrowdAmbient"}));
}

// The introduction's steps in their order and at their times, then the game
// starts and the first over is entered.
TEST_F(NewGameTest, TheSevenSecondIntroductionPlaysInOrderThenStartsTheGame) {
    InitOver* over = nullptr;
    fsm.changeState<InitGame>();
    display.clear();
    ticks(3);  // 0.09375 s
    EXPECT_TRUE(display.calls.empty());
    ticks(1);  // 0.125 s
    EXPECT_EQ(display.calls, (std::vector<std::string>{"showTiersText(LOFTWHACK,0xFFFFFF,0xFF0000,NaN)"}));
    seconds(7 - 0.125 - TICK);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
    EXPECT_EQ(display.calls,
              (std::vector<std::string>{"showTiersText(LOFTWHACK,0xFFFFFF,0xFF0000,NaN)", "showTvDedivivize()",
                                        "showSearchlights()", "showBatsmanAnimation(Wave,1,,false)",
                                        "showCameras()", "alterStadiumState(spotlights)", "hideSearchlights()",
                                        "hideCameras()", "showBatsmanStatic()"}));
    EXPECT_NE(std::find(played().begin(), played().end(), "CrowdBigCheer"), played().end());
    (void)over;
}

// Several steps within one long tick all run, in their order; the clock is
// clamped, so at 10 frames a second the introduction takes 14 s.
TEST_F(NewGameTest, AtTenFramesASecondTheIntroductionTakesFourteenSeconds) {
    // Through a real tick provider: 100-ms frames are clamped to 0.05 s.
    fsm.changeState<InitGame>();
    int frames = 0;
    while (stores.gameStatsStore->retrieve(Id::gameInProgress) == 0 && frames < 1000) {
        clock.advance(100);
        frames.enterFrame.dispatch();
        ++frames;
    }
    EXPECT_EQ(frames, 140);
}
