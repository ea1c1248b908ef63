#pragma once

#include "platform/db/SQLConnection.hpp"

#include <memory>

// What the store manager and the four table stores share: the one connection
// to the settings database, set by `StoreManager::init`.
class StoreBase {
public:
    static constexpr const char* FILENAME = "loftwhack.db";

    // None until the database is open, and again after an open that failed.
    static inline std::shared_ptr<SQLConnection> connection;

    // Settings of every connection to the settings database. WAL with
    // synchronous NORMAL: a commit is one append to the log and no fsync, and a
    // committed value survives the process being killed (the OS keeps the pages).
    static SQLConnectionOptions connectionOptions();
};
