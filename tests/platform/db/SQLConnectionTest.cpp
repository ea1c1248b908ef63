/*
 * Exercises SQLite connections and statements against real files in a test directory. Most tests
 * open a connection in one of three modes, run SQL through it or through a statement, and turn a
 * thrown Error into its code to compare with SQLite's. The later suites prepare a folder with one
 * read-only or unusual part, try to open the database there, and compare the folder's names before
 * and after to show that a refused open leaves nothing behind. Scopes matter throughout: a
 * connection is let go before its file is read, altered or given away.
 */
#include "platform/app/Error.hpp"
#include "platform/db/SQLConnection.hpp"
#include "platform/db/SQLStatement.hpp"

#include "support/OrdinaryUser.hpp"
#include "support/TestDirectory.hpp"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {
// SQLITE_OK is zero and here means that nothing was thrown. Only Error is caught, so an exception
// of another type escapes and fails the test.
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
    // Sixteen consecutive byte values, so neighbouring seeds give different keys: seed 1 gives 1
    // to 16, seed 2 gives 2 to 17.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(seed + i);
    return key;
}
}  // namespace

class SQLConnectionTest : public ::testing::Test {
protected:
    std::filesystem::path dir = testDirectory();
    // Members are initialised in the order they are declared, so dir has to stay above file.
    std::filesystem::path file = dir / "test.db";
};

TEST_F(SQLConnectionTest, NamedParametersAreBoundNotSpliced) {
    auto db = SQLConnection::open(file, SQLMode::create);
    db->execute("CREATE TABLE t ( id TEXT PRIMARY KEY, value INT )");
    SQLStatement insert(db, "INSERT INTO t (id, value) VALUES (:id, :value)");
    // Pasted into the SQL text, this would close the quoted value and drop the table; as a bound
    // parameter it is only a string, and must come back unchanged.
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
    // An ASSERT, because the lines below index row 0 and must not run on an empty result.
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
    // Setting a name that the statement lacks is accepted here; the mistake is reported only by
    // execute, which is why only that call is wrapped.
    missingParameter.setParameter(":name", std::string("x"));
    EXPECT_EQ(errorIdOf([&] { missingParameter.execute(); }), SQLITE_RANGE);

    // Building a statement on a missing table must not throw either, as this line stands outside
    // errorIdOf.
    SQLStatement noTable(db, "SELECT * FROM nowhere");
    EXPECT_EQ(errorIdOf([&] { noTable.execute(); }), SQLITE_ERROR);

    SQLStatement insert(db, "INSERT INTO t (id) VALUES (:id)");
    insert.setParameter(":id", std::string("a"));
    insert.execute();
    // The parameter from the first run is still set, so this inserts "a" again and meets the
    // primary key. The plain result code is expected, 19, not the extended 1555 that SQLite has
    // for primary keys.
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

    // No variable holds this connection, so it is released at the end of the statement, before the
    // reader opens.
    SQLConnection::open(file, SQLMode::create)->execute("CREATE TABLE t ( v INT )");
    auto reader = SQLConnection::open(file, SQLMode::read);
    EXPECT_EQ(errorIdOf([&] { reader->execute("INSERT INTO t VALUES (1)"); }), SQLITE_READONLY);
    SQLConnection::open(file, SQLMode::update)->execute("INSERT INTO t VALUES (1)");
    // The reader was opened before the row was written, and must still see what another connection
    // has committed since.
    SQLStatement count(reader, "SELECT count(*) FROM t");
    EXPECT_EQ(toInteger(count.execute().rows[0][0]), 1);
}

TEST_F(SQLConnectionTest, AFileThatIsNotADatabaseFailsOnOpenAndIsLeftAlone) {
    // SQLite looks at a file's header on the first read, not when it is opened. Expecting
    // SQLITE_NOTADB from open therefore requires that open itself already touches the content.
    const std::string garbage(3000, 'g');
    writeBytes(file, garbage);
    for (SQLMode mode : {SQLMode::create, SQLMode::read, SQLMode::update})
        EXPECT_EQ(errorIdOf([&] { SQLConnection::open(file, mode, {.journalMode = "WAL"}); }), SQLITE_NOTADB);
    EXPECT_EQ(fileBytes(file), garbage);
}

