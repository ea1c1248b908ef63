/*
 * Keeps the figures of a running game in step with its store. Each finished ball goes through
 * processDelivery, which updates the fields and writes the matching rows inside one booking. A
 * tick connection counts the playing time between startGame and endGame, and can be paused and
 * resumed. At the end, endGame folds the game's rows into the lifetime statistics and then sends
 * analytics and game-centre reports from those same rows. The fields hold usable values only after
 * reset.
 */
#include "model/GameState.hpp"

#include "data/CoinsStore.hpp"
#include "data/StatsStore.hpp"
#include "data/StoreManager.hpp"
#include "model/Delivery.hpp"
#include "nativeExtensions/gameCenter/GameCenter.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Cut toward zero into a 32-bit integer; a figure that is not a number
// (the model before its first reset) or out of range never reaches the
// store as undefined behaviour.
std::int32_t wholePart(double value, std::int32_t fallback) {
    // This test must come first: comparisons with NaN are false, so NaN would slip past both
    // limits and reach the cast.
    if (std::isnan(value)) return fallback;
    value = std::trunc(value);
    // Figures beyond the range stick at its end, so 3e9 becomes 2147483647 instead of overflowing
    // in the cast.
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Analytics parameters are numbers written as the shortest decimal text:
// "2", "0.5", "1.5".
std::string numberText(double value) {
    // At 15 significant digits the longest text, with sign, point and exponent, fits in 32 bytes
    // with its terminator.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

void logLevelEvent(AnalyticsLogger& analytics, const char* name, std::int32_t level) {
    analytics.logEvent(name, {{"level", numberText(level)}});
}

}  // namespace

// The game store is looked up once, here, so the manager must already hold it and must not replace
// it later.
GameState::GameState(StoreManager& storeManager, Signal<double>& fixedTick, AnalyticsLogger& analytics)
    : storeManager_(storeManager),
      gameStatsStore_(*storeManager.gameStatsStore),
      fixedTick_(fixedTick),
      analytics_(analytics) {}

// With saveToStore false only the fields change and the stored rows stay as they are. The timer
// connection is not touched either way.
void GameState::reset(bool saveToStore) {
    playing = false;
    overs = 0;
    balls = 0;
    lives = 3;
    runs = 0;
    currentOver = nullptr;
    // Both table pointers are null until the first reset sets them.
    hitResultArray = &Strokes::HIT_RESULT_ARRAY;
    hitScoreArray = &Strokes::HIT_SCORE_ARRAY;
    gameDuration = 0;
    glowBall = false;
    noStumps = false;
    sixtySecs = false;
    superSixthBall = false;
    showPraco = false;
    headBlow = false;
    batsmanDown = false;
    runMultiplier = 1;
    ballType.clear();
    bigStumps = false;
    playSixtySecs = false;
    showHitTutorialCount = 0;
    perfectLevel = false;

    if (saveToStore) {
        // The lives row is written after resetAll, because the reset would otherwise act on it
        // too.
        storeManager_.book([this] {
            gameStatsStore_.resetAll();
            gameStatsStore_.store(Id::gameLives, 3);
        });
    }
    personalBests = {};
}

// Clears no figures, so reset has to come first. The row stored here is the one resumeTimer
// checks.
void GameState::startGame() {
    gameStatsStore_.store(Id::gameInProgress, 1);
    startTimer();
}

// The ball is booked whole or not at all: its rows go in one transaction.
void GameState::processDelivery(const Delivery& delivery) {
    storeManager_.book([&] { bookDelivery(delivery); });
}

void GameState::bookDelivery(const Delivery& delivery) {
    GameStatsStore& store = gameStatsStore_;
    // Taken before the over can advance, so the sixth ball of the first over is still logged as
    // level 1.
    const std::int32_t level = overs + 1;
    perfectLevel = false;

    if (sixtySecs) {
        store.increment(Id::gameSixtySecsDeliveries);
    } else {
        // Balls run from 0 to 5: the sixth makes 6, which turns into 0 and one more over. Bonus
        // balls skip this, so the over stands still during the bonus.
        balls += 1;
        if (balls == 6) {
            balls = 0;
            overs += 1;
            store.store(Id::gameOvers, overs);
            // The modifiers bought for the level are spent.
            store.store(Id::gameLevelModifiers, 0);
        }
        store.store(Id::gameBalls, balls);
    }

    if (delivery.isOut) {
        lives -= 1;
        store.store(Id::gameLives, lives);
        store.increment(Id::gameWicketsLost);
        logLevelEvent(analytics_, "Life lost", level);
        // This only logs; ending the game is a separate call to endGame.
        if (lives == 0) logLevelEvent(analytics_, "Game over", level);
    }

    const std::int32_t shotScore = delivery.shotScore;
    if (shotScore > 0) {
        // The sum is cut after adding: 10 runs and a 3 at multiplier 0.5 give 11.5, stored as 11.
        // If the multiplier is still NaN, runs keeps its old value.
        runs = wholePart(runs + shotScore * runMultiplier, runs);
        store.store(Id::gameScore, runs);
        // The bonus score counts the runs before the multiplier.
        if (sixtySecs) store.add(Id::gameCurrentScoreSSS, shotScore);
        // Scores without a case, such as a single, add to the runs but have no counter of their
        // own.
        switch (shotScore) {
            case 6: store.increment(Id::gameSixesHit); break;
            case 4: store.increment(Id::gameFoursHit); break;
            case 3: store.increment(Id::gameThreesHit); break;
            case 2: store.increment(Id::gameTwosHit); break;
            default: break;
        }
    }

    if (shotScore == 6) {
        // Separate tests rather than a switch, since ballType is a set of bits and one six can
        // count for several kinds.
        if (ballType.isA(BallType::BASEBALL)) store.increment(Id::gameHomeRuns);
        if (ballType.isA(BallType::GOLF_BALL)) store.increment(Id::gameGolfBallSixes);
        if (ballType.isA(BallType::INVISI_BALL)) store.increment(Id::gameInvisiBallSixes);
        if (ballType.isA(BallType::SUPER_BALL)) store.increment(Id::gameSuperBallSixes);
        if (ballType.isA(BallType::GOLDEN_BALL)) store.increment(Id::gameGoldenBallSixes);
        if (glowBall) store.increment(Id::gameGlowBallSixes);

        // The streak has no field; it is kept in the store alone and carries on from one over to
        // the next.
        const std::int32_t streak = store.increment(Id::gameCurrentSixesStreak);
        store.storeIfLarger(Id::gameMaxSixesStreak, streak);

        // Outside the bonus, balls is 0 here when this ball has just ended the over. A streak of 6
        // or more then means that all six of its balls were sixes.
        if (balls == 0 && !sixtySecs && streak >= 6) {
            store.increment(Id::gamePerfectLevels);
            perfectLevel = true;
        }

        if (superSixthBall && balls == 0) {
            if (lives < 3) {
                lives += 1;
                store.store(Id::gameLives, lives);
                store.increment(Id::gameLivesGained);
                logLevelEvent(analytics_, "Life gained", level);
            } else {
                // This is only a request: sixtySecs itself is not set here, and balls keep
                // counting towards overs until it is.
                playSixtySecs = true;
                // Stored at once, so that a resumed game starts the bonus.
                store.store(Id::gameIsInSixtySecs, 1);
                store.store(Id::gameSixtySecsDeliveries, 0);
                store.store(Id::gameCurrentScoreSSS, 0);
                logLevelEvent(analytics_, "Super sixty secs", level);
            }
        }
    } else {
        // Any ball that is not a six breaks the streak, including one that scores nothing.
        store.store(Id::gameCurrentSixesStreak, 0);
    }

    // Counts low-scoring balls in a row: scores of 0, 2 and 4 give 1, 2 and 0. Since overs has
    // already advanced, the ball that completes the third over resets the count.
    if (overs < 3 && shotScore < 3) {
        showHitTutorialCount += 1;
    } else {
        showHitTutorialCount = 0;
    }
}

void GameState::sixtySecsComplete() {
    sixtySecs = false;
    storeManager_.book([this] {
        // The best score must be compared before the current score is zeroed below.
        gameStatsStore_.storeIfLarger(Id::gameMaxScoreSSS, gameStatsStore_.retrieve(Id::gameCurrentScoreSSS));
        gameStatsStore_.store(Id::gameIsInSixtySecs, 0);
        gameStatsStore_.store(Id::gameSixtySecsDeliveries, 0);
        gameStatsStore_.store(Id::gameCurrentScoreSSS, 0);
    });
}

void GameState::smashTv() {
    gameStatsStore_.increment(Id::gameTvHit);
    analytics_.logEvent("TV smashed");
}

void GameState::hitInHead() {
    // Within this class only reset lowers this flag again.
    headBlow = true;
    gameStatsStore_.increment(Id::gameHitInHead);
}

void GameState::updateTimer(double seconds) {
    // The fraction is kept in the field and only the stored copy is cut, so short ticks still add
    // up. Before the first reset the sum is NaN and 0 is stored.
    gameDuration += seconds;
    gameStatsStore_.store(Id::gameSecondsPlayed, wholePart(gameDuration, 0));
}

// The in-progress row stays set, which lets resumeTimer start the clock again; cancelGame clears
// the row, so a resume after it does nothing.
void GameState::pauseTimer() { timer_.disconnect(); }

void GameState::resumeTimer() {
    if (gameStatsStore_.retrieve(Id::gameInProgress) != 0) startTimer();
}

void GameState::startTimer() {
    // The timer is on the tick once, however often it is started.
    if (!timer_.connected()) timer_ = fixedTick_.connect(this, &GameState::updateTimer);
}

void GameState::cancelGame() {
    timer_.disconnect();
    gameStatsStore_.store(Id::gameInProgress, 0);
}

void GameState::endGame() {
    GameStatsStore& game = gameStatsStore_;
    StatsStore& stats = *storeManager_.statsStore;

    // Stopped first, so no later tick changes the seconds that are about to be booked. The coins
    // in the booking are a tenth of the runs, rounded down: 57 runs earn 5 and 9 earn none.
    timer_.disconnect();
    // The game's end, its statistics and the coins it earned are one
    // booking: a stop at any moment books all of it once, or none of it.
    storeManager_.book([&] { bookEnd(game, stats); }, runs > 0 ? runs / 10 : 0);

    // Minutes played, rounded up to the next half minute (a damaged negative
    // count reads as none).
    const double seconds = std::max(0, game.retrieve(Id::gameSecondsPlayed));
    // For example, 61 seconds gives 3 half minutes and is sent as "1.5", while 60 gives exactly 1.
    const double minutes = std::ceil(seconds / 30.0) / 2.0;
    analytics_.logEvent("Game duration", {{"time", numberText(minutes)}});

    // Reads the game's rows after the booking, so bookEnd must leave them in place.
    reportGameCentreScores<GameCenter>(game);
}

void GameState::bookEnd(GameStatsStore& game, StatsStore& stats) {
    game.store(Id::gameInProgress, 0);

    struct Best {
        const char* lifetime;
        const char* game;
    };
    const Best bests[] = {
        {Id::statsHighScore, Id::gameScore},
        {Id::statsHighScoreSSS, Id::gameMaxScoreSSS},
        {Id::statsHighLevel, Id::gameOvers},
        {Id::statsSixesStreak, Id::gameMaxSixesStreak},
        {Id::statsSixesOneGame, Id::gameSixesHit},
        {Id::statsLivesGainedOneGame, Id::gameLivesGained},
    };
    // The result is filed under the game's id, not the lifetime one, so look-ups in personalBests
    // must use the game's id.
    for (const Best& best : bests) {
        personalBests[best.game] = stats.storeIfLarger(best.lifetime, game.retrieve(best.game));
    }

    stats.increment(Id::statsGamesPlayed);

    struct Total {
        const char* lifetime;
        const char* game;
    };
    const Total totals[] = {
        {Id::statsHitInHead, Id::gameHitInHead},
        {Id::statsTvHit, Id::gameTvHit},
        {Id::statsPerfectLevels, Id::gamePerfectLevels},
        {Id::statsPointsScored, Id::gameScore},
        {Id::statsSecondsPlayed, Id::gameSecondsPlayed},
        {Id::statsSixesHit, Id::gameSixesHit},
        {Id::statsFoursHit, Id::gameFoursHit},
        {Id::statsThreesHit, Id::gameThreesHit},
        {Id::statsTwosHit, Id::gameTwosHit},
        {Id::statsWicketsLost, Id::gameWicketsLost},
        {Id::statsHomeRuns, Id::gameHomeRuns},
        {Id::statsGolfBallSixes, Id::gameGolfBallSixes},
        {Id::statsInvisiBallSixes, Id::gameInvisiBallSixes},
        {Id::statsSuperBallSixes, Id::gameSuperBallSixes},
        {Id::statsGoldenBallSixes, Id::gameGoldenBallSixes},
        {Id::statsGlowBallSixes, Id::gameGlowBallSixes},
    };
    // These are sums, so running this twice for one game would count it twice.
    for (const Total& total : totals) stats.add(total.lifetime, game.retrieve(total.game));
}
