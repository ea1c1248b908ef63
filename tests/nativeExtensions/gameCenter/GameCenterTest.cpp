/*
 * Drives the static Game Center wrapper against a fake native side that records each call and
 * plays back prepared answers. Requests go through a chain of guards for support, sign-in and a
 * known player, and results come back as status events that wait in a queue until they are
 * delivered and then become signals. Because the wrapper's state is static, each fixture disposes
 * it after the test, and init() has to run before a context exists. Later tests cover a missing or
 * failing native side, and the fallback that takes the wrapper's place on other platforms.
 */
#include "nativeExtensions/gameCenter/GameCenter.hpp"

#include "platform/app/Error.hpp"
#include "support/FakeExtensions.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>

namespace {
const char* const ID = "com.tarnwick.nativeExtensions.GameCenter";
// The guards all throw the same Error type, so these texts are what tells them apart.
const std::string NOT_SUPPORTED = "Game Kit is not supported on this device.";
const std::string NOT_ATTEMPTED = "You must call authenticateLocalPlayer to get the local player's Game Kit credentials.";
const std::string NOT_AUTHENTICATED = "The local player is not authenticated on Game Kit.";

// Gives the message of the Error that f throws, or an empty string when it returns normally. An
// exception of another type passes through and fails the test.
std::string thrown(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.message();
    }
    return "";
}

using GC = GameCenterExtension;
using Args = std::vector<ExtensionValue>;

// Every request of the wrapper, each with arguments.
const std::vector<std::pair<const char*, std::function<void()>>> REQUESTS = {
    {"reportScore", [] { GC::reportScore("high", 10); }},
    {"reportAchievement", [] { GC::reportAchievement("first", 50.0); }},
    {"showStandardLeaderboard", [] { GC::showStandardLeaderboard(); }},
    {"showStandardAchievements", [] { GC::showStandardAchievements(); }},
    {"getLocalPlayerFriends", [] { GC::getLocalPlayerFriends(); }},
    {"getLocalPlayerScore", [] { GC::getLocalPlayerScore("high"); }},
    {"getLeaderboard", [] { GC::getLeaderboard("high"); }},
    {"getAchievements", [] { GC::getAchievements(); }},
};
}  // namespace

class GameCenterTest : public ::testing::Test {
protected:
    // Starts each test with a supported device and a known player, but not signed in. init() makes
    // the context without asking for support, so a test can still replace the answers before its
    // first call.
    void SetUp() override {
        fake.answer(ID, "GC_isSupported", true);
        fake.answer(ID, "GC_getLocalPlayer", ExtensionObject{GCLocalPlayer{"G:1", "Batsman"}});
        GC::init(analytics);
    }
    // The wrapper's Signals are static: their listeners go with the test.
    void TearDown() override { GC::dispose(); }
    // Queues one event and delivers it at once. The level names what happened and the code carries
    // a key; queueStatusEvent takes them in the opposite order.
    void status(const std::string& level, const std::string& code = "") {
        fake.context(ID)->queueStatusEvent(code, level);
        ExtensionContexts::deliverStatusEvents();
    }
    void signIn() {
        ASSERT_TRUE(GC::isSupported());
        GC::authenticateLocalPlayer();
        status("LocalPlayerAuthenticated");
        // Forgets the calls of the sign-in, so a test sees only its own.
        fake.calls.clear();
    }

    RecordingAnalytics analytics;
    FakeExtensions fake;
};

TEST_F(GameCenterTest, SupportIsAskedOncePerRun) {
    EXPECT_TRUE(GC::isSupported());
    // The second call is answered from the value already held, which is why the native method
    // shows up once.
    EXPECT_TRUE(GC::isSupported());
    EXPECT_EQ(fake.methods(ID), std::vector<std::string>{"GC_isSupported"});
    EXPECT_EQ(fake.contextsMade(ID), 1);
}

TEST_F(GameCenterTest, AnAnswerThatIsNoFlagMeansUnsupported) {
    fake.answer(ID, "GC_isSupported", std::string("yes"));
    EXPECT_FALSE(GC::isSupported());
    // An answer of the wrong type simply counts as false. Only a failure of the native side is
    // reported as an error.
    EXPECT_TRUE(analytics.errors.empty());
}

