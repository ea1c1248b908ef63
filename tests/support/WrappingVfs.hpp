#pragma once

#include <sqlcipher/sqlite3.h>

#include <stdexcept>

// A file system of the test's in front of the database engine's default one,
// installed as the default while it lives: every call goes through to the one
// that was the default before, and the test hears, and may refuse, the writes,
// truncations and syncs of the files it watches, and every deletion.
class WrappingVfs {
public:
    class Watcher {
    public:
        virtual ~Watcher() = default;
        // Whether a file is watched, asked as the engine opens it.
        virtual bool watches(const char* name, int flags) = 0;
        // Before a write or truncation of a watched file: a result other than
        // SQLITE_OK refuses it with that code.
        virtual int beforeWrite() { return SQLITE_OK; }
        // After each write, truncation and sync of a watched file, and after
        // each deletion of a file.
        virtual void afterStep() {}
    };

    WrappingVfs(Watcher& watcher, const char* name) : watcher_(watcher) {
        real_ = sqlite3_vfs_find(nullptr);
        if (!real_) throw std::runtime_error("no default database file system");
        vfs_ = *real_;
        vfs_.zName = name;
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &WrappingVfs::open;
        vfs_.xDelete = [](sqlite3_vfs* vfs, const char* file, int syncDir) {
            auto* self = static_cast<WrappingVfs*>(vfs->pAppData);
            const int rc = self->real_->xDelete(self->real_, file, syncDir);
            self->watcher_.afterStep();
            return rc;
        };
        vfs_.pNext = nullptr;
        if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) throw std::runtime_error("cannot install the file system");
    }
    ~WrappingVfs() {
        sqlite3_vfs_unregister(&vfs_);
        // The one that was the default before is the default again.
        sqlite3_vfs_register(real_, 1);
    }
    WrappingVfs(const WrappingVfs&) = delete;
    WrappingVfs& operator=(const WrappingVfs&) = delete;

private:
    struct File {
        sqlite3_file base;
        WrappingVfs* owner;
        bool watched;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* R(sqlite3_file* f) { return self(f)->real(); }
    static int refusal(sqlite3_file* f) {
        return self(f)->watched ? self(f)->owner->watcher_.beforeWrite() : SQLITE_OK;
    }
    static void stepped(sqlite3_file* f) {
        if (self(f)->watched) self(f)->owner->watcher_.afterStep();
    }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* owner = static_cast<WrappingVfs*>(vfs->pAppData);
        File* file = self(f);
        file->owner = owner;
        file->watched = name && owner->watcher_.watches(name, flags);
        int rc = owner->real_->xOpen(owner->real_, name, file->real(), flags, outFlags);
        file->base.pMethods = file->real()->pMethods ? &methods() : nullptr;
        return rc;
    }

    static const sqlite3_io_methods& methods() {
        static const sqlite3_io_methods m = [] {
            sqlite3_io_methods io{};
            io.iVersion = 3;
            io.xClose = [](sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); };
            io.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return R(f)->pMethods->xRead(R(f), b, n, at); };
            io.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
                if (const int refused = refusal(f); refused != SQLITE_OK) return refused;
                const int rc = R(f)->pMethods->xWrite(R(f), b, n, at);
                stepped(f);
                return rc;
            };
            io.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                if (const int refused = refusal(f); refused != SQLITE_OK) return refused;
                const int rc = R(f)->pMethods->xTruncate(R(f), size);
                stepped(f);
                return rc;
            };
            io.xSync = [](sqlite3_file* f, int flags) {
                const int rc = R(f)->pMethods->xSync(R(f), flags);
                stepped(f);
                return rc;
            };
            io.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return R(f)->pMethods->xFileSize(R(f), size); };
            io.xLock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); };
            io.xUnlock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); };
            io.xCheckReservedLock = [](sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); };
            io.xFileControl = [](sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); };
            io.xSectorSize = [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); };
            io.xDeviceCharacteristics = [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); };
            io.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** p) {
                return R(f)->pMethods->xShmMap(R(f), region, size, extend, p);
            };
            io.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return R(f)->pMethods->xShmLock(R(f), offset, n, flags);
            };
            io.xShmBarrier = [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); };
            io.xShmUnmap = [](sqlite3_file* f, int del) { return R(f)->pMethods->xShmUnmap(R(f), del); };
            io.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
                return R(f)->pMethods->xFetch(R(f), at, n, p);
            };
            io.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) { return R(f)->pMethods->xUnfetch(R(f), at, p); };
            return io;
        }();
        return m;
    }

    Watcher& watcher_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};
