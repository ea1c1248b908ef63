/*
 * Prepares a fresh game and plays a timed introduction before handing over to InitOver. enter
 * resets the model first, then shows its values and fills the schedule. update drives that
 * schedule, whose last step calls nextState.
 */
#include "states/game/InitGame.hpp"

#include "config/Strings.hpp"
#include "data/Id.hpp"
#include "data/SettingsStore.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "model/GameState.hpp"
#include "services/ShotControl.hpp"
#include "states/game/InitOver.hpp"

InitGame::InitGame(StateMachine& fsm, GameState& gameState, ShotControl& shotControl, GameDisplay& display,
                   DisplayObject& pauseButton, SoundManager& soundManager, SettingsStore& settingsStore)
    : fsm_(fsm),
      gameState_(gameState),
      shotControl_(shotControl),
      display_(display),
      pauseButton_(pauseButton),
      soundManager_(soundManager),
      settingsStore_(settingsStore) {}

void InitGame::enter() {
    gameState_.reset(true);
    gameState_.playing = true;
    soundManager_.stopAllSounds();
    pauseButton_.setVisible(true);
    shotControl_.initialise();
    soundManager_.loopSound("CrowdAmbient");
    // Only the stored value "1" gives sound. With any other the crowd loop, already started, runs
    // at volume 0.
    if (settingsStore_.retrieve(Id::settingsVolume) == "1") {
        soundManager_.setVolume(1);
        soundManager_.fadeIn(1);
    } else {
        soundManager_.setVolume(0);
    }
    display_.showScore(gameState_.runs, gameState_.overs, gameState_.balls);
    display_.showLives(gameState_.lives);
    display_.showDedivivizeSpeedInfo();
    display_.setDedivivizeExpression("straight");

    // The steps run long after enter has returned. They refer to the display and sound manager
    // themselves, not to locals, so both must outlive the schedule.
    GameDisplay& d = display_;
    SoundManager& sound = soundManager_;
    // Times are seconds from the start of the state, not gaps between steps: the cameras appear at
    // 1.5 and go at 4.3, so they stay for 2.8 seconds.
    schedule.start({
        {0.1, [&d] { d.showTiersText(Strings::TIER_LOFTWHACK, 0xFFFFFF, 0xFF0000); }},
        {0.5, [&d] { d.showTvDedivivize(); }},
        {0.8, [&d] { d.showSearchlights(); }},
        {1.0, [&sound] { sound.playSound("CrowdBigCheer"); }},
        {1.2, [&d] { d.showBatsmanAnimation("Wave", 1, "", false); }},
        {1.5, [&d] { d.showCameras(); }},
        {2.0, [&d] { d.alterStadiumState("spotlights"); }},
        {2.2, [&d] { d.hideSearchlights(); }},
        {4.3, [&d] { d.hideCameras(); }},
        {5.0, [&d] { d.showBatsmanStatic(); }},
        {7.0, [this] { nextState(); }},
    });
}

void InitGame::update(double seconds) { schedule.update(seconds); }

void InitGame::nextState() {
    gameState_.startGame();
    fsm_.changeState<InitOver>();
}

// No step takes down the banner raised at 0.1 seconds, so it is hidden here, even if the state is
// left early.
void InitGame::exit() { display_.hideTiers(); }