TEST_F(GameCenterTest, BeforeAnyAnswerTheGuardsAskForASignIn) {
    EXPECT_FALSE(GC::isAuthenticated());
    EXPECT_EQ(thrown([] { GC::localPlayer(); }), NOT_ATTEMPTED);
    for (auto& [name, request] : REQUESTS) EXPECT_EQ(thrown(request), NOT_ATTEMPTED) << name;
    // The guards needed the support answer once, and none of the requests reached the native side.
    EXPECT_EQ(fake.methods(ID), std::vector<std::string>{"GC_isSupported"});
}

TEST_F(GameCenterTest, WithoutSupportEverythingButTheFlagsThrowsNotSupported) {
    fake.answer(ID, "GC_isSupported", false);
    EXPECT_FALSE(GC::isSupported());
    EXPECT_FALSE(GC::isAuthenticated());
    EXPECT_EQ(thrown([] { GC::authenticateLocalPlayer(); }), NOT_SUPPORTED);
    EXPECT_EQ(thrown([] { GC::localPlayer(); }), NOT_SUPPORTED);
    // Support is checked before the sign-in, so the message is this one although no sign-in was
    // tried either.
    for (auto& [name, request] : REQUESTS) EXPECT_EQ(thrown(request), NOT_SUPPORTED) << name;
    // A sign-in that was refused must not leave the wrapper waiting for an answer.
    EXPECT_FALSE(GC::isAuthenticating);
}

TEST_F(GameCenterTest, TheSignInAnswerArrivesAfterTheCallAndSetsTheFlagsBeforeItsSignal) {
    ASSERT_TRUE(GC::isSupported());
    fake.answers[ID]["GC_authenticateLocalPlayer"] = [this](const Args&) {
        // The native side answers while the call is still running. The event only waits in the
        // queue, so a listener added after the call still hears it.
        fake.context(ID)->queueStatusEvent("", "LocalPlayerAuthenticated");
        return ExtensionValue{};
    };
    GC::authenticateLocalPlayer();
    EXPECT_TRUE(GC::isAuthenticating);
    EXPECT_FALSE(GC::isAuthenticated());
    // The listener is added behind the call, as the main class does.
    int heard = 0;
    GC::localPlayerAuthenticated.add([&] {
        ++heard;
        // The flags are checked inside the listener, since code reacting to the signal may send
        // requests straight away.
        EXPECT_TRUE(GC::isAuthenticated());
        EXPECT_FALSE(GC::isAuthenticating);
    });
    ExtensionContexts::deliverStatusEvents();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(fake.methods(ID), (std::vector<std::string>{"GC_isSupported", "GC_authenticateLocalPlayer"}));
}

TEST_F(GameCenterTest, AfterARefusalReportsThrowAndThePlayerOfAnEarlierSignInStays) {
    ASSERT_TRUE(GC::isSupported());
    // A refusal is an answer too. From here on the guards no longer ask for a sign-in, and
    // localPlayer() returns nothing where it threw before.
    status("LocalPlayerNotAuthenticated");
    EXPECT_EQ(GC::localPlayer(), std::nullopt);
    EXPECT_EQ(thrown([] { GC::reportScore("high", 1); }), NOT_AUTHENTICATED);

    status("LocalPlayerAuthenticated");
    // Reading the player also fetches and keeps it, which is what the check after the second
    // refusal relies on.
    ASSERT_TRUE(GC::localPlayer().has_value());
    int refused = 0;
    GC::localPlayerNotAuthenticated.add([&] {
        ++refused;
        EXPECT_FALSE(GC::isAuthenticated());
    });
    status("LocalPlayerNotAuthenticated");
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(GC::localPlayer()->alias, "Batsman");
    // The player is still held, but requests depend on the present sign-in and are refused.
    EXPECT_EQ(thrown([] { GC::reportScore("high", 1); }), NOT_AUTHENTICATED);
}

