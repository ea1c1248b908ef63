/*
 * Checks GameState against a real settings database: balls go in through processDelivery, and the
 * outcome is read both from the model's fields and from the stored rows through SettingsFile. The
 * model, the stores and the checks share one StoreManager, one tick signal and one recording
 * logger, and the model has to be reset before it is played, since a new one holds unset values.
 * Tests that start a write log compare the exact sequence of writes, which fixes the order in
 * which a ball, a bonus or the end of a game is stored. Time passes by dispatching seconds on the
 * tick signal. The last test kills a forked child between two balls and reads what it left on
 * disk.
 */
#include "model/GameState.hpp"

#include "config/AppConfig.hpp"
#include "config/Strokes.hpp"
#include "data/CoinsStore.hpp"
#include "data/GameStatsStore.hpp"
#include "data/Id.hpp"
#include "data/StatsStore.hpp"
#include "data/StoreManager.hpp"
#include "model/BallType.hpp"
#include "model/Delivery.hpp"
#include "platform/events/Signal.hpp"
#include "engine/events/TickProvider.hpp"
#include "support/FakeClock.hpp"
#include "platform/app/FrameSource.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/SettingsFile.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Params = AnalyticsLogger::Parameters;

// A game on a real settings database in the test's own storage folder.
class GameStateTest : public ::testing::Test {
protected:
    // The stores are opened before the model is built on them. The reset then gives the model
    // three lives and the normal hit arrays, the state from which book() and bookMany() start
    // counting.
    void SetUp() override {
        manager.init(AppConfig::storageDirectory());
        game = std::make_unique<GameState>(manager, fixedTick, analytics);
        // Without an argument reset() also saves, so the stored rows start out in step with the
        // model.
        game->reset();
    }

    GameStatsStore& gameStore() { return *manager.gameStatsStore; }
    StatsStore& statsStore() { return *manager.statsStore; }

    // Plays one ball. The score is the shot's own, before the multiplier, and a ball that is out
    // costs a life, so the third one ends the game.
    void book(int shotScore, bool isOut = false) {
        Delivery delivery;
        delivery.shotScore = shotScore;
        delivery.isOut = isOut;
        game->processDelivery(delivery);
    }
    // Outside the bonus, six of these balls complete an over: bookMany(8, 4) leaves one over, two
    // balls and 32 runs.
    void bookMany(int count, int shotScore) {
        for (int i = 0; i < count; ++i) book(shotScore);
    }

    // Events of one name with their parameters.
    std::vector<Params> eventsNamed(const std::string& name) const {
        // The recorded order is kept, so comparing the result with a one-element list also proves
        // that the event was logged exactly once.
        std::vector<Params> out;
        for (auto& e : analytics.events)
            if (e.name == name) out.push_back(e.parameters);
        return out;
    }

    // The order of these members matters. Each one is handed to a later one, and members are
    // destroyed in reverse, so the model goes before the signal, the stores and the logger it
    // uses.
    RecordingAnalytics analytics;
    StoreManager manager{analytics};
    Signal<double> fixedTick;
    // Held by pointer because it can only be built once SetUp has opened the stores, and so that a
    // test can destroy it early.
    std::unique_ptr<GameState> game;
};

// Does without the fixture, whose SetUp would already have reset the model.
TEST(GameStateConstruction, LeavesFieldsUnsetUntilTheFirstReset) {
    RecordingAnalytics analytics;
    StoreManager manager{analytics};
    manager.init(AppConfig::storageDirectory());
    Signal<double> tick;
    GameState game(manager, tick, analytics);
    EXPECT_EQ(game.lives, 0);
    EXPECT_EQ(game.hitResultArray, nullptr);
    EXPECT_EQ(game.currentOver, nullptr);
    // NaN is unequal even to itself, so the unset numbers are tested with isnan and not with
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(game.gameDuration));
    EXPECT_TRUE(std::isnan(game.runMultiplier));
    EXPECT_TRUE(game.personalBests.empty());
    EXPECT_FALSE(game.ballType.isA(BallType::GOLDEN_BALL));
    // Building the model does not attach it to the tick; that waits until the timer runs.
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(GameStateTest, ResetWithSavingClearsTheModelAndTheStoredGame) {
    // Seven sixes leave one over, one ball, 42 runs and a streak of seven, so the zeros found
    // after the reset are real changes.
    bookMany(7, 6);
    game->runMultiplier = 6;
    game->glowBall = game->noStumps = game->sixtySecs = game->superSixthBall = true;
    game->showPraco = game->headBlow = game->batsmanDown = game->bigStumps = true;
    game->playSixtySecs = game->perfectLevel = game->playing = true;
    // The easy arrays are set so that the comparison by address further down shows the normal ones
    // being put back.
    game->hitResultArray = &Strokes::EASY_HIT_RESULT_ARRAY;
    game->hitScoreArray = &Strokes::EASY_HIT_SCORE_ARRAY;
    game->personalBests["score"] = true;
    BallType* ballType = &game->ballType;
    game->ballType.add(BallType::GOLF_BALL | BallType::SUPER_BALL);
    gameStore().store(Id::gameLevelModifiers, 12);
    gameStore().store(Id::gameInProgress, 1);

    game->reset();

    // The flags are joined into one condition, so a single flag left standing fails the check.
    EXPECT_FALSE(game->playing || game->glowBall || game->noStumps || game->sixtySecs ||
                 game->superSixthBall || game->showPraco || game->headBlow || game->batsmanDown ||
                 game->bigStumps || game->playSixtySecs || game->perfectLevel);
    EXPECT_EQ(game->overs, 0);
    EXPECT_EQ(game->balls, 0);
    EXPECT_EQ(game->lives, 3);
    EXPECT_EQ(game->runs, 0);
    EXPECT_EQ(game->runMultiplier, 1.0);
    EXPECT_EQ(game->gameDuration, 0.0);
    EXPECT_EQ(game->hitResultArray, &Strokes::HIT_RESULT_ARRAY);
    EXPECT_EQ(game->hitScoreArray, &Strokes::HIT_SCORE_ARRAY);
    EXPECT_EQ(&game->ballType, ballType);
    EXPECT_FALSE(game->ballType.isA(BallType::GOLF_BALL | BallType::SUPER_BALL));
    EXPECT_TRUE(game->personalBests.empty());

    SettingsFile file;
    // Lives are missing from this list because a fresh game stores 3 for them, not 0.
    for (const char* id : {"score", "overs", "balls", "sixesHit", "currentSixesStreak", "maxSixesStreak",
                           "inProgress", "levelModifiers"}) {
        EXPECT_EQ(file.game(id), 0) << id;
    }
    EXPECT_EQ(file.game("lives"), 3);
}

