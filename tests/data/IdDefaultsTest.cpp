/*
 * Compares the default maps with id lists typed out by hand, so a row added to, dropped from or
 * misspelled in the maps fails here. Ids that both the statistics and the current-game tables hold
 * stand in one shared set, which is merged into each of those two lists. One test compares the
 * keys of the maps, the other the default values and the texts of the id constants.
 */
#include "data/Defaults.hpp"
#include "data/Id.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The stored ids each table must hold, spelled out once more by hand.
const std::set<std::string> SETTINGS_IDS = {"version",      "soundVolume",  "ratingRequests",
                                            "ratingDone",   "ratingAtGame", "gameCentreSubmitted"};
const std::set<std::string> HELP_IDS = {
    "helpIntro",       "helpHitting",        "helpPraco",        "helpNoStumps",      "helpGoldenBalls",
    "helpBaseball",    "helpBigStumps",      "helpEvilEye",      "helpGlare",         "helpGlow",
    "helpGolfBalls",   "helpHiddenRandom",   "helpInvisiBalls",  "helpSuperSixtySecs", "helpLifeLost",
    "helpLifeGained",  "helpSuperBallLife",  "helpSuperBallSSS"};
const std::set<std::string> SHARED_IDS = {"hitInHead",      "tvHit",          "perfectLevels",   "secondsPlayed",
                                          "sixesHit",       "foursHit",       "threesHit",       "twosHit",
                                          "wicketsLost",    "homeRuns",       "golfBallSixes",   "superBallSixes",
                                          "invisiBallSixes", "goldenBallSixes", "glowBallSixes"};
// Reads SHARED_IDS while the sets below are being initialised, so that set must stay defined above
// them in this file. The 15 shared ids join 8 own ones for the statistics and 13 for the current
// game.
std::set<std::string> withShared(std::set<std::string> ids) {
    ids.insert(SHARED_IDS.begin(), SHARED_IDS.end());
    return ids;
}
const std::set<std::string> STATS_IDS = withShared({"highScore", "highScoreSSS", "highLevel", "sixesStreak",
                                                    "sixesOneGame", "livesGainedOneGame", "gamesPlayed", "pointsScored"});
const std::set<std::string> GAME_IDS =
    withShared({"inProgress", "score", "overs", "balls", "lives", "currentSixesStreak", "maxSixesStreak",
                "maxScoreSSS", "currentScoreSSS", "livesGained", "isInSixtySecs", "sixtySecsDeliveries",
                "levelModifiers"});

// A template because the settings map holds texts and the other maps hold integers; only the ids
// are taken.
template <typename Map>
std::set<std::string> keys(const Map& map) {
    std::set<std::string> k;
    for (auto& [id, value] : map) k.insert(id);
    return k;
}

TEST(IdDefaultsTest, EachMapHoldsExactlyTheRowsOfItsTable) {
    EXPECT_EQ(keys(Defaults::settings), SETTINGS_IDS);
    EXPECT_EQ(keys(Defaults::help), HELP_IDS);
    EXPECT_EQ(keys(Defaults::stats), STATS_IDS);
    EXPECT_EQ(keys(Defaults::gameStats), GAME_IDS);
    // 6 + 18 + 23 + 28 = 75. The sum also catches an id typed twice in a list above, since a set
    // would drop the repeat silently.
    EXPECT_EQ(SETTINGS_IDS.size() + HELP_IDS.size() + STATS_IDS.size() + GAME_IDS.size(), 75u);
}

TEST(IdDefaultsTest, DefaultsAndTheIrregularIds) {
    EXPECT_EQ(Defaults::settings.at(Id::settingsVersion), "0.0.0");
    EXPECT_EQ(Defaults::settings.at(Id::settingsVolume), "1");
    EXPECT_EQ(Defaults::settings.at(Id::settingsRatingAtGame), "5");
    EXPECT_EQ(Defaults::settings.at(Id::settingsRatingRequests), "0");
    EXPECT_EQ(Defaults::settings.at(Id::settingsGameCentreSubmitted), "0");
    for (auto* map : {&Defaults::help, &Defaults::stats, &Defaults::gameStats})
        for (auto& [id, value] : *map) EXPECT_EQ(value, 0) << id;

    EXPECT_STREQ(Id::settingsVolume, "soundVolume");
    EXPECT_STREQ(Id::helpIntro, "helpIntro");
    EXPECT_STREQ(Id::statsTvHit, Id::gameTvHit);
    EXPECT_STREQ(Id::gameLives, "lives");
    EXPECT_STREQ(Id::gameSixtySecsDeliveries, "sixtySecsDeliveries");
    // The id columns are declared CHARACTER(20), a length SQLite does not enforce, so the limit is
    // checked here. The longest ids, such as "gameCentreSubmitted", have exactly 19 characters.
    for (auto* ids : {&SETTINGS_IDS, &HELP_IDS, &STATS_IDS, &GAME_IDS})
        for (auto& id : *ids) EXPECT_LE(id.size(), 19u) << id;
}
