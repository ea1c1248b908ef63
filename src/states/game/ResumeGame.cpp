/*
 * Copies the stored game into the game state, redraws the stadium, score and lives from it, and
 * picks the state in which play goes on. restoreState has to run first, since the display calls
 * and the choice between the two prepare methods read what it fills in. An unfinished bonus goes
 * to PlaySixtySecs, by way of its help if no ball of it has been bowled. Otherwise an over with no
 * ball bowled goes to InitOver and one under way to InitDelivery.
 */
#include "states/game/ResumeGame.hpp"

#include "config/Constant.hpp"
#include "config/Over.hpp"
#include "config/Overs.hpp"
#include "config/Strings.hpp"
#include "data/GameStatsStore.hpp"
#include "data/Id.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/events/TickProvider.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "features/FeatureManager.hpp"
#include "model/GameState.hpp"
#include "services/HelpScreens.hpp"
#include "services/ShotControl.hpp"
#include "states/game/InitDelivery.hpp"
#include "states/game/InitOver.hpp"
#include "states/game/PlaySixtySecs.hpp"

#include <algorithm>

namespace {
// At two off the displayed count for each ball, 30 balls use up the 60 that
// prepareSuperSixtySecsDelivery starts from.
constexpr std::int32_t BONUS_BALLS = 30;
}

ResumeGame::ResumeGame(StateMachine& fsm, GameState& gameState, GameStatsStore& gameStatsStore,
                       SettingsStore& settingsStore, GameDisplay& display, SoundManager& soundManager,
                       ShotControl& shotControl, DisplayObject& pauseButton, TickProvider& tickProvider,
                       FeatureManager& featureManager, HelpScreens& helpScreens)
    : fsm_(fsm),
      gameState_(gameState),
      gameStatsStore_(gameStatsStore),
      settingsStore_(settingsStore),
      display_(display),
      soundManager_(soundManager),
      shotControl_(shotControl),
      pauseButton_(pauseButton),
      tickProvider_(tickProvider),
      featureManager_(featureManager),
      helpScreens_(helpScreens) {}

void ResumeGame::enter() {
    restoreState();
    display_.reset();
    display_.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
    display_.showTvDedivivize();
    display_.showScore(gameState_.runs, gameState_.overs, gameState_.balls);
    display_.showLives(gameState_.lives);
    enterGame();
    if (sixtySecs) {
        prepareSuperSixtySecsDelivery();
    } else {
        prepareStandardDelivery();
    }
}

void ResumeGame::restoreState() {
    // Comes before the stored values are read in, as a reset after them could wipe them.
    gameState_.reset(false);
    gameState_.balls = gameStatsStore_.retrieve(Id::gameBalls);
    gameState_.overs = gameStatsStore_.retrieve(Id::gameOvers);
    gameState_.lives = gameStatsStore_.retrieve(Id::gameLives);
    gameState_.runs = gameStatsStore_.retrieve(Id::gameScore);
    gameState_.gameDuration = gameStatsStore_.retrieve(Id::gameSecondsPlayed);

    sixtySecs = gameStatsStore_.retrieve(Id::gameIsInSixtySecs) > 0;
    sixtySecsBallCount = 0;
    if (sixtySecs) {
        // A damaged negative count reads as no ball bowled.
        sixtySecsBallCount = std::max(0, gameStatsStore_.retrieve(Id::gameSixtySecsDeliveries));
        // 29 balls bowled still leave one to play; at 30 the flag is cleared, so enter takes the
        // standard path instead.
        if (sixtySecsBallCount >= BONUS_BALLS) {
            // Stopped after the bonus's last ball but before it was closed:
            // close it now, so its runs count towards the game's best bonus.
            sixtySecs = false;
            gameState_.sixtySecsComplete();
        } else {
            gameState_.sixtySecs = true;
        }
    }
    // A hundredth faster for each over on the count: 12 overs give 1.12.
    tickProvider_.speedAdjust = 1 + 0.01 * gameState_.overs;
}

void ResumeGame::enterGame() {
    gameState_.playing = true;
    soundManager_.stopAllSounds();
    pauseButton_.setVisible(true);
    shotControl_.initialise();
    soundManager_.loopSound("CrowdAmbient");
    // Silent until the pause menu's resume brings the sound back.
    soundManager_.setVolume(0);
}

void ResumeGame::prepareStandardDelivery() {
    const std::int32_t bought = gameStatsStore_.retrieve(Id::gameLevelModifiers);
    if (gameState_.balls == 0) {
        // The start of an over: it is introduced in full, and what was bought
        // for it comes back after its own modifiers.
        featureManager_.resumeOver(nullptr, bought);
        fsm_.changeState<InitOver>();
        return;
    }
    // Looked up before the calls below, which take the pace and the over itself from this pointer.
    gameState_.currentOver = &Overs::getOver(gameState_.overs);
    display_.setDedivivizeSpeed(gameState_.currentOver->pace);
    featureManager_.resumeOver(gameState_.currentOver, bought);
    fsm_.changeState<InitDelivery>();
}

void ResumeGame::prepareSuperSixtySecsDelivery() {
    // Over counts up to 17 get the ordinary bonus, 18 and above the hard one.
    gameState_.currentOver = gameState_.overs < 18 ? &Overs::SUPER_SIXTY_SECS : &Overs::SUPER_SIXTY_SECS_HARD;
    display_.alterStadiumStateInstant(Constant::STADIUM_BRIGHT);
    display_.setDedivivizeSpeed(gameState_.currentOver->pace);
    featureManager_.applyFeaturesInstant(gameState_.currentOver->features);
    // After 12 balls this shows 60 - 24 = 36. restoreState lets only counts from 0 to 29 through
    // to here, so the figure stays between 2 and 60 and the unsigned cast cannot wrap.
    display_.showSixtySecsScore(static_cast<std::uint32_t>(gameState_.runs),
                                static_cast<std::uint32_t>(60 - 2 * sixtySecsBallCount));
    soundManager_.loopSound("SuperSixtySecsMusic");
    if (sixtySecsBallCount == 0) {
        display_.showTiersText(Strings::TIER_SUPER_SIXTY_SECS, 0x000000, 0xFFFFFF);
        display_.setDedivivizeExpression(Constant::BOWLO_FRAME_SINISTER);
        // Connected before the help is shown, so that a completion sent while it opens is not
        // missed.
        help_ = helpScreens_.complete.connect(this, &ResumeGame::nextSixtySecsState);
        helpScreens_.showSuperSixtySecsHelp();
        return;
    }
    const std::int32_t done = sixtySecsBallCount;
    fsm_.changeState<PlaySixtySecs>();
    // The count can only be handed over after the change, and only if PlaySixtySecs is still the
    // current state by then.
    if (auto* play = fsm_.heldState<PlaySixtySecs>(); play && fsm_.currentState() == play) play->setBallsBowled(done);
}

void ResumeGame::nextSixtySecsState() {
    help_.disconnect();
    fsm_.changeState<PlaySixtySecs>();
}

void ResumeGame::exit() {
    // Also covers leaving while the help is still up, when nextSixtySecsState has not run.
    help_.disconnect();
    helpScreens_.cleanUp();
}
