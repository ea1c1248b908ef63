#pragma once

#include "engine/fsm/TimedState.hpp"

class DisplayObject;
class GameDisplay;
class GameState;
class HelpStore;
class StateMachine;
class StatsStore;

// Clears the model, the stored game and the stadium, then chooses the way in:
// the main menu once a game has been completed, else the first-run welcome
// with every help screen to be shown again.
class PreGame : public TimedState {
public:
    PreGame(StateMachine& fsm, GameState& gameState, StatsStore& statsStore, HelpStore& helpStore,
            GameDisplay& display, DisplayObject& pauseButton);

    void enter() override;
    void exit() override {}
    void update(double) override {}

private:
    StateMachine& fsm_;
    GameState& gameState_;
    StatsStore& statsStore_;
    HelpStore& helpStore_;
    GameDisplay& display_;
    DisplayObject& pauseButton_;
};
