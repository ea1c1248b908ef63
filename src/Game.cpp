/*
 * Builds the game in stages and picks where play begins. The constructor starts the clocks with
 * only the splash and the null state primed; init adds the model, controls and sound, then sets
 * the stadium building. When the stadium is complete, drawDone makes the rest and primes the flow
 * states. startApp has to come after that, because splashComplete changes to states primed there.
 * The fixed tick drives both the state machine and the watch on the last life.
 */
#include "Game.hpp"

#include "art/SymbolLibrary.hpp"
#include "config/ScreenSize.hpp"
#include "data/Id.hpp"
#include "data/StoreManager.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "display/hud/CannotSaveNotice.hpp"
#include "display/GameDisplay.hpp"
#include "display/screens/StatsScreen.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/events/TickProvider.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "features/FeatureManager.hpp"
#include "features/registerFeatures.hpp"
#include "model/GameState.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Stage.hpp"
#include "services/BaseballSoundProvider.hpp"
#include "services/DeliveryManagerProvider.hpp"
#include "services/HelpScreens.hpp"
#include "services/KeyboardShotControl.hpp"
#include "services/TouchShotControl.hpp"
#include "states/Pause.hpp"
#include "states/game/EndGame.hpp"
#include "states/game/GameStats.hpp"
#include "states/game/InitDelivery.hpp"
#include "states/game/InitGame.hpp"
#include "states/game/InitOver.hpp"
#include "states/game/InitSixtySecs.hpp"
#include "states/game/PlaySixtySecs.hpp"
#include "states/game/PreGame.hpp"
#include "states/game/RestartGame.hpp"
#include "states/game/ResumeGame.hpp"
#include "states/game/Splash.hpp"
#include "states/game/StartGame.hpp"
#include "states/game/Welcome.hpp"

#include <string>

