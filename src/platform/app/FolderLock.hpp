#pragma once

#include "platform/app/Error.hpp"

#include <filesystem>

// An advisory lock on a folder, held for the object's life: while one
// process holds it, no other can take it. The lock is on the folder itself,
// so taking it (or failing to) writes nothing in it; the system lets it go
// when the process ends, however it ends.
class FolderLock {
public:
    // Another process holds the lock.
    class Held : public Error {
    public:
        using Error::Error;
    };

    // Throws Held when another process holds the lock, Error when the folder
    // cannot be opened. A file system that keeps no locks gives an object
    // that holds none (`held` is false).
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};
