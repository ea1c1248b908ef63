/*
 * Introduces the bonus with the same kind of step chain as InitOver, each step connecting or
 * timing the next before it starts its own movement. It replaces the current over with a bonus
 * row, whose pace and features the later steps read. The last step applies the features, starts
 * the music and shows the help, and dismissing that enters PlaySixtySecs.
 */
#include "states/game/InitSixtySecs.hpp"

#include "config/Constant.hpp"
#include "config/Over.hpp"
#include "config/Overs.hpp"
#include "config/Strings.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "features/FeatureManager.hpp"
#include "model/GameState.hpp"
#include "services/HelpScreens.hpp"
#include "states/game/PlaySixtySecs.hpp"

InitSixtySecs::InitSixtySecs(StateMachine& fsm, GameState& gameState, FeatureManager& featureManager,
                             GameDisplay& display, HelpScreens& helpScreens, SoundManager& soundManager)
    : fsm_(fsm),
      gameState_(gameState),
      featureManager_(featureManager),
      display_(display),
      helpScreens_(helpScreens),
      soundManager_(soundManager) {}

void InitSixtySecs::enter() {
    countdown.clear();
    // The features of the over just played are removed while currentOver still points at its row.
    if (gameState_.currentOver) featureManager_.removeFeatures(gameState_.currentOver->features);
    // The choice depends on the overs completed: 17 still gives the ordinary row, 18 the hard one.
    gameState_.currentOver = gameState_.overs < 18 ? &Overs::SUPER_SIXTY_SECS : &Overs::SUPER_SIXTY_SECS_HARD;
    stadium_ = display_.stadiumTransitionComplete().connect(this, &InitSixtySecs::stadiumReady);
    display_.alterStadiumState(Constant::STADIUM_BRIGHT);
    // The banner is left up when this state ends. PlaySixtySecs hides it on entering.
    display_.showTiersText(Strings::TIER_SUPER_SIXTY_SECS, 0x000000, 0xFFFFFF);
    soundManager_.playSound("CrowdBigCheer");
}

void InitSixtySecs::update(double seconds) { countdown.update(seconds); }

void InitSixtySecs::stadiumReady() {
    stadium_.disconnect();
    // Only the moves of this introduction may move it on: a result still
    // playing on the televisions goes now.
    display_.removeShotResult();
    tv_ = display_.tvAnimationComplete().connect(this, &InitSixtySecs::closeEye);
    display_.tvBowloZoomIn();
    display_.showBatsmanStatic();
}

// The completion signal is the same for every television move, so the old connection goes before
// the next move begins.
void InitSixtySecs::closeEye() {
    tv_.disconnect();
    tv_ = display_.tvAnimationComplete().connect(this, &InitSixtySecs::countdownToChangeEye);
    display_.closeDedivivizeEye();
    display_.tvBowloCloseEye();
}

void InitSixtySecs::countdownToChangeEye() {
    tv_.disconnect();
    countdown.set(0.17, [this] { changeEye(); });
}

// The pace changes behind the closed eye. Unlike InitOver there is no branch for a random pace,
// and the eye opens again every time. The scoreboard already shows the full 60 seconds, though the
// clock starts only in PlaySixtySecs.
void InitSixtySecs::changeEye() {
    display_.setDedivivizeSpeedClosed(gameState_.currentOver->pace);
    display_.showSixtySecsScore(static_cast<std::uint32_t>(gameState_.runs), 60);
    countdown.set(0.17, [this] { openEye(); });
}

void InitSixtySecs::openEye() {
    tv_ = display_.tvAnimationComplete().connect(this, &InitSixtySecs::zoomOut);
    display_.openDedivivizeEye();
    display_.tvBowloOpenEye();
}

void InitSixtySecs::zoomOut() {
    tv_.disconnect();
    display_.setDedivivizeSpeed(gameState_.currentOver->pace);
    display_.setDedivivizeExpression(Constant::BOWLO_FRAME_SINISTER);
    tv_ = display_.tvAnimationComplete().connect(this, &InitSixtySecs::prepareOver);
    display_.tvBowloZoomOut();
    display_.showBatsmanStatic();
}

// The help is connected before it is shown, so its dismissal cannot be missed. The music starts
// under the help and loops on into PlaySixtySecs, which stops it at 60 seconds.
void InitSixtySecs::prepareOver() {
    tv_.disconnect();
    featureManager_.applyFeatures(gameState_.currentOver->features);
    gameState_.sixtySecs = true;
    help_ = helpScreens_.complete.connect(this, &InitSixtySecs::nextState);
    helpScreens_.showSuperSixtySecsHelp();
    soundManager_.loopSound("SuperSixtySecsMusic");
}

void InitSixtySecs::nextState() {
    help_.disconnect();
    fsm_.changeState<PlaySixtySecs>();
}

// Cancels whichever step is pending. The music is not stopped here because the bonus itself needs
// it.
void InitSixtySecs::exit() {
    stadium_.disconnect();
    tv_.disconnect();
    help_.disconnect();
    helpScreens_.cleanUp();
    countdown.clear();
}
