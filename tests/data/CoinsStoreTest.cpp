#include "data/CoinsStoreAndroid.hpp"
#include "data/CoinsStoreDesktop.hpp"
#include "data/CoinsStoreEncryptedDb.hpp"
#include "data/StoreManager.hpp"
#include "data/encryptionKey.hpp"
#include "platform/crypto/Sha1.hpp"

#include "support/StoreFiles.hpp"
#include "data/Id.hpp"
#include "platform/app/Error.hpp"
#include "support/TestDirectory.hpp"
#include "support/FakeExtensions.hpp"
#include "support/FullDiskVfs.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>

class CoinsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<CoinsStoreEncryptedDb> store(const std::string& passPhrase = "right phrase") {
        return std::make_unique<CoinsStoreEncryptedDb>(passPhrase, dir, analytics);
    }
    // What the store manager does at start-up.
    std::unique_ptr<CoinsStoreEncryptedDb> start(const std::string& passPhrase = "right phrase") {
        auto s = store(passPhrase);
        if (s->exists())
            s->init();
        else
            s->create(StoreManager::initialCoins);
        return s;
    }
    void writeTable(const std::string& sql, const std::string& passPhrase = "right phrase") {
        SQLConnection::open(file, SQLMode::create, coinFileOptions(passPhrase))->execute(sql);
    }
    std::map<std::string, SQLValue> rows(const std::string& passPhrase = "right phrase") {
        return tableRows(file, "data", coinFileOptions(passPhrase));
    }

    RecordingAnalytics analytics;
    std::filesystem::path dir = testDirectory();
    std::filesystem::path file = dir / "loftwhackdata.db";
};

TEST_F(CoinsStoreTest, TheKeyIsTheFirstSixteenBytesOfTheSha1OfThePassPhrase) {
    auto digest = Sha1::digest("right phrase");
    auto key = encryptionKey("right phrase");
    EXPECT_TRUE(std::equal(key.begin(), key.end(), digest.begin()));
    EXPECT_NE(encryptionKey("right phrase"), encryptionKey("right phrase "));
}

TEST_F(CoinsStoreTest, ANewInstallSavesZeroThenTheCredit) {
    auto s = store();
    EXPECT_FALSE(s->exists());
    std::vector<std::int32_t> heard;
    s->coinsChanged.add([&](std::int32_t coins) {
        heard.push_back(coins);
        // The balance is saved before it is announced.
        EXPECT_EQ(toInteger(rows()["coins"]), coins);
    });
    s->init();
    EXPECT_TRUE(s->exists());
    EXPECT_EQ(rows(), (std::map<std::string, SQLValue>{{"coins", std::int64_t{0}}}));
    EXPECT_TRUE(heard.empty());
    s->add(250);
    EXPECT_EQ(s->get(), 250u);
    EXPECT_EQ(heard, (std::vector<std::int32_t>{250}));
    EXPECT_TRUE(analytics.errors.empty());
}

TEST_F(CoinsStoreTest, TheFileIsEncryptedWithAPageSizeOf1024) {
    start();
    const std::string bytes = fileBytes(file);
    EXPECT_EQ(bytes.find("SQLite format 3"), std::string::npos);
    EXPECT_EQ(bytes.find("coins"), std::string::npos);
    EXPECT_EQ(bytes.size() % 1024, 0u);
    SQLStatement pragma(SQLConnection::open(file, SQLMode::read, coinFileOptions("right phrase")),
                        "PRAGMA auto_vacuum");
    EXPECT_EQ(toInteger(pragma.execute().rows[0][0]), 0);
}

TEST_F(CoinsStoreTest, ThePlainCommandLineCannotReadTheFileButTheKeyOpensIt) {
    CoinsStoreDesktop desktop(dir, analytics);
    desktop.init();
    desktop.add(250);
    auto [plainStatus, plainOutput] = runCommand("sqlite3 '" + file.string() + "' 'SELECT value FROM data'");
    EXPECT_NE(plainStatus, 0);
    EXPECT_NE(plainOutput.find("not a database"), std::string::npos) << plainOutput;

    const std::string script = "PRAGMA hexkey='" + hexKey(LOFTWHACK_DESKTOP_COINS_PASSPHRASE) +
                               "';\nPRAGMA cipher_page_size = 1024;\nSELECT value FROM data WHERE id='coins';\n";
    writeBytes(dir / "open.sql", script);
    auto [status, output] = runCommand("sqlcipher '" + file.string() + "' < '" + (dir / "open.sql").string() + "'");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("250"), std::string::npos) << output;
}