TEST_F(GameCenterTest, ThePlayerIsFetchedOnceAfterEachSignIn) {
    signIn();
    GC::reportScore("high", 120);
    GC::reportScore("level", 7);
    // The first report fetches the player and the second uses the one held.
    EXPECT_EQ(fake.methods(ID), (std::vector<std::string>{"GC_getLocalPlayer", "GC_reportScore", "GC_reportScore"}));
    EXPECT_EQ(fake.calls[1].arguments, (Args{std::string("high"), 120}));
    EXPECT_EQ(fake.calls[2].arguments, (Args{std::string("level"), 7}));
    // A new sign-in may bring another player, so the held one is dropped and the next request
    // fetches again.
    status("LocalPlayerAuthenticated");
    fake.calls.clear();
    GC::reportScore("high", 1);
    EXPECT_EQ(fake.methods(ID), (std::vector<std::string>{"GC_getLocalPlayer", "GC_reportScore"}));
}

TEST_F(GameCenterTest, WithNoPlayerRequestsCallNothingUntilTheNextSignIn) {
    fake.answer(ID, "GC_getLocalPlayer", std::string("not a player"));
    signIn();
    EXPECT_EQ(GC::localPlayer(), std::nullopt);
    // An empty text means that nothing was thrown: signed in but without a player, a request
    // quietly does nothing.
    for (auto& [name, request] : REQUESTS) EXPECT_EQ(thrown(request), "") << name;
    // A fetch that brought no player is not repeated by each request; only another sign-in leads
    // to a new attempt.
    EXPECT_EQ(fake.methods(ID), std::vector<std::string>{"GC_getLocalPlayer"});
    fake.answer(ID, "GC_getLocalPlayer", ExtensionObject{GCLocalPlayer{"G:1", "Batsman"}});
    status("LocalPlayerAuthenticated");
    GC::getAchievements();
    EXPECT_EQ(fake.methods(ID), (std::vector<std::string>{"GC_getLocalPlayer", "GC_getLocalPlayer", "GC_getAchievements"}));
}

TEST_F(GameCenterTest, RequestsSendTheirArgumentsAndDefaultsInOrder) {
    signIn();
    // Fetches the player in advance, so each case below makes exactly one native call.
    GC::localPlayer();
    fake.calls.clear();
    struct Case {
        std::function<void()> request;
        std::string method;
        Args arguments;
    };
    // The leaderboard view has four native methods, chosen by which arguments are given: an empty
    // category with timescope 0 uses the timescope method, since 0 is a real value and not a
    // missing one. The load requests fill in their defaults, so getLeaderboard with only a
    // category sends 0, 2, 1 and 25.
    std::vector<Case> cases = {
        {[] { GC::reportAchievement("first", 50.5); }, "GC_reportAchievement", {std::string("first"), 50.5, false}},
        {[] { GC::reportAchievement("first", 100, true); }, "GC_reportAchievement", {std::string("first"), 100.0, true}},
        {[] { GC::showStandardLeaderboard(); }, "GC_showStandardLeaderboard", {}},
        {[] { GC::showStandardLeaderboard("", 0); }, "GC_showStandardLeaderboardWithTimescope", {0}},
        {[] { GC::showStandardLeaderboard("high"); }, "GC_showStandardLeaderboardWithCategory", {std::string("high")}},
        {[] { GC::showStandardLeaderboard("high", 1); }, "GC_showStandardLeaderboardWithCategoryAndTimescope",
         {std::string("high"), 1}},
        {[] { GC::showStandardAchievements(); }, "GC_showStandardAchievements", {}},
        {[] { GC::getLocalPlayerFriends(); }, "GC_getLocalPlayerFriends", {}},
        {[] { GC::getLocalPlayerScore("high"); }, "GC_getLocalPlayerScore", {std::string("high"), 0, 2}},
        {[] { GC::getLocalPlayerScore("high", 1, 0); }, "GC_getLocalPlayerScore", {std::string("high"), 1, 0}},
        {[] { GC::getLeaderboard("high"); }, "GC_getLeaderboard", {std::string("high"), 0, 2, 1, 25}},
        {[] { GC::getLeaderboard("high", 1, 1, 26, 10); }, "GC_getLeaderboard", {std::string("high"), 1, 1, 26, 10}},
        {[] { GC::getAchievements(); }, "GC_getAchievements", {}},
    };
    for (auto& c : cases) {
        fake.calls.clear();
        c.request();
        ASSERT_EQ(fake.calls.size(), 1u) << c.method;
        EXPECT_EQ(fake.calls[0].method, c.method);
        EXPECT_EQ(fake.calls[0].arguments, c.arguments) << c.method;
    }
}

