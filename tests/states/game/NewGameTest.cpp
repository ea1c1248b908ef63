/*
 * Drives the states that lead into a first over and checks what they leave in the stores, the game
 * state, the sounds and the recorded display calls. The fixture wires the states to real help
 * screens and modifiers and primes them in one state machine, so a single change of state may run
 * on through several of them. PreGame leads to Welcome or StartGame, both lead to InitGame, and
 * InitGame and RestartGame end in InitOver. Time moves only when a test advances ticks or
 * dispatches frames, which makes each step's moment exact.
 */
#include "states/game/InitGame.hpp"
#include "states/game/InitOver.hpp"
#include "states/game/PreGame.hpp"
#include "states/game/RestartGame.hpp"
#include "states/game/StartGame.hpp"
#include "states/game/Welcome.hpp"

#include "config/Overs.hpp"
#include "data/Id.hpp"
#include "display/screens/StatsScreen.hpp"
#include "features/Feature.hpp"
#include "features/FeatureManager.hpp"
#include "features/registerFeatures.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "services/BaseballSoundProvider.hpp"
#include "services/HelpScreens.hpp"
#include "states/FlowFixture.hpp"

#include <gtest/gtest.h>

namespace {

// The states that lead into a game, on the flow fixture with the real help
// screens and modifiers.
class NewGameTest : public ::testing::Test, public FlowFixture {
protected:
    // The container goes in at index 0 so that it lies beneath the root's other children, such as
    // the pause button. The states must be primed before a test changes to one of them.
    NewGameTest() {
        stage.addChild(&root);
        root.addChildAt(&container, 0);
        container.addChild(&display);
        features = registerFeatures(featureManager, gameState, display, sound, tickProvider, baseballs);
        fsm.primeStates(initGame, initOver, restartGame, preGame, welcome, startGame, nullState);
    }
    // The states are members here while the state machine belongs to the base, which is destroyed
    // later, so they are taken out before they die. Whatever was handed to the retired list is
    // then destroyed while the stage and container still exist.
    ~NewGameTest() override {
        fsm.removeStates(initGame, initOver, restartGame, preGame, welcome, startGame);
        retired.destroyPending();
    }

    // Compares identity: the current state must be the very object the machine holds for S.
    template <typename S>
    bool in() const {
        return fsm.currentState() == fsm.heldState<S>();
    }
    // Gives an empty string when the overlay is not on the container, and "?" when it is but its
    // picture is not a MovieClip, so a failed comparison tells the two cases apart.
    std::string helpShown() const {
        if (help.overlay().parent() != &container) return "";
        auto* clip = dynamic_cast<const MovieClip*>(help.helpPicture());
        return clip ? clip->symbolName : "?";
    }
    // Works in stage coordinates, with press and release both at the centre of the target's
    // bounds, so the target must already be laid out on the stage.
    void click(const DisplayObject& target) {
        const Rectangle r = target.getBounds(&stage);
        stage.handlePointerDown(r.x + r.width / 2, r.y + r.height / 2);
        stage.handlePointerUp(r.x + r.width / 2, r.y + r.height / 2);
    }

    // Members are built in the order declared: the help screens take the container and feature
    // manager, and the states take the help screens, so each must stay below what it is given.
    Stage stage{1280, 720};
    Sprite container;
    FeatureManager featureManager;
    BaseballSoundProvider baseballs{random};
    std::vector<std::unique_ptr<Feature>> features;
    HelpScreens help{stores, container, gameState, featureManager, display, shotControl, tickProvider, sound, screen, analytics};
    InitGame initGame{fsm, gameState, shotControl, display, pauseButton, sound, *stores.settingsStore};
    InitOver initOver{fsm, gameState, featureManager, display, help, tickProvider};
    RestartGame restartGame{fsm, gameState, shotControl, display, pauseButton, sound, featureManager};
    PreGame preGame{fsm, gameState, *stores.statsStore, *stores.helpStore, display, pauseButton};
    Welcome welcome{fsm, shotControl, help, analytics};
    StartGame startGame{fsm, tickProvider.fixedTick, stores, root, display, retired, screen, links, analytics, random};
};

}  // namespace

