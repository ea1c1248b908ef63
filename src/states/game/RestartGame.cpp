/*
 * Replaces a game in progress with a new one inside a single call of enter. It does the groundwork
 * of InitGame without the timed introduction, setting the stadium directly to how play begins, and
 * goes straight to InitOver.
 */
#include "states/game/RestartGame.hpp"

#include "config/Constant.hpp"
#include "config/Over.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "features/FeatureManager.hpp"
#include "model/GameState.hpp"
#include "services/ShotControl.hpp"
#include "states/game/InitOver.hpp"

RestartGame::RestartGame(StateMachine& fsm, GameState& gameState, ShotControl& shotControl, GameDisplay& display,
                         DisplayObject& pauseButton, SoundManager& soundManager, FeatureManager& featureManager)
    : fsm_(fsm),
      gameState_(gameState),
      shotControl_(shotControl),
      display_(display),
      pauseButton_(pauseButton),
      soundManager_(soundManager),
      featureManager_(featureManager) {}

void RestartGame::enter() {
    // Done before the reset, while currentOver still tells which features the abandoned game had
    // applied. It may be null, and then there is nothing to remove.
    if (gameState_.currentOver) featureManager_.removeFeatures(gameState_.currentOver->features);
    gameState_.reset(true);
    pauseButton_.setVisible(true);
    shotControl_.initialise();
    soundManager_.stopAllSounds();
    soundManager_.loopSound("CrowdAmbient");
    display_.alterStadiumState(Constant::STADIUM_SPOTLIGHTS);
    display_.setDedivivizeExpression(Constant::BOWLO_FRAME_STRAIGHT);
    display_.showTvDedivivize();
    display_.showBatsmanStatic();
    // Undoes what the old game may have done to the stumps, such as the big ones.
    display_.restoreStumps();
    display_.hideSearchlights();
    display_.hideCameras();
    // Nothing of the game left behind stays up: the banner and the last result.
    display_.hideTiers();
    display_.removeShotResult();
    // Read after the reset, so the scoreboard shows the new game's values.
    display_.showScore(gameState_.runs, gameState_.overs, gameState_.balls);
    display_.showLives(gameState_.lives);
    gameState_.startGame();
    fsm_.changeState<InitOver>();
}
