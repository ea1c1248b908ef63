#pragma once

#include "platform/db/SQLMode.hpp"

#include "platform/app/Error.hpp"

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

// Settings applied to every connection opened with them.
struct SQLConnectionOptions {
    // A 16-byte encryption key; none for a plain file.
    std::optional<std::array<unsigned char, 16>> key{};
    // Page size in bytes for a new file (0: the engine's default).
    int pageSize = 0;
    // Turns auto-vacuum off for a new file.
    bool autoCompactOff = false;
    // "WAL", "DELETE", ... (empty: the engine's default).
    std::string journalMode{};
    // "NORMAL", "FULL", ... (empty: the engine's default).
    std::string synchronous{};
};

// One connection to a database file. Opening reads the file's header, so a file
// that is not a database, or one opened with the wrong key, fails here with
// SQLITE_NOTADB. Opening to write (create, update) a file, log or folder that
// cannot be written fails at once with SQLITE_READONLY, before anything is
// read or made. A file, log, index or journal that is not a plain file, and a
// path longer than the engine takes, fail before anything is opened, with
// `NotAPlainFile` and `PathTooLong`. Every failure is thrown as `Error` with
// SQLite's result code.
class SQLConnection {
public:
    // A database file, or the log, index or journal the engine keeps beside
    // it, that is a symbolic link (the engine would write into whatever it
    // names) or not a regular file at all (a pipe would hold the open for
    // ever).
    class NotAPlainFile : public Error {
    public:
        using Error::Error;
    };
    // A path longer than the engine can open, with its journal's name.
    class PathTooLong : public Error {
    public:
        using Error::Error;
    };

    // Result codes the callers name: a file that cannot be written, and a
    // database whose tables are not as its users expect.
    static constexpr int READ_ONLY = 8;
    static constexpr int SCHEMA_ERROR = 17;
    // How long a connection waits for a lock another process holds (a
    // maintainer's reader, a backup) before it reports the file as locked.
    static constexpr int LOCK_WAIT_MS = 5000;

    static std::shared_ptr<SQLConnection> open(const std::filesystem::path& file, SQLMode mode,
                                               const SQLConnectionOptions& options = {});

    // The suffixes of the files the engine keeps beside a database.
    static constexpr const char* SIDE_FILES[3] = {"-wal", "-shm", "-journal"};
    // Throws `NotAPlainFile`, naming it, when the file or one of its side
    // files is there but is not a regular file; a missing one is fine.
    static void checkPlainFiles(const std::filesystem::path& file);
    // The longest path of a database file the engine opens (its journal's
    // name is longer by up to 8 characters).
    static std::size_t longestPath();
    ~SQLConnection();
    SQLConnection(const SQLConnection&) = delete;
    SQLConnection& operator=(const SQLConnection&) = delete;

    // Runs SQL that takes no parameters; rows, if any, are dropped.
    void execute(const std::string& sql);
    // Whether a transaction is open (BEGIN run, and neither committed nor
    // rolled back, by a statement or by the engine at a failure).
    bool inTransaction() const;

    sqlite3* handle() const { return db_; }
    const std::filesystem::path& file() const { return file_; }
    SQLMode mode() const { return mode_; }

    // Throws the connection's last error, prefixed by `what`.
    [[noreturn]] void fail(int code, const std::string& what) const;

    // Whether an error thrown here means the file is not a database, or not
    // one this key opens.
    static bool isNotADatabase(const Error& error);

private:
    SQLConnection(sqlite3* db, std::filesystem::path file, SQLMode mode);
    static void checkWritable(const std::filesystem::path& file, const std::string& what);

    sqlite3* db_;
    std::filesystem::path file_;
    SQLMode mode_;
};
