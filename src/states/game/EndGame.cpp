/*
 * Closes a game: compares its score with the stored best and average, books it, and plays one of
 * three timed endings. The endings are lists of timed steps given to schedule, which update
 * drives. The last step of each calls nextState to go on to GameStats, and exit clears whatever is
 * left.
 */
#include "states/game/EndGame.hpp"

#include "config/Constant.hpp"
#include "config/Strings.hpp"
#include "data/Id.hpp"
#include "data/StatsStore.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "model/GameState.hpp"
#include "states/game/GameStats.hpp"

namespace {
constexpr std::uint32_t TEXT = 0xFFFFFF;
constexpr std::uint32_t BACKGROUND = 0xFF0000;
}  // namespace

EndGame::EndGame(StateMachine& fsm, GameState& gameState, ShotControl& shotControl, GameDisplay& display,
                 DisplayObject& pauseButton, SoundManager& soundManager, StatsStore& statsStore)
    : fsm_(fsm),
      gameState_(gameState),
      shotControl_(shotControl),
      display_(display),
      pauseButton_(pauseButton),
      soundManager_(soundManager),
      statsStore_(statsStore) {}

void EndGame::enter() {
    // The best and the average before this game joins them.
    const double best = statsStore_.retrieve(Id::statsHighScore);
    const std::int32_t games = statsStore_.retrieve(Id::statsGamesPlayed);
    // The cast keeps the fraction, so 7 points in 2 games average 3.5 and not 3. Without earlier
    // games the average is 0, which also avoids a division by zero.
    const double average =
        games > 0 ? static_cast<double>(statsStore_.retrieve(Id::statsPointsScored)) / games : 0.0;
    const double score = gameState_.runs;

    gameState_.endGame();
    // There may be no held GameStats, and then nothing is drawn ahead.
    if (GameStats* stats = fsm_.heldState<GameStats>()) stats->drawAhead();
    gameState_.playing = false;
    pauseButton_.setVisible(false);

    // Tested before the best, so a first game, or one after games without a point, ends as well
    // played and not as a personal best. Otherwise, with a best of 50 and an average of 30, a
    // score of 51 is a personal best, 50 and 30 count as above average, and 29 is below.
    if (average == 0) {
        aboveAverage();
    } else if (score > best) {
        personalBest();
    } else if (score < average) {
        belowAverage();
    } else {
        aboveAverage();
    }
}

void EndGame::personalBest() {
    ending = Ending::PersonalBest;
    // The steps run after this method has returned. Capturing these references by reference is
    // sound because they stand for the display and the sound manager themselves, which must
    // outlive the schedule.
    GameDisplay& d = display_;
    SoundManager& sound = soundManager_;
    schedule.start({
        {0.05, [&d] { d.showTvImage(Constant::TV_GAMEOVER); }},
        {0.05, [&d] { d.alterStadiumState(Constant::STADIUM_BRIGHT); }},
        {1.0, [&d] { d.showTiersText(Strings::TIER_PERSONAL_BEST, TEXT, BACKGROUND); }},
        {1.4, [&sound] { sound.playSound("CrowdBigCheer"); }},
        {1.6, [&d] { d.showSearchlights(); }},
        {2.5, [&d] { d.showBatsmanAnimation("Celebrate", 1, "", false); }},
        {3.0, [&d] { d.showCameras(); }},
        {7.0, [this] { nextState(); }},
    });
}

// Also the ending for a player with no average yet, and for a score that only equals the best or
// the average.
void EndGame::aboveAverage() {
    ending = Ending::AboveAverage;
    GameDisplay& d = display_;
    SoundManager& sound = soundManager_;
    schedule.start({
        {0.05, [&d] { d.showTvImage(Constant::TV_GAMEOVER); }},
        {0.05, [&d] { d.alterStadiumState(Constant::STADIUM_BRIGHT); }},
        {1.0, [&d] { d.showTiersText(Strings::TIER_WELL_PLAYED, TEXT, BACKGROUND); }},
        {1.4, [&sound] { sound.playSound("CrowdCheer"); }},
        {1.8, [&d] { d.showSearchlights(); }},
        {3.0, [&d] { d.showBatsmanAnimation("Wave", 1, "", false); }},
        {3.5, [&d] { d.showCameras(); }},
        {6.0, [this] { nextState(); }},
    });
}

// The shortest ending, 5 seconds against 6 and 7, with no banner, searchlights or cameras.
void EndGame::belowAverage() {
    ending = Ending::BelowAverage;
    GameDisplay& d = display_;
    SoundManager& sound = soundManager_;
    schedule.start({
        {0.05, [&d] { d.showTvImage(Constant::TV_GAMEOVER); }},
        {0.05, [&d] { d.alterStadiumState(Constant::STADIUM_BRIGHT); }},
        {1.4, [&sound] { sound.playSound("CrowdBoo"); }},
        {1.7, [&d] { d.showBatsmanAnimation("Sad", 1, "", false); }},
        {5.0, [this] { nextState(); }},
    });
}

// The final step calls nextState from inside this call, so nothing that relies on the state still
// being current may follow it.
void EndGame::update(double seconds) { schedule.update(seconds); }

void EndGame::nextState() { fsm_.changeState<GameStats>(); }

// Leaving early drops the steps still to come, so a leftover nextState cannot change the state
// later.
void EndGame::exit() { schedule.clear(); }