TEST_F(GameStateTest, ResetWithoutSavingKeepsTheStoredGame) {
    // Eight fours make 32 runs, one full over and two balls of the next, which are the figures
    // expected in the rows at the end.
    bookMany(8, 4);
    game->personalBests["score"] = true;
    // With false only the model is cleared. The rows stay as they were, and a resumed game depends
    // on them.
    game->reset(false);
    EXPECT_EQ(game->runs, 0);
    EXPECT_EQ(game->balls, 0);
    EXPECT_TRUE(game->personalBests.empty());
    SettingsFile file;
    EXPECT_EQ(file.game("score"), 32);
    EXPECT_EQ(file.game("overs"), 1);
    EXPECT_EQ(file.game("balls"), 2);
}

TEST_F(GameStateTest, GoldenBallFourScoresTwentyFourRuns) {
    // The factor comes from this field alone: 4 times 6 gives 24. The golden ball by itself adds
    // no runs, as the test with six sixes and a score of 36 shows further down.
    game->runMultiplier = 6;
    game->ballType.add(BallType::GOLDEN_BALL);
    book(4);
    EXPECT_EQ(game->runs, 24);
    SettingsFile file;
    EXPECT_EQ(file.game("score"), 24);
    EXPECT_EQ(file.game("foursHit"), 1);
    // The kind of shot is judged before the multiplier, so a four worth 24 runs is still a four
    // and no golden ball six.
    EXPECT_EQ(file.game("goldenBallSixes"), 0);
}

TEST_F(GameStateTest, SixthBallStoresOversThenSpendsTheModifiersThenBalls) {
    // The value must differ from 0, because a row is only written when it changes. With 0 stored
    // already, the spending of the modifiers would leave no trace in the log.
    gameStore().store(Id::gameLevelModifiers, 5);
    bookMany(5, 0);
    EXPECT_EQ(game->balls, 5);
    SettingsFile file;
    // The log starts after five balls, so it holds the writes of the sixth ball and nothing else.
    file.startWriteLog();

    book(0, true);

    EXPECT_EQ(game->balls, 0);
    EXPECT_EQ(game->overs, 1);
    using W = std::vector<std::pair<std::string, long long>>;
    // The finished over comes first, then the modifiers that were valid for it, then the ball
    // count going back to 0, and last the lost life. The streak was 0 before the ball and
    // therefore has no row.
    EXPECT_EQ(file.writes(), (W{{"overs", 1}, {"levelModifiers", 0}, {"balls", 0},
                                {"lives", 2}, {"wicketsLost", 1}}));
    // The events of the ball report the level just finished.
    EXPECT_EQ(eventsNamed("Life lost"), (std::vector<Params>{{{"level", "1"}}}));
}

TEST_F(GameStateTest, EveryBallStoresItsCountAndNothingUnchanged) {
    SettingsFile file;
    file.startWriteLog();
    book(0);
    book(2);
    // The missed ball changes nothing but the ball count. The two adds its runs and its kind,
    // while the streak stays at 0 and is not written again.
    EXPECT_EQ(file.writes(), (std::vector<std::pair<std::string, long long>>{
                                 {"balls", 1}, {"balls", 2}, {"score", 2}, {"twosHit", 1}}));
}

TEST_F(GameStateTest, RunsOfEachKindAreCounted) {
    // The runs add up to 6+4+3+2+0+4+4 = 23. The sixth ball closes the over, so the seventh is
    // ball 1 of the next.
    for (int score : {6, 4, 3, 2, 0, 4, 4}) book(score);
    EXPECT_EQ(game->runs, 23);
    SettingsFile file;
    EXPECT_EQ(file.game("score"), 23);
    EXPECT_EQ(file.game("sixesHit"), 1);
    EXPECT_EQ(file.game("foursHit"), 3);
    EXPECT_EQ(file.game("threesHit"), 1);
    EXPECT_EQ(file.game("twosHit"), 1);
    EXPECT_EQ(file.game("balls"), 1);
    EXPECT_EQ(file.game("overs"), 1);
}

TEST_F(GameStateTest, SpecialBallSixesCountInEveryKindThatApplies) {
    // The ball type is a set of flags, so one ball can be of several kinds at once and its six
    // counts in the row of each.
    game->ballType.add(BallType::BASEBALL | BallType::GOLF_BALL | BallType::INVISI_BALL |
                       BallType::SUPER_BALL | BallType::GOLDEN_BALL);
    game->glowBall = true;
    book(6);
    book(4);  // only sixes count for the special balls
    // add() joins new flags to those already set, so the old kinds are cleared first. The last six
    // then raises only the golf ball row, from 1 to 2.
    game->ballType.clear();
    game->ballType.add(BallType::GOLF_BALL);
    game->glowBall = false;
    book(6);
    SettingsFile file;
    EXPECT_EQ(file.game("homeRuns"), 1);
    EXPECT_EQ(file.game("golfBallSixes"), 2);
    EXPECT_EQ(file.game("invisiBallSixes"), 1);
    EXPECT_EQ(file.game("superBallSixes"), 1);
    EXPECT_EQ(file.game("goldenBallSixes"), 1);
    EXPECT_EQ(file.game("glowBallSixes"), 1);
}

