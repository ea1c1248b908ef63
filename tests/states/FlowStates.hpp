/*
 * Assembles the game flow for tests and lets them drive it with signals, ticks and presses instead
 * of a window. The base fixture supplies the stores, model, clocks and recorded display; on these
 * the constructor builds the features, then the help screens and the delivery pool, then the pause
 * menu and the states that take references to them, and primes the machine last. Small helpers
 * then play the part of the stadium, the player and the end of a delivery. Teardown empties the
 * machine before the states it points to are destroyed.
 */
#pragma once

#include "features/Feature.hpp"
#include "features/FeatureManager.hpp"
#include "features/registerFeatures.hpp"
#include "platform/app/Input.hpp"
#include "platform/display/Stage.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "model/Delivery.hpp"
#include "services/BaseballSoundProvider.hpp"
#include "services/DeliveryManager.hpp"
#include "services/DeliveryManagerProvider.hpp"
#include "services/HelpScreens.hpp"
#include "states/FlowFixture.hpp"
#include "states/delivery/DeliveryGame.hpp"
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
#include "states/game/StartGame.hpp"
#include "states/game/Welcome.hpp"

#include <memory>
#include <vector>

// Every game-flow state and the pause menu, built and primed as the
// composition root does, on the flow fixture: the real modifiers, help
// screens and delivery pool, with the recorded display and shot control.
class FlowStates : public FlowFixture {
public:
    FlowStates() {
        stage.addChild(&root);
        // Index 0 puts the container beneath the pause button, which the base constructor has
        // already added to root.
        root.addChildAt(&container, 0);
        container.addChild(&display);
        // The returned pointers own the features, so they are kept as a member; dropping them
        // would destroy the features at once.
        features = registerFeatures(featureManager, gameState, display, sound, tickProvider, baseballs);
        // Built before the pool, the pause menu and the states, because several of them are given
        // *help, and dereferencing an empty unique_ptr is undefined.
        help = std::make_unique<HelpScreens>(stores, container, gameState, featureManager, display, shotControl,
                                             tickProvider, sound, screen, analytics);
        // Must exist before pause, initDelivery and playSixtySecs, which are handed *pool.
        pool = std::make_unique<DeliveryManagerProvider>(gameState, tickProvider, shotControl, display, sound,
                                                         featureManager, baseballs, *help, random);
        // Pause is given the machine but is not among the states primed below, so a test works
        // with it directly.
        pause = std::make_unique<Pause>(fsm, gameState, shotControl, tickProvider, *pool, *stores.settingsStore, root,
                                        sound, pauseButton, *help, display, featureManager, keys, retired, analytics,
                                        screen);
        preGame = std::make_unique<PreGame>(fsm, gameState, *stores.statsStore, *stores.helpStore, display,
                                            pauseButton);
        welcome = std::make_unique<Welcome>(fsm, shotControl, *help, analytics);
        startGame = std::make_unique<StartGame>(fsm, tickProvider.fixedTick, stores, root, display, retired, screen, links, analytics, random);
        initGame = std::make_unique<InitGame>(fsm, gameState, shotControl, display, pauseButton, sound,
                                              *stores.settingsStore);
        restartGame = std::make_unique<RestartGame>(fsm, gameState, shotControl, display, pauseButton, sound,
                                                    featureManager);
        initOver = std::make_unique<InitOver>(fsm, gameState, featureManager, display, *help, tickProvider);
        initDelivery = std::make_unique<InitDelivery>(fsm, gameState, *pool, featureManager, display, *help);
        initSixtySecs = std::make_unique<InitSixtySecs>(fsm, gameState, featureManager, display, *help, sound);
        playSixtySecs = std::make_unique<PlaySixtySecs>(fsm, gameState, *pool, display, sound);
        endGame = std::make_unique<EndGame>(fsm, gameState, shotControl, display, pauseButton, sound,
                                            *stores.statsStore);
        gameStats = std::make_unique<GameStats>(fsm, gameState, shotControl, tickProvider.fixedTick, stores, display,
                                                root, pauseButton, sound, retired, screen, links, analytics, random);
        resumeGame = std::make_unique<ResumeGame>(fsm, gameState, *stores.gameStatsStore, *stores.settingsStore,
                                                  display, sound, shotControl, pauseButton, tickProvider,
                                                  featureManager, *help);
        // A new state belongs in this list and in the one in the destructor. nullState is the
        // fixture's own member, and the base destructor removes it.
        fsm.primeStates(*preGame, *welcome, *startGame, *initGame, *restartGame, *initOver, *initDelivery,
                        *initSixtySecs, *playSixtySecs, *endGame, *gameStats, *resumeGame, nullState);
    }
    // The states are members of this class and are gone by the time the base destructor runs, so
    // they have to leave the machine here.
    ~FlowStates() {
        // The current state is left quietly, before what it holds goes.
        fsm.removeStates(*preGame, *welcome, *startGame, *initGame, *restartGame, *initOver, *initDelivery,
                         *initSixtySecs, *playSixtySecs, *endGame, *gameStats, *resumeGame);
        // The retired list belongs to the base and outlives this class's members. Emptying it here
        // destroys what is pending while the container, help and features still exist.
        retired.destroyPending();
    }

