#pragma once

#include "platform/db/SQLConnection.hpp"

#include <memory>

// What the store manager and the four table stores share: the settings
// database's name and how it is opened. The manager opens the one connection
// and hands it to the stores.
class StoreBase {
public:
    static constexpr const char* FILENAME = "loftwhack.db";

    // Settings of every connection to the settings database. WAL with
    // synchronous NORMAL: a commit is one append to the log and no fsync, and a
    // committed value survives the process being killed (the OS keeps the pages).
    static SQLConnectionOptions connectionOptions();
};
