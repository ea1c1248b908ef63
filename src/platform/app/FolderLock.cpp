#include "platform/app/FolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // Not inherited by programs the game starts (a browser for a link).
    fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        throw Error("The folder \"" + folder.string() + "\" cannot be opened: " + std::strerror(error), error);
    }
    // Never waits: a second game says so at once.
    int rc;
    do {
        rc = flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        held_ = true;
        return;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
        close(fd_);
        fd_ = -1;
        throw Held("The folder \"" + folder.string() + "\" is held by another process", error);
    }
    // No locks on this file system: go on without one rather than not at all.
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) close(fd_);
}
