#include "platform/app/Error.hpp"
#include "platform/db/SQLConnection.hpp"
#include "platform/db/SQLStatement.hpp"

#include "support/OrdinaryUser.hpp"
#include "support/TestDirectory.hpp"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <set>
#include <thread>

namespace {
int errorIdOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.errorID;
    }
    return SQLITE_OK;
}

std::array<unsigned char, 16> keyOf(unsigned char seed) {
    std::array<unsigned char, 16> key{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(seed + i);
    return key;
}
}  // namespace

class SQLConnectionTest : public ::testing::Test {
protected:
    std::filesystem::path dir = testDirectory();
    std::filesystem::path file = dir / "test.db";
};

TEST_F(SQLConnectionTest, NamedParametersAreBoundNotSpliced) {
    auto db = SQLConnection::open(file, SQLMode::create);
    db->execute("CREATE TABLE t ( id TEXT PRIMARY KEY, value INT )");
    SQLStatement insert(db, "INSERT INTO t (id, value) VALUES (:id, :value)");
    const std::string hostile = "x'); DROP TABLE t; --";
    insert.setParameter(":id", hostile);
    insert.setParameter(":value", std::int64_t{7});
    EXPECT_EQ(insert.execute().rowsAffected, 1);
    // The statement runs again with new parameters.
    insert.setParameter(":id", std::string("plain"));
    insert.setParameter(":value", std::int64_t{8});
    insert.execute();

    SQLStatement select(db, "SELECT id, value FROM t WHERE id=:id");
    select.setParameter(":id", hostile);
    SQLResult result = select.execute();
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.columns, (std::vector<std::string>{"id", "value"}));
    EXPECT_EQ(toText(result.rows[0][0]), hostile);
    EXPECT_EQ(toInteger(result.rows[0][1]), 7);
    // A query changes nothing, whatever the statement before it changed.
    EXPECT_EQ(result.rowsAffected, 0);
}

TEST_F(SQLConnectionTest, FailuresCarrySQLiteResultCodes) {
    auto db = SQLConnection::open(file, SQLMode::create);
    db->execute("CREATE TABLE t ( id TEXT PRIMARY KEY )");
    SQLStatement missingParameter(db, "SELECT * FROM t WHERE id=:id");
    missingParameter.setParameter(":name", std::string("x"));
    EXPECT_EQ(errorIdOf([&] { missingParameter.execute(); }), SQLITE_RANGE);

    SQLStatement noTable(db, "SELECT * FROM nowhere");
    EXPECT_EQ(errorIdOf([&] { noTable.execute(); }), SQLITE_ERROR);

    SQLStatement insert(db, "INSERT INTO t (id) VALUES (:id)");
    insert.setParameter(":id", std::string("a"));
    insert.execute();
    EXPECT_EQ(errorIdOf([&] { insert.execute(); }), SQLITE_CONSTRAINT);

    try {
        noTable.execute();
    } catch (const Error& e) {
        EXPECT_NE(e.message().find("no such table: nowhere"), std::string::npos) << e.message();
    }
}

TEST_F(SQLConnectionTest, ModesDecideWhatAConnectionMayDo) {
    EXPECT_EQ(errorIdOf([&] { SQLConnection::open(file, SQLMode::update); }), SQLITE_CANTOPEN);
    EXPECT_EQ(errorIdOf([&] { SQLConnection::open(file, SQLMode::read); }), SQLITE_CANTOPEN);
    EXPECT_FALSE(std::filesystem::exists(file));

    SQLConnection::open(file, SQLMode::create)->execute("CREATE TABLE t ( v INT )");
    auto reader = SQLConnection::open(file, SQLMode::read);
    EXPECT_EQ(errorIdOf([&] { reader->execute("INSERT INTO t VALUES (1)"); }), SQLITE_READONLY);
    SQLConnection::open(file, SQLMode::update)->execute("INSERT INTO t VALUES (1)");
    SQLStatement count(reader, "SELECT count(*) FROM t");
    EXPECT_EQ(toInteger(count.execute().rows[0][0]), 1);
}

TEST_F(SQLConnectionTest, AFileThatIsNotADatabaseFailsOnOpenAndIsLeftAlone) {
    const std::string garbage(3000, 'g');
    writeBytes(file, garbage);
    for (SQLMode mode : {SQLMode::create, SQLMode::read, SQLMode::update})
        EXPECT_EQ(errorIdOf([&] { SQLConnection::open(file, mode, {.journalMode = "WAL"}); }), SQLITE_NOTADB);
    EXPECT_EQ(fileBytes(file), garbage);
}

TEST_F(SQLConnectionTest, AKeyedFileOpensOnlyWithItsKey) {
    SQLConnectionOptions right{.key = keyOf(1), .pageSize = 1024, .autoCompactOff = true};
    {
        auto db = SQLConnection::open(file, SQLMode::create, right);
        db->execute("CREATE TABLE t ( v INT )");
        db->execute("INSERT INTO t VALUES (42)");
    }
    const std::string bytes = fileBytes(file);
    EXPECT_EQ(bytes.size() % 1024, 0u);
    EXPECT_EQ(bytes.find("SQLite format 3"), std::string::npos);

    SQLConnectionOptions wrong = right;
    wrong.key = keyOf(2);
    for (SQLMode mode : {SQLMode::read, SQLMode::update})
        EXPECT_EQ(errorIdOf([&] { SQLConnection::open(file, mode, wrong); }), SQLITE_NOTADB);
    EXPECT_EQ(errorIdOf([&] { SQLConnection::open(file, SQLMode::read); }), SQLITE_NOTADB);
    EXPECT_EQ(fileBytes(file), bytes);

    SQLStatement select(SQLConnection::open(file, SQLMode::read, right), "SELECT v FROM t");
    EXPECT_EQ(toInteger(select.execute().rows[0][0]), 42);
}

