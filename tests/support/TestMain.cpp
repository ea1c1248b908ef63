#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// Every test process runs headless and gets a storage folder of its own,
// removed when the process ends.
namespace {
std::string g_dataHome;

void removeDataHome() {
    if (!g_dataHome.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(g_dataHome, ec);
    }
}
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
    return RUN_ALL_TESTS();
}
