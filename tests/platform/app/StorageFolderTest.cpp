/*
 * Checks where saved data goes and who may use it. The locate tests set the two environment
 * variables and compare the path or expect an error, the prepare tests make real folders in a test
 * directory, and the lock tests take a folder twice. Failures are checked by their error number
 * and by the paths in their message.
 */
#include "platform/app/FolderLock.hpp"
#include "platform/app/StorageFolder.hpp"

#include "platform/app/Error.hpp"
#include "support/ScopedEnvironment.hpp"
#include "support/TestDirectory.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {
struct LocateCase {
    const char* name;
    // No value means that the variable is not set at all, while an empty string means that it is
    // set but empty. Both must lead to the fallback, so the cases hold them apart.
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    // The folder expected, or none for an error.
    std::optional<std::string> folder;
    // GoogleTest finds this by argument lookup and prints the case's name in a failure instead of
    // its raw bytes.
    friend void PrintTo(const LocateCase& c, std::ostream* os) { *os << c.name; }
};

class StorageFolderLocateTest : public ::testing::TestWithParam<LocateCase> {};
}  // namespace

// An absolute XDG_DATA_HOME wins. If it is unset, empty or relative, as "saves" is, HOME with
// .local/share is used, and HOME must be absolute as well. With neither usable, an Error must name
// both variables.
TEST_P(StorageFolderLocateTest, TakesAnAbsoluteDataHomeOrElseTheHomesShareFolder) {
    const LocateCase& c = GetParam();
    ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnvironment home("HOME", c.home);
    if (c.folder) {
        EXPECT_EQ(StorageFolder::locate("Tarnwick", "Loftwhack"), fs::path(*c.folder));
        return;
    }
    try {
        StorageFolder::locate("Tarnwick", "Loftwhack");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(e.message().find("neither XDG_DATA_HOME nor HOME"), std::string::npos) << e.message();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, StorageFolderLocateTest,
    ::testing::Values(LocateCase{"DataHome", "/data/home", "/home/p", "/data/home/Tarnwick/Loftwhack"},
                      LocateCase{"DataHomeWithTrailingSlash", "/data/home/", "/home/p", "/data/home/Tarnwick/Loftwhack"},
                      LocateCase{"EmptyDataHome", "", "/home/p", "/home/p/.local/share/Tarnwick/Loftwhack"},
                      LocateCase{"RelativeDataHome", "saves", "/home/p", "/home/p/.local/share/Tarnwick/Loftwhack"},
                      LocateCase{"NoDataHome", std::nullopt, "/home/p", "/home/p/.local/share/Tarnwick/Loftwhack"},
                      LocateCase{"NeitherSet", std::nullopt, std::nullopt, std::nullopt},
                      LocateCase{"BothEmpty", "", "", std::nullopt},
                      LocateCase{"RelativeHome", std::nullopt, "home/p", std::nullopt}),
    [](const ::testing::TestParamInfo<LocateCase>& info) { return info.param.name; });

TEST(StorageFolderTest, MakesEveryMissingFolderOnTheWay) {
    const fs::path folder = testDirectory("prepare") / "a" / "b" / "Loftwhack";
    StorageFolder::prepare(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    StorageFolder::prepare(folder);  // there already: nothing to do
    EXPECT_TRUE(fs::is_directory(folder));
}

// A file where a folder should be stops even the superuser.
TEST(StorageFolderTest, AFileInTheWayIsNamedAsNotAFolder) {
    const fs::path base = testDirectory("prepare");
    // The file stands first in the middle of the path and then at its end. Each time the message
    // must name both the folder wanted and the file that blocks it.
    for (const fs::path& inTheWay : {base / "Tarnwick", base / "Tarnwick" / "Loftwhack"}) {
        // The first round leaves a file called Tarnwick behind, and the second needs a folder of
        // that name.
        fs::remove_all(base / "Tarnwick");
        fs::create_directories(inTheWay.parent_path());
        writeBytes(inTheWay, "x");
        const fs::path folder = base / "Tarnwick" / "Loftwhack";
        try {
            StorageFolder::prepare(folder);
            FAIL() << "no error for " << inTheWay;
        } catch (const Error& e) {
            EXPECT_EQ(e.errorID, ENOTDIR);
            EXPECT_NE(e.message().find("\"" + folder.string() + "\""), std::string::npos) << e.message();
            EXPECT_NE(e.message().find("\"" + inTheWay.string() + "\" is not a folder"), std::string::npos)
                << e.message();
        }
        // The failed call must not have removed or replaced the file, which may be the player's
        // own.
        EXPECT_TRUE(fs::is_regular_file(inTheWay));
    }
}

TEST(StorageFolderTest, ReasonsAreInWords) {
    EXPECT_EQ(StorageFolder::reason(EACCES), "permission denied");
    EXPECT_EQ(StorageFolder::reason(EPERM), "permission denied");
    EXPECT_EQ(StorageFolder::reason(EROFS), "read-only file system");
    EXPECT_EQ(StorageFolder::reason(ENOTDIR), "not a folder");
    EXPECT_EQ(StorageFolder::reason(ENAMETOOLONG), "file name too long");
}

// Locks on one folder exclude each other even within one process, so the
// test needs no second one.
TEST(FolderLockTest, OneHolderAtATimeAndNothingWrittenInTheFolder) {
    const fs::path folder = testDirectory("locked");
    {
        FolderLock first(folder);
        EXPECT_TRUE(first.held());
        EXPECT_THROW(FolderLock second(folder), FolderLock::Held);
        // Checked while the lock is held, so a lock file inside the folder would be noticed.
        EXPECT_TRUE(fs::is_empty(folder));
    }
    // The first lock ended with its block, so the folder can be taken again.
    FolderLock again(folder);
    EXPECT_TRUE(again.held());
}

TEST(FolderLockTest, AFolderThatIsNotThereIsAnError) {
    const fs::path folder = testDirectory("locked") / "missing";
    try {
        FolderLock lock(folder);
        // Held is caught ahead of Error, so a missing folder reported as one in use fails with its
        // own words, even if Held is a kind of Error.
        FAIL() << "no error";
    } catch (const FolderLock::Held&) {
        FAIL() << "taken as held";
    } catch (const Error& e) {
        EXPECT_EQ(e.errorID, ENOENT);
        EXPECT_NE(e.message().find(folder.string()), std::string::npos);
    }
}
