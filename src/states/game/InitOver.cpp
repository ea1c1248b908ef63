/*
 * Walks through the opening of an over as a chain of small steps. Each step connects the next one
 * to a display signal, or sets it on the countdown, and then starts the movement it waits for. The
 * order is stadium change, zoom in, eye closed, new pace, eye open, zoom out, features and help.
 * The connections and the countdown are the only record of how far it has got, and exit clears
 * them all.
 */
#include "states/game/InitOver.hpp"

#include "config/Constant.hpp"
#include "config/Over.hpp"
#include "config/Overs.hpp"
#include "display/GameDisplay.hpp"
#include "engine/events/TickProvider.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "features/FeatureManager.hpp"
#include "model/GameState.hpp"
#include "services/HelpScreens.hpp"
#include "states/game/InitDelivery.hpp"

InitOver::InitOver(StateMachine& fsm, GameState& gameState, FeatureManager& featureManager, GameDisplay& display,
                   HelpScreens& helpScreens, TickProvider& tickProvider)
    : fsm_(fsm),
      gameState_(gameState),
      featureManager_(featureManager),
      display_(display),
      helpScreens_(helpScreens),
      tickProvider_(tickProvider) {}

void InitOver::enter() {
    // One percent faster for each over completed: over 0 runs at 1, over 10 at 1.1 and over 25 at
    // 1.25.
    tickProvider_.speedAdjust = 1 + 0.01 * gameState_.overs;
    countdown.clear();
    // Must come before currentOver is replaced, since the old row holds the list of what has to be
    // undone.
    if (gameState_.currentOver) featureManager_.removeFeatures(gameState_.currentOver->features);
    gameState_.currentOver = &Overs::getOver(gameState_.overs);
    stadium_ = display_.stadiumTransitionComplete().connect(this, &InitOver::stadiumReady);
    display_.alterStadiumState(Constant::STADIUM_SPOTLIGHTS);
}

void InitOver::update(double seconds) { countdown.update(seconds); }

void InitOver::stadiumReady() {
    stadium_.disconnect();
    // The last ball's result may still be playing on the televisions, and its
    // end would be taken for the end of the zoom: it goes now, so that only
    // the moves of this introduction move it on.
    display_.removeShotResult();
    tv_ = display_.tvAnimationComplete().connect(this, &InitOver::closeEye);
    display_.tvBowloZoomIn();
    display_.showBatsmanStatic();
}

// All television moves share one completion signal. Each step therefore disconnects itself before
// connecting its successor, or it would answer the next move as well.
void InitOver::closeEye() {
    tv_.disconnect();
    tv_ = display_.tvAnimationComplete().connect(this, &InitOver::countdownToChangeEye);
    display_.closeDedivivizeEye();
    display_.tvBowloCloseEye();
}

void InitOver::countdownToChangeEye() {
    tv_.disconnect();
    countdown.set(0.17, [this] { changeEye(); });
}

// The pace is swapped while the eye is shut, between two pauses of 0.17 seconds. A random pace
// skips openEye, so the eye stays closed and gives nothing away.
void InitOver::changeEye() {
    const auto pace = gameState_.currentOver->pace;
    display_.setDedivivizeSpeedClosed(pace);
    display_.showScore(gameState_.runs, gameState_.overs, gameState_.balls);
    if (pace == Constant::SPEED_RANDOM) {
        countdown.set(0.17, [this] { zoomOut(); });
    } else {
        countdown.set(0.17, [this] { openEye(); });
    }
}

// Reached from the countdown, with tv_ already dropped by countdownToChangeEye.
void InitOver::openEye() {
    tv_ = display_.tvAnimationComplete().connect(this, &InitOver::zoomOut);
    display_.openDedivivizeEye();
    display_.tvBowloOpenEye();
}

void InitOver::zoomOut() {
    tv_.disconnect();
    const auto pace = gameState_.currentOver->pace;
    display_.setDedivivizeSpeed(pace);
    display_.setDedivivizeExpression(pace == Constant::SPEED_RANDOM ? Constant::BOWLO_FRAME_CLOSED
                                                                    : Constant::BOWLO_FRAME_STRAIGHT);
    tv_ = display_.tvAnimationComplete().connect(this, &InitOver::prepareOver);
    display_.tvBowloZoomOut();
}

void InitOver::prepareOver() {
    tv_.disconnect();
    featureManager_.applyFeatures(gameState_.currentOver->features);
    // The help waits until the stadium has settled. stadium_ is free for this second use because
    // stadiumReady has disconnected it.
    if (display_.stadiumTransitionRunning()) {
        stadium_ = display_.stadiumTransitionComplete().connect(this, &InitOver::showClickToPlay);
        return;
    }
    showClickToPlay();
}

void InitOver::showClickToPlay() {
    stadium_.disconnect();
    help_ = helpScreens_.complete.connect(this, &InitOver::nextState);
    helpScreens_.showHelpForCurrentOver();
    // Play is held while the help is up, and nextState sets the flag again on dismissal.
    gameState_.playing = false;
}

void InitOver::nextState() {
    help_.disconnect();
    gameState_.playing = true;
    fsm_.changeState<InitDelivery>();
}

// Leaving halfway must cancel the pending step, or a late signal or delay would move on a state
// that is no longer current.
void InitOver::exit() {
    dropListeners();
    helpScreens_.cleanUp();
    countdown.clear();
}

void InitOver::dropListeners() {
    stadium_.disconnect();
    tv_.disconnect();
    help_.disconnect();
}