    template <typename S>
    bool in() const {
        // Compares identity with the instance the machine holds for S, so it is meant for the
        // state types primed above.
        return fsm.currentState() == fsm.heldState<S>();
    }

    // The over introduction's display signals, as the stadium sends them.
    void stadiumDone() { display.stadiumTransitionCompleteSignal.dispatch(); }
    void tvDone() { display.tvAnimationCompleteSignal.dispatch(); }
    // An over's introduction up to its help: the lights, zoom in, eye closed,
    // the two waits, eye open, zoom out.
    void introduceOver() {
        stadiumDone();
        tvDone();
        tvDone();
        // Exactly 12 ticks of 1/32 s, to cover both waits. The signals before it end the zoom in
        // and the closing of the eye, those after it the opening and the zoom out, so the order of
        // the calls matters.
        seconds(0.375);
        tvDone();
        tvDone();
    }
    // A press of a shot button, which dismisses a help.
    void press(int side = 0) { shotControl.press(side); }

    // Books the ball in play with the given outcome and ends its delivery,
    // as the bowl-complete state does.
    void bookBall(DeliveryManager& manager, int runs, bool out = false) {
        // The outcome is written first because processDelivery is handed this same delivery; the
        // delivery is ended only once the game state has booked it.
        manager.delivery.shotScore = runs;
        manager.delivery.isOut = out;
        gameState.processDelivery(manager.delivery);
        manager.endDelivery();
    }
    // Call this only once InitDelivery has a delivery manager, since the pointer is dereferenced
    // unchecked.
    DeliveryManager& ballInPlay() { return *initDelivery->deliveryManager; }

    // The same size as the fixture's screen, so stage and layout agree.
    Stage stage{1280, 720};
    Sprite container;
    FeatureManager featureManager;
    BaseballSoundProvider baseballs{random};
    std::vector<std::unique_ptr<Feature>> features;
    Signal<const KeyboardInput&> keys;
    // Members are destroyed from the bottom up: the states go first, then pause, pool and help,
    // and only then the features and the services they were given. Keep each one below whatever it
    // refers to.
    std::unique_ptr<HelpScreens> help;
    std::unique_ptr<DeliveryManagerProvider> pool;
    std::unique_ptr<Pause> pause;
    std::unique_ptr<PreGame> preGame;
    std::unique_ptr<Welcome> welcome;
    std::unique_ptr<StartGame> startGame;
    std::unique_ptr<InitGame> initGame;
    std::unique_ptr<RestartGame> restartGame;
    std::unique_ptr<InitOver> initOver;
    std::unique_ptr<InitDelivery> initDelivery;
    std::unique_ptr<InitSixtySecs> initSixtySecs;
    std::unique_ptr<PlaySixtySecs> playSixtySecs;
    std::unique_ptr<EndGame> endGame;
    std::unique_ptr<GameStats> gameStats;
    std::unique_ptr<ResumeGame> resumeGame;
};
