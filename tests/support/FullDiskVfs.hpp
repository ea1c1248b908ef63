#pragma once

#include <sqlcipher/sqlite3.h>

#include <cstring>
#include <stdexcept>
#include <string>

// Stands for a full disk under the database engine: while installed (as the
// default way the engine reaches files), every write to a file whose name
// holds `pattern` fails as a full disk does (SQLITE_FULL), and so does every
// truncation. Reads, and the files of other names, go through untouched.
// `failing` turns it off and on again while it stays installed. It also
// counts the opens of watched database files (each a key derived, for the
// coin file).
class FullDiskVfs {
public:
    explicit FullDiskVfs(std::string pattern) : pattern_(std::move(pattern)) {
        real_ = sqlite3_vfs_find(nullptr);
        if (!real_) throw std::runtime_error("no default database file system");
        vfs_ = *real_;
        vfs_.zName = "loftwhack-full-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FullDiskVfs::open;
        vfs_.pNext = nullptr;
        if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) throw std::runtime_error("cannot install the full disk");
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&vfs_);
        // The one that was the default before is the default again.
        sqlite3_vfs_register(real_, 1);
    }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    bool failing = true;
    // Writes refused so far.
    int refused = 0;
    // Watched main database files opened so far.
    int opened = 0;

private:
    struct File {
        sqlite3_file base;
        FullDiskVfs* owner;
        bool watched;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static bool refuse(sqlite3_file* f) {
        File* file = self(f);
        if (!file->watched || !file->owner->failing) return false;
        ++file->owner->refused;
        return true;
    }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* owner = static_cast<FullDiskVfs*>(vfs->pAppData);
        File* file = self(f);
        file->owner = owner;
        file->watched = name && std::strstr(name, owner->pattern_.c_str()) != nullptr;
        if (file->watched && (flags & SQLITE_OPEN_MAIN_DB)) ++owner->opened;
        int rc = owner->real_->xOpen(owner->real_, name, file->real(), flags, outFlags);
        file->base.pMethods = file->real()->pMethods ? &methods() : nullptr;
        return rc;
    }

    static const sqlite3_io_methods& methods() {
        static const sqlite3_io_methods m = [] {
            sqlite3_io_methods io{};
            io.iVersion = 3;
            io.xClose = [](sqlite3_file* f) { return self(f)->real()->pMethods->xClose(self(f)->real()); };
            io.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
                return self(f)->real()->pMethods->xRead(self(f)->real(), b, n, at);
            };
            io.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
                if (refuse(f)) return SQLITE_FULL;
                return self(f)->real()->pMethods->xWrite(self(f)->real(), b, n, at);
            };
            io.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                if (refuse(f)) return SQLITE_FULL;
                return self(f)->real()->pMethods->xTruncate(self(f)->real(), size);
            };
            io.xSync = [](sqlite3_file* f, int flags) { return self(f)->real()->pMethods->xSync(self(f)->real(), flags); };
            io.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
                return self(f)->real()->pMethods->xFileSize(self(f)->real(), size);
            };
            io.xLock = [](sqlite3_file* f, int l) { return self(f)->real()->pMethods->xLock(self(f)->real(), l); };
            io.xUnlock = [](sqlite3_file* f, int l) { return self(f)->real()->pMethods->xUnlock(self(f)->real(), l); };
            io.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                return self(f)->real()->pMethods->xCheckReservedLock(self(f)->real(), out);
            };
            io.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                return self(f)->real()->pMethods->xFileControl(self(f)->real(), op, arg);
            };
            io.xSectorSize = [](sqlite3_file* f) { return self(f)->real()->pMethods->xSectorSize(self(f)->real()); };
            io.xDeviceCharacteristics = [](sqlite3_file* f) {
                return self(f)->real()->pMethods->xDeviceCharacteristics(self(f)->real());
            };
            io.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** p) {
                return self(f)->real()->pMethods->xShmMap(self(f)->real(), region, size, extend, p);
            };
            io.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return self(f)->real()->pMethods->xShmLock(self(f)->real(), offset, n, flags);
            };
            io.xShmBarrier = [](sqlite3_file* f) { self(f)->real()->pMethods->xShmBarrier(self(f)->real()); };
            io.xShmUnmap = [](sqlite3_file* f, int del) {
                return self(f)->real()->pMethods->xShmUnmap(self(f)->real(), del);
            };
            io.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
                return self(f)->real()->pMethods->xFetch(self(f)->real(), at, n, p);
            };
            io.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
                return self(f)->real()->pMethods->xUnfetch(self(f)->real(), at, p);
            };
            return io;
        }();
        return m;
    }

    std::string pattern_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};
