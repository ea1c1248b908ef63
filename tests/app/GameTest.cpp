/*
 * Runs a whole Game on a test clock, from its construction through the splash to its first state,
 * and on through later states. The order of a start matters: rows of a saved game go into the
 * stores first, then init makes the display, the display's initialisationComplete signal reports
 * the build, and startApp lets the splash end. The recording display does not report its build by
 * itself, so a test can place that moment before or after the splash's time. Tests of later states
 * jump there with the state machine's changeState and then check the pause menu, the sound volume
 * and the stored rows.
 */
#include "Game.hpp"

#include "art/Art.hpp"
#include "config/Overs.hpp"
#include "data/Id.hpp"
#include "data/LevelModifierBitMasks.hpp"
#include "data/StoreManager.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/events/TickProvider.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "features/FeatureManager.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"
#include "support/TestDirectory.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "services/DeliveryManager.hpp"
#include "services/HelpScreens.hpp"
#include "sounds/GameSounds.hpp"
#include "states/Pause.hpp"
#include "states/game/EndGame.hpp"
#include "states/game/GameStats.hpp"
#include "states/game/InitDelivery.hpp"
#include "states/game/InitGame.hpp"
#include "states/game/InitOver.hpp"
#include "states/game/InitSixtySecs.hpp"
#include "states/game/PlaySixtySecs.hpp"
#include "states/game/PreGame.hpp"
#include "states/game/ResumeGame.hpp"
#include "states/game/Splash.hpp"
#include "states/game/StartGame.hpp"
#include "states/game/Welcome.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/RecordingGameDisplay.hpp"
#include "support/RecordingLinks.hpp"
#include "platform/app/Random.hpp"
#include "config/ScreenSize.hpp"
#include "support/TestRuntime.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// The composition root on the test runtime, with a recorded display that
// reports its build when the test says.
class GameTest : public ::testing::Test {
protected:
    // The factory runs inside game.init, so display is null until then. The game owns the display
    // it gets; the fixture keeps a plain pointer to it, which a later call of the factory points
    // at the newer one.
    GameTest() {
        stage.addChild(&root);
        stores.init(testDirectory("game"));
        game.makeDisplay = [this] {
            auto d = std::make_unique<RecordingGameDisplay>(screen);
            display = d.get();
            return d;
        };
    }

    // Start-up as the main class runs it, the build reported at once.
    void startUp() {
        // init has to come first, since it makes the display whose signal the next line sends.
        game.init(stores, false);
        display->initialisationComplete.dispatch();
        game.startApp();
    }
    // Frames until the first state is chosen (the splash's 7 s).
    void throughSplash() {
        while (game.currentState() == game.splash.get() && rt.now() < 20000) rt.frame(16);
    }
    // The case's rows are written last and replace the defaults: with {gameLives, 0} the 3 stored
    // here becomes 0. A test calls this before the game starts, as the first state is chosen from
    // these rows.
    void saved(const std::map<std::string, std::int32_t>& rows) {
        GameStatsStore& store = *stores.gameStatsStore;
        store.resetAll();
        store.store(Id::gameInProgress, 1);
        store.store(Id::gameLives, 3);
        for (auto& [id, value] : rows) store.store(id, value);
    }
    template <typename S>
    bool in() const {
        return game.currentState() == game.fsm->heldState<S>();
    }
    // The null check covers a game whose pauseState has not been made yet.
    bool menuOpen() const { return game.pauseState && game.pauseState->isOpen(); }

    ScreenSize screen{1280, 720};
    // The comma expression is there for its calls. As a member initialiser it runs in declaration
    // order, so the art and sounds are defined before the game below is constructed with its
    // splash already up.
    bool artReady = (Art::registerAll(), GameSounds::define(), true);
    RecordingAnalytics analytics;
    RecordingLinks links;
    Random random;
    // The display is a recording one: nothing is uploaded.
    NoBitmapUploader none;
    TestRuntime rt{1280, 720};
    Stage stage{1280, 720};
    Sprite root;
    StoreManager stores{analytics, "desktop"};
    RecordingGameDisplay* display = nullptr;
    // Declared last because it is built from the members above; it is also destroyed first, while
    // they still exist.
    Game game{root, rt.runtime, analytics, screen, links, random, none};
};

}  // namespace