TEST_F(SQLConnectionTest, AKeyedFileOpensOnlyWithItsKey) {
    SQLConnectionOptions right{.key = keyOf(1), .pageSize = 1024, .autoCompactOff = true};
    {
        // The inner scope releases the connection before the bytes of the file are taken for
        // comparison.
        auto db = SQLConnection::open(file, SQLMode::create, right);
        db->execute("CREATE TABLE t ( v INT )");
        db->execute("INSERT INTO t VALUES (42)");
    }
    const std::string bytes = fileBytes(file);
    EXPECT_EQ(bytes.size() % 1024, 0u);
    // A plain database begins with this text; in an encrypted one the first page must not show it.
    EXPECT_EQ(bytes.find("SQLite format 3"), std::string::npos);

    // Copied from the right options so that the key is the only difference.
    SQLConnectionOptions wrong = right;
    wrong.key = keyOf(2);
    for (SQLMode mode : {SQLMode::read, SQLMode::update})
        EXPECT_EQ(errorIdOf([&] { SQLConnection::open(file, mode, wrong); }), SQLITE_NOTADB);
    // Without a key the encrypted header is simply not a database header, so the code is the same
    // as for a wrong key.
    EXPECT_EQ(errorIdOf([&] { SQLConnection::open(file, SQLMode::read); }), SQLITE_NOTADB);
    EXPECT_EQ(fileBytes(file), bytes);

    // No variable here keeps the connection, so the select can work only if the statement itself
    // holds on to it.
    SQLStatement select(SQLConnection::open(file, SQLMode::read, right), "SELECT v FROM t");
    EXPECT_EQ(toInteger(select.execute().rows[0][0]), 42);
}

// Another connection's lock, held for a moment, is waited out: the open and
// the write that meet it go on once it is let go, instead of failing with
// "database is locked".
TEST_F(SQLConnectionTest, ABriefLockElsewhereIsWaitedOutNotReported) {
    SQLConnection::open(file, SQLMode::create)->execute("CREATE TABLE t ( v INT )");
    auto holder = SQLConnection::open(file, SQLMode::update);
    // With a rollback journal an exclusive transaction shuts out readers too, so even an open that
    // only reads the file meets the lock.
    holder->execute("BEGIN EXCLUSIVE");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder->execute("COMMIT");
    });
    const auto started = std::chrono::steady_clock::now();
    // Declared outside the lambda because errorIdOf hands back only a code, and the connection is
    // needed for the write below.
    std::shared_ptr<SQLConnection> waiter;
    EXPECT_EQ(errorIdOf([&] { waiter = SQLConnection::open(file, SQLMode::update, {.journalMode = "WAL"}); }),
              SQLITE_OK);
    // The thread uses holder, so it has to finish before holder is used here again. The join also
    // stands before the ASSERT: leaving the test with a joinable thread would terminate the
    // process.
    release.join();
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
    ASSERT_TRUE(waiter);

    // Now a write behind another writer's transaction.
    holder->execute("BEGIN IMMEDIATE");
    // BEGIN IMMEDIATE takes the write lock at once, though holder writes nothing, so the insert
    // below has to wait for this COMMIT.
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
    // Past the largest 64-bit integer, 9223372036854775807, the result is 0 and not the nearest
    // limit, whereas trailing letters only end the number, as in "12abc".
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
    // GoogleTest finds this by argument type; without it, it would print the raw bytes of the
    // struct, which are pointers.
    friend void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }
};

class SQLConnectionReadOnlyTest : public ::testing::TestWithParam<ReadOnlyCase> {};

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    // A set, because a directory is listed in no particular order. Only names directly in the
    // folder are compared, not contents or subfolders.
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
        // WAL mode is recorded in the database file, so the opens further down, which ask for no
        // journal mode, still meet a database that needs its log and index.
        wal.journalMode = "WAL";
        auto db = SQLConnection::open(file, SQLMode::create, wal);
        db->execute("CREATE TABLE t ( id TEXT PRIMARY KEY, value INT )");
    }
    const std::string readOnly = c.readOnly;
    // Left by an earlier run.
    if (readOnly != "test.db") writeBytes(folder / readOnly, "");
    const auto user = ordinaryUser();
    // Ownership goes to the user before the permissions are taken away, so what stops the open is
    // the mode of the one part and not someone else's files.
    giveTo(shared.path(), user);
    // The folder is used as it is because joining an empty name would add a trailing slash, and
    // the path would no longer match the one in the message.
    const auto target = readOnly.empty() ? folder : folder / readOnly;
    // 0555 still lets the user list and enter the folder but not create files in it; 0444 leaves a
    // file readable only.
    std::filesystem::permissions(target, readOnly.empty() ? std::filesystem::perms(0555) : std::filesystem::perms(0444));
    const auto before = namesIn(folder);

    for (SQLMode mode : {SQLMode::update, SQLMode::create}) {
        // The check reports through its string, not through assertions: empty means the open
        // failed as it should, anything else says what went differently.
        const std::string answer = answerAs(user, [&]() -> std::string {
            try {
                SQLConnection::open(file, mode);
                return "opened";
            } catch (const Error& e) {
                if (e.errorID != SQLConnection::READ_ONLY) return "error " + std::to_string(e.errorID) + ": " + e.message();
                if (e.message().find("read-only") == std::string::npos) return "no read-only in: " + e.message();
                // The quotes belong to the search: without the closing one, "test.db" would also
                // be found in a message that names "test.db-wal".
                if (e.message().find("\"" + target.string() + "\"") == std::string::npos)
                    return target.string() + " not named in: " + e.message();
            }
            return "";
        });
        EXPECT_EQ(answer, "");
        EXPECT_EQ(namesIn(folder), before);
    }
}

