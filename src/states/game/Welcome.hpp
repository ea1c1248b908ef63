/*
 * Declares a state that holds play back until the help completes, with nextState as the single way
 * on to the game.
 */
#pragma once

#include "engine/fsm/TimedState.hpp"
#include "platform/events/Connection.hpp"

class AnalyticsLogger;
class HelpScreens;
class ShotControl;
class StateMachine;

// The first run: the introduction help, then a new game.
class Welcome : public TimedState {
public:
    Welcome(StateMachine& fsm, ShotControl& shotControl, HelpScreens& helpScreens, AnalyticsLogger& analytics);

    void enter() override;
    void exit() override;
    void update(double) override {}

    void nextState();

private:
    StateMachine& fsm_;
    ShotControl& shotControl_;
    HelpScreens& helpScreens_;
    AnalyticsLogger& analytics_;
    // Connected only while the help is awaited; exit disconnects it.
    Connection helpDone_;
};