// makeDisplay is initialised ahead of the members its lambda reads, following the header's order;
// the lambda only captures this and reads them when drawStadium calls it.
Game::Game(DisplayObjectContainer& root, Runtime& runtime, AnalyticsLogger& analytics, const ScreenSize& screenSize,
           Links& links, Random& random, BitmapUploader& uploader)
    : makeDisplay(
          [this] { return std::make_unique<GameDisplay>(this->screenSize, runtime_.frameSource().enterFrame); }),
      root(root),
      screenSize(screenSize),
      runtime_(runtime),
      analytics_(analytics),
      links_(links),
      random_(random),
      uploader_(uploader) {
    // The desktop stage has no keyboard focus to lose with a removed object:
    // key presses always reach it.
    tickProvider = std::make_unique<TickProvider>(runtime_.frameSource());
    fsm = std::make_unique<StateMachine>();
    splash = std::make_unique<Splash>(*fsm, tickProvider->absoluteTick, root, screenSize);
    // The other states need the model, the stores and the display, so primeStateMachine adds them
    // once those exist.
    fsm->primeStates(*splash, nullState);
    update_ = tickProvider->connectFixed([this](double seconds) { fsm->update(seconds); });
    tickProvider->start();
    fsm->changeState<Splash>();
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs the full types.
Game::~Game() {
    // Connections and states go first (members are dropped in reverse), the
    // clocks last.
}

State* Game::currentState() const { return fsm->currentState(); }

void Game::init(StoreManager& manager, bool touch) {
    storeManager = &manager;
    container = std::make_unique<Sprite>();
    // Index 0 puts the game beneath whatever the root already shows; the pause button joins the
    // root later, above it.
    root.addChildAt(container.get(), 0);
    gameState = std::make_unique<GameState>(manager, tickProvider->fixedTick, analytics_);
    if (touch) {
        shotControl = std::make_unique<TouchShotControl>(*container, tickProvider->fixedTick, screenSize);
    } else {
        shotControl =
            std::make_unique<KeyboardShotControl>(*container, tickProvider->fixedTick, runtime_.keyDown, screenSize);
    }
    soundManager = std::make_unique<SoundManager>(tickProvider->absoluteTick);
    const auto volume = manager.settingsStore->retrieve(Id::settingsVolume);
    // Only a stored "1" turns the sound on: a missing setting gives 0, as "0" does.
    soundManager->setVolume(volume && *volume == "1" ? 1 : 0);
    drawStadium();
}

// Connects before calling init, so that a completion dispatched from within init would still be
// heard. The display stays out of the container until drawDone.
void Game::drawStadium() {
    display = makeDisplay();
    display->setX(screenSize.offset.x);
    display->setY(screenSize.offset.y);
    drawn_ = display->initialisationComplete.connect([this] { drawDone(); });
    display->init(tickProvider->fixedTick, *soundManager, uploader_);
}

// The order of making matters, since each object takes references to earlier ones: the features
// need the sound provider, the help screens the feature manager, the delivery manager the help
// screens, and the pause the delivery manager.
void Game::drawDone() {
    drawn_.disconnect();
    container->addChild(display.get());

    pauseButton = SymbolLibrary::create("PauseButton");
    pauseButton->setScaleX(screenSize.scale);
    pauseButton->setScaleY(screenSize.scale);
    // Ten scaled units in from the top right corner: on a stage 1920 wide at a scale of 2, x is
    // 1900 and y is 20.
    pauseButton->setX(screenSize.stageWidth - 10 * screenSize.scale);
    pauseButton->setY(10 * screenSize.scale);
    root.addChild(pauseButton.get());
    pauseClick_ = pauseButton->connect(MouseEvent::CLICK, this, &Game::pauseButtonClicked);
    pauseButton->setButtonMode(true);
    pauseButton->setVisible(false);

    baseballSoundProvider = std::make_unique<BaseballSoundProvider>(random_);
    initFeatures();
    helpScreens = std::make_unique<HelpScreens>(*storeManager, *container, *gameState, *featureManager, *display,
                                                *shotControl, *tickProvider, *soundManager, screenSize, analytics_);
    // The rest of the splash rasterises them, so none is first drawn in play.
    helpScreens->drawAheadUnseen();
    if (Stage* stage = root.stage()) stage->drawAhead(StatsScreen::backdrop(screenSize, true), root.concatenatedMatrix());
    deliveryManagerProvider =
        std::make_unique<DeliveryManagerProvider>(*gameState, *tickProvider, *shotControl, *display, *soundManager,
                                                  *featureManager, *baseballSoundProvider, *helpScreens, random_);
    pauseState = std::make_unique<Pause>(*fsm, *gameState, *shotControl, *tickProvider, *deliveryManagerProvider,
                                         *storeManager->settingsStore, root, *soundManager, *pauseButton,
                                         *helpScreens, *display, *featureManager, runtime_.keyDown,
                                         runtime_.deferredDestruction(), analytics_, screenSize);
    primeStateMachine();
    lastLifeWatch_ = tickProvider->connectFixed(this, &Game::watchLastLife);
    // Dispatched last, since a listener may go on to startApp, which relies on the primed states
    // and the pause.
    initialisationComplete.dispatch();
}

void Game::initFeatures() {
    featureManager = std::make_unique<FeatureManager>();
    // features_ is declared after everything passed here, so the features are destroyed before the
    // objects they were given.
    features_ = registerFeatures(*featureManager, *gameState, *display, *soundManager, *tickProvider,
                                 *baseballSoundProvider);
}

// Makes each flow state once; changeState then picks one by its type. The members dereferenced
// here must all be set by now. The pause is not primed with them: it is entered directly while a
// flow state is current.
void Game::primeStateMachine() {
    StoreManager& stores = *storeManager;
    Signal<double>& fixedTick = tickProvider->fixedTick;
    DeferredDestruction& retired = runtime_.deferredDestruction();
    preGame = std::make_unique<PreGame>(*fsm, *gameState, *stores.statsStore, *stores.helpStore, *display,
                                        *pauseButton);
    welcome = std::make_unique<Welcome>(*fsm, *shotControl, *helpScreens, analytics_);
    startGame = std::make_unique<StartGame>(*fsm, fixedTick, stores, root, *display, retired, screenSize, links_, analytics_, random_);
    initGame = std::make_unique<InitGame>(*fsm, *gameState, *shotControl, *display, *pauseButton, *soundManager,
                                          *stores.settingsStore);
    restartGame = std::make_unique<RestartGame>(*fsm, *gameState, *shotControl, *display, *pauseButton,
                                                *soundManager, *featureManager);
    initOver = std::make_unique<InitOver>(*fsm, *gameState, *featureManager, *display, *helpScreens, *tickProvider);
    initDelivery = std::make_unique<InitDelivery>(*fsm, *gameState, *deliveryManagerProvider, *featureManager,
                                                  *display, *helpScreens);
    initSixtySecs = std::make_unique<InitSixtySecs>(*fsm, *gameState, *featureManager, *display, *helpScreens,
                                                    *soundManager);
    playSixtySecs = std::make_unique<PlaySixtySecs>(*fsm, *gameState, *deliveryManagerProvider, *display,
                                                    *soundManager);
    endGame = std::make_unique<EndGame>(*fsm, *gameState, *shotControl, *display, *pauseButton, *soundManager,
                                        *stores.statsStore);
    gameStats = std::make_unique<GameStats>(*fsm, *gameState, *shotControl, fixedTick, stores, *display, root,
                                            *pauseButton, *soundManager, retired, screenSize, links_, analytics_, random_);
    resumeGame = std::make_unique<ResumeGame>(*fsm, *gameState, *stores.gameStatsStore, *stores.settingsStore,
                                              *display, *soundManager, *shotControl, *pauseButton, *tickProvider,
                                              *featureManager, *helpScreens);
    fsm->primeStates(*preGame, *welcome, *startGame, *initGame, *restartGame, *initOver, *initDelivery,
                     *initSixtySecs, *playSixtySecs, *endGame, *gameStats, *resumeGame);
}

void Game::startApp() {
    // The current state is the splash until the first state is chosen.
    splashDone_ = splash->complete.connect(this, &Game::splashComplete);
}

// Sorts the saved game by tests whose order matters: lives are checked before overs and balls, so
// a finished game is booked even if its other figures are 0.
void Game::splashComplete() {
    splashDone_.disconnect();
    // From the stadium's first showing on, and before the first booking.
    cannotSaveNotice = std::make_unique<CannotSaveNotice>(*storeManager, root, tickProvider->absoluteTick, screenSize);
    GameStatsStore& saved = *storeManager->gameStatsStore;
    if (saved.retrieve(Id::gameInProgress) != 1) {
        fsm->changeState<PreGame>();
        return;
    }
    if (saved.retrieve(Id::gameLives) == 0) {
        // The game ended before it was booked: book it, then its statistics.
        gameState->runs = saved.retrieve(Id::gameScore);
        gameState->endGame();
        fsm->changeState<GameStats>();
        return;
    }
    // Nothing bowled and nothing bought: nothing to come back to. A purchase
    // alone is worth resuming, so that it is not lost.
    if (saved.retrieve(Id::gameOvers) == 0 && saved.retrieve(Id::gameBalls) == 0 &&
        saved.retrieve(Id::gameLevelModifiers) == 0) {
        // With 0 overs, 0 balls and 0 level modifiers the save is passed over; 0 overs and 3 balls
        // is resumed.
        fsm->changeState<PreGame>();
        return;
    }
    fsm->changeState<ResumeGame>();
    // Entered straight after the change of state, so a resumed game comes back paused.
    pauseState->enter();
}

// False before init, when there is no model. With playing still set, 0 lives gives true and 1 life
// gives false; once playing is cleared it is false whatever the lives.
bool Game::lastLifeLost() const { return gameState && gameState->playing && gameState->lives <= 0; }

// Can arrive at any point of start-up: without a model there is no sound manager either, and
// pauseState stays null until the stadium is built.
void Game::appDeactivated() {
    if (!gameState) return;
    if (gameState->playing && !lastLifeLost() && pauseState) {
        soundManager->setVolume(0);
        pauseState->enter();
    }
    State* state = currentState();
    // These two states are silenced even when no game is playing and the pause above was not
    // entered. Both pointers are null until the states are primed, hence the tests.
    const bool quietState = state && ((endGame && state == endGame.get()) || (initOver && state == initOver.get()));
    if (quietState || lastLifeLost()) soundManager->setVolume(0);
}

void Game::pauseButtonClicked(MouseEvent& event) {
    // Stopped before the test below, so a click that is ignored goes no further either.
    event.stopImmediatePropagation();
    // Between the last life lost and its booking there is no pausing.
    if (lastLifeLost()) return;
    analytics_.logEvent("Pause");
    pauseState->enter();
}

// Runs on each fixed tick and only ever hides the button; showing it again is left to other code.
// A click that lands before the next tick is caught by the same test in pauseButtonClicked.
void Game::watchLastLife(double) {
    if (lastLifeLost() && pauseButton->visible()) pauseButton->setVisible(false);
}