// The first string becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Parts, SQLConnectionReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"TheFile", "test.db"}, ReadOnlyCase{"TheLog", "test.db-wal"},
                                           ReadOnlyCase{"TheIndex", "test.db-shm"},
                                           ReadOnlyCase{"TheJournal", "test.db-journal"},
                                           ReadOnlyCase{"TheFolder", ""}),
                         [](const ::testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.name; });

namespace {
struct NotPlainCase {
    const char* name;
    // The part that is not a plain file: "" for the database itself, else its suffix.
    const char* part;
    // Puts it in place of `path`; `foreign` is a file of someone else's.
    void (*make)(const std::filesystem::path& path, const std::filesystem::path& foreign);
    // The words that must follow the quoted path and "is" in the message.
    const char* kind;
    friend void PrintTo(const NotPlainCase& c, std::ostream* os) { *os << c.name; }
};

class SQLConnectionNotPlainTest : public ::testing::TestWithParam<NotPlainCase> {};

void linkTo(const std::filesystem::path& path, const std::filesystem::path& foreign) {
    // create_symlink takes the target first and the new link second, the reverse of this
    // function's own order, which matches make so that the cases can name it directly.
    std::filesystem::create_symlink(foreign, path);
}
}  // namespace

// The engine follows a link wherever it points and would write there; a pipe
// would hold the open for ever. Every mode refuses, before anything is
// opened, naming the part; the foreign file and the folder stay as they were.
TEST_P(SQLConnectionNotPlainTest, IsRefusedNamingItAndNothingIsTouched) {
    const NotPlainCase& c = GetParam();
    const auto dir = testDirectory("plain");
    const auto folder = dir / "saves";
    std::filesystem::create_directories(folder);
    const auto file = folder / "test.db";
    const auto foreign = dir / "foreign.db";
    {
        // The foreign file is a real database, so an engine that followed the link would open it
        // without complaint; only a check of the link itself can refuse.
        auto db = SQLConnection::open(foreign, SQLMode::create);
        db->execute("CREATE TABLE theirs ( x INT )");
    }
    // A log, index or journal needs a database beside it. When the database itself is the odd
    // part, its path must stay free for make to fill.
    if (std::string(c.part).size() > 0) {
        auto db = SQLConnection::open(file, SQLMode::create);
        db->execute("CREATE TABLE t ( id TEXT PRIMARY KEY, value INT )");
    }
    // Joined as text, because the suffix belongs to the file name: "test.db" and "-wal" give
    // "test.db-wal", where / would make a subfolder path.
    const auto part = std::filesystem::path(file.string() + c.part);
    c.make(part, foreign);
    const std::string foreignBytes = fileBytes(foreign);
    const auto before = namesIn(folder);

    for (SQLMode mode : {SQLMode::read, SQLMode::update, SQLMode::create}) {
        try {
            SQLConnection::open(file, mode);
            // Records the failure and goes on, so the remaining modes are still tried and the
            // folder is still compared.
            ADD_FAILURE() << "opened in mode " << static_cast<int>(mode);
        } catch (const SQLConnection::NotAPlainFile& e) {
            EXPECT_EQ(e.errorID, SQLITE_CANTOPEN);
            EXPECT_NE(e.message().find("\"" + part.string() + "\" is " + c.kind), std::string::npos) << e.message();
        }
        EXPECT_EQ(namesIn(folder), before);
        EXPECT_EQ(fileBytes(foreign), foreignBytes);
    }
    // An engine that follows a link keeps its journal and log beside the target, and creating
    // through the dangling link would make nowhere.db, so traces are looked for outside the folder
    // as well.
    EXPECT_FALSE(std::filesystem::exists(dir / "foreign.db-journal"));
    EXPECT_FALSE(std::filesystem::exists(dir / "foreign.db-wal"));
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere.db"));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, SQLConnectionNotPlainTest,
    ::testing::Values(
        NotPlainCase{"TheFileALink", "", linkTo, "a symbolic link"},
        NotPlainCase{"TheFileALinkToNowhere", "",
                     [](const std::filesystem::path& path, const std::filesystem::path& foreign) {
                         // The target does not exist, so a check that follows links, as
                         // std::filesystem::exists does, would take the path for free.
                         linkTo(path, foreign.parent_path() / "nowhere.db");
                     },
                     "a symbolic link"},
        NotPlainCase{"TheLogALink", "-wal", linkTo, "a symbolic link"},
        NotPlainCase{"TheIndexALink", "-shm", linkTo, "a symbolic link"},
        NotPlainCase{"TheJournalALink", "-journal", linkTo, "a symbolic link"},
        NotPlainCase{"TheFileAPipe", "",
                     [](const std::filesystem::path& path, const std::filesystem::path&) {
                         // A failed ASSERT leaves only this lambda, not the test that calls it.
                         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                     },
                     "a named pipe"},
        NotPlainCase{"TheJournalAPipe", "-journal",
                     [](const std::filesystem::path& path, const std::filesystem::path&) {
                         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                     },
                     "a named pipe"},
        NotPlainCase{"TheFileAFolder", "",
                     [](const std::filesystem::path& path, const std::filesystem::path&) {
                         std::filesystem::create_directory(path);
                     },
                     "a folder"}),
    [](const ::testing::TestParamInfo<NotPlainCase>& info) { return info.param.name; });

