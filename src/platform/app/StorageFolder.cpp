#include "platform/app/StorageFolder.hpp"

#include "platform/app/Error.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// An absolute folder from the variable, or none: an empty or relative value
// would put the files wherever the game happens to be started.
std::filesystem::path absoluteFrom(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    return value;
}

std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

[[noreturn]] void fail(const std::filesystem::path& folder, const std::string& why, int error) {
    throw Error("The storage folder " + quoted(folder) + " cannot be used: " + why, error);
}

bool isFolder(const std::filesystem::path& path, int& error) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        error = errno;
        return false;
    }
    error = S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    return error == 0;
}
}  // namespace

std::filesystem::path StorageFolder::locate(const std::string& organisation, const std::string& application) {
    std::filesystem::path base = absoluteFrom("XDG_DATA_HOME");
    if (base.empty()) {
        const std::filesystem::path home = absoluteFrom("HOME");
        if (home.empty())
            throw Error("There is no folder for the saves: neither XDG_DATA_HOME nor HOME names a folder "
                        "(each is unset, empty or relative)",
                        ENOENT);
        base = home / ".local" / "share";
    }
    return base.lexically_normal() / organisation / application;
}

void StorageFolder::prepare(const std::filesystem::path& folder) {
    // Folder by folder from the root, so the message names the one at fault.
    std::filesystem::path path;
    for (const auto& part : folder) {
        path /= part;
        if (part.empty() || part == "/") continue;
        int error = 0;
        if (isFolder(path, error)) continue;
        if (error == ENOENT) {
            if (mkdir(path.c_str(), 0700) == 0) continue;
            error = errno;
            // Made meanwhile, or a link to nowhere.
            if (error == EEXIST && isFolder(path, error)) continue;
            if (error == EEXIST) error = ENOTDIR;
        }
        if (error == ENOTDIR) fail(folder, quoted(path) + " is not a folder", ENOTDIR);
        fail(folder, quoted(path) + ": " + reason(error), error);
    }
    // access() also meets read-only file systems and immutable folders, which
    // stop even the superuser.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        const int error = errno;
        fail(folder, reason(error), error);
    }
}

std::string StorageFolder::reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "read-only file system";
    case ENOTDIR: return "not a folder";
    case ENOSPC: return "no space left on the disk";
    default: break;
    }
    std::string text = std::generic_category().message(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}
