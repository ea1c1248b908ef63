/*
 * Waits for the introduction help if showIntroHelp reports that there is one, and otherwise moves
 * straight on to InitGame.
 */
#include "states/game/Welcome.hpp"

#include "engine/fsm/StateMachine.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "services/HelpScreens.hpp"
#include "services/ShotControl.hpp"
#include "states/game/InitGame.hpp"

Welcome::Welcome(StateMachine& fsm, ShotControl& shotControl, HelpScreens& helpScreens, AnalyticsLogger& analytics)
    : fsm_(fsm), shotControl_(shotControl), helpScreens_(helpScreens), analytics_(analytics) {}

void Welcome::enter() {
    shotControl_.initialise();
    if (helpScreens_.showIntroHelp()) {
        helpDone_ = helpScreens_.complete.connect(this, &Welcome::nextState);
        return;
    }
    nextState();
}

void Welcome::nextState() {
    // Logged on both routes, with or without the help.
    analytics_.logEvent("Main - Play");
    fsm_.changeState<InitGame>();
}

void Welcome::exit() {
    // Stops a late completion from changing state again after this one is left.
    helpDone_.disconnect();
    helpScreens_.cleanUp();
}
