/*
 * Lists the starting content of the four tables as one map per table, from row id to default
 * value. The store constructors take these maps, and the keys come from the constants in `Id`. An
 * id added there needs an entry here too if its row is to exist from the first start.
 */
#pragma once

#include "data/Id.hpp"

#include <cstdint>
#include <map>
#include <string>

// The rows of each table with their default values: the stores insert every
// row that their table lacks at each start.
class Defaults {
public:
    // Settings are held as text, numbers included, so "5" and "0.0.0" fit the same column; a
    // reader has to convert them.
    static inline const std::map<std::string, std::string> settings = {
        {Id::settingsVersion, "0.0.0"},
        {Id::settingsVolume, "1"},
        {Id::settingsRatingRequests, "0"},
        {Id::settingsRatingDone, "0"},
        {Id::settingsRatingAtGame, "5"},
        {Id::settingsGameCentreSubmitted, "0"},
    };
    // Zero means not yet shown: `HelpStore::retrieve` is true only for exactly 1.
    static inline const std::map<std::string, std::int32_t> help = {
        {Id::helpIntro, 0},
        {Id::helpHitting, 0},
        {Id::helpPraco, 0},
        {Id::helpNoStumps, 0},
        {Id::helpGoldenBalls, 0},
        {Id::helpBaseball, 0},
        {Id::helpBigStumps, 0},
        {Id::helpEvilEye, 0},
        {Id::helpGlare, 0},
        {Id::helpGlow, 0},
        {Id::helpGolfBalls, 0},
        {Id::helpHiddenRandom, 0},
        {Id::helpInvisiBalls, 0},
        {Id::helpSuperSixtySecs, 0},
        {Id::helpLifeLost, 0},
        {Id::helpLifeGained, 0},
        {Id::helpSuperBallLife, 0},
        {Id::helpSuperBallSSS, 0},
    };
    // Many keys here have the same text as keys in `gameStats`, "tvHit" for example. That is why
    // the tables need separate maps: in a single map the second entry would be dropped.
    static inline const std::map<std::string, std::int32_t> stats = {
        {Id::statsHighScore, 0},
        {Id::statsHighScoreSSS, 0},
        {Id::statsHighLevel, 0},
        {Id::statsSixesStreak, 0},
        {Id::statsSixesOneGame, 0},
        {Id::statsLivesGainedOneGame, 0},
        {Id::statsHitInHead, 0},
        {Id::statsTvHit, 0},
        {Id::statsPerfectLevels, 0},
        {Id::statsGamesPlayed, 0},
        {Id::statsPointsScored, 0},
        {Id::statsSecondsPlayed, 0},
        {Id::statsSixesHit, 0},
        {Id::statsFoursHit, 0},
        {Id::statsThreesHit, 0},
        {Id::statsTwosHit, 0},
        {Id::statsWicketsLost, 0},
        {Id::statsHomeRuns, 0},
        {Id::statsGolfBallSixes, 0},
        {Id::statsSuperBallSixes, 0},
        {Id::statsInvisiBallSixes, 0},
        {Id::statsGoldenBallSixes, 0},
        {Id::statsGlowBallSixes, 0},
    };
    // Each id needs its row: `storeLarger` does nothing for an id without a cached value, so a
    // counter missing here could not be raised that way until something else had stored it. Flags
    // such as `gameInProgress` are integers as well, because the whole table has one value type.
    static inline const std::map<std::string, std::int32_t> gameStats = {
        {Id::gameInProgress, 0},
        {Id::gameScore, 0},
        {Id::gameOvers, 0},
        {Id::gameBalls, 0},
        {Id::gameLives, 0},
        {Id::gameCurrentSixesStreak, 0},
        {Id::gameMaxSixesStreak, 0},
        {Id::gameMaxScoreSSS, 0},
        {Id::gameCurrentScoreSSS, 0},
        {Id::gameLivesGained, 0},
        {Id::gameIsInSixtySecs, 0},
        {Id::gameSixtySecsDeliveries, 0},
        {Id::gameHitInHead, 0},
        {Id::gameTvHit, 0},
        {Id::gamePerfectLevels, 0},
        {Id::gameSecondsPlayed, 0},
        {Id::gameSixesHit, 0},
        {Id::gameFoursHit, 0},
        {Id::gameThreesHit, 0},
        {Id::gameTwosHit, 0},
        {Id::gameWicketsLost, 0},
        {Id::gameHomeRuns, 0},
        {Id::gameGolfBallSixes, 0},
        {Id::gameSuperBallSixes, 0},
        {Id::gameInvisiBallSixes, 0},
        {Id::gameGoldenBallSixes, 0},
        {Id::gameGlowBallSixes, 0},
        {Id::gameLevelModifiers, 0},
    };
};
