/*
 * Runs GameCentreSignIn against a fake game centre whose answers the tests give by hand. A test
 * fills the stores, calls initGameKit to ask for the sign-in, then calls answer, and looks at the
 * reports that came out and at the submitted setting. The fake is passed as a template argument
 * and its state is static, so the fixture clears it before and after a test. The setting moves
 * from "0" to "1" once an accepted sign-in has been dealt with, and that is what stops a second
 * report.
 */
#include "GameCentreSignIn.hpp"

#include "data/StoreManager.hpp"
#include "platform/events/Signal.hpp"
#include "support/TestDirectory.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Reports = std::vector<std::pair<std::string, std::int32_t>>;

// A game centre with the face the sign-in uses; its answers come when the test
// says. Every test starts it afresh.
struct TestGameCentre {
    static inline bool supported = true;
    static inline bool authenticated = false;
    static inline int signIns = 0;
    static inline Reports reports;
    // Static like the rest, so it outlives the fixture, and a listener left on it would be called
    // in the next test.
    static inline Signal<> localPlayerAuthenticated;

    static bool isSupported() { return supported; }
    static bool isAuthenticated() { return authenticated; }
    static void authenticateLocalPlayer() { ++signIns; }
    static void reportScore(const std::string& category, std::int32_t value) { reports.emplace_back(category, value); }

    // The flag is set before the dispatch, so a listener that asks isAuthenticated sees the new
    // answer. A refusal sends no signal at all.
    static void answer(bool yes) {
        authenticated = yes;
        if (yes) localPlayerAuthenticated.dispatch();
    }
    static void clear() {
        supported = true;
        authenticated = false;
        signIns = 0;
        reports.clear();
        localPlayerAuthenticated.removeAll();
    }
};

class GameCentreSignInTest : public ::testing::Test {
protected:
    GameCentreSignInTest() {
        TestGameCentre::clear();
        stores.init(testDirectory("signin"));
        // Built after stores.init, from the settings and statistics stores that it reads and
        // writes.
        signIn = std::make_unique<GameCentreSignIn<TestGameCentre>>(*stores.settingsStore, *stores.statsStore);
    }
    ~GameCentreSignInTest() override {
        // The sign-in goes while the stores and the signal it may still listen to are there; the
        // fake is cleared after it.
        signIn.reset();
        TestGameCentre::clear();
    }

    // The values all differ, so a best sent under the wrong category shows up in the comparison.
    void playedBefore() {
        stores.statsStore->store(Id::statsGamesPlayed, 4);
        stores.statsStore->store(Id::statsHighScore, 512);
        stores.statsStore->store(Id::statsHighLevel, 9);
        stores.statsStore->store(Id::statsHighScoreSSS, 66);
    }
    std::string submitted() const {
        // A missing row reads as "?", which cannot be mistaken for "0" or "1".
        return stores.settingsStore->retrieve(Id::settingsGameCentreSubmitted).value_or("?");
    }

    RecordingAnalytics analytics;
    StoreManager stores{analytics, "desktop"};
    std::unique_ptr<GameCentreSignIn<TestGameCentre>> signIn;
};

}  // namespace

// The first sign-in reports the three bests in order, once; a second
// sign-in in the same run reports nothing.
TEST_F(GameCentreSignInTest, TheFirstSignInReportsTheThreeBestsInOrderThenNeverAgain) {
    playedBefore();
    ASSERT_EQ(submitted(), "0");
    signIn->initGameKit();
    EXPECT_EQ(TestGameCentre::signIns, 1);
    EXPECT_TRUE(TestGameCentre::reports.empty());  // the answer comes later
    TestGameCentre::answer(true);
    EXPECT_EQ(TestGameCentre::reports,
              (Reports{{AppConfig::gkScore, 512}, {AppConfig::gkLevel, 9}, {AppConfig::gkSixtySecs, 66}}));
    EXPECT_EQ(submitted(), "1");
    TestGameCentre::answer(true);
    EXPECT_EQ(TestGameCentre::reports.size(), 3u);
}

TEST_F(GameCentreSignInTest, WithNoGameFinishedNothingIsSentAndTheSettingBecomesOne) {
    signIn->initGameKit();
    TestGameCentre::answer(true);
    EXPECT_TRUE(TestGameCentre::reports.empty());
    EXPECT_EQ(submitted(), "1");
}

// A refused or unanswered sign-in changes nothing; a later one in the same
// run still sends the bests.
TEST_F(GameCentreSignInTest, ARefusedSignInWaitsForALaterOneInTheSameRun) {
    playedBefore();
    signIn->initGameKit();
    TestGameCentre::answer(false);
    EXPECT_TRUE(TestGameCentre::reports.empty());
    EXPECT_EQ(submitted(), "0");
    EXPECT_TRUE(signIn->waitingForSignIn());
    // No second initGameKit comes before this: the listener from the first call is still waiting
    // and hears it.
    TestGameCentre::answer(true);
    EXPECT_EQ(TestGameCentre::reports.size(), 3u);
    EXPECT_EQ(submitted(), "1");
    EXPECT_FALSE(signIn->waitingForSignIn());
}

TEST_F(GameCentreSignInTest, OnceSubmittedNoListenerIsAdded) {
    stores.settingsStore->store(Id::settingsGameCentreSubmitted, "1");
    // There are bests to send here, so the empty reports below come from the stored setting and
    // not from a lack of games.
    playedBefore();
    signIn->initGameKit();
    EXPECT_EQ(TestGameCentre::localPlayerAuthenticated.numListeners(), 0u);
    TestGameCentre::answer(true);
    EXPECT_TRUE(TestGameCentre::reports.empty());
}

TEST_F(GameCentreSignInTest, WithoutAGameCentreNothingIsCalled) {
    TestGameCentre::supported = false;
    signIn->initGameKit();
    EXPECT_EQ(TestGameCentre::signIns, 0);
    EXPECT_FALSE(signIn->waitingForSignIn());
}
