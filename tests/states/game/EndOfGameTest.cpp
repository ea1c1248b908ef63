/*
 * Runs the end of a game from the lost last life, through the ending chosen from the score, to the
 * statistics and on to a new game. The fixture writes the earlier totals and a finished game into
 * the stores, then enters the ending directly, so no ball has to be bowled. From there time moves
 * in ticks of 1/32 s, and the tests compare the recorded display calls, the sounds and the current
 * state. The ending's length has to be counted in wherever a test waits for the statistics.
 */
#include "states/FlowStates.hpp"

#include "data/Id.hpp"
#include "display/screens/StatsScreen.hpp"
#include "engine/display/Fader.hpp"

#include <gtest/gtest.h>

namespace {

class EndOfGameTest : public ::testing::Test, public FlowStates {
protected:
    // Earlier games, then a game of `score` whose last life has just gone.
    void endWith(int score, int gamesBefore = 0, int pointsBefore = 0, int bestBefore = 0) {
        // The earlier totals must be in place before the ending is entered, because entering it
        // chooses by them and also counts the game just finished. Two games with 200 points, for
        // example, make an average of 100.
        stores.statsStore->store(Id::statsGamesPlayed, gamesBefore);
        stores.statsStore->store(Id::statsPointsScored, pointsBefore);
        stores.statsStore->store(Id::statsHighScore, bestBefore);
        gameState.reset(true);
        gameState.startGame();
        gameState.playing = true;
        gameState.runs = score;
        gameState.lives = 0;
        // The score and the lives are written to the store as well as to the game state, so that
        // the two agree.
        stores.gameStatsStore->store(Id::gameScore, score);
        stores.gameStatsStore->store(Id::gameLives, 0);
        // Drops the calls made while setting up, so the recorded list starts with the ending's
        // own.
        display.clear();
        fsm.changeState<EndGame>();
    }
    // Clicks through the stage at the middle of the button, so the event has to find its way to it
    // as a real one would. The assertion leaves only this helper: the calling test carries on
    // after it fails.
    void clickPlay() {
        ASSERT_TRUE(gameStats->statsScreen);
        const Rectangle r = gameStats->statsScreen->playButton->getBounds(&stage);
        stage.handlePointerDown(r.x + r.width / 2, r.y + r.height / 2);
        stage.handlePointerUp(r.x + r.width / 2, r.y + r.height / 2);
    }
};

}  // namespace

// The first game ever is always "well played", however good.
TEST_F(EndOfGameTest, TheFirstGameIsWellPlayed) {
    // Read before the ending is entered, as the coins are paid on entry: a score of 570 brings 57.
    const auto coins = stores.coinsStore->get();
    endWith(570);
    EXPECT_EQ(endGame->ending, EndGame::Ending::AboveAverage);
    EXPECT_FALSE(gameState.playing);
    EXPECT_FALSE(pauseButton.visible());
    EXPECT_EQ(stores.coinsStore->get(), coins + 57);
    EXPECT_EQ(stores.statsStore->retrieve(Id::statsGamesPlayed), 1);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
    seconds(1);
    EXPECT_EQ(display.calls, (std::vector<std::string>{"showTvImage(gameover)", "alterStadiumState(bright)",
                                                       "showTiersText(WELL PLAYED,0xFFFFFF,0xFF0000,NaN)"}));
    // With the second already run, this stops one tick short of the six seconds this ending lasts;
    // the next tick must bring the statistics.
    seconds(5 - TICK);
    EXPECT_TRUE(in<EndGame>());
    ticks(1);
    EXPECT_TRUE(in<GameStats>());
}

TEST_F(EndOfGameTest, TheEndingFollowsTheScoreAgainstTheBestAndTheAverage) {
    struct Case {
        int score, games, points, best;
        EndGame::Ending ending;
        double length;
    };
    // The average is the earlier points over the earlier games, with its fraction kept: 100 / 3 is
    // 33.3, so 33 is below it, though a whole-number division would call them equal. In the last
    // row 40 beats a best of 0 and still gives no personal best.
    const Case cases[] = {
        {120, 2, 200, 110, EndGame::Ending::PersonalBest, 7},
        {110, 2, 200, 110, EndGame::Ending::AboveAverage, 6},   // equal to the best is no best
        {100, 2, 200, 110, EndGame::Ending::AboveAverage, 6},   // the average itself
        {33, 3, 100, 60, EndGame::Ending::BelowAverage, 5},     // 33 < 33.3
        {40, 3, 0, 0, EndGame::Ending::AboveAverage, 6},        // every earlier game scored 0
    };
    for (const Case& c : cases) {
        endWith(c.score, c.games, c.points, c.best);
        EXPECT_EQ(endGame->ending, c.ending) << c.score;
        // Each length is pinned from both sides: still in the ending one tick before, in the
        // statistics on the tick itself.
        seconds(c.length - TICK);
        EXPECT_TRUE(in<EndGame>()) << c.score;
        ticks(1);
        EXPECT_TRUE(in<GameStats>()) << c.score;
        if (c.ending == EndGame::Ending::BelowAverage) {
            EXPECT_EQ(display.count("showTiersText"), 0);
            EXPECT_TRUE(called("showBatsmanAnimation(Sad,1,,false)"));
        }
        if (c.ending == EndGame::Ending::PersonalBest) {
            EXPECT_TRUE(called("showTiersText(PERSONAL BEST,0xFFFFFF,0xFF0000,NaN)"));
            EXPECT_TRUE(called("showBatsmanAnimation(Celebrate,1,,false)"));
        }
        // Leaves the statistics, so the next case enters its ending from a neutral state.
        fsm.changeState<NullState>();
    }
}