TEST_F(GameStateTest, StreakRunsOverSixesAndEndsOnAnyOtherBall) {
    bookMany(3, 6);
    book(4);
    bookMany(2, 6);
    SettingsFile file;
    // The four drops the running streak from 3 to 0 and the two sixes after it bring it to 2. The
    // maximum only ever rises, so it stays at 3.
    EXPECT_EQ(file.game("currentSixesStreak"), 2);
    EXPECT_EQ(file.game("maxSixesStreak"), 3);
    book(0, true);
    EXPECT_EQ(file.game("currentSixesStreak"), 0);
    EXPECT_EQ(file.game("maxSixesStreak"), 3);
}

// Which ball of a run of sixes completes a perfect level.
struct PerfectCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    int ballsBefore;       // non-sixes bowled before the sixes
    int sixes;
    // Switches the bonus on after the non-sixes and before the first six.
    bool bonus;
    int perfectLevels;     // stored at the end
    bool lastBallPerfect;  // perfectLevel after the last ball
};

class PerfectLevelTest : public GameStateTest, public ::testing::WithParamInterface<PerfectCase> {};

TEST_P(PerfectLevelTest, CountsOnlyTheSixthBallOfAnOverOfSixes) {
    const PerfectCase& c = GetParam();
    // These balls move the sixes to a later place in the over without adding to the streak.
    bookMany(c.ballsBefore, 0);
    game->sixtySecs = c.bonus;
    int perfectSeen = 0;
    for (int i = 0; i < c.sixes; ++i) {
        book(6);
        // Counts the balls after which the flag was up. It has to match the stored count, so the
        // flag must be up for just the ball that earned it.
        perfectSeen += game->perfectLevel ? 1 : 0;
    }
    EXPECT_EQ(game->perfectLevel, c.lastBallPerfect);
    EXPECT_EQ(perfectSeen, c.perfectLevels);
    SettingsFile file;
    EXPECT_EQ(file.game("perfectLevels"), c.perfectLevels);
}

