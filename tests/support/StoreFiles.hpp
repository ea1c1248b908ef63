/*
 * Helpers for checking database files from outside the stores: tableRows loads an id/value table
 * through the platform's SQL classes, coinFileOptions supplies what an encrypted file needs to be
 * opened that way, and hexKey with runCommand serve checks made through a shell command.
 */
#pragma once

#include "data/CoinsStoreEncryptedDb.hpp"
#include "data/StoreBase.hpp"
#include "data/encryptionKey.hpp"
#include "platform/db/SQLConnection.hpp"
#include "platform/db/SQLStatement.hpp"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

// Reads the stores' files behind their backs, as a maintainer would.
inline std::map<std::string, SQLValue> tableRows(const std::filesystem::path& file, const std::string& table,
                                                 const SQLConnectionOptions& options = {}) {
    SQLStatement select(SQLConnection::open(file, SQLMode::read, options), "SELECT id, value FROM " + table);
    std::map<std::string, SQLValue> rows;
    // Rows are keyed by id, so the map is in id order, not table order, and a repeated id keeps
    // its last value.
    for (auto& row : select.execute().rows) rows[toText(row[0])] = row[1];
    return rows;
}

inline SQLConnectionOptions coinFileOptions(const std::string& passPhrase) {
    return {.key = encryptionKey(passPhrase), .pageSize = 1024, .autoCompactOff = true};
}

inline std::string hexKey(const std::string& passPhrase) {
    std::string out;
    // Two hex digits and the terminating null; a byte of 10 becomes "0a".
    char b[3];
    for (unsigned char c : encryptionKey(passPhrase)) {
        std::snprintf(b, sizeof b, "%02x", c);
        out += b;
    }
    return out;
}

// Runs a shell command, returning its exit status and what it printed.
inline std::pair<int, std::string> runCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, {}};
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // This is the raw wait status, not the bare exit code: on Linux an exit code of 1 arrives as
    // 256, while 0 stays 0.
    int status = pclose(pipe);
    return {status, output};
}