TEST_F(GameCenterTest, LoadsFetchTheirStoredResultByTheEventsCode) {
    signIn();
    std::vector<std::string> heard;
    GC::localPlayerFriendsLoadComplete.add([&](const std::vector<GCPlayer>& p) { heard.push_back("friends " + std::to_string(p.size())); });
    GC::localPlayerFriendsLoadFailed.add([&] { heard.push_back("friends failed"); });
    GC::localPlayerScoreLoadComplete.add([&](const GCLeaderboard& b) { heard.push_back("score " + b.title); });
    GC::localPlayerScoreLoadFailed.add([&] { heard.push_back("score failed"); });
    GC::leaderboardLoadComplete.add([&](const GCLeaderboard& b) { heard.push_back("board " + b.title); });
    GC::leaderboardLoadFailed.add([&] { heard.push_back("board failed"); });
    GC::achievementsLoadComplete.add([&](const std::vector<GCAchievement>& a) { heard.push_back("achievements " + std::to_string(a.size())); });
    GC::achievementsLoadFailed.add([&] { heard.push_back("achievements failed"); });

    fake.answers[ID]["GC_getStoredPlayers"] = [](const Args& a) {
        // The event carries no data, only the key under which the native side keeps the result;
        // the wrapper must hand that key back unchanged.
        EXPECT_EQ(a, Args{std::string("k1")});
        return ExtensionValue{ExtensionObject{std::vector<GCPlayer>{{"a", "A", true}, {"b", "B", false}}}};
    };
    fake.answer(ID, "GC_getStoredLocalPlayerScore", ExtensionObject{GCLeaderboard{.title = "Mine"}});
    fake.answer(ID, "GC_getStoredLeaderboard", ExtensionObject{GCLeaderboard{.title = "All"}});
    fake.answer(ID, "GC_getStoredAchievements", ExtensionObject{std::vector<GCAchievement>{}});
    status("LoadFriendsComplete", "k1");
    status("LoadLocalPlayerScoreComplete", "k2");
    status("LoadLeaderboardComplete", "k3");
    status("LoadAchievementsComplete", "k4");
    // A missing or mistyped stored result fails the load.
    fake.answers[ID].erase("GC_getStoredPlayers");
    // A list of players where a leaderboard is expected stands for the wrong type; the three
    // erased answers stand for a missing result.
    fake.answer(ID, "GC_getStoredLocalPlayerScore", ExtensionObject{std::vector<GCPlayer>{}});
    fake.answers[ID].erase("GC_getStoredLeaderboard");
    fake.answers[ID].erase("GC_getStoredAchievements");
    for (const char* level : {"LoadFriendsComplete", "LoadLocalPlayerScoreComplete", "LoadLeaderboardComplete",
                              "LoadAchievementsComplete", "LoadFriendsFailed", "LoadLocalPlayerScoreFailed",
                              "LoadLeaderboardFailed", "LoadAchievementsFailed", "SomethingElse"})
        status(level, "k");
    // Three groups of four: the loads that worked, the Complete events without a usable result,
    // and the Failed events. The unknown level adds nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"friends 2", "score Mine", "board All", "achievements 0",
                                               "friends failed", "score failed", "board failed",
                                               "achievements failed", "friends failed", "score failed",
                                               "board failed", "achievements failed"}));
    // Eight fetches for thirteen events, because a Failed event has no result to ask for.
    EXPECT_EQ(fake.methods(ID), (std::vector<std::string>{
                                    "GC_getStoredPlayers", "GC_getStoredLocalPlayerScore", "GC_getStoredLeaderboard",
                                    "GC_getStoredAchievements", "GC_getStoredPlayers", "GC_getStoredLocalPlayerScore",
                                    "GC_getStoredLeaderboard", "GC_getStoredAchievements"}));
}