TEST_F(GameTest, TheSplashIsUpFromConstructionAndTheDisplayIsPlacedAndAddedOnceBuilt) {
    EXPECT_TRUE(in<Splash>());
    game.init(stores, false);
    ASSERT_NE(display, nullptr);
    // Between init and the end of the build the display has its position but no parent, and just
    // the game's container is at the bottom of the root.
    EXPECT_EQ(display->calls, (std::vector<std::string>{"init"}));
    EXPECT_DOUBLE_EQ(display->x(), screen.offset.x);
    EXPECT_DOUBLE_EQ(display->y(), screen.offset.y);
    EXPECT_EQ(root.getChildAt(0), game.container.get());
    EXPECT_FALSE(display->parent());
    int built = 0;
    Connection c = game.initialisationComplete.connect([&] { ++built; });
    display->initialisationComplete.dispatch();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(display->parent(), game.container.get());
    EXPECT_TRUE(game.helpScreens);
    EXPECT_TRUE(game.pauseState);
}

// On 1280 x 720 (scale 1.758) the pause button's origin is 10 units in from
// the top right corner; it is hidden until a game is played.
TEST_F(GameTest, ThePauseButtonSitsAtTheTopRightHidden) {
    startUp();
    ASSERT_TRUE(game.pauseButton);
    // Ten units at the scale are 17.582 pixels, so x is 1280 - 17.582 = 1262.418 and y is 17.582.
    EXPECT_NEAR(game.pauseButton->x(), 1262.418, 1e-3);
    EXPECT_NEAR(game.pauseButton->y(), 17.582, 1e-3);
    EXPECT_DOUBLE_EQ(game.pauseButton->scaleX(), screen.scale);
    EXPECT_FALSE(game.pauseButton->visible());
    // The last child is drawn over the others, so the button lies above the game's container.
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1), game.pauseButton.get());
}

// The splash stays for its 7 s of absolute time when the build is quicker.
TEST_F(GameTest, TheSplashStaysAtLeastSevenSeconds) {
    startUp();
    rt.runUntil(6990);  // 16-ms frames: 6.992 s
    EXPECT_TRUE(in<Splash>());
    // The first frame past the 7 s is the 438th, at 438 x 16 = 7008 ms.
    rt.runUntil(7100);
    EXPECT_FALSE(in<Splash>());
    EXPECT_FALSE(game.fsm->heldState<Splash>());
}

// A build that ends after the 7 s: the first state follows at once.
TEST_F(GameTest, ASlowBuildKeepsTheSplashUntilItEnds) {
    game.init(stores, false);
    rt.runUntil(9000);
    EXPECT_TRUE(in<Splash>());
    display->initialisationComplete.dispatch();
    game.startApp();
    // startApp does not leave the splash itself; the change comes with the next frame.
    EXPECT_TRUE(in<Splash>());
    rt.frame(16);
    EXPECT_FALSE(in<Splash>());
}

TEST_F(GameTest, WithoutASavedGameThePreGameStateComesFirst) {
    startUp();
    throughSplash();
    // PreGame has already handed over to Welcome when the splash loop stops, so it can be seen
    // here only as the previous state.
    EXPECT_EQ(game.fsm->previousState(), game.preGame.get());
    EXPECT_TRUE(in<Welcome>());  // no game completed yet
    EXPECT_FALSE(menuOpen());
}

// A saved game whose last life had gone is booked before its statistics.
TEST_F(GameTest, ASavedGameWithNoLivesIsBookedThenItsStatisticsShow) {
    saved({{Id::gameLives, 0}, {Id::gameScore, 57}, {Id::gameOvers, 3}});
    // Read before the start, because the booking during start-up adds to it and the check below is
    // on the difference.
    const auto coins = stores.coinsStore->get();
    startUp();
    throughSplash();
    EXPECT_TRUE(in<GameStats>());
    EXPECT_EQ(stores.coinsStore->get(), coins + 5);
    EXPECT_EQ(stores.statsStore->retrieve(Id::statsGamesPlayed), 1);
    EXPECT_EQ(stores.statsStore->retrieve(Id::statsHighScore), 57);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
}

