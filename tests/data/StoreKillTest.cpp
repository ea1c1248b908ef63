/*
 * Forks a child that writes one value through each store and is then killed with SIGKILL, so that
 * no destructor or orderly close runs in it. A pipe tells the parent when the last write has
 * returned. The parent then opens the same directory with a manager of its own and expects every
 * value back.
 */
#include "data/StoreManager.hpp"
#include "platform/db/SQLStatement.hpp"

#include "support/RecordingAnalytics.hpp"
#include "support/TestDirectory.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A value a store has written survives the process being killed right after
// the call returns.
TEST(StoreKillTest, WrittenValuesSurviveSigkill) {
    const auto dir = testDirectory();
    RecordingAnalytics analytics;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must never leave this block: returning would run the rest of the tests a second
    // time. Hence _exit on failure and an endless pause otherwise.
    if (child == 0) {
        close(ready[0]);
        StoreManager manager(analytics, "desktop");
        manager.init(dir);
        manager.gameStatsStore->store(Id::gameScore, 1234);
        manager.settingsStore->store(Id::settingsVolume, "0");
        manager.helpStore->setShown(Id::helpLifeLost);
        manager.statsStore->increment(Id::statsGamesPlayed);
        manager.coinsStore->add(7);
        char done = 'x';
        if (write(ready[1], &done, 1) != 1) _exit(2);
        for (;;) pause();
    }
    // With the parent's write end closed, a child that dies early makes the read below return 0
    // instead of blocking forever.
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The settings changes were only appended to the log, never synced.
    SQLStatement mode(SQLConnection::open(dir / "loftwhack.db", SQLMode::read), "PRAGMA journal_mode");
    EXPECT_EQ(toText(mode.execute().rows.at(0).at(0)), "wal");
    EXPECT_GT(std::filesystem::file_size(dir / "loftwhack.db-wal"), 0u);

    StoreManager manager(analytics, "desktop");
    manager.init(dir);
    EXPECT_EQ(manager.gameStatsStore->retrieve(Id::gameScore), 1234);
    EXPECT_EQ(manager.settingsStore->retrieve(Id::settingsVolume), "0");
    EXPECT_TRUE(manager.helpStore->retrieve(Id::helpLifeLost));
    EXPECT_EQ(manager.statsStore->retrieve(Id::statsGamesPlayed), 1);
    // 250 credited at the child's first start plus the 7 added; the second start gives no further
    // credit.
    EXPECT_EQ(manager.coinsStore->get(), 257u);
}
