#pragma once

#include "engine/fsm/TimedState.hpp"
#include "platform/events/Connection.hpp"

class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class StateMachine;
class TickProvider;

// The start of every over: the play speed of the level, its row of the over
// table, the Dedivivize's appearance on the televisions with the colour of
// the pace, the level's modifiers and its help screen, whose dismissal starts
// the first ball.
class InitOver : public TimedState {
public:
    InitOver(StateMachine& fsm, GameState& gameState, FeatureManager& featureManager, GameDisplay& display,
             HelpScreens& helpScreens, TickProvider& tickProvider);

    void enter() override;
    void exit() override;
    void update(double seconds) override;

    // The introduction, one step per signal or delay.
    void stadiumReady();
    void closeEye();
    void countdownToChangeEye();
    void changeEye();
    void openEye();
    void zoomOut();
    void prepareOver();
    void showClickToPlay();
    void nextState();

private:
    void dropListeners();

    StateMachine& fsm_;
    GameState& gameState_;
    FeatureManager& featureManager_;
    GameDisplay& display_;
    HelpScreens& helpScreens_;
    TickProvider& tickProvider_;
    Connection stadium_, tv_, help_;
};
