#include "Loftwhack.hpp"
#include "platform/app/Random.hpp"

#include "Game.hpp"
#include "config/AppConfig.hpp"
#include "config/Platform.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "states/Pause.hpp"
#include "platform/app/Error.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/TestRuntime.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct App {
    explicit App(AnalyticsLogger& analytics, std::string platform = AppConfig::platform)
        : app(rt.runtime, stage, analytics, random, none, std::move(platform)) {}
    TestRuntime rt{1280, 720};
    Stage stage{1280, 720};
    Random random;
    // Headless: the pictures stay in their bitmaps.
    NoBitmapUploader none;
    Loftwhack app;
};

TEST(Loftwhack, OpensBothStoresOnTheFirstFrame) {
    RecordingAnalytics analytics;
    App a(analytics);
    EXPECT_FALSE(a.app.storeManager);
    a.rt.frame(16);
    ASSERT_TRUE(a.app.storeManager);
    EXPECT_EQ(a.app.exitStatus(), 0);
    EXPECT_TRUE(std::filesystem::exists(AppConfig::storageDirectory() / "loftwhack.db"));
    EXPECT_TRUE(std::filesystem::exists(AppConfig::storageDirectory() / "loftwhackdata.db"));
    ASSERT_EQ(analytics.sessions.size(), 1u);
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events[0].name, "Screen resolution");
    EXPECT_EQ(analytics.events[0].parameters.at("size"), "1280 x 720");
    EXPECT_EQ(a.app.storeManager->coinsStore->get(), 250);
}

// A settings file that is no database stops start-up with a clear message and
// a failing exit status; the file itself is left as it was.
TEST(Loftwhack, ASettingsFileThatIsNoDatabaseEndsStartUp) {
    const auto file = AppConfig::storageDirectory() / "loftwhack.db";
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(4096, 'x');
    }
    const std::string before = readFile(file);
    RecordingAnalytics analytics;
    App a(analytics);
    a.rt.frame(16);
    EXPECT_EQ(a.app.exitStatus(), 1);
    EXPECT_TRUE(a.rt.runtime.isExiting() || !a.rt.frame(16));
    ASSERT_EQ(analytics.errors.size(), 1u);
    EXPECT_NE(analytics.errors[0].id, "0");
    EXPECT_EQ(readFile(file), before);
}

TEST(Loftwhack, EscapingErrorsAreReportedWithIdAndText) {
    struct Case {
        std::exception_ptr error;
        std::string id;
        std::string text;
    };
    const Case cases[] = {
        {std::make_exception_ptr(Error("Bad thing", 1009)), "1009", "Bad thing in state Splash"},
        {std::make_exception_ptr(Error("Bad", 7, "Error: Bad\n  at Game.cpp:12\n  at <unknown>")), "7",
         "  at Game.cpp:12"},
        {std::make_exception_ptr(std::runtime_error("lost")), "0", "lost in state Splash"},
        {std::make_exception_ptr(42), "0", "Unknown Error"},
    };
    for (const auto& c : cases) {
        auto r = Loftwhack::describeError(c.error, "Splash");
        EXPECT_EQ(r.id, c.id);
        EXPECT_EQ(r.text, c.text);
    }
}

TEST(Loftwhack, AnErrorInAFrameIsReportedAndTheLoopGoesOn) {
    RecordingAnalytics analytics;
    App a(analytics);
    a.rt.frame(16);
    int later = 0;
    auto h = a.rt.runtime.frameSource().enterFrame.add([] { throw Error("boom", 5); });
    a.rt.frame(16);
    a.rt.runtime.frameSource().enterFrame.remove(h);
    a.rt.runtime.frameSource().enterFrame.add([&] { ++later; });
    a.rt.frame(16);
    ASSERT_FALSE(analytics.errors.empty());
    EXPECT_EQ(analytics.errors.back().id, "5");
    EXPECT_EQ(analytics.errors.back().message, "boom in state states.game::Splash");
    EXPECT_EQ(later, 1);
}

