#pragma once

#include "platform/events/Signal.hpp"
#include "engine/fsm/NullState.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Connection.hpp"

#include <functional>
#include <memory>
#include <vector>

class AnalyticsLogger;
class BaseballSoundProvider;
class BitmapUploader;
class CannotSaveNotice;
class DeliveryManagerProvider;
class EndGame;
class Feature;
class FeatureManager;
class GameDisplay;
class GameState;
class GameStats;
class HelpScreens;
class InitDelivery;
class InitGame;
class InitOver;
class InitSixtySecs;
class Links;
class MouseEvent;
class Pause;
class PlaySixtySecs;
class PreGame;
class Random;
class RestartGame;
class ResumeGame;
class Runtime;
class ScreenSize;
class ShotControl;
class SoundManager;
class Splash;
class StartGame;
class State;
class StateMachine;
class StoreManager;
class TickProvider;
class Welcome;

// The composition root: makes and owns every long-lived object of the game and
// wires them together. At once it starts the clocks and the splash; `init`
// builds the model, the shot control, the sound and the stadium, which builds
// itself a step a frame; once it has, everything else is made and the states
// are primed; `startApp` then waits for the splash and picks the first state
// from the saved game. Nothing is released before the application ends.
class Game {
public:
    // The root, the runtime, the logger, the screen's figures, the links, the
    // random source and the uploader (the renderer's textures, where the
    // stadium's pictures go as they are built) outlive the game.
    Game(DisplayObjectContainer& root, Runtime& runtime, AnalyticsLogger& analytics, const ScreenSize& screenSize,
         Links& links, Random& random, BitmapUploader& uploader);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // `storeManager` is open and outlives the game; `touch` picks the touch
    // shot control, else the keyboard one.
    void init(StoreManager& storeManager, bool touch);
    void startApp();
    void appDeactivated();
    void appReactivated() {}
    State* currentState() const;

    Signal<> initialisationComplete;

    // Makes the stadium; tests may stand another display in before `init`.
    std::function<std::unique_ptr<GameDisplay>()> makeDisplay;

    DisplayObjectContainer& root;
    const ScreenSize& screenSize;
    std::unique_ptr<TickProvider> tickProvider;
    std::unique_ptr<StateMachine> fsm;
    StoreManager* storeManager = nullptr;
    std::unique_ptr<Sprite> container;
    std::unique_ptr<GameState> gameState;
    std::unique_ptr<ShotControl> shotControl;
    std::unique_ptr<SoundManager> soundManager;
    std::unique_ptr<GameDisplay> display;
    std::unique_ptr<DisplayObject> pauseButton;
    std::unique_ptr<BaseballSoundProvider> baseballSoundProvider;
    std::unique_ptr<FeatureManager> featureManager;
    std::unique_ptr<HelpScreens> helpScreens;
    std::unique_ptr<DeliveryManagerProvider> deliveryManagerProvider;
    std::unique_ptr<Pause> pauseState;
    // Shown over the stadium when the saves cannot be written.
    std::unique_ptr<CannotSaveNotice> cannotSaveNotice;

    // The game-flow states, one instance each.
    std::unique_ptr<Splash> splash;
    NullState nullState;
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

    // The game's last life is gone and the game not yet booked: no pause then.
    bool lastLifeLost() const;

private:
    void drawStadium();
    void drawDone();
    void initFeatures();
    void primeStateMachine();
    void splashComplete();
    void pauseButtonClicked(MouseEvent& event);
    void watchLastLife(double seconds);

    Runtime& runtime_;
    AnalyticsLogger& analytics_;
    Links& links_;
    Random& random_;
    BitmapUploader& uploader_;
    std::vector<std::unique_ptr<Feature>> features_;
    // Dropped before what they listen to.
    Connection update_, drawn_, splashDone_, pauseClick_, lastLifeWatch_;
};
