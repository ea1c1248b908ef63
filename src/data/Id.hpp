/*
 * Gives one compile-time spelling to each row key, shared by the default maps and by callers of
 * the stores. The constants are plain character pointers; the stores and maps take them as
 * `std::string`, so keys compare by content. What reaches the database is the text and not the C++
 * name: a constant can be renamed freely, but a changed text makes the stores look for another
 * row, and the value saved under the old one is no longer found.
 */
#pragma once

// The stored id of every row of the settings database, named by table prefix
// and key. Ids are unique within a table only: `statsTvHit` and `gameTvHit` both
// hold "tvHit" but name rows of different tables.
class Id {
public:
    // settings
    static constexpr const char* settingsVersion = "version";
    // The text is not always the name without its prefix: this one is "soundVolume".
    static constexpr const char* settingsVolume = "soundVolume";
    static constexpr const char* settingsRatingRequests = "ratingRequests";
    static constexpr const char* settingsRatingDone = "ratingDone";
    // Its default is the text "5", while the two rating rows above start at "0".
    static constexpr const char* settingsRatingAtGame = "ratingAtGame";
    static constexpr const char* settingsGameCentreSubmitted = "gameCentreSubmitted";
    // help
    static constexpr const char* helpIntro = "helpIntro";
    // The help texts keep their "help" prefix, unlike those of the other tables, so dropping it
    // for uniformity would lose track of the screens already shown.
    static constexpr const char* helpHitting = "helpHitting";
    static constexpr const char* helpPraco = "helpPraco";
    static constexpr const char* helpNoStumps = "helpNoStumps";
    static constexpr const char* helpGoldenBalls = "helpGoldenBalls";
    static constexpr const char* helpBaseball = "helpBaseball";
    static constexpr const char* helpBigStumps = "helpBigStumps";
    static constexpr const char* helpEvilEye = "helpEvilEye";
    static constexpr const char* helpGlare = "helpGlare";
    static constexpr const char* helpGlow = "helpGlow";
    static constexpr const char* helpGolfBalls = "helpGolfBalls";
    static constexpr const char* helpHiddenRandom = "helpHiddenRandom";
    static constexpr const char* helpInvisiBalls = "helpInvisiBalls";
    static constexpr const char* helpSuperSixtySecs = "helpSuperSixtySecs";
    static constexpr const char* helpLifeLost = "helpLifeLost";
    static constexpr const char* helpLifeGained = "helpLifeGained";
    static constexpr const char* helpSuperBallLife = "helpSuperBallLife";
    // SSS stays in capitals in the stored text as well; SQLite compares text case-sensitively by
    // default, so the case is part of the key.
    static constexpr const char* helpSuperBallSSS = "helpSuperBallSSS";
    // stats
    static constexpr const char* statsHighScore = "highScore";
    // This and the other best-of rows in this group have no counterpart of the same text in the
    // current game: there the nearest key is "maxScoreSSS".
    static constexpr const char* statsHighScoreSSS = "highScoreSSS";
    static constexpr const char* statsHighLevel = "highLevel";
    static constexpr const char* statsSixesStreak = "sixesStreak";
    static constexpr const char* statsSixesOneGame = "sixesOneGame";
    static constexpr const char* statsLivesGainedOneGame = "livesGainedOneGame";
    // From here on the texts recur in the current game, apart from "gamesPlayed" and
    // "pointsScored". The prefix of the constant is all that tells the two apart, so passing a
    // `stats` id to the game store compiles and addresses the row of the other table.
    static constexpr const char* statsHitInHead = "hitInHead";
    static constexpr const char* statsTvHit = "tvHit";
    static constexpr const char* statsPerfectLevels = "perfectLevels";
    static constexpr const char* statsGamesPlayed = "gamesPlayed";
    static constexpr const char* statsPointsScored = "pointsScored";
    static constexpr const char* statsSecondsPlayed = "secondsPlayed";
    static constexpr const char* statsSixesHit = "sixesHit";
    static constexpr const char* statsFoursHit = "foursHit";
    static constexpr const char* statsThreesHit = "threesHit";
    static constexpr const char* statsTwosHit = "twosHit";
    static constexpr const char* statsWicketsLost = "wicketsLost";
    static constexpr const char* statsHomeRuns = "homeRuns";
    static constexpr const char* statsGolfBallSixes = "golfBallSixes";
    static constexpr const char* statsSuperBallSixes = "superBallSixes";
    static constexpr const char* statsInvisiBallSixes = "invisiBallSixes";
    static constexpr const char* statsGoldenBallSixes = "goldenBallSixes";
    static constexpr const char* statsGlowBallSixes = "glowBallSixes";
    // currentGame
    static constexpr const char* gameInProgress = "inProgress";
    // The game's points are under "score", while the statistics use "pointsScored" and
    // "highScore", so these rows cannot be matched by equal text.
    static constexpr const char* gameScore = "score";
    static constexpr const char* gameOvers = "overs";
    static constexpr const char* gameBalls = "balls";
    static constexpr const char* gameLives = "lives";
    // A running value and its maximum have separate rows, here and for the SSS score below, so
    // resetting the running one leaves the maximum alone.
    static constexpr const char* gameCurrentSixesStreak = "currentSixesStreak";
    static constexpr const char* gameMaxSixesStreak = "maxSixesStreak";
    static constexpr const char* gameMaxScoreSSS = "maxScoreSSS";
    static constexpr const char* gameCurrentScoreSSS = "currentScoreSSS";
    static constexpr const char* gameLivesGained = "livesGained";
    // A yes-or-no value kept as an integer, 0 by default, like `gameInProgress`.
    static constexpr const char* gameIsInSixtySecs = "isInSixtySecs";
    static constexpr const char* gameSixtySecsDeliveries = "sixtySecsDeliveries";
    // Same text as `statsHitInHead`, and so for the rows below down to `gameGlowBallSixes`.
    static constexpr const char* gameHitInHead = "hitInHead";
    static constexpr const char* gameTvHit = "tvHit";
    static constexpr const char* gamePerfectLevels = "perfectLevels";
    static constexpr const char* gameSecondsPlayed = "secondsPlayed";
    static constexpr const char* gameSixesHit = "sixesHit";
    static constexpr const char* gameFoursHit = "foursHit";
    static constexpr const char* gameThreesHit = "threesHit";
    static constexpr const char* gameTwosHit = "twosHit";
    static constexpr const char* gameWicketsLost = "wicketsLost";
    static constexpr const char* gameHomeRuns = "homeRuns";
    static constexpr const char* gameGolfBallSixes = "golfBallSixes";
    static constexpr const char* gameSuperBallSixes = "superBallSixes";
    static constexpr const char* gameInvisiBallSixes = "invisiBallSixes";
    static constexpr const char* gameGoldenBallSixes = "goldenBallSixes";
    static constexpr const char* gameGlowBallSixes = "glowBallSixes";
    // Exists for the current game only; the statistics have no such row.
    static constexpr const char* gameLevelModifiers = "levelModifiers";
};
