#pragma once

#include "support/WrappingVfs.hpp"

#include <cstring>
#include <string>

// Stands for a full disk under the database engine: while installed (as the
// default way the engine reaches files), every write to a file whose name
// holds `pattern` fails as a full disk does (SQLITE_FULL), and so does every
// truncation. Reads, and the files of other names, go through untouched.
// `failing` turns it off and on again while it stays installed. It also
// counts the opens of watched database files (each a key derived, for the
// coin file).
class FullDiskVfs : private WrappingVfs::Watcher {
public:
    explicit FullDiskVfs(std::string pattern) : pattern_(std::move(pattern)), vfs_(*this, "loftwhack-full-disk") {}

    bool failing = true;
    // Writes refused so far.
    int refused = 0;
    // Watched main database files opened so far.
    int opened = 0;

private:
    bool watches(const char* name, int flags) override {
        const bool watched = std::strstr(name, pattern_.c_str()) != nullptr;
        if (watched && (flags & SQLITE_OPEN_MAIN_DB)) ++opened;
        return watched;
    }
    int beforeWrite() override {
        if (!failing) return SQLITE_OK;
        ++refused;
        return SQLITE_FULL;
    }

    std::string pattern_;
    WrappingVfs vfs_;
};