TEST_F(GameCenterTest, ReportOutcomesAndViewRemovalBecomeSignals) {
    signIn();
    std::vector<std::string> heard;
    GC::localPlayerScoreReported.add([&] { heard.push_back("score"); });
    GC::localPlayerScoreReportFailed.add([&] { heard.push_back("score failed"); });
    GC::localPlayerAchievementReported.add([&] { heard.push_back("achievement"); });
    GC::localPlayerAchievementReportFailed.add([&] { heard.push_back("achievement failed"); });
    GC::gameCenterViewRemoved.add([&] { heard.push_back("view"); });
    for (const char* level : {"ScoreReported", "ScoreNotReported", "AchievementReported", "AchievementNotReported",
                              "GameCenterViewRemoved"})
        status(level);
    // Each level raises its own signal once, in the order of the events.
    EXPECT_EQ(heard, (std::vector<std::string>{"score", "score failed", "achievement", "achievement failed", "view"}));
}

TEST_F(GameCenterTest, NotAuthenticatedStatusThrowsAndChangesNothing) {
    signIn();
    int heard = 0;
    GC::localPlayerNotAuthenticated.add([&] { ++heard; });
    // The Error leaves through the delivery of the events and reaches whoever called it. This
    // level differs from LocalPlayerNotAuthenticated, which is a refusal and does change the
    // flags.
    EXPECT_EQ(thrown([this] { status("NotAuthenticated"); }), NOT_AUTHENTICATED);
    EXPECT_TRUE(GC::isAuthenticated());
    EXPECT_EQ(heard, 0);
}

TEST_F(GameCenterTest, DisposeReleasesTheContextAndItsListeners) {
    signIn();
    ExtensionContext* old = fake.context(ID);
    // Still waiting in the queue when the context is disposed. Had it been delivered, the player
    // would no longer count as signed in below.
    old->queueStatusEvent("", "LocalPlayerNotAuthenticated");
    int heard = 0;
    GC::localPlayerAuthenticated.add([&] { ++heard; });
    GC::dispose();
    EXPECT_EQ(GC::localPlayerAuthenticated.numListeners(), 0u);
    ExtensionContexts::deliverStatusEvents();
    EXPECT_TRUE(GC::isAuthenticated());
    // The answers held survive; only an explicit init makes a new context.
    EXPECT_TRUE(GC::isSupported());
    EXPECT_EQ(fake.contextsMade(ID), 1);
    GC::init(analytics);
    EXPECT_EQ(fake.contextsMade(ID), 2);
    GC::localPlayerAuthenticated.add([&] { ++heard; });
    status("LocalPlayerAuthenticated");
    // Only the listener added after the second init() is heard; the first one went with dispose().
    EXPECT_EQ(heard, 1);
}

TEST_F(GameCenterTest, DisposeFromAListenerIsSafe) {
    signIn();
    GC::localPlayerScoreReported.add([] { GC::dispose(); });
    fake.context(ID)->queueStatusEvent("", "ScoreReported");
    // A second event waits behind the one whose listener disposes the context, so the delivery
    // must cope with losing its context halfway.
    fake.context(ID)->queueStatusEvent("", "ScoreReported");
    ExtensionContexts::deliverStatusEvents();
    EXPECT_EQ(GC::localPlayerScoreReported.numListeners(), 0u);
}

// The logger given at init goes with the test.
class GameCenterSupportTest : public ::testing::Test {
protected:
    void TearDown() override { GameCenterExtension::dispose(); }
};

TEST_F(GameCenterSupportTest, WithoutTheExtensionSupportIsFalseAndReportedNotThrown) {
    // No FakeExtensions is created here, so there is no extension to make a context from.
    RecordingAnalytics analytics;
    GameCenterExtension::init(analytics);
    EXPECT_FALSE(GameCenterExtension::isSupported());
    EXPECT_FALSE(GameCenterExtension::isSupported());
    // Support was asked for twice, but the failure is remembered and reported a single time.
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_NE(analytics.errors[0].message.find("com.tarnwick.nativeExtensions.GameCenter"), std::string::npos);
    EXPECT_EQ(thrown([] { GameCenterExtension::reportScore("high", 1); }), NOT_SUPPORTED);
}

