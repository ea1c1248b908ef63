#pragma once

#include "engine/fsm/TimedState.hpp"

class DisplayObject;
class GameDisplay;
class GameState;
class ShotControl;
class SoundManager;
class StateMachine;
class StatsStore;

// The last life is gone: the game is booked and the stadium plays one of
// three endings, by the score against the player's best and average.
class EndGame : public TimedState {
public:
    EndGame(StateMachine& fsm, GameState& gameState, ShotControl& shotControl, GameDisplay& display,
            DisplayObject& pauseButton, SoundManager& soundManager, StatsStore& statsStore);

    void enter() override;
    void exit() override;
    void update(double seconds) override;

    void personalBest();
    void aboveAverage();
    void belowAverage();
    void nextState();

    // Which ending was chosen at the last entry.
    enum class Ending { None, PersonalBest, AboveAverage, BelowAverage };
    Ending ending = Ending::None;

private:
    StateMachine& fsm_;
    GameState& gameState_;
    ShotControl& shotControl_;
    GameDisplay& display_;
    DisplayObject& pauseButton_;
    SoundManager& soundManager_;
    StatsStore& statsStore_;
};