// A folder reached through a link is the folder itself: only the files in it
// are judged.
TEST_F(SQLConnectionTest, AFileInALinkedFolderOpens) {
    std::filesystem::create_directories(dir / "real");
    // As with files, the target comes first and the link second.
    std::filesystem::create_directory_symlink(dir / "real", dir / "linked");
    auto db = SQLConnection::open(dir / "linked" / "test.db", SQLMode::create);
    db->execute("CREATE TABLE t ( x INT )");
    EXPECT_TRUE(std::filesystem::exists(dir / "real" / "test.db"));
}

namespace {
// A path of exactly `length` characters under `base`, its folders made.
std::filesystem::path pathOfLength(const std::filesystem::path& base, std::size_t length) {
    std::filesystem::path path = base;
    while (path.string().size() + 1 + 100 < length) path /= std::string(99, 'd');
    // Each folder adds 100 characters with its slash, and the loop stops in time to leave a file
    // name of 1 to 100. From a base of 30 to a length of 400, three folders reach 330 and 69
    // remain. The base must be at least two characters shorter than the length, or the unsigned
    // subtraction leaves no usable name.
    const std::size_t left = length - path.string().size() - 1;
    std::filesystem::create_directories(path);
    return path / std::string(left, 'f');
}
}  // namespace

// The engine takes a path up to its limit, its journal included, and says
// only "unable to open database file" past it: the open says what is wrong.
TEST_F(SQLConnectionTest, APathLongerThanTheEngineTakesSaysSoAndTheLongestOneWorks) {
    const std::size_t longest = SQLConnection::longestPath();
    ASSERT_GT(longest, 400u);
    const auto fits = pathOfLength(dir, longest);
    {
        // Writing in DELETE mode makes the engine open a journal beside the file, its name eight
        // characters longer, so the longest path has to leave room for that too.
        auto db = SQLConnection::open(fits, SQLMode::create, {.journalMode = "DELETE"});
        db->execute("CREATE TABLE t ( x INT )");
        db->execute("BEGIN; INSERT INTO t VALUES (1); COMMIT");
    }
    EXPECT_EQ(fileBytes(fits).substr(0, 15), "SQLite format 3");

    // One character more, in folders that pathOfLength has made, so a missing folder cannot be the
    // reason for the failure.
    const auto tooLong = pathOfLength(dir, longest + 1);
    try {
        SQLConnection::open(tooLong, SQLMode::create);
        ADD_FAILURE() << "opened";
    } catch (const SQLConnection::PathTooLong& e) {
        EXPECT_EQ(e.errorID, SQLITE_CANTOPEN);
        EXPECT_NE(e.message().find("\"" + tooLong.string() + "\""), std::string::npos) << e.message();
        EXPECT_NE(e.message().find("too long"), std::string::npos) << e.message();
    }
    EXPECT_FALSE(std::filesystem::exists(tooLong));
    // Without the check the engine itself refuses it.
    sqlite3* raw = nullptr;
    // SQLite usually hands out a handle even when opening fails, so it is closed below whatever
    // the result.
    EXPECT_NE(sqlite3_open_v2(tooLong.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    sqlite3_close_v2(raw);
}