TEST_F(NewGameTest, TheEntryResetsTheGameShowsItAndStartsTheCrowd) {
    // A leftover score and a hidden button make the later checks prove that entry really resets
    // the one and shows the other.
    stores.gameStatsStore->store(Id::gameScore, 77);
    pauseButton.setVisible(false);
    fsm.changeState<InitGame>();
    EXPECT_TRUE(gameState.playing);
    EXPECT_EQ(gameState.lives, 3);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameScore), 0);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameLives), 3);
    // Entry alone does not mark the game as in progress; that waits for the end of the
    // introduction.
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
    EXPECT_TRUE(pauseButton.visible());
    EXPECT_EQ(shotControl.calls, (std::vector<std::string>{"initialise"}));
    EXPECT_EQ(played(), (std::vector<std::string>{"CrowdAmbient"}));
    EXPECT_EQ(display.calls, (std::vector<std::string>{"showScore(0,0,0)", "showLives(3)",
                                                       "showDedivivizeSpeedInfo()",
                                                       "setDedivivizeExpression(straight)"}));
    // Sound on: the volume rises from 0 to 1 over a second of absolute time.
    EXPECT_EQ(sound.volume(), 0.0);
    // Sixteen ticks of 1/32 s are 0.5 s, half of the one-second rise.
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
    fsm.changeState<InitGame>();
    display.clear();
    ticks(3);  // 0.09375 s
    EXPECT_TRUE(display.calls.empty());
    ticks(1);  // 0.125 s
    EXPECT_EQ(display.calls, (std::vector<std::string>{"showTiersText(LOFTWHACK,0xFFFFFF,0xFF0000,NaN)"}));
    // Four ticks have run, so 224 - 5 = 219 more make 223, or 6.96875 s. The single tick further
    // down is the 224th and lands on 7 s exactly.
    ticks(32 * 7 - 5);  // just short of 7 s
    EXPECT_TRUE(in<InitGame>());
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
    EXPECT_EQ(display.calls,
              (std::vector<std::string>{"showTiersText(LOFTWHACK,0xFFFFFF,0xFF0000,NaN)", "showTvDedivivize()",
                                        "showSearchlights()", "showBatsmanAnimation(Wave,1,,false)",
                                        "showCameras()", "alterStadiumState(spotlights)", "hideSearchlights()",
                                        "hideCameras()", "showBatsmanStatic()"}));
    const auto sounds = played();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "CrowdBigCheer"), sounds.end());
    ticks(1);
    EXPECT_TRUE(in<InitOver>());
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 1);
    EXPECT_TRUE(called("hideTiers()"));
}

// The clock is clamped to 0.05 s a frame, so at 10 frames a second the
// introduction takes 14 s; several steps due in one long tick all run, in order.
TEST_F(NewGameTest, AtTenFramesASecondTheIntroductionTakesFourteenSeconds) {
    fsm.changeState<InitGame>();
    tickProvider.start();
    int count = 0;
    // The cap of 1000 frames stops the loop if the state is never left, and the count check then
    // fails.
    while (in<InitGame>() && count < 1000) {
        // Each frame advances 100 ms but counts as 0.05 s, so 7 / 0.05 = 140 frames, which is 14 s
        // of real time.
        clock.advance(100);
        frames.enterFrame.dispatch();
        ++count;
    }
    EXPECT_EQ(count, 140);
    display.clear();
    fsm.changeState<InitGame>();
    display.clear();
    // One tick of 2.5 s reaches the first seven steps; hiding the cameras and the batsman's static
    // pose come later, so they are absent from the list.
    ticks(1, 2.5);
    EXPECT_EQ(display.calls,
              (std::vector<std::string>{"showTiersText(LOFTWHACK,0xFFFFFF,0xFF0000,NaN)", "showTvDedivivize()",
                                        "showSearchlights()", "showBatsmanAnimation(Wave,1,,false)",
                                        "showCameras()", "alterStadiumState(spotlights)", "hideSearchlights()"}));
}