// Start-up a step a frame: the ticks first, the stores on the first frame,
// the game's build from the second, its start on the frame after the build.
TEST(Loftwhack, StartUpRunsAStepAFrame) {
    RecordingAnalytics analytics;
    App a(analytics);
    ASSERT_TRUE(a.app.game);
    EXPECT_EQ(a.app.currentStateName(), "states.game::Splash");
    EXPECT_FALSE(a.app.storeManager);
    a.rt.frame(16);
    ASSERT_TRUE(a.app.storeManager);
    EXPECT_FALSE(a.app.game->gameState);
    a.rt.frame(16);
    EXPECT_TRUE(a.app.game->gameState);
    EXPECT_TRUE(a.app.game->display);
    int frames = 0;
    while (!a.app.game->pauseState && frames < 100) {
        a.rt.frame(16);
        ++frames;
    }
    ASSERT_TRUE(a.app.game->pauseState);
    // The display's 23 steps, and the frame that finds none left.
    EXPECT_GE(frames, 23);
    a.rt.runUntil(7200);
    EXPECT_NE(a.app.currentStateName(), "states.game::Splash");
    EXPECT_TRUE(analytics.errors.empty());
}

// On Android the activation plays a silent sound and starts a session before
// the game hears of it; a deactivation tells the game, then ends the session.
// Elsewhere these events start and end nothing.
TEST(Loftwhack, OnAndroidActivationsStartSessionsAndDeactivationsEndThem) {
    RecordingAnalytics analytics;
    App a(analytics, Platform::android);
    a.rt.frames(3);
    ASSERT_EQ(analytics.sessions.size(), 1u);
    a.rt.focusLost();
    a.rt.frame(16);
    EXPECT_EQ(analytics.sessionsEnded, 1);
    a.rt.focusGained();
    a.rt.frame(16);
    EXPECT_EQ(analytics.sessions.size(), 2u);
    a.rt.closeWindow();
    a.rt.frame(16);
    EXPECT_EQ(analytics.sessionsEnded, 2);

    RecordingAnalytics desktopAnalytics;
    App d(desktopAnalytics, Platform::desktop);
    d.rt.frames(3);
    d.rt.focusLost();
    d.rt.frame(16);
    d.rt.focusGained();
    d.rt.frame(16);
    d.rt.closeWindow();
    d.rt.frame(16);
    EXPECT_EQ(desktopAnalytics.sessions.size(), 1u);
    EXPECT_EQ(desktopAnalytics.sessionsEnded, 0);
}

// The silent sound of an activation is stopped on the twelfth frame event.
TEST(Loftwhack, TheSilentSoundStopsOnTheTwelfthFrame) {
    ASSERT_TRUE(AudioDevice::open());
    {
        RecordingAnalytics analytics;
        App a(analytics, Platform::android);
        a.rt.focusLost();
        a.rt.frame(16);
        const std::size_t before = AudioDevice::activePlays();
        a.rt.focusGained();
        a.rt.frame(16);  // the activation, and the first frame event after it
        EXPECT_EQ(AudioDevice::activePlays(), before + 1);
        a.rt.frames(10);
        EXPECT_EQ(AudioDevice::activePlays(), before + 1);
        a.rt.frame(16);
        EXPECT_EQ(AudioDevice::activePlays(), before);
    }
    AudioDevice::close();
}

// The real executable, started on a broken settings file, ends with a failing
// status and names the file.
TEST(LoftwhackExecutable, ExitsNonZeroNamingABrokenSettingsFile) {
    const auto home = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "exe";
    const auto dir = home / "Tarnwick" / "Loftwhack";
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "loftwhack.db", std::ios::binary);
        out << std::string(4096, 'x');
    }
    const std::string command = "XDG_DATA_HOME='" + home.string() +
                                "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 '" +
                                LOFTWHACK_EXECUTABLE + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(output.find((dir / "loftwhack.db").string()), std::string::npos) << output;
}

}  // namespace
