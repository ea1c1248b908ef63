#include "platform/db/SQLConnection.hpp"

#include "platform/app/Error.hpp"

#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

static_assert(SQLConnection::SCHEMA_ERROR == SQLITE_SCHEMA);
static_assert(SQLConnection::READ_ONLY == SQLITE_READONLY);

namespace {
[[noreturn]] void throwFor(sqlite3* db, int code, const std::string& what) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw Error(what + ": " + reason, code);
}

int flagsFor(SQLMode mode) {
    switch (mode) {
    case SQLMode::create: return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    case SQLMode::read: return SQLITE_OPEN_READONLY;
    case SQLMode::update: return SQLITE_OPEN_READWRITE;
    }
    return SQLITE_OPEN_READONLY;
}

// What a file that is not a regular one is, in words.
const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}
}  // namespace

std::size_t SQLConnection::longestPath() {
    // The engine refuses a path that leaves no room for its journal's suffix.
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const int longest = vfs ? vfs->mxPathname - 8 : 0;
    return longest > 0 ? static_cast<std::size_t>(longest) : 0;
}

void SQLConnection::checkPlainFiles(const std::filesystem::path& file) {
    const std::string what = "Cannot open database \"" + file.string() + "\"";
    auto check = [&](const std::string& path) {
        // lstat: a link is judged itself, never by what it names.
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return;
        throw NotAPlainFile(what + ": \"" + path + "\" is " + kindOf(info.st_mode) + ", not a plain file",
                            SQLITE_CANTOPEN);
    };
    check(file.string());
    for (const char* suffix : SIDE_FILES) check(file.string() + suffix);
}

std::shared_ptr<SQLConnection> SQLConnection::open(const std::filesystem::path& file, SQLMode mode,
                                                   const SQLConnectionOptions& options) {
    sqlite3* db = nullptr;
    const std::string what = "Cannot open database \"" + file.string() + "\"";
    if (file.string().size() > longestPath())
        throw PathTooLong(what + ": its path is too long (" + std::to_string(file.string().size()) +
                              " characters, at most " + std::to_string(longestPath()) + ")",
                          SQLITE_CANTOPEN);
    // Before anything is opened: a pipe would hold the open for ever, and a
    // link would have the engine write wherever it points.
    checkPlainFiles(file);
    if (mode != SQLMode::read) checkWritable(file, what);
    int rc = sqlite3_open_v2(file.c_str(), &db, flagsFor(mode), nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw Error(what + ": " + reason, rc);
    }
    // SQLite quietly opens a file it cannot write for reading only: say so
    // before the first read, which would leave a log and an index behind.
    if (mode != SQLMode::read && sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close_v2(db);
        throw Error(what + ": read-only", SQLITE_READONLY);
    }
    std::shared_ptr<SQLConnection> connection(new SQLConnection(db, file, mode));
    // Another process's brief lock (one reading the file as the game opens
    // it, or its last reader closing the log) is waited out, not taken for
    // a file that cannot be opened.
    sqlite3_busy_timeout(db, LOCK_WAIT_MS);

    if (options.key) {
        rc = sqlite3_key(db, options.key->data(), static_cast<int>(options.key->size()));
        if (rc != SQLITE_OK) throwFor(db, rc, what);
        // The codec's page size must be the same on every open of the file.
        if (options.pageSize > 0)
            connection->execute("PRAGMA cipher_page_size = " + std::to_string(options.pageSize));
    } else if (options.pageSize > 0) {
        connection->execute("PRAGMA page_size = " + std::to_string(options.pageSize));
    }
    if (options.autoCompactOff) connection->execute("PRAGMA auto_vacuum = NONE");

    // The first read of the header: a file that is not a database, or a wrong
    // key, fails here (SQLITE_NOTADB) instead of on some later statement.
    try {
        connection->execute("SELECT count(*) FROM sqlite_master");
    } catch (const Error& e) {
        throw Error(what + ": " + sqlite3_errmsg(db), e.errorID);
    }
    if (!options.journalMode.empty()) connection->execute("PRAGMA journal_mode = " + options.journalMode);
    if (!options.synchronous.empty()) connection->execute("PRAGMA synchronous = " + options.synchronous);
    return connection;
}

void SQLConnection::checkWritable(const std::filesystem::path& file, const std::string& what) {
    auto cannotWrite = [](const std::filesystem::path& path) {
        // access() also meets read-only file systems and immutable files,
        // which stop even the superuser.
        return access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS);
    };
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && cannotWrite(file)) throw Error(what + ": read-only", SQLITE_READONLY);
    // The log, its index and the journal are written beside the file; one
    // left read-only by an earlier run would fail every later open.
    for (const char* suffix : SIDE_FILES) {
        const std::filesystem::path part = file.string() + suffix;
        if (std::filesystem::exists(part, ec) && cannotWrite(part))
            throw Error(what + ": \"" + part.string() + "\" is read-only", SQLITE_READONLY);
    }
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (std::filesystem::is_directory(folder, ec) && cannotWrite(folder))
        throw Error(what + ": the folder \"" + folder.string() + "\" is read-only", SQLITE_READONLY);
}

SQLConnection::SQLConnection(sqlite3* db, std::filesystem::path file, SQLMode mode)
    : db_(db), file_(std::move(file)), mode_(mode) {}

SQLConnection::~SQLConnection() { sqlite3_close_v2(db_); }

void SQLConnection::execute(const std::string& sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string reason = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw Error("SQL error in \"" + sql + "\": " + reason, rc);
    }
}

bool SQLConnection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

void SQLConnection::fail(int code, const std::string& what) const { throwFor(db_, code, what); }

bool SQLConnection::isNotADatabase(const Error& error) { return (error.errorID & 0xFF) == SQLITE_NOTADB; }
