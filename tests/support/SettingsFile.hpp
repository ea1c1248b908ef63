/*
 * Opens the game's SQLite file a second time and lets a test look at single rows or at a log of
 * updates. Reads go through prepare, statements without results through exec, and both turn an
 * SQLite error into an exception. The log is a table filled by triggers, so startWriteLog has to
 * run before writes or writtenIds can be used, and clearWriteLog marks the start of the stretch a
 * test wants to examine.
 */
#pragma once

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Reads the settings database file behind the stores' back, on a
// connection of its own, and can log every write to the currentGame and
// stats tables in the order the database saw them (a trigger lives in the
// file, so it sees the stores' own connection too).
class SettingsFile {
public:
    // Searches every folder below XDG_DATA_HOME and takes the first file with the right name, so
    // the database must already have been created.
    static std::filesystem::path find() {
        const char* home = std::getenv("XDG_DATA_HOME");
        if (!home) throw std::runtime_error("XDG_DATA_HOME is not set");
        for (auto& entry : std::filesystem::recursive_directory_iterator(home)) {
            if (entry.path().filename() == "loftwhack.db") return entry.path();
        }
        throw std::runtime_error("loftwhack.db not found");
    }

    SettingsFile() : SettingsFile(find()) {}
    explicit SettingsFile(const std::filesystem::path& path) {
        // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + path.string());
        }
        // The stores' connection may hold a lock at this moment; SQLite then retries for up to two
        // seconds before it reports busy.
        sqlite3_busy_timeout(db_, 2000);
    }
    ~SettingsFile() { sqlite3_close(db_); }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // The stored value of a row, or none when the table lacks it.
    std::optional<long long> value(const std::string& table, const std::string& id) {
        // A table name cannot be a bound parameter, so it is joined into the text; the id is
        // bound.
        sqlite3_stmt* st = prepare("SELECT value FROM " + table + " WHERE id=?1");
        sqlite3_bind_text(st, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<long long> result;
        if (sqlite3_step(st) == SQLITE_ROW) result = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return result;
    }
    // A missing row reads as -999999, so a test can tell it from a stored 0.
    long long game(const std::string& id) { return value("currentGame", id).value_or(-999999); }
    long long stats(const std::string& id) { return value("stats", id).value_or(-999999); }

    void startWriteLog() {
        exec("CREATE TABLE IF NOT EXISTS writeLog (seq INTEGER PRIMARY KEY AUTOINCREMENT,"
             " tbl TEXT, id TEXT, value INT)");
        for (const char* table : {"currentGame", "stats"}) {
            std::string t = table;
            // Only UPDATE statements fire this trigger; a row that is newly inserted leaves no
            // entry in the log.
            exec("CREATE TRIGGER IF NOT EXISTS log_" + t + " AFTER UPDATE ON " + t +
                 " BEGIN INSERT INTO writeLog (tbl, id, value) VALUES ('" + t +
                 "', new.id, new.value); END");
        }
        // The table and triggers stay in the file, so entries from an earlier call may still be
        // there.
        clearWriteLog();
    }
    void clearWriteLog() { exec("DELETE FROM writeLog"); }

    // (id, value) of every logged write to one table, in order.
    std::vector<std::pair<std::string, long long>> writes(const std::string& table = "currentGame") {
        sqlite3_stmt* st = prepare("SELECT id, value FROM writeLog WHERE tbl=?1 ORDER BY seq");
        sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::pair<std::string, long long>> out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // SQLite's text pointer is good only until the next step, so the pair takes its own
            // copy of the id.
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                             sqlite3_column_int64(st, 1));
        }
        sqlite3_finalize(st);
        return out;
    }
    std::vector<std::string> writtenIds(const std::string& table = "currentGame") {
        std::vector<std::string> ids;
        for (auto& w : writes(table)) ids.push_back(w.first);
        return ids;
    }

private:
    // The caller owns the statement and must finalize it, since an open statement keeps
    // sqlite3_close from closing the connection.
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("prepare failed: ") + sqlite3_errmsg(db_));
        }
        return st;
    }
    void exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string message = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(message);
        }
    }

    sqlite3* db_ = nullptr;
};