TEST_F(GameTest, ASavedGameWithNothingBowledOrBoughtIsDiscarded) {
    // Two lives differ from the 3 of a fresh game, so reading 3 at the end proves that the row was
    // reset and not merely left alone.
    saved({{Id::gameLives, 2}, {Id::gameScore, 0}});
    startUp();
    throughSplash();
    EXPECT_EQ(game.fsm->previousState(), game.preGame.get());
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameLives), 3);
}

// Anything bowled, or a purchase before the first ball, comes back under the
// pause menu.
TEST_F(GameTest, ASavedGameInProgressResumesUnderThePauseMenu) {
    struct Case {
        std::map<std::string, std::int32_t> rows;
        bool atOverStart;
    };
    // Three balls into an over resume at a delivery. Four whole overs with no ball of the next
    // resume at the start of an over, and so does a purchase with nothing bowled, which without
    // its modifier row would be discarded as in the test above.
    const Case cases[] = {
        {{{Id::gameOvers, 0}, {Id::gameBalls, 3}}, false},
        {{{Id::gameOvers, 4}, {Id::gameBalls, 0}}, true},
        {{{Id::gameOvers, 0}, {Id::gameBalls, 0}, {Id::gameLevelModifiers, LevelModifierBitMasks::goldenBalls}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        saved(c.rows);
        // A new game for the case on the same root and clock; the fixture's own game is never
        // initialised here. The copied factory points display at this game's display, which goes
        // with it at the end of the pass, so display may be used again only after the next init.
        Game resumed(root, rt.runtime, analytics, screen, links, random, none);
        resumed.makeDisplay = game.makeDisplay;
        resumed.init(stores, false);
        display->initialisationComplete.dispatch();
        resumed.startApp();
        while (resumed.currentState() == resumed.splash.get() && rt.now() < 60000) rt.frame(16);
        EXPECT_EQ(resumed.currentState() == resumed.initOver.get(), c.atOverStart);
        EXPECT_EQ(resumed.currentState() == resumed.initDelivery.get(), !c.atOverStart);
        EXPECT_TRUE(resumed.pauseState->isOpen());
        EXPECT_TRUE(resumed.tickProvider->paused);
        EXPECT_EQ(resumed.soundManager->volume(), 0.0);
        EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 1);
        if (c.rows.count(Id::gameLevelModifiers)) {
            // The bought feature may be active already or still be waiting among the resumed ones;
            // either shows that it was not lost.
            EXPECT_TRUE(resumed.featureManager->hasTempFeature(FeatureClass::GoldenBalls) ||
                        !resumed.featureManager->resumedTempFeatures.empty());
        }
    }
}

TEST_F(GameTest, APressOfThePauseButtonLogsPauseOnceAndNothingAboveHearsIt) {
    startUp();
    throughSplash();
    // The button is hidden outside a game, so a game is entered before it can be pressed.
    game.fsm->changeState<InitGame>();
    ASSERT_TRUE(game.pauseButton->visible());
    int above = 0;
    // Root and stage are both ancestors of the button, so a click that bubbled out of it would be
    // counted here.
    Connection c1 = root.connect(MouseEvent::CLICK, [&](MouseEvent&) { ++above; });
    Connection c2 = stage.connect(MouseEvent::CLICK, [&](MouseEvent&) { ++above; });
    // The bounds are taken in the stage's coordinates, which the pointer calls use; down and up at
    // the same point make the click.
    const Rectangle r = game.pauseButton->getBounds(&stage);
    stage.handlePointerDown(r.x + r.width / 2, r.y + r.height / 2);
    stage.handlePointerUp(r.x + r.width / 2, r.y + r.height / 2);
    const auto names = analytics.eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Pause"), 1);
    EXPECT_EQ(above, 0);
    EXPECT_TRUE(menuOpen());
    EXPECT_FALSE(game.pauseButton->visible());
}

// What a deactivation does depends on the state the game rests in.
TEST_F(GameTest, DeactivationMutesAndPausesByState) {
    startUp();
    throughSplash();
    ASSERT_TRUE(in<Welcome>());
    auto deactivate = [&] {
        // Full volume first, so that a zero afterwards can come only from this deactivation and
        // not from the state before.
        game.soundManager->setVolume(1);
        game.appDeactivated();
        // Both results are read before the menu is closed below; read later, paused would be false
        // in all states.
        struct {
            bool muted, paused;
        } r{game.soundManager->volume() == 0, menuOpen()};
        if (menuOpen()) {
            game.pauseState->exit();
            // No frame runs between two states here, so what the exit put off for destruction is
            // destroyed by hand before the next menu opens.
            rt.runtime.deferredDestruction().destroyPending();
        }
        return std::pair{r.muted, r.paused};
    };
    using R = std::pair<bool, bool>;
    EXPECT_EQ(deactivate(), (R{false, false})) << "Welcome";

    game.fsm->changeState<InitGame>();
    EXPECT_EQ(deactivate(), (R{true, true})) << "InitGame";

    // The jump to InitDelivery passes by InitOver, so the over is set by hand.
    game.gameState->currentOver = &Overs::getOver(0);
    game.fsm->changeState<InitDelivery>();
    EXPECT_EQ(deactivate(), (R{true, true})) << "InitDelivery";

    game.gameState->overs = 3;
    game.fsm->changeState<InitSixtySecs>();
    EXPECT_EQ(deactivate(), (R{true, true})) << "InitSixtySecs";
    game.fsm->changeState<PlaySixtySecs>();
    EXPECT_EQ(deactivate(), (R{true, true})) << "PlaySixtySecs";

    game.fsm->changeState<InitOver>();
    EXPECT_EQ(deactivate(), (R{true, true})) << "InitOver, introducing";
    // Takes the over's introduction to its end by hand: the stadium's transition, two television
    // animations, half a second of fixed ticks (2 x 0.25) and two more animations. Playing is
    // false after that, which is why the deactivation below mutes but opens no menu.
    display->stadiumTransitionCompleteSignal.dispatch();
    for (int i = 0; i < 2; ++i) display->tvAnimationCompleteSignal.dispatch();
    game.tickProvider->fixedTick.dispatch(0.25);
    game.tickProvider->fixedTick.dispatch(0.25);
    for (int i = 0; i < 2; ++i) display->tvAnimationCompleteSignal.dispatch();
    ASSERT_FALSE(game.gameState->playing);  // the over's help waits
    EXPECT_EQ(deactivate(), (R{true, false})) << "InitOver, help up";

    // From here no game can be paused: the end of a game is still muted, while the statistics and
    // the start screen keep their sound.
    game.gameState->lives = 0;
    game.fsm->changeState<EndGame>();
    EXPECT_EQ(deactivate(), (R{true, false})) << "EndGame";
    game.fsm->changeState<GameStats>();
    EXPECT_EQ(deactivate(), (R{false, false})) << "GameStats";
    game.fsm->changeState<StartGame>();
    EXPECT_EQ(deactivate(), (R{false, false})) << "StartGame";
}

// With the pause menu already up, a deactivation opens no second menu and
// leaves the sound to the menu's own fade-out, except in an over's
// introduction, which it mutes at once.
TEST_F(GameTest, ADeactivationUnderAnOpenPauseMenuOnlyMutesAnOversIntroduction) {
    startUp();
    throughSplash();
    game.fsm->changeState<InitGame>();
    // Needed by the first case, which enters a delivery with no InitOver before it.
    game.gameState->currentOver = &Overs::getOver(0);
    struct Case {
        const char* state;
        std::function<void()> enter;
        bool muted;
    };
    const Case cases[] = {
        {"InitDelivery", [&] { game.fsm->changeState<InitDelivery>(); }, false},
        {"InitOver, introducing", [&] { game.fsm->changeState<InitOver>(); }, true},
        {"PlaySixtySecs", [&] { game.fsm->changeState<PlaySixtySecs>(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.enter();
        // Play has to be running before the menu opens, or the check that it has stopped would
        // prove nothing.
        ASSERT_TRUE(game.gameState->playing);
        game.soundManager->setVolume(1);
        game.pauseState->enter();
        ASSERT_TRUE(menuOpen());
        // The menu's address and the controlEnabled count are kept from before the deactivation; a
        // second entry into the pause state would show as a change in one of them.
        const MovieClip* menu = game.pauseState->menu.get();
        const int stopped = game.pauseState->controlEnabled;
        game.appDeactivated();
        EXPECT_EQ(game.pauseState->menu.get(), menu);
        EXPECT_EQ(game.pauseState->controlEnabled, stopped);
        int menus = 0;
        // A child that is not a MovieClip casts to null, which never equals the open menu, so this
        // counts how often the menu itself is on the root.
        for (const DisplayObject* child : root.children()) menus += dynamic_cast<const MovieClip*>(child) == menu;
        EXPECT_EQ(menus, 1);
        EXPECT_TRUE(game.tickProvider->paused);
        EXPECT_FALSE(game.gameState->playing);
        // No frame has run since the menu opened, so a fade has had no time to reach zero; silence
        // here means that the deactivation muted at once.
        EXPECT_EQ(game.soundManager->volume() == 0, c.muted);
        game.pauseState->exit();
        // Clears the closed menu away, so that the next case starts with none on the root.
        rt.runtime.deferredDestruction().destroyPending();
    }
}

TEST_F(GameTest, DeactivationDuringTheSplashDoesNothing) {
    // The first call comes even before init, when the game has neither stores nor a display; the
    // second comes after init but before the build is reported.
    game.appDeactivated();
    game.init(stores, false);
    game.soundManager->setVolume(1);
    game.appDeactivated();
    EXPECT_EQ(game.soundManager->volume(), 1.0);
}

// Once the last life is lost the game can no more be paused until it is
// booked: the button hides, a press does nothing and a deactivation mutes.
TEST_F(GameTest, AfterTheLastLifeIsLostThereIsNoPause) {
    startUp();
    throughSplash();
    game.fsm->changeState<InitGame>();
    game.gameState->currentOver = &Overs::getOver(0);
    game.fsm->changeState<InitDelivery>();
    DeliveryManager& ball = *game.initDelivery->deliveryManager;
    // One life and a delivery marked out: processing it takes the lives from 1 to 0.
    game.gameState->lives = 1;
    ball.delivery.isOut = true;
    game.gameState->processDelivery(ball.delivery);
    // One fixed tick lets the running state act on the lost life before the button is looked at.
    game.tickProvider->fixedTick.dispatch(1.0 / 32);
    EXPECT_FALSE(game.pauseButton->visible());
    game.soundManager->setVolume(1);
    game.appDeactivated();
    EXPECT_FALSE(menuOpen());
    EXPECT_EQ(game.soundManager->volume(), 0.0);
}

// With the sound off, a resumed game stays silent, also after the pause
// menu's resume; with it on, the resume brings it back.
TEST_F(GameTest, WithTheSoundOffAResumedGameStaysSilent) {
    // Stored before the start, so the game comes up with the sound already off. One over and two
    // balls make it resume under the pause menu.
    stores.settingsStore->store(Id::settingsVolume, "0");
    saved({{Id::gameOvers, 1}, {Id::gameBalls, 2}});
    startUp();
    throughSplash();
    ASSERT_TRUE(menuOpen());
    EXPECT_EQ(game.soundManager->volume(), 0.0);
    const Rectangle r = game.pauseState->menu->getChildByName("resume")->getBounds(&stage);
    stage.handlePointerDown(r.x + r.width / 2, r.y + r.height / 2);
    stage.handlePointerUp(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_FALSE(menuOpen());
    // Two seconds of frames give a fade-in time to show itself; a check straight after the press
    // could pass with the sound on its way back.
    rt.runUntil(rt.now() + 2000);
    EXPECT_EQ(game.soundManager->volume(), 0.0);
}

// Deactivated at the end of a game, the sound stays off on the statistics
// after reactivation, until a new game sets it again.
TEST_F(GameTest, MutedAtTheEndOfAGameTheSoundStaysOffUntilTheNextGame) {
    startUp();
    throughSplash();
    game.fsm->changeState<InitGame>();
    game.gameState->lives = 0;
    game.fsm->changeState<EndGame>();
    game.appDeactivated();
    game.appReactivated();
    EXPECT_EQ(game.soundManager->volume(), 0.0);
    // Nine seconds are enough for EndGame to pass to the statistics by itself, which the next line
    // makes sure of.
    rt.runUntil(rt.now() + 9000);
    ASSERT_TRUE(in<GameStats>());
    EXPECT_EQ(game.soundManager->volume(), 0.0);
    game.fsm->changeState<InitGame>();
    // The new game gets 1.1 s of frames before full volume is expected of it.
    rt.runUntil(rt.now() + 1100);
    EXPECT_EQ(game.soundManager->volume(), 1.0);
}