TEST_F(CoinsStoreTest, RemoveNeverGoesBelowZeroAndAddOfNothingStillSaves) {
    auto s = start();
    std::vector<std::int32_t> heard;
    s->coinsChanged.add([&](std::int32_t coins) { heard.push_back(coins); });
    s->remove(40);
    s->remove(1000);
    s->add(0);
    EXPECT_EQ(heard, (std::vector<std::int32_t>{210, 0, 0}));
    EXPECT_EQ(s->get(), 0u);
    EXPECT_EQ(toInteger(rows()["coins"]), 0);
    s->add(0xFFFFFFFFu);
    s->add(10);
    EXPECT_EQ(s->get(), 2147483647u);
    EXPECT_EQ(start()->get(), 2147483647u);
}

TEST_F(CoinsStoreTest, AnExistingFileWithoutTheRowGetsZeroAndNoCredit) {
    writeTable("CREATE TABLE data ( id TEXT PRIMARY KEY, value INTEGER )");
    auto s = start();
    EXPECT_EQ(s->get(), 0u);
    EXPECT_EQ(rows(), (std::map<std::string, SQLValue>{{"coins", std::int64_t{0}}}));
}

TEST_F(CoinsStoreTest, AFileLeftWithoutItsTableIsRepaired) {
    writeTable("CREATE TABLE other ( x INT )");
    auto s = start();
    EXPECT_TRUE(analytics.errors.empty());
    s->add(3);
    EXPECT_EQ(toInteger(rows()["coins"]), 3);
}

TEST_F(CoinsStoreTest, AWrongKeyReadsZeroAndNeverTouchesTheFile) {
    start()->add(50);
    const std::string before = fileBytes(file);
    auto s = start("wrong phrase");
    EXPECT_EQ(s->get(), 0u);
    ASSERT_FALSE(analytics.errors.empty());
    for (auto& e : analytics.errors) {
        EXPECT_EQ(e.id, std::to_string(SQLITE_NOTADB));
        EXPECT_EQ(e.message.find("wrong phrase"), std::string::npos);
    }
    s->add(5);
    s->remove(1);
    EXPECT_EQ(s->get(), 4u);
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_EQ(start()->get(), 300u);
}

struct BrokenFile {
    const char* name;
    // Makes the file in `file`.
    void (*make)(CoinsStoreTest&, const std::filesystem::path&);
    int errorId;
    friend void PrintTo(const BrokenFile& f, std::ostream* os) { *os << f.name; }
};