// A perfect level needs a sixth ball and a streak of at least six on it. In
// StreakFromTheOverBefore three misses and three sixes fill the first over with a streak of 3, and
// the next six sixes end the second over with a streak of 9, so one level counts. FirstBallMissed
// reaches the sixth ball with a streak of only 5, and the seventh six of
// SeventhSixIsNoLongerPerfect is the first ball of a new over.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerfectLevelTest,
    ::testing::Values(PerfectCase{"SixSixes", 0, 6, false, 1, true},
                      PerfectCase{"FiveSixesOnly", 0, 5, false, 0, false},
                      PerfectCase{"SeventhSixIsNoLongerPerfect", 0, 7, false, 1, false},
                      PerfectCase{"FirstBallMissed", 1, 5, false, 0, false},
                      PerfectCase{"StreakFromTheOverBefore", 3, 9, false, 1, true},
                      PerfectCase{"TwoOvers", 0, 12, false, 2, true},
                      PerfectCase{"SixesInTheBonus", 0, 8, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStateTest, SixesInTheBonusRaiseTheStreakButMakeNoPerfectLevel) {
    bookMany(6, 0);  // the bonus follows a complete over: no ball of an over is due
    game->sixtySecs = true;
    // The streak passes six while the ball count stands at 0, just as it does right after a
    // finished over. Only the bonus flag tells the two situations apart.
    bookMany(7, 6);
    EXPECT_FALSE(game->perfectLevel);
    SettingsFile file;
    EXPECT_EQ(file.game("currentSixesStreak"), 7);
    EXPECT_EQ(file.game("maxSixesStreak"), 7);
    EXPECT_EQ(file.game("perfectLevels"), 0);
    // Seven balls were played, but bonus balls do not belong to an over.
    EXPECT_EQ(file.game("balls"), 0);
}

TEST_F(GameStateTest, PerfectLevelIsClearedByTheNextBall) {
    bookMany(6, 6);
    ASSERT_TRUE(game->perfectLevel);
    // The flag describes the last ball only, so it falls with the next one even though the stored
    // count stays.
    book(0, true);
    EXPECT_FALSE(game->perfectLevel);
}

TEST_F(GameStateTest, SuperSixthBallSixWithTwoLivesWinsALife) {
    // The out leaves two lives and counts as the first ball; with the four misses after it, the
    // next ball is the sixth.
    book(0, true);
    bookMany(4, 0);
    game->superSixthBall = true;
    // Drops the event of the lost life, so the list below holds only what the six caused.
    analytics.events.clear();
    book(6);
    EXPECT_EQ(game->lives, 3);
    // The prize is either a life or the bonus: with a life missing the six gives the life back,
    // and with all three left it starts the bonus.
    EXPECT_FALSE(game->playSixtySecs);
    SettingsFile file;
    EXPECT_EQ(file.game("lives"), 3);
    EXPECT_EQ(file.game("livesGained"), 1);
    EXPECT_EQ(file.game("isInSixtySecs"), 0);
    EXPECT_EQ(analytics.eventNames(), std::vector<std::string>{"Life gained"});
    EXPECT_EQ(eventsNamed("Life gained"), (std::vector<Params>{{{"level", "1"}}}));
}

TEST_F(GameStateTest, SuperSixthBallSixWithThreeLivesStartsTheBonus) {
    // Three misses and a six make four balls, so the next two calls are the fifth and the sixth
    // ball of the over.
    bookMany(3, 0);
    book(6, false);
    game->superSixthBall = true;
    book(6);  // fifth ball: not the sixth, wins nothing
    EXPECT_FALSE(game->playSixtySecs);
    gameStore().store(Id::gameCurrentScoreSSS, 7);  // left over from an earlier bonus
    gameStore().store(Id::gameSixtySecsDeliveries, 30);
    book(6);
    EXPECT_TRUE(game->playSixtySecs);
    EXPECT_EQ(game->lives, 3);
    // The sixes fell on balls four to six, a streak of 3, which is too short for a perfect level.
    EXPECT_FALSE(game->perfectLevel);
    SettingsFile file;
    EXPECT_EQ(file.game("isInSixtySecs"), 1);
    // Starting a bonus clears the figures of the one before, or the new bonus would begin with 30
    // balls already used.
    EXPECT_EQ(file.game("sixtySecsDeliveries"), 0);
    EXPECT_EQ(file.game("currentScoreSSS"), 0);
    EXPECT_EQ(file.game("livesGained"), 0);
    EXPECT_EQ(analytics.eventNames(), std::vector<std::string>{"Super sixty secs"});
    EXPECT_EQ(eventsNamed("Super sixty secs"), (std::vector<Params>{{{"level", "1"}}}));
}

TEST_F(GameStateTest, SuperSixthBallAfterSixSixesIsAlsoAPerfectLevel) {
    bookMany(6, 0);  // level 1
    bookMany(5, 6);
    // Set just before the sixth ball of the second over. With three lives left the six earns the
    // bonus, and with a streak of six the perfect level as well.
    game->superSixthBall = true;
    book(6);
    EXPECT_TRUE(game->perfectLevel);
    EXPECT_TRUE(game->playSixtySecs);
    EXPECT_EQ(eventsNamed("Super sixty secs"), (std::vector<Params>{{{"level", "2"}}}));
}

// One six that counts in every way at once: the rows are written in the
// order of the booking, so a stop between two writes loses the least.
TEST_F(GameStateTest, SixOffTheSuperSixthBallWritesItsRowsInBookingOrder) {
    // Without this lost life the last six would start the bonus and write the bonus rows in place
    // of the two life rows.
    book(0, true);
    bookMany(5, 0);  // level 1, one life lost
    bookMany(5, 6);
    // A modifier has to be stored for its row to turn up in the log as a change to 0.
    gameStore().store(Id::gameLevelModifiers, 4);
    game->superSixthBall = true;
    game->glowBall = true;
    game->ballType.add(BallType::BASEBALL | BallType::GOLF_BALL | BallType::INVISI_BALL |
                       BallType::SUPER_BALL | BallType::GOLDEN_BALL);
    SettingsFile file;
    file.startWriteLog();
    analytics.events.clear();

    book(6);

    using W = std::vector<std::pair<std::string, long long>>;
    // The end of the over is stored first, then the score, the kinds of six, the streak, the
    // perfect level and last the life won. The score is 36, six sixes at a multiplier of 1, and
    // the ball's many kinds add nothing to it.
    EXPECT_EQ(file.writes(), (W{{"overs", 2}, {"levelModifiers", 0}, {"balls", 0}, {"score", 36},
                                {"sixesHit", 6}, {"homeRuns", 1}, {"golfBallSixes", 1}, {"invisiBallSixes", 1},
                                {"superBallSixes", 1}, {"goldenBallSixes", 1}, {"glowBallSixes", 1},
                                {"currentSixesStreak", 6}, {"maxSixesStreak", 6}, {"perfectLevels", 1},
                                {"lives", 3}, {"livesGained", 1}}));
    EXPECT_TRUE(game->perfectLevel);
    EXPECT_EQ(analytics.eventNames(), std::vector<std::string>{"Life gained"});
    EXPECT_EQ(eventsNamed("Life gained"), (std::vector<Params>{{{"level", "2"}}}));
}

TEST_F(GameStateTest, SixThatWinsTheBonusStoresItAfterTheStreak) {
    bookMany(5, 6);
    // Old bonus figures are planted so that clearing them shows up as two writes.
    gameStore().store(Id::gameSixtySecsDeliveries, 30);
    gameStore().store(Id::gameCurrentScoreSSS, 7);
    game->superSixthBall = true;
    SettingsFile file;
    file.startWriteLog();

    book(6);

    using W = std::vector<std::pair<std::string, long long>>;
    // There is no row for the modifiers because none were stored. The bonus rows close the list,
    // with the flag ahead of the two cleared figures.
    EXPECT_EQ(file.writes(), (W{{"overs", 1}, {"balls", 0}, {"score", 36}, {"sixesHit", 6},
                                {"currentSixesStreak", 6}, {"maxSixesStreak", 6}, {"perfectLevels", 1},
                                {"isInSixtySecs", 1}, {"sixtySecsDeliveries", 0}, {"currentScoreSSS", 0}}));
}

TEST_F(GameStateTest, BonusOutWritesItsRowsInBookingOrder) {
    // Gives a streak of 2, so that its fall to 0 is a change and gets a row.
    bookMany(2, 6);
    game->sixtySecs = true;
    SettingsFile file;
    file.startWriteLog();

    book(0, true);

    using W = std::vector<std::pair<std::string, long long>>;
    // The ball counts among the bonus deliveries and not in the over, yet an out still costs a
    // life. The bonus score stays at 0 and is not written.
    EXPECT_EQ(file.writes(), (W{{"sixtySecsDeliveries", 1}, {"lives", 2}, {"wicketsLost", 1},
                                {"currentSixesStreak", 0}}));
}

TEST_F(GameStateTest, SuperSixthBallThatIsNoSixWinsNothing) {
    // The same build-up as in the test that wins a life, so the score of the sixth ball is the
    // only difference.
    book(0, true);
    bookMany(4, 0);
    game->superSixthBall = true;
    book(4);
    EXPECT_EQ(game->lives, 2);
    EXPECT_FALSE(game->playSixtySecs);
}

TEST_F(GameStateTest, BonusBallsLeaveTheOverAloneAndScoreBeforeTheMultiplier) {
    bookMany(6, 0);
    game->sixtySecs = true;
    // The bonus score adds the plain shots, 4+6+0+2 = 12, while the game's score takes the
    // multiplier: 12 times 6 is 72.
    game->runMultiplier = 6;
    book(4);
    book(6);
    book(0);
    book(2);
    EXPECT_EQ(game->balls, 0);
    EXPECT_EQ(game->overs, 1);
    EXPECT_EQ(game->runs, 72);
    SettingsFile file;
    EXPECT_EQ(file.game("balls"), 0);
    EXPECT_EQ(file.game("overs"), 1);
    EXPECT_EQ(file.game("sixtySecsDeliveries"), 4);
    EXPECT_EQ(file.game("currentScoreSSS"), 12);
    EXPECT_EQ(file.game("score"), 72);
}

TEST_F(GameStateTest, BonusCompleteKeepsTheBestBonusOfTheGame) {
    // The flag in the model and the row in the store are set separately here. The row needs a 1
    // for the check on 0 below to mean something.
    gameStore().store(Id::gameIsInSixtySecs, 1);
    game->sixtySecs = true;
    bookMany(3, 6);
    game->sixtySecsComplete();
    EXPECT_FALSE(game->sixtySecs);
    SettingsFile file;
    EXPECT_EQ(file.game("maxScoreSSS"), 18);
    EXPECT_EQ(file.game("isInSixtySecs"), 0);
    EXPECT_EQ(file.game("sixtySecsDeliveries"), 0);
    EXPECT_EQ(file.game("currentScoreSSS"), 0);

    // The second bonus makes 8 runs against the 18 of the first, so the stored best must not move.
    game->sixtySecs = true;
    bookMany(2, 4);
    game->sixtySecsComplete();
    EXPECT_EQ(file.game("maxScoreSSS"), 18);  // a smaller bonus keeps the best
}

// A game resumed after its bonus had run its 30 balls closes the bonus
// before anything else, so its runs still reach the game's best bonus.
TEST_F(GameStateTest, BonusCompleteAfterAResumeBooksTheStoredBonus) {
    gameStore().store(Id::gameInProgress, 1);
    gameStore().store(Id::gameIsInSixtySecs, 1);
    gameStore().store(Id::gameSixtySecsDeliveries, 30);
    gameStore().store(Id::gameCurrentScoreSSS, 44);
    gameStore().store(Id::gameMaxScoreSSS, 20);
    // The model forgets the bonus here but the rows remain, so the 44 runs can only come from the
    // store. They beat the 20 of an earlier bonus.
    game->reset(false);
    game->sixtySecsComplete();
    SettingsFile file;
    EXPECT_EQ(file.game("maxScoreSSS"), 44);
    EXPECT_EQ(file.game("isInSixtySecs"), 0);
    EXPECT_EQ(file.game("sixtySecsDeliveries"), 0);
    EXPECT_EQ(file.game("currentScoreSSS"), 0);
    // Closing the bonus does not end the game.
    EXPECT_EQ(file.game("inProgress"), 1);
}

TEST_F(GameStateTest, LastLifeLostEndsTheGame) {
    book(0, true);
    book(6);
    book(0, true);
    // Leaves only the events of the ball that takes the last life.
    analytics.events.clear();
    book(0, true);
    EXPECT_EQ(game->lives, 0);
    EXPECT_EQ(analytics.eventNames(), (std::vector<std::string>{"Life lost", "Game over"}));
    EXPECT_EQ(eventsNamed("Life lost"), eventsNamed("Game over"));
    // Four balls were bowled and no over is complete, yet the level is 1: levels count from 1. On
    // the ball that completes an over the level is the one just finished, not the next.
    EXPECT_EQ(eventsNamed("Game over"), (std::vector<Params>{{{"level", "1"}}}));
    SettingsFile file;
    EXPECT_EQ(file.game("lives"), 0);
    EXPECT_EQ(file.game("wicketsLost"), 3);
    EXPECT_EQ(file.game("currentSixesStreak"), 0);
}

TEST_F(GameStateTest, HittingTutorialCountsLowScoringBallsInTheFirstThreeLevels) {
    book(0);
    book(2);
    book(0, true);
    // Balls worth up to two runs count, and so does an out; the three that follows is enough to
    // clear the count.
    EXPECT_EQ(game->showHitTutorialCount, 3);
    book(3);
    EXPECT_EQ(game->showHitTutorialCount, 0);
    book(2);
    EXPECT_EQ(game->showHitTutorialCount, 1);
    // With the five balls before, this makes 17: two overs and five balls. The count goes from 1
    // to 13.
    bookMany(12, 0);  // to the last ball of level 3
    EXPECT_EQ(game->overs, 2);
    EXPECT_EQ(game->balls, 5);
    EXPECT_EQ(game->showHitTutorialCount, 13);
    // The end of the third over clears the count for good, and the missed ball after it no longer
    // raises it.
    book(0);  // completes the third over
    EXPECT_EQ(game->showHitTutorialCount, 0);
    book(0);
    EXPECT_EQ(game->showHitTutorialCount, 0);
}

TEST_F(GameStateTest, SmashedTelevisionAndHeadBlowAreCounted) {
    game->smashTv();
    game->hitInHead();
    game->hitInHead();
    EXPECT_TRUE(game->headBlow);
    // A blow to the head raises its flag and its row but logs no event.
    EXPECT_EQ(analytics.eventNames(), std::vector<std::string>{"TV smashed"});
    EXPECT_TRUE(analytics.events[0].parameters.empty());
    SettingsFile file;
    EXPECT_EQ(file.game("tvHit"), 1);
    EXPECT_EQ(file.game("hitInHead"), 2);
}

// ---- the game timer on the clamped tick ----

TEST_F(GameStateTest, TimerCountsWholeSecondsWithOneWritePerSecond) {
    SettingsFile file;
    game->startGame();
    EXPECT_EQ(file.game("inProgress"), 1);
    // Started after startGame(), so the row that marks the game as in progress is not in the log.
    file.startWriteLog();
    // A 32nd of a second is exact in binary, so 80 of them sum to exactly 2.5 and can be compared
    // with EXPECT_EQ.
    for (int i = 0; i < 80; ++i) fixedTick.dispatch(1.0 / 32);  // 2.5 s
    EXPECT_EQ(game->gameDuration, 2.5);
    // The row holds whole seconds and is written when a new one is reached; the half second left
    // over stays in the model.
    EXPECT_EQ(file.writes(), (std::vector<std::pair<std::string, long long>>{{"secondsPlayed", 1},
                                                                            {"secondsPlayed", 2}}));
}

TEST_F(GameStateTest, PausedTimerStopsAndResumesOnceOnly) {
    game->startGame();
    fixedTick.dispatch(0.5);
    game->pauseTimer();
    fixedTick.dispatch(0.5);
    EXPECT_EQ(game->gameDuration, 0.5);
    game->resumeTimer();
    // A second resume must not attach the timer twice. If it did, the next tick would count double
    // and give 1.0 in place of 0.75.
    game->resumeTimer();
    fixedTick.dispatch(0.25);
    EXPECT_EQ(game->gameDuration, 0.75);
}

TEST_F(GameStateTest, ResumeTimerWithNoGameInProgressLeavesItOff) {
    // reset() alone starts no game, so there is nothing to resume.
    game->resumeTimer();
    fixedTick.dispatch(0.5);
    EXPECT_EQ(game->gameDuration, 0.0);

    game->startGame();
    // Cancelling takes back the mark of a game in progress, and after that resumeTimer() does
    // nothing.
    game->cancelGame();
    game->resumeTimer();
    fixedTick.dispatch(0.5);
    EXPECT_EQ(game->gameDuration, 0.0);
    SettingsFile file;
    EXPECT_EQ(file.game("inProgress"), 0);
}

TEST_F(GameStateTest, TimerStopsWithTheDestroyedModel) {
    game->startGame();
    // This is the reset of the unique_ptr, which destroys the model, and not GameState::reset().
    // The destroyed model must have left the signal, or the next tick would call into freed
    // memory.
    game.reset();
    EXPECT_EQ(fixedTick.numListeners(), 0u);
}

// On the game's clamped tick: a long frame counts 0.05 s, a paused one nothing.
TEST(GameStateTimer, CountsTheClampedTickOnly) {
    RecordingAnalytics analytics;
    StoreManager manager{analytics};
    manager.init(AppConfig::storageDirectory());
    FakeClock clock;
    FrameSource frames{clock};
    TickProvider ticks{frames};
    GameState game(manager, ticks.fixedTick, analytics);
    // Here game is an object and not a pointer, so this is the model's own reset.
    game.reset();
    ticks.start();
    game.startGame();
    // The first frame is cut from 200 ms to 50, so the three count 0.05 + 0.02 + 0.03 = 0.1 s.
    // These steps are not exact in binary, hence EXPECT_DOUBLE_EQ.
    for (std::int64_t ms : {200, 20, 30}) {
        clock.advance(ms);
        frames.enterFrame.dispatch();
    }
    EXPECT_DOUBLE_EQ(game.gameDuration, 0.1);
    ticks.pause();
    clock.advance(1000);
    frames.enterFrame.dispatch();
    EXPECT_DOUBLE_EQ(game.gameDuration, 0.1);
}

// ---- the end of a game ----

TEST_F(GameStateTest, EndGameCreditsOneCoinPerTenRuns) {
    // The balance is read first, so the test does not depend on how many coins a new store holds.
    const auto before = manager.coinsStore->get();
    game->runs = 123;
    game->endGame();
    // Only full tens earn a coin: 123 runs give 12, and the remaining 3 are dropped.
    EXPECT_EQ(manager.coinsStore->get(), before + 12);
}

TEST_F(GameStateTest, EndGameStopsTheTimerAndAddsTheGameToTheLifetimeTotals) {
    // Totals other than 0 show that the game is added and not written over them: 10+2 fours,
    // 100+19 points and 4+1 games.
    statsStore().store(Id::statsFoursHit, 10);
    statsStore().store(Id::statsPointsScored, 100);
    statsStore().store(Id::statsGamesPlayed, 4);
    game->startGame();
    // Makes exactly two seconds. The tick dispatched after endGame() must not add a third.
    for (int i = 0; i < 64; ++i) fixedTick.dispatch(1.0 / 32);
    for (int score : {4, 4, 6, 3, 2}) book(score);
    book(0, true);
    game->hitInHead();
    game->smashTv();
    game->endGame();
    fixedTick.dispatch(1.0);
    EXPECT_EQ(game->gameDuration, 2.0);

    SettingsFile file;
    EXPECT_EQ(file.game("inProgress"), 0);
    EXPECT_EQ(file.game("score"), 19);  // the game's rows stay for the statistics screen
    EXPECT_EQ(file.stats("gamesPlayed"), 5);
    EXPECT_EQ(file.stats("pointsScored"), 119);
    EXPECT_EQ(file.stats("foursHit"), 12);
    EXPECT_EQ(file.stats("sixesHit"), 1);
    EXPECT_EQ(file.stats("threesHit"), 1);
    EXPECT_EQ(file.stats("twosHit"), 1);
    EXPECT_EQ(file.stats("wicketsLost"), 1);
    EXPECT_EQ(file.stats("hitInHead"), 1);
    EXPECT_EQ(file.stats("tvHit"), 1);
    EXPECT_EQ(file.stats("secondsPlayed"), 2);
    EXPECT_EQ(file.stats("highScore"), 19);
}

TEST_F(GameStateTest, EndGameAddsTotalsInOrder) {
    // One shot of each kind, 15 runs in four balls, with no over complete.
    for (int score : {6, 4, 3, 2}) book(score);
    game->hitInHead();
    game->smashTv();
    SettingsFile file;
    file.startWriteLog();
    game->endGame();
    // Bests first (only those raised are written), then the game count, then the totals.
    EXPECT_EQ(file.writtenIds("stats"),
              (std::vector<std::string>{"highScore", "sixesStreak", "sixesOneGame", "gamesPlayed", "hitInHead",
                                        "tvHit", "pointsScored", "sixesHit", "foursHit", "threesHit",
                                        "twosHit"}));
}

// Every row of the game counts: the bests in their order, the game count,
// then every total in its order, each with the game's own figure.
TEST_F(GameStateTest, EndGameWritesEveryBestAndTotalInOrder) {
    // Nearly all the numbers differ, so a figure stored under the wrong id would show.
    const std::vector<std::pair<const char*, int>> figures{
        {"score", 150},      {"maxScoreSSS", 40},  {"overs", 7},           {"maxSixesStreak", 5},
        {"sixesHit", 11},    {"livesGained", 2},   {"hitInHead", 3},       {"tvHit", 4},
        {"perfectLevels", 1}, {"secondsPlayed", 95}, {"foursHit", 9},       {"threesHit", 8},
        {"twosHit", 12},     {"wicketsLost", 5},   {"homeRuns", 6},        {"golfBallSixes", 13},
        {"invisiBallSixes", 14}, {"superBallSixes", 15}, {"goldenBallSixes", 16}, {"glowBallSixes", 17}};
    for (auto& [id, value] : figures) gameStore().store(id, value);
    gameStore().store(Id::gameInProgress, 1);
    // The model's runs are set to match the stored score, as they would after real balls.
    game->runs = 150;
    SettingsFile file;
    file.startWriteLog();

    game->endGame();

    using W = std::vector<std::pair<std::string, long long>>;
    // Ending the game touches a single row of the game itself; its figures stay readable.
    EXPECT_EQ(file.writes(), (W{{"inProgress", 0}}));
    // Some figures are used twice: 150 is both the high score and an addition to the points, and
    // 11 both the most sixes in one game and an addition to all sixes.
    EXPECT_EQ(file.writes("stats"),
              (W{{"highScore", 150},     {"highScoreSSS", 40},  {"highLevel", 7},        {"sixesStreak", 5},
                 {"sixesOneGame", 11},   {"livesGainedOneGame", 2}, {"gamesPlayed", 1},  {"hitInHead", 3},
                 {"tvHit", 4},           {"perfectLevels", 1},  {"pointsScored", 150},  {"secondsPlayed", 95},
                 {"sixesHit", 11},       {"foursHit", 9},       {"threesHit", 8},       {"twosHit", 12},
                 {"wicketsLost", 5},     {"homeRuns", 6},       {"golfBallSixes", 13},  {"invisiBallSixes", 14},
                 {"superBallSixes", 15}, {"goldenBallSixes", 16}, {"glowBallSixes", 17}}));
    for (const char* id : {"score", "maxScoreSSS", "overs", "maxSixesStreak", "sixesHit", "livesGained"})
        EXPECT_TRUE(game->personalBests[id]) << id;
}

TEST_F(GameStateTest, BonusCompleteWritesTheBestBeforeClearingTheBonus) {
    gameStore().store(Id::gameIsInSixtySecs, 1);
    gameStore().store(Id::gameSixtySecsDeliveries, 12);
    gameStore().store(Id::gameCurrentScoreSSS, 26);
    game->sixtySecs = true;
    SettingsFile file;
    file.startWriteLog();

    game->sixtySecsComplete();

    using W = std::vector<std::pair<std::string, long long>>;
    // The best is stored while the current score still exists. In the other order, a stop between
    // the writes would lose the 26 runs.
    EXPECT_EQ(file.writes(), (W{{"maxScoreSSS", 26}, {"isInSixtySecs", 0}, {"sixtySecsDeliveries", 0},
                                {"currentScoreSSS", 0}}));
}

// A game figure against the lifetime best before the game.
struct BestCase {
    // Names the row of the game and is also the key in personalBests.
    const char* gameId;
    const char* statsId;
    int lifetime;
    int figure;
    bool best;
};

class PersonalBestTest : public GameStateTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(PersonalBestTest, OnlyAStrictlyGreaterFigureIsABest) {
    const BestCase& c = GetParam();
    statsStore().store(c.statsId, c.lifetime);
    gameStore().store(c.gameId, c.figure);
    // The score has a field in the model besides its row, so both are set. The comparison goes
    // through a string because == on two char pointers compares addresses.
    if (std::string(c.gameId) == "score") game->runs = c.figure;
    game->endGame();
    EXPECT_EQ(game->personalBests[c.gameId], c.best);
    SettingsFile file;
    // A figure that is no best leaves the lifetime value as it was.
    EXPECT_EQ(file.stats(c.statsId), c.best ? c.figure : c.lifetime);
    for (const char* other : {"score", "maxScoreSSS", "overs", "maxSixesStreak", "sixesHit", "livesGained"}) {
        if (std::string(other) == c.gameId) continue;
        // The other figures are 0 against a lifetime best of 0, and an equal figure is no best.
        EXPECT_FALSE(game->personalBests[other]) << other;
    }
}

// The cases sit on the border: 51 beats 50, while 50 against 50 does not, nor does 0 against 0 on
// a first game.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersonalBestTest,
    ::testing::Values(BestCase{"score", "highScore", 50, 51, true}, BestCase{"score", "highScore", 50, 50, false},
                      BestCase{"score", "highScore", 50, 49, false}, BestCase{"score", "highScore", 0, 0, false},
                      BestCase{"maxScoreSSS", "highScoreSSS", 30, 36, true},
                      BestCase{"maxScoreSSS", "highScoreSSS", 36, 36, false},
                      BestCase{"overs", "highLevel", 4, 5, true}, BestCase{"overs", "highLevel", 5, 5, false},
                      BestCase{"maxSixesStreak", "sixesStreak", 2, 3, true},
                      BestCase{"sixesHit", "sixesOneGame", 7, 7, false},
                      BestCase{"sixesHit", "sixesOneGame", 7, 8, true},
                      BestCase{"livesGained", "livesGainedOneGame", 0, 1, true},
                      BestCase{"livesGained", "livesGainedOneGame", 0, 0, false}),
    [](const auto& info) {
        const BestCase& c = info.param;
        // Gives names such as score_51_against_50, which keep apart the cases that share an id.
        return std::string(c.gameId) + "_" + std::to_string(c.figure) + "_against_" + std::to_string(c.lifetime);
    });

