#pragma once

#include "platform/events/Signal.hpp"
#include "engine/fsm/TimedState.hpp"

#include <memory>

class DeferredDestruction;
class DisplayObject;
class DisplayObjectContainer;
class Fader;
class GameDisplay;
class GameState;
class AnalyticsLogger;
class Links;
class Random;
class ScreenSize;
class ShotControl;
class SoundManager;
class StateMachine;
class StatsScreen;
class StoreManager;

// After a game: a fade to black, the statistics of the game over the reset
// stadium, the coins counted up; play again fades out and back into a new game.
class GameStats : public TimedState {
public:
    // Everything given outlives the state. `retired` destroys the screen and
    // the faders once the dispatch that let them go has returned.
    GameStats(StateMachine& fsm, GameState& gameState, ShotControl& shotControl, Signal<double>& fixedTick,
              StoreManager& storeManager, GameDisplay& display, DisplayObjectContainer& root,
              DisplayObject& pauseButton, SoundManager& soundManager, DeferredDestruction& retired,
              const ScreenSize& screen, Links& links, AnalyticsLogger& analytics, Random& random);
    ~GameStats() override;

    void enter() override;
    void exit() override;
    void update(double) override {}

    // The game's figures are booked: the screen's list of them and its
    // buttons are drawn in the time the end of game's frames leave, so its
    // first frame is quick.
    void drawAhead();

    void crossOver();
    void removeFader();
    void newGame();
    void crossOver2();
    void startGame();

    std::unique_ptr<StatsScreen> statsScreen;
    std::unique_ptr<Fader> fader;

private:
    void newFader(void (GameStats::*then)());
    void dropScreen();
    void dropFader();

    StateMachine& fsm_;
    GameState& gameState_;
    ShotControl& shotControl_;
    Signal<double>& fixedTick_;
    StoreManager& storeManager_;
    GameDisplay& display_;
    DisplayObjectContainer& root_;
    DisplayObject& pauseButton_;
    SoundManager& soundManager_;
    DeferredDestruction& retired_;
    const ScreenSize& screen_;
    Links& links_;
    AnalyticsLogger& analytics_;
    Random& random_;
    Connection play_, faded_;
};
