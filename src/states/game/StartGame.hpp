#pragma once

#include "platform/events/Signal.hpp"
#include "engine/fsm/TimedState.hpp"

#include <memory>

class DeferredDestruction;
class DisplayObjectContainer;
class Fader;
class GameDisplay;
class AnalyticsLogger;
class Links;
class Random;
class ScreenSize;
class StateMachine;
class StatsScreen;
class StoreManager;

// The main menu (the statistics screen in its menu form); play fades to black
// and back onto the stadium and starts a game.
class StartGame : public TimedState {
public:
    // Everything given outlives the state. `retired` destroys the screen and
    // the fader once the dispatch that let them go has returned.
    StartGame(StateMachine& fsm, Signal<double>& fixedTick, StoreManager& storeManager, DisplayObjectContainer& root,
              GameDisplay& display, DeferredDestruction& retired, const ScreenSize& screen, Links& links, AnalyticsLogger& analytics, Random& random);
    ~StartGame() override;

    void enter() override;
    void exit() override;
    void update(double) override {}

    void playGame();
    void crossOver();
    void startGame();

    // The menu on display, or none; the fader in use, or none.
    std::unique_ptr<StatsScreen> statsScreen;
    std::unique_ptr<Fader> fader;

private:
    void dropScreen();
    void dropFader();

    StateMachine& fsm_;
    Signal<double>& fixedTick_;
    StoreManager& storeManager_;
    DisplayObjectContainer& root_;
    GameDisplay& display_;
    DeferredDestruction& retired_;
    const ScreenSize& screen_;
    Links& links_;
    AnalyticsLogger& analytics_;
    Random& random_;
    Connection play_, faded_;
};