class BrokenCoinFileTest : public CoinsStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenCoinFileTest, IsReportedReadsZeroAndIsNotOverwritten) {
    GetParam().make(*this, file);
    const std::string before = fileBytes(file);
    auto s = start();
    EXPECT_EQ(s->get(), 0u);
    ASSERT_FALSE(analytics.errors.empty());
    EXPECT_EQ(analytics.errors.back().id, std::to_string(GetParam().errorId));
    s->add(20);
    EXPECT_EQ(s->get(), 20u);
    EXPECT_EQ(fileBytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCoinFileTest,
    ::testing::Values(
        BrokenFile{"Garbage",
                   [](CoinsStoreTest&, const std::filesystem::path& f) { writeBytes(f, std::string(4096, 'z')); },
                   SQLITE_NOTADB},
        BrokenFile{"PlainDatabase",
                   [](CoinsStoreTest&, const std::filesystem::path& f) {
                       auto db = SQLConnection::open(f, SQLMode::create);
                       db->execute("CREATE TABLE data ( id TEXT PRIMARY KEY, value INTEGER )");
                       db->execute("INSERT INTO data VALUES ('coins', 900)");
                   },
                   SQLITE_NOTADB},
        // A "data" that cannot be read: the load fails for another reason than
        // the key, and the store then never saves over it.
        BrokenFile{"UnreadableData",
                   [](CoinsStoreTest&, const std::filesystem::path& f) {
                       SQLConnection::open(f, SQLMode::create, coinFileOptions("right phrase"))
                           ->execute("CREATE VIEW data AS SELECT 'coins' AS id, abs(-9223372036854775807 - 1) AS value");
                   },
                   SQLITE_ERROR}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

TEST_F(CoinsStoreTest, AfterALoadThatFailedForAnotherReasonNoSaveIsTried) {
    SQLConnection::open(file, SQLMode::create, coinFileOptions("right phrase"))
        ->execute("CREATE VIEW data AS SELECT 'coins' AS id, abs(-9223372036854775807 - 1) AS value");
    auto s = start();
    const auto reported = analytics.errors.size();
    s->add(20);
    s->remove(5);
    EXPECT_EQ(analytics.errors.size(), reported);
}

TEST(CoinsStoreAndroidTest, ThePassPhraseJoinsPrefixDeviceIdAndDpi) {
    const std::string prefix = LOFTWHACK_ANDROID_COINS_PASSPHRASE;
    {
        FakeExtensions fake;
        fake.answer("com.tarnwick.nativeExtensions.DeviceId", "getDeviceId", std::string("a1b2"));
        EXPECT_EQ(CoinsStoreAndroid::passPhrase(320), prefix + "a1b2320");
        EXPECT_EQ(CoinsStoreAndroid::passPhrase(213.5), prefix + "a1b2213.5");
        fake.answer("com.tarnwick.nativeExtensions.DeviceId", "getDeviceId", 7);
        EXPECT_EQ(CoinsStoreAndroid::passPhrase(160), prefix + "null160");
    }
}

TEST(CoinsStoreAndroidTest, TheStoreAsksForTheDeviceIdOnceWhenBuilt) {
    FakeExtensions fake;
    fake.answer("com.tarnwick.nativeExtensions.DeviceId", "getDeviceId", std::string("a1b2"));
    auto dir = testDirectory();
    RecordingAnalytics analytics;
    CoinsStoreAndroid store(dir, 320, analytics);
    store.init();
    store.add(250);
    EXPECT_EQ(fake.methods("com.tarnwick.nativeExtensions.DeviceId"), std::vector<std::string>{"getDeviceId"});
    EXPECT_EQ(toInteger(tableRows(dir / "loftwhackdata.db", "data",
                                  coinFileOptions(std::string(LOFTWHACK_ANDROID_COINS_PASSPHRASE) + "a1b2320"))["coins"]),
              250);
}

// A new player's coins are in the file from the moment it exists: it is built
// whole under another name and renamed into place, so no stop at any moment
// leaves a file that exists without them.
TEST_F(CoinsStoreTest, ANewFileExistsOnlyWithTheStartBalanceInIt) {
    auto s = store();
    ASSERT_FALSE(s->exists());
    std::vector<std::int32_t> heard;
    s->coinsChanged.add([&](std::int32_t coins) {
        heard.push_back(coins);
        EXPECT_EQ(toInteger(rows()["coins"]), coins);
    });
    s->create(StoreManager::initialCoins);
    EXPECT_EQ(s->get(), 250u);
    EXPECT_EQ(heard, (std::vector<std::int32_t>{250}));
    EXPECT_EQ(rows(), (std::map<std::string, SQLValue>{{"coins", std::int64_t{250}}}));
    EXPECT_FALSE(std::filesystem::exists(dir / CoinsStoreEncryptedDb::NEW_FILENAME));
    EXPECT_TRUE(analytics.errors.empty());
    // It exists now: the next start reads it and gives nothing more.
    EXPECT_EQ(start()->get(), 250u);
}

TEST_F(CoinsStoreTest, WhatAStoppedBuildLeftIsRemovedAtTheNextStart) {
    const auto leftover = dir / CoinsStoreEncryptedDb::NEW_FILENAME;
    const auto leftoverJournal = leftover.string() + "-journal";
    for (bool fileThere : {false, true}) {
        writeBytes(leftover, std::string(2048, 'q'));
        writeBytes(leftoverJournal, std::string(512, 'j'));
        EXPECT_EQ(start()->get(), 250u) << fileThere;
        EXPECT_FALSE(std::filesystem::exists(leftover)) << fileThere;
        EXPECT_FALSE(std::filesystem::exists(leftoverJournal)) << fileThere;
        EXPECT_EQ(toInteger(rows()["coins"]), 250) << fileThere;
    }
    EXPECT_TRUE(analytics.errors.empty());
}

// A full disk at the first start: the credit holds for the run, nothing is
// left behind, and the first save that works builds the file with the whole
// balance, so the credit is given once and nothing earned meanwhile is lost.
TEST_F(CoinsStoreTest, AFirstStartOnAFullDiskKeepsTheCreditUntilASaveWorks) {
    FullDiskVfs fullDisk(CoinsStoreEncryptedDb::FILENAME);
    auto s = start();
    EXPECT_GT(fullDisk.refused, 0);
    EXPECT_EQ(s->get(), 250u);
    ASSERT_FALSE(analytics.errors.empty());
    EXPECT_EQ(analytics.errors.back().id, std::to_string(SQLITE_FULL));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(dir / CoinsStoreEncryptedDb::NEW_FILENAME));
    s->add(4);
    EXPECT_FALSE(std::filesystem::exists(file));

    fullDisk.failing = false;
    s->add(1);
    EXPECT_EQ(toInteger(rows()["coins"]), 255);
    EXPECT_EQ(start()->get(), 255u);
}

// The key is derived when the file is opened, at a cost of tens of
// milliseconds: the file is opened once, at the start, and the connection
// kept for the run, however many coins come and go.
TEST_F(CoinsStoreTest, TheFileIsOpenedOnceForTheWholeRun) {
    FullDiskVfs watch(CoinsStoreEncryptedDb::FILENAME);
    watch.failing = false;
    start();
    {
        const int before = watch.opened;
        auto s = start();
        const int atStart = watch.opened;
        EXPECT_EQ(atStart, before + 1);
        for (int i = 0; i < 20; ++i) {
            s->add(7);
            s->remove(3);
        }
        EXPECT_EQ(watch.opened, atStart);
        EXPECT_EQ(toInteger(rows()["coins"]), 250 + 20 * 4);
    }
    // A new player's file: built under its own name, then opened once.
    std::filesystem::remove(file);
    const int before = watch.opened;
    auto s = start();
    s->add(1);
    EXPECT_EQ(watch.opened, before + 2);
    EXPECT_TRUE(analytics.errors.empty());
}

// The kept connection holds no lock between operations: another program can
// read and write the file at any time, and what the game saves is in the
// file the moment the operation returns.
TEST_F(CoinsStoreTest, TheKeptConnectionHoldsNoLockBetweenOperations) {
    auto s = start();
    s->add(5);
    EXPECT_EQ(toInteger(rows()["coins"]), 255);
    auto other = SQLConnection::open(file, SQLMode::update, coinFileOptions("right phrase"));
    sqlite3_busy_timeout(other->handle(), 0);
    other->execute("UPDATE data SET value = 900 WHERE id = 'coins'");
    EXPECT_EQ(toInteger(rows()["coins"]), 900);
    // The balance in memory is the game's: its next save writes it.
    s->remove(5);
    EXPECT_EQ(toInteger(rows()["coins"]), 250);
    other->execute("BEGIN IMMEDIATE; UPDATE data SET value = 1 WHERE id = 'other'; COMMIT");
    EXPECT_TRUE(analytics.errors.empty());
}

// A file taken away while the game runs is built again, whole, at the next
// save: the connection kept to the old one is let go.
TEST_F(CoinsStoreTest, AFileTakenAwayDuringTheRunIsBuiltAgainAtTheNextSave) {
    auto s = start();
    s->add(10);
    std::filesystem::remove(file);
    s->add(1);
    EXPECT_EQ(rows(), (std::map<std::string, SQLValue>{{"coins", std::int64_t{261}}}));
    s->remove(61);
    EXPECT_EQ(toInteger(rows()["coins"]), 200);
    EXPECT_EQ(start()->get(), 200u);
    EXPECT_TRUE(analytics.errors.empty());
}