struct DurationCase {
    int seconds;
    // The text expected in the event: whole minutes carry no decimals, so it is 1 and not 1.0.
    const char* time;
};

class GameDurationTest : public GameStateTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(GameDurationTest, ReportsMinutesRoundedUpToTheHalfMinute) {
    // Storing the seconds directly spares the ticks; the conversion is all that is tested here.
    gameStore().store(Id::gameSecondsPlayed, GetParam().seconds);
    game->endGame();
    EXPECT_EQ(eventsNamed("Game duration"), (std::vector<Params>{{{"time", GetParam().time}}}));
}

// A started half minute counts in full: 30 s is 0.5 and 31 s is already 1, while 95 s, a little
// over 1.5 minutes, becomes 2. A negative time reports 0.
INSTANTIATE_TEST_SUITE_P(Cases, GameDurationTest,
                         ::testing::Values(DurationCase{0, "0"}, DurationCase{1, "0.5"}, DurationCase{30, "0.5"},
                                           DurationCase{31, "1"}, DurationCase{60, "1"}, DurationCase{61, "1.5"},
                                           DurationCase{95, "2"}, DurationCase{3600, "60"},
                                           DurationCase{-45, "0"}),
                         [](const auto& info) {
                             const int s = info.param.seconds;
                             // A test name cannot hold a minus sign, so -45 becomes minus45s.
                             return (s < 0 ? "minus" + std::to_string(-s) : std::to_string(s)) + "s";
                         });

