/*
 * Checks that a SaveFolder makes its folder, parents included, and holds it for as long as the
 * object lives, and that a failure throws an Error whose text names the folder.
 */
#include "data/SaveFolder.hpp"

#include "platform/app/Error.hpp"
#include "support/TestDirectory.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(SaveFolderTest, IsMadeAndHeldAndASecondGameOnItIsTold) {
    const fs::path folder = testDirectory("saves") / "Tarnwick" / "Loftwhack";
    {
        SaveFolder first(folder);
        EXPECT_EQ(first.path(), folder);
        EXPECT_TRUE(fs::is_directory(folder));
        try {
            // Both objects live in one process, so the hold has to conflict within a process too,
            // not just between two of them.
            SaveFolder second(folder);
            FAIL() << "a second game took the folder";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), "Loftwhack is already running with the saves in \"" + folder.string() +
                                       "\": close that game first.");
        }
        // Neither the holder nor the refused attempt may leave a file of its own among the saves.
        EXPECT_TRUE(fs::is_empty(folder));
    }
    // Free again once the first has gone.
    EXPECT_NO_THROW(SaveFolder again(folder));
}

TEST(SaveFolderTest, AFolderThatCannotBeMadeIsNamedWithTheReason) {
    const fs::path base = testDirectory("saves");
    // A plain file takes the name of the parent folder, so the folder below it cannot be made.
    writeBytes(base / "Tarnwick", "a file");
    const fs::path folder = base / "Tarnwick" / "Loftwhack";
    try {
        SaveFolder saves(folder);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(e.message().find("\"" + folder.string() + "\""), std::string::npos) << e.message();
        EXPECT_NE(e.message().find("is not a folder"), std::string::npos) << e.message();
    }
}