// Every step of the three endings at its tick (ticks of 1/32 s: a step due at
// t comes on the first tick at or after t), the crowd's sound at 1.4 s
// included, up to the statistics.
TEST_F(EndOfGameTest, EachEndingPlaysItsStepsAndItsCrowdAtTheirTimes) {
    struct Case {
        EndGame::Ending ending;
        int score, games, points, best;
        std::vector<std::string> steps;
    };
    // A time in seconds times 32, rounded up, gives the tick: the crowd at 1.4 s is 44.8, so 45.
    // The statistics at 224, 192 and 160 are the endings' 7, 6 and 5 seconds.
    const Case cases[] = {
        {EndGame::Ending::PersonalBest, 120, 2, 200, 110,
         {"2 showTvImage(gameover)", "2 alterStadiumState(bright)",
          "32 showTiersText(PERSONAL BEST,0xFFFFFF,0xFF0000,NaN)", "45 sound CrowdBigCheer", "52 showSearchlights()",
          "80 showBatsmanAnimation(Celebrate,1,,false)", "96 showCameras()", "224 statistics"}},
        {EndGame::Ending::AboveAverage, 100, 2, 200, 110,
         {"2 showTvImage(gameover)", "2 alterStadiumState(bright)",
          "32 showTiersText(WELL PLAYED,0xFFFFFF,0xFF0000,NaN)", "45 sound CrowdCheer", "58 showSearchlights()",
          "96 showBatsmanAnimation(Wave,1,,false)", "112 showCameras()", "192 statistics"}},
        {EndGame::Ending::BelowAverage, 33, 3, 100, 60,
         {"2 showTvImage(gameover)", "2 alterStadiumState(bright)", "45 sound CrowdBoo",
          "55 showBatsmanAnimation(Sad,1,,false)", "160 statistics"}},
    };
    for (const Case& c : cases) {
        // As in play, where the next game brings the sound back.
        sound.stopAllSounds();
        sound.setVolume(1);
        endWith(c.score, c.games, c.points, c.best);
        ASSERT_EQ(endGame->ending, c.ending);
        std::vector<std::string> steps;
        std::size_t seen = 0;
        // What already plays before the first tick is the baseline, so only sounds that start
        // later are listed.
        std::vector<std::string> playing = played();
        for (int tick = 1; tick <= 300 && in<EndGame>(); ++tick) {
            ticks(1);
            // The display's calls are listed before the sounds of the same tick; the exact
            // comparison below depends on that order.
            for (; seen < display.calls.size(); ++seen) steps.push_back(std::to_string(tick) + " " + display.calls[seen]);
            const std::vector<std::string> now = played();
            // A sound has started when more copies of it play than a tick ago, so one that merely
            // goes on is not listed again. Several copies starting together make one entry.
            for (const std::string& s : now)
                if (std::count(now.begin(), now.end(), s) > std::count(playing.begin(), playing.end(), s) &&
                    std::find(steps.begin(), steps.end(), std::to_string(tick) + " sound " + s) == steps.end())
                    steps.push_back(std::to_string(tick) + " sound " + s);
            playing = now;
            // The change of state happens inside the tick above, so it is noted here, before the
            // loop's condition ends the run.
            if (in<GameStats>()) steps.push_back(std::to_string(tick) + " statistics");
        }
        EXPECT_EQ(steps, c.steps) << static_cast<int>(c.ending);
        fsm.changeState<NullState>();
        // The statistics' fade-out runs to its end.
        seconds(1);
    }
}

// To black, the statistics under the black, back; the coins counted; play
// again to black and back, and a new game.
TEST_F(EndOfGameTest, TheStatisticsFadeInCountTheCoinsAndPlayAgainStartsANewGame) {
    endWith(250);
    // With no earlier games the ending is the six-second one, so this lands exactly on the start
    // of the fade.
    seconds(6);
    ASSERT_TRUE(in<GameStats>());
    ASSERT_TRUE(gameStats->fader);
    // The fader has to be the topmost child, or what lies above it would stay visible through the
    // black.
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1), gameStats->fader.get());
    EXPECT_FALSE(gameStats->statsScreen);
    seconds(1);
    ASSERT_TRUE(gameStats->statsScreen);
    // The statistics come in at full black, directly beneath the fader, so the swap is not seen.
    EXPECT_EQ(root.getChildIndex(gameStats->statsScreen.get()), root.numChildren() - 2);
    EXPECT_TRUE(called("reset()"));
    EXPECT_FALSE(shotControl.onScreen);
    seconds(1);
    EXPECT_FALSE(gameStats->fader);
    // The coins are being counted once the fade from black is over and the fader is gone.
    EXPECT_TRUE(gameStats->statsScreen->counting());
    clickPlay();
    seconds(1);
    // The second fade works the same way: the screen is removed at full black after one second,
    // and the new game begins when the picture is back, a second later.
    EXPECT_FALSE(gameStats->statsScreen);
    seconds(1);
    EXPECT_TRUE(in<InitGame>());
    EXPECT_FALSE(gameStats->fader);
    retired.destroyPending();
}

TEST_F(EndOfGameTest, PlayAgainDuringTheFadeFromBlackSkipsTheCountUp) {
    endWith(250);
    // Six seconds of ending, one to black and half of the way back, so the statistics are up with
    // the fader still over them.
    seconds(7.5);
    ASSERT_TRUE(gameStats->statsScreen);
    ASSERT_TRUE(gameStats->fader);
    clickPlay();
    // Checked without a tick in between: the click itself settles that there is no count-up.
    EXPECT_FALSE(gameStats->statsScreen->counting());
    seconds(2);
    EXPECT_TRUE(in<InitGame>());
}
