#pragma once

#include "engine/fsm/TimedState.hpp"

class DisplayObject;
class GameDisplay;
class GameState;
class SettingsStore;
class ShotControl;
class SoundManager;
class StateMachine;

// A new game: the model reset, the crowd heard and a 7-second introduction in
// the stadium, then the game starts at its first over.
class InitGame : public TimedState {
public:
    InitGame(StateMachine& fsm, GameState& gameState, ShotControl& shotControl, GameDisplay& display,
             DisplayObject& pauseButton, SoundManager& soundManager, SettingsStore& settingsStore);

    void enter() override;
    void exit() override;
    void update(double seconds) override;

    void nextState();

    // Seconds of the state's clock.
    double countUp() const { return schedule.countUp; }
    std::size_t stepsLeft() const { return schedule.size(); }

private:
    StateMachine& fsm_;
    GameState& gameState_;
    ShotControl& shotControl_;
    GameDisplay& display_;
    DisplayObject& pauseButton_;
    SoundManager& soundManager_;
    SettingsStore& settingsStore_;
};