// A restart starts a new game at once: the last over's modifiers go, nothing
// of the old game stays on the stadium, and the first over begins.
TEST_F(NewGameTest, ARestartClearsTheGameAndTheStadiumAndStartsTheFirstOver) {
    fsm.changeState<InitGame>();
    seconds(7.1);
    ASSERT_TRUE(in<InitOver>());
    gameState.overs = 2;
    gameState.runs = 90;
    fsm.changeState<InitOver>();  // level 3: golden balls
    // Walks the over's introduction to its end: the lights, two television moves, 12 ticks (0.375
    // s) that cover both 0.17 s waits at 6 ticks each, then two more moves. The over's modifiers
    // are on only after the last one.
    display.stadiumTransitionCompleteSignal.dispatch();
    for (int i = 0; i < 2; ++i) display.tvAnimationCompleteSignal.dispatch();
    seconds(0.375);
    for (int i = 0; i < 2; ++i) display.tvAnimationCompleteSignal.dispatch();
    ASSERT_TRUE(gameState.ballType.isA(BallType::GOLDEN_BALL));
    featureManager.applyTempFeature(FeatureClass::SuperBat);
    // Cleared so that the calls checked below can only come from the restart.
    display.clear();
    fsm.changeState<RestartGame>();
    EXPECT_TRUE(in<InitOver>());
    EXPECT_EQ(gameState.overs, 0);
    EXPECT_EQ(gameState.runs, 0);
    EXPECT_EQ(gameState.lives, 3);
    EXPECT_FALSE(gameState.ballType.isA(BallType::GOLDEN_BALL));
    EXPECT_TRUE(featureManager.tempFeatures.empty());
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 1);
    // Only the presence of these calls is checked, not their order.
    for (const char* call : {"showScore(0,0,0)", "showLives(3)", "hideTiers()", "removeShotResult()",
                             "restoreStumps()", "hideSearchlights()", "hideCameras()", "showTvDedivivize()"}) {
        EXPECT_TRUE(called(call)) << call;
    }
    EXPECT_EQ(gameState.currentOver, &Overs::OVERS[0]);
}

// A player who has never completed a game goes through the welcome, with
// every help to be shown again; one who has goes to the main menu.
TEST_F(NewGameTest, TheFirstRunGoesThroughTheWelcomeAndItsHelp) {
    // Both helps are marked as shown beforehand, so seeing the intro again and finding the other
    // unmarked proves that the marks were wiped.
    stores.helpStore->setShown(Id::helpIntro);
    stores.helpStore->setShown(Id::helpLifeLost);
    stores.gameStatsStore->store(Id::gameScore, 12);
    fsm.changeState<PreGame>();
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameScore), 0);
    EXPECT_FALSE(pauseButton.visible());
    EXPECT_TRUE(called("reset()"));
    EXPECT_TRUE(in<Welcome>());
    EXPECT_FALSE(stores.helpStore->retrieve(Id::helpLifeLost));
    EXPECT_EQ(helpShown(), "HelpIntro");
    shotControl.press(0);
    EXPECT_TRUE(in<InitGame>());
    EXPECT_EQ(analytics.eventNames().back(), "Main - Play");
    // The intro is marked as shown again once the press has dismissed it.
    EXPECT_TRUE(stores.helpStore->retrieve(Id::helpIntro));
}

TEST_F(NewGameTest, AfterAGameThePreGameStateOpensTheMenuAndPlayFadesIntoANewGame) {
    // One completed game is enough to choose the menu over the welcome.
    stores.statsStore->store(Id::statsGamesPlayed, 1);
    fsm.changeState<PreGame>();
    ASSERT_TRUE(in<StartGame>());
    ASSERT_TRUE(startGame.statsScreen);
    EXPECT_DOUBLE_EQ(startGame.statsScreen->x(), screen.stageCentre.x);
    click(*startGame.statsScreen->playButton);
    ASSERT_TRUE(startGame.fader);
    // The fade has two halves of a second each: the menu is gone after the first, and the new game
    // is entered on the last tick of the second, 1 + (1 - TICK) + TICK = 2 s.
    seconds(1);
    EXPECT_FALSE(startGame.statsScreen);
    EXPECT_TRUE(in<StartGame>());
    seconds(1 - TICK);
    EXPECT_TRUE(in<StartGame>());
    ticks(1);
    EXPECT_TRUE(in<InitGame>());
    EXPECT_FALSE(startGame.fader);
    EXPECT_EQ(root.numChildren(), 2);  // the game's container and the pause button
}
