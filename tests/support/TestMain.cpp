#include <gtest/gtest.h>

#include "config/AppConfig.hpp"
#include "config/ScreenSize.hpp"
#include "data/StoreBase.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/app/Random.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/extensions/ExtensionContexts.hpp"
#include "platform/links/Links.hpp"
#include "platform/render/TextureStore.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// Every test process runs headless and gets a storage folder of its own,
// removed when the process ends. Tests also pass when they all run in one
// process, in any order: each test starts with an empty storage folder and
// the sound output closed, and a test that leaves an installable global or
// the environment changed (instead of using its guard) fails, naming it; it
// is then put back for the next test.
namespace {
std::string g_dataHome;

void removeDataHome() {
    if (!g_dataHome.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(g_dataHome, ec);
    }
}

// The environment a test must leave as it found it.
const char* const ENVIRONMENT[] = {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "XDG_DATA_HOME"};

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

class Isolation : public ::testing::EmptyTestEventListener {
public:
    Isolation() {
        for (const char* name : ENVIRONMENT) environment_.push_back(environment(name));
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        std::error_code ec;
        for (auto& entry : std::filesystem::directory_iterator(g_dataHome, ec))
            std::filesystem::remove_all(entry.path(), ec);
        // The game's storage folder exists from its first use on.
        std::filesystem::create_directories(AppConfig::storageDirectory(), ec);
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        // The next test finds the sound output closed, as a new process would.
        AudioDevice::close();
        std::vector<std::string> left;
        if (Analytics::installed()) left.push_back("an analytics logger (Analytics::Guard)");
        if (Random::installed()) left.push_back("a random source (Random::Guard)");
        if (Links::installed()) left.push_back("a link opener (Links::Guard)");
        if (ExtensionContexts::available())
            left.push_back("an extension-context factory (ExtensionContexts::Guard)");
        if (!std::isnan(ScreenSize::scale) || !std::isnan(ScreenSize::stageWidth))
            left.push_back("the screen figures (ScreenSize::Guard)");
        if (StoreBase::connection) left.push_back("the settings database connection (a StoreManager that closes it)");
        if (FrameSource::current()) left.push_back("a frame source");
        if (TextureStore::current()) left.push_back("a texture store");
        if (AppConfig::stage) left.push_back("AppConfig::stage");
        for (std::size_t i = 0; i < std::size(ENVIRONMENT); ++i) {
            if (environment(ENVIRONMENT[i]) == environment_[i]) continue;
            left.push_back(std::string("the variable ") + ENVIRONMENT[i] + " changed (ScopedEnvironment)");
            if (environment_[i])
                setenv(ENVIRONMENT[i], environment_[i]->c_str(), 1);
            else
                unsetenv(ENVIRONMENT[i]);
        }
        for (auto& what : left) ADD_FAILURE() << "The test left " << what << " installed";
        if (left.empty()) return;
        Analytics::install(nullptr);
        Random::install({});
        Links::install({});
        ExtensionContexts::install(nullptr);
        screen_.reset();
        screen_.emplace();
        StoreBase::connection.reset();
        AppConfig::stage = nullptr;
    }

private:
    std::vector<std::optional<std::string>> environment_;
    // The figures as they are before any test: not yet fitted.
    std::optional<ScreenSize::Guard> screen_{std::in_place};
};
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string tmpl = (std::filesystem::temp_directory_path() / "loftwhack-test-XXXXXX").string();
    if (char* dir = mkdtemp(tmpl.data())) {
        g_dataHome = dir;
        setenv("XDG_DATA_HOME", dir, 1);
        std::atexit(removeDataHome);
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (!g_dataHome.empty()) ::testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
