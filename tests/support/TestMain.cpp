#include <gtest/gtest.h>

#include "config/AppConfig.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/extensions/ExtensionContexts.hpp"

#include <map>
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

// Every installable global that is not as the process began, by name, with
// what is installed.
using Installed = std::map<std::string, std::string>;

class Isolation : public ::testing::EmptyTestEventListener {
public:
    Isolation() {
        for (const char* name : ENVIRONMENT) environment_.push_back(environment(name));
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        atStart_ = installed();
        audioOpenAtStart_ = AudioDevice::isOpen();
        std::error_code ec;
        for (auto& entry : std::filesystem::directory_iterator(g_dataHome, ec))
            std::filesystem::remove_all(entry.path(), ec);
        // The game's storage folder exists from its first use on.
        std::filesystem::create_directories(AppConfig::storageDirectory(), ec);
    }

    // What the test changed must be as it found it; what its suite set up may
    // stay until the suite ends.
    void OnTestEnd(const ::testing::TestInfo&) override {
        // The next test finds the sound output as this one did.
        if (!audioOpenAtStart_) AudioDevice::close();
        const Installed now = installed();
        std::vector<std::string> left;
        for (auto& [what, which] : now) {
            auto before = atStart_.find(what);
            if (before == atStart_.end() || before->second != which) left.push_back(what);
        }
        for (auto& [what, which] : atStart_)
            if (!now.count(what)) left.push_back(what + ", which its suite had set, taken away");
        report("The test left ", left);
        if (!left.empty() && atStart_.empty()) putBack();
    }

    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override {
        AudioDevice::close();
        std::vector<std::string> left;
        for (auto& [what, which] : installed()) left.push_back(what);
        report("The suite " + std::string(suite.name()) + " left ", left);
        if (!left.empty()) putBack();
    }

private:
    static Installed installed() {
        Installed now;
        if (ExtensionContexts::available())
            now["an extension-context factory (ExtensionContexts::Guard)"] = std::to_string(ExtensionContexts::generation());
        for (std::size_t i = 0; i < std::size(ENVIRONMENT); ++i) {
            const auto value = environment(ENVIRONMENT[i]);
            if (value != environment_[i])
                now[std::string("the variable ") + ENVIRONMENT[i] + " changed (ScopedEnvironment)"] = value.value_or("");
        }
        return now;
    }

    static void report(const std::string& who, const std::vector<std::string>& left) {
        for (auto& what : left) ADD_FAILURE() << who << what << " installed";
    }

    // Everything back as the process began, for the tests to come.
    void putBack() {
        ExtensionContexts::install(nullptr);
        for (std::size_t i = 0; i < std::size(ENVIRONMENT); ++i) {
            if (environment_[i])
                setenv(ENVIRONMENT[i], environment_[i]->c_str(), 1);
            else
                unsetenv(ENVIRONMENT[i]);
        }
    }

    static inline std::vector<std::optional<std::string>> environment_;
    Installed atStart_;
    bool audioOpenAtStart_ = false;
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
