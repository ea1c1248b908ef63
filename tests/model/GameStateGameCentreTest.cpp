/*
 * Checks which scores reach the game centre at the end of a game, using the real
 * GameCenterExtension over a fake native side. The fixture's guard supplies a
 * FakeGameCentreContext, which records every native call in NativeGameCentre. signIn plays out the
 * login by queueing a status event and delivering it. Reports are then read back from the recorded
 * calls, and they are expected only where the centre is supported and the player is signed in.
 */
#include "model/GameState.hpp"

#include "config/AppConfig.hpp"
#include "data/Id.hpp"
#include "data/StoreManager.hpp"
#include "model/Delivery.hpp"
#include "nativeExtensions/gameCenter/GameCenter.hpp"
#include "nativeExtensions/gameCenter/GameCenterExtension.hpp"
#include "platform/extensions/ExtensionContexts.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using Reports = std::vector<std::pair<std::string, std::int32_t>>;

// The game centre's native side: answers whether it is supported, has a
// local player, and records every method called.
struct NativeGameCentre {
    bool supported = true;
    struct Call {
        std::string method;
        std::vector<ExtensionValue> arguments;
    };
    std::vector<Call> calls;

    // (category, value) of every score report, in order.
    std::vector<std::pair<std::string, std::int32_t>> reports() const {
        std::vector<std::pair<std::string, std::int32_t>> out;
        for (auto& c : calls) {
            // Support and player queries are recorded in the same list, so they are skipped here.
            if (c.method != "GC_reportScore") continue;
            EXPECT_EQ(c.arguments.size(), 2u);
            out.emplace_back(std::get<std::string>(c.arguments.at(0)), std::get<std::int32_t>(c.arguments.at(1)));
        }
        return out;
    }
};

class FakeGameCentreContext : public ExtensionContext {
public:
    FakeGameCentreContext(const std::string& id, NativeGameCentre& native) : ExtensionContext(id), native_(native) {}

protected:
    ExtensionValue callNative(const std::string& method, const std::vector<ExtensionValue>& arguments) override {
        // Recorded before it is answered, so calls that get an empty value back are kept as well.
        native_.calls.push_back({method, arguments});
        if (method == "GC_isSupported") return native_.supported;
        if (method == "GC_getLocalPlayer") return ExtensionObject{GCLocalPlayer{"p1", "Batsman"}};
        return {};
    }

private:
    NativeGameCentre& native_;
};

class GameCentreReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.init(AppConfig::storageDirectory());
        GameCenterExtension::init(analytics);
    }
    // Runs before the fixture's members are destroyed, so the extension is shut down while native
    // and the guard still exist.
    void TearDown() override { GameCenterExtension::dispose(); }

    void signIn(const char* answer = "LocalPlayerAuthenticated") {
        // A failed ASSERT in a helper leaves only the helper, not the calling test. The support
        // query comes first, and contexts must hold exactly one entry before contexts[0] is used.
        ASSERT_TRUE(GameCenterExtension::isSupported());
        GameCenterExtension::authenticateLocalPlayer();
        ASSERT_EQ(contexts.size(), 1u);
        contexts[0]->queueStatusEvent("", answer);
        // Queueing alone does not reach the extension; the answer takes effect when the events are
        // delivered.
        ExtensionContexts::deliverStatusEvents();
    }
    GameStatsStore& store() { return *manager.gameStatsStore; }

    // Member order matters: native and contexts are used by the guard's lambda, so they are
    // declared before it and destroyed after it. In the same way analytics has to exist before
    // manager takes it.
    NativeGameCentre native;
    std::vector<ExtensionContext*> contexts;
    ExtensionContexts::Guard nativeSide{[this](const std::string& id) -> std::unique_ptr<ExtensionContext> {
        auto context = std::make_unique<FakeGameCentreContext>(id, native);
        // Only a raw pointer is kept here, because ownership goes to the caller with the returned
        // unique_ptr.
        contexts.push_back(context.get());
        return context;
    }};
    RecordingAnalytics analytics;
    StoreManager manager{analytics};
};

TEST_F(GameCentreReportTest, SignedInReportsScoreLevelAndBestBonusInOrder) {
    signIn();
    store().store(Id::gameScore, 321);
    store().store(Id::gameOvers, 7);
    store().store(Id::gameMaxScoreSSS, 48);
    reportGameCentreScores<GameCenterExtension>(store());
    EXPECT_EQ(native.reports(), (Reports{{AppConfig::gkScore, 321}, {AppConfig::gkLevel, 7},
                                         {AppConfig::gkSixtySecs, 48}}));
}

TEST_F(GameCentreReportTest, NoBonusPlayedSendsOnlyTwoReports) {
    signIn();
    store().store(Id::gameScore, 40);
    store().store(Id::gameOvers, 2);
    // No gameMaxScoreSSS was stored, so the third report is left out rather than sent as zero.
    reportGameCentreScores<GameCenterExtension>(store());
    EXPECT_EQ(native.reports(), (Reports{{AppConfig::gkScore, 40}, {AppConfig::gkLevel, 2}}));
}

TEST_F(GameCentreReportTest, NothingIsReportedWithoutASignIn) {
    ASSERT_TRUE(GameCenterExtension::isSupported());
    reportGameCentreScores<GameCenterExtension>(store());  // no answer yet: must not throw
    // A refusal is also an answer, and it must leave reporting off just as silence does, without
    // logging an error.
    signIn("LocalPlayerNotAuthenticated");
    reportGameCentreScores<GameCenterExtension>(store());
    EXPECT_TRUE(native.reports().empty());
    EXPECT_TRUE(analytics.errors.empty());
}

TEST_F(GameCentreReportTest, NothingIsReportedWhereTheGameCentreIsUnsupported) {
    // Set before the extension first asks. A score is stored as well, so an empty report list
    // cannot be put down to having nothing to send.
    native.supported = false;
    store().store(Id::gameScore, 40);
    reportGameCentreScores<GameCenterExtension>(store());
    EXPECT_TRUE(native.reports().empty());
}

// This build has no game centre: a game ends without a report or an error.
TEST_F(GameCentreReportTest, EndGameOnThisBuildReportsNothing) {
    // Declared before the game that is built with it, so it is destroyed after that game.
    Signal<double> tick;
    GameState game(manager, tick, analytics);
    game.reset();
    game.runs = 30;
    store().store(Id::gameScore, 30);
    EXPECT_NO_THROW(game.endGame());
    EXPECT_TRUE(native.reports().empty());
    EXPECT_TRUE(analytics.errors.empty());
}

}  // namespace