TEST_F(GameCenterSupportTest, AFailingNativeSideIsReportedOnceAndAnswersFalse) {
    RecordingAnalytics analytics;
    FakeExtensions fake;
    fake.answers[ID]["GC_isSupported"] = [](const Args&) -> ExtensionValue { throw Error("native side gone", 3); };
    GameCenterExtension::init(analytics);
    EXPECT_FALSE(GameCenterExtension::isSupported());
    EXPECT_FALSE(GameCenterExtension::isSupported());
    // A question that failed counts as answered and is not put to the native side again.
    EXPECT_EQ(fake.methods(ID), std::vector<std::string>{"GC_isSupported"});
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_EQ(analytics.errors[0].id, "3");
    EXPECT_EQ(analytics.errors[0].message, "native side gone");
}

TEST_F(GameCenterSupportTest, AContextThatCannotBeMadeIsReportedAndAnswersFalse) {
    RecordingAnalytics analytics;
    FakeExtensions fake;
    fake.failCreation = [](const std::string&) { throw std::runtime_error("no"); };
    // The start goes on; the support check reports the failure, once.
    EXPECT_NO_THROW(GameCenterExtension::init(analytics));
    EXPECT_FALSE(GameCenterExtension::isSupported());
    ASSERT_EQ(analytics.errors.size(), 1u);
    // The exception thrown here is no Error and has no id of its own, so it is recorded with id 0
    // and a general message in place of its text.
    EXPECT_EQ(analytics.errors[0].id, "0");
    EXPECT_EQ(analytics.errors[0].message, "Unknown Error");
}

TEST(GameCenterFallbackTest, NothingIsSupportedAndNothingIsCalled) {
    FakeExtensions fake;
    using F = GameCenterFallback;
    RecordingAnalytics analytics;
    F::init(analytics);
    EXPECT_FALSE(F::isSupported());
    EXPECT_FALSE(F::isAuthenticated());
    EXPECT_FALSE(F::isAuthenticating);
    EXPECT_EQ(thrown([] { F::localPlayer(); }), NOT_SUPPORTED);
    std::vector<std::function<void()>> members = {
        [] { F::authenticateLocalPlayer(); },      [] { F::reportScore("high", 1); },
        [] { F::reportAchievement("a", 1); },      [] { F::showStandardLeaderboard(); },
        [] { F::showStandardAchievements(); },     [] { F::getLocalPlayerFriends(); },
        [] { F::getLocalPlayerScore("high"); },    [] { F::getLeaderboard("high"); },
        [] { F::getAchievements(); },
    };
    for (auto& m : members) EXPECT_EQ(thrown(m), NOT_SUPPORTED);
    // The fallback has the same signals, so callers can add listeners without asking for the
    // platform. Nothing raises them here, but dispose() still has to drop the listeners.
    F::localPlayerAuthenticated.add([] {});
    F::achievementsLoadComplete.add([](const std::vector<GCAchievement>&) {});
    F::dispose();
    EXPECT_EQ(F::localPlayerAuthenticated.numListeners(), 0u);
    EXPECT_EQ(F::achievementsLoadComplete.numListeners(), 0u);
    // The fake was ready to make contexts, so an empty list shows that the fallback never asked
    // for one.
    EXPECT_TRUE(fake.created.empty());
}

TEST(GameCenterFallbackTest, OnlyTheIosAndAndroidBuildsUseTheExtension) {
    const std::string platform = LOFTWHACK_PLATFORM;
    // GameCenter is an alias fixed when the program is built, so a run checks only its own
    // platform. The extra parentheses keep the macro from splitting the template arguments at
    // their comma.
    EXPECT_EQ((std::is_same_v<GameCenter, GameCenterExtension>), platform == "iOS" || platform == "android");
}