TEST_F(GameStateTest, NinetyFiveSecondsOfPlayReportTwoMinutes) {
    game->startGame();
    // Takes the whole way from 3040 ticks through the stored seconds to the event and the lifetime
    // total.
    for (int i = 0; i < 95 * 32; ++i) fixedTick.dispatch(1.0 / 32);
    game->endGame();
    EXPECT_EQ(eventsNamed("Game duration"), (std::vector<Params>{{{"time", "2"}}}));
    SettingsFile file;
    EXPECT_EQ(file.stats("secondsPlayed"), 95);
}

// ---- a stop of the application between two balls ----

// The child opens the database itself: no connection crosses the fork.
TEST(GameStateStop, KilledBetweenTwoBallsKeepsTheLastBookedBall) {
    // Over this pipe the child reports that its last ball is booked, so the parent does not kill
    // it too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        try {
            RecordingAnalytics analytics;
            StoreManager manager{analytics};
            manager.init(AppConfig::storageDirectory());
            Signal<double> tick;
            GameState game(manager, tick, analytics);
            game.reset();
            game.startGame();
            // A modifier is stored so that the end of the over has something to spend.
            manager.gameStatsStore->store(Id::gameLevelModifiers, 3);
            auto book = [&game](int shotScore, bool isOut) {
                Delivery delivery;
                delivery.shotScore = shotScore;
                delivery.isOut = isOut;
                game.processDelivery(delivery);
            };
            // Five sixes make 30 runs and a streak of 5. The out that follows ends the over and
            // the streak, and no perfect level is reached.
            for (int i = 0; i < 5; ++i) book(6, false);
            book(0, true);  // the last ball of level 1
            game.runMultiplier = 6;
            game.sixtySecs = true;
            // In the bonus the two shots bring 24 and 36 runs at a multiplier of 6, but 4 and 6 to
            // the bonus score.
            book(4, false);
            book(6, false);
            for (int i = 0; i < 3 * 32; ++i) tick.dispatch(1.0 / 32);
        } catch (...) {
            // _exit ends the child at once, without exit handlers, so an exception never reaches
            // the test runner copied by the fork.
            _exit(1);
        }
        const char done = 1;
        if (write(ready[1], &done, 1) != 1) _exit(1);
        // pause() returns after a handled signal, hence the loop. The model and the stores have to
        // stay open until the kill.
        for (;;) pause();  // killed here, before the next ball
    }
    // With the parent's copy of the write end closed, read() returns 0 if the child dies early;
    // otherwise it would block forever.
    close(ready[1]);
    char done = 0;
    const auto got = read(ready[0], &done, 1);
    close(ready[0]);
    // SIGKILL cannot be caught, so no destructor runs in the child. What is found afterwards was
    // stored while the balls were booked.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone before the database is opened here. It comes ahead of the
    // assertions, so a failed one leaves no process behind.
    waitpid(child, &status, 0);
    ASSERT_EQ(got, 1) << "the child failed before it was killed";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    SettingsFile file;
    EXPECT_EQ(file.game("inProgress"), 1);
    EXPECT_EQ(file.game("score"), 30 + 24 + 36);
    EXPECT_EQ(file.game("overs"), 1);
    EXPECT_EQ(file.game("balls"), 0);
    EXPECT_EQ(file.game("lives"), 2);
    EXPECT_EQ(file.game("levelModifiers"), 0);
    EXPECT_EQ(file.game("wicketsLost"), 1);
    EXPECT_EQ(file.game("sixesHit"), 6);
    EXPECT_EQ(file.game("foursHit"), 1);
    // The out set the streak to 0, the four kept it there and the six of the bonus raised it to 1.
    EXPECT_EQ(file.game("currentSixesStreak"), 1);
    EXPECT_EQ(file.game("maxSixesStreak"), 5);
    EXPECT_EQ(file.game("sixtySecsDeliveries"), 2);
    EXPECT_EQ(file.game("currentScoreSSS"), 10);
    EXPECT_EQ(file.game("secondsPlayed"), 3);
}

}  // namespace