// Another connection's lock, held for a moment, is waited out: the open and
// the write that meet it go on once it is let go, instead of failing with
// "database is locked".
TEST_F(SQLConnectionTest, ABriefLockElsewhereIsWaitedOutNotReported) {
    SQLConnection::open(file, SQLMode::create)->execute("CREATE TABLE t ( v INT )");
    auto holder = SQLConnection::open(file, SQLMode::update);
    holder->execute("BEGIN EXCLUSIVE");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder->execute("COMMIT");
    });
    const auto started = std::chrono::steady_clock::now();
    std::shared_ptr<SQLConnection> waiter;
    EXPECT_EQ(errorIdOf([&] { waiter = SQLConnection::open(file, SQLMode::update, {.journalMode = "WAL"}); }),
              SQLITE_OK);
    release.join();
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
    ASSERT_TRUE(waiter);

    // Now a write behind another writer's transaction.
    holder->execute("BEGIN IMMEDIATE");
    std::thread again([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder->execute("COMMIT");
    });
    EXPECT_EQ(errorIdOf([&] { waiter->execute("INSERT INTO t VALUES (1)"); }), SQLITE_OK);
    again.join();
    SQLStatement count(waiter, "SELECT count(*) FROM t");
    EXPECT_EQ(toInteger(count.execute().rows[0][0]), 1);
}

TEST(SQLValueTest, ConversionsNeverThrow) {
    EXPECT_EQ(toInteger(std::string("12abc")), 12);
    EXPECT_EQ(toInteger(std::string("  -3")), -3);
    EXPECT_EQ(toInteger(std::string("abc")), 0);
    EXPECT_EQ(toInteger(std::string("99999999999999999999")), 0);
    EXPECT_EQ(toInteger(SQLValue{}), 0);
    EXPECT_EQ(toInteger(2.9), 2);
    EXPECT_EQ(toText(std::int64_t{5}), "5");
    EXPECT_EQ(toText(SQLValue{}), "");
}

namespace {
struct ReadOnlyCase {
    const char* name;
    // What is made read-only, in the folder ("" for the folder itself); the
    // message names it.
    const char* readOnly;
    friend void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }
};

class SQLConnectionReadOnlyTest : public ::testing::TestWithParam<ReadOnlyCase> {};

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}
}  // namespace

// SQLite opens a file it cannot write for reading only, without a word, and
// its first read then leaves a log and an index behind that fail every later
// open. Opening to write says "read-only" at once and makes nothing. The
// superuser writes through permissions, so the open is tried as an ordinary
// user.
TEST_P(SQLConnectionReadOnlyTest, OpeningToWriteFailsAtOnceAndMakesNothing) {
    const ReadOnlyCase& c = GetParam();
    SharedTestFolder shared;
    const auto folder = shared.path() / "saves";
    std::filesystem::create_directories(folder);
    const auto file = folder / "test.db";
    {
        SQLConnectionOptions wal;
        wal.journalMode = "WAL";
        auto db = SQLConnection::open(file, SQLMode::create, wal);
        db->execute("CREATE TABLE t ( id TEXT PRIMARY KEY, value INT )");
    }
    const std::string readOnly = c.readOnly;
    // Left by an earlier run.
    if (readOnly != "test.db") writeBytes(folder / readOnly, "");
    const auto user = ordinaryUser();
    giveTo(shared.path(), user);
    const auto target = readOnly.empty() ? folder : folder / readOnly;
    std::filesystem::permissions(target, readOnly.empty() ? std::filesystem::perms(0555) : std::filesystem::perms(0444));
    const auto before = namesIn(folder);

    for (SQLMode mode : {SQLMode::update, SQLMode::create}) {
        const std::string answer = answerAs(user, [&]() -> std::string {
            try {
                SQLConnection::open(file, mode);
                return "opened";
            } catch (const Error& e) {
                if (e.errorID != SQLConnection::READ_ONLY) return "error " + std::to_string(e.errorID) + ": " + e.message();
                if (e.message().find("read-only") == std::string::npos) return "no read-only in: " + e.message();
                if (e.message().find("\"" + target.string() + "\"") == std::string::npos)
                    return target.string() + " not named in: " + e.message();
            }
            return "";
        });
        EXPECT_EQ(answer, "");
        EXPECT_EQ(namesIn(folder), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, SQLConnectionReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"TheFile", "test.db"}, ReadOnlyCase{"TheLog", "test.db-wal"},
                                           ReadOnlyCase{"TheIndex", "test.db-shm"},
                                           ReadOnlyCase{"TheJournal", "test.db-journal"},
                                           ReadOnlyCase{"TheFolder", ""}),
                         [](const ::testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.name; });
