#include "data/SaveFolder.hpp"

#include "config/AppConfig.hpp"
#include "data/CoinsStoreEncryptedDb.hpp"
#include "data/StoreBase.hpp"
#include "platform/app/StorageFolder.hpp"
#include "platform/db/SQLConnection.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

// Located, not yet made: a folder that cannot serve is refused before any
// of it is made.
SaveFolder::SaveFolder() : SaveFolder(StorageFolder::locate(AppConfig::organisation, AppConfig::application)) {}

SaveFolder::SaveFolder(const std::filesystem::path& folder) : folder_(folder), lock_(lock(folder)) {}

void SaveFolder::checkPathLength(const std::filesystem::path& folder) {
    // The longest name the saves take in the folder.
    const std::size_t longestName =
        std::max(std::strlen(StoreBase::FILENAME), std::strlen(CoinsStoreEncryptedDb::NEW_FILENAME));
    const std::size_t length = folder.string().size();
    const std::size_t limit = SQLConnection::longestPath();
    if (length + 1 + longestName <= limit) return;
    const std::size_t most = limit > longestName ? limit - longestName - 1 : 0;
    throw Error("The storage folder \"" + folder.string() + "\" cannot be used: its path is too long for the saves (" +
                    std::to_string(length) + " characters, at most " + std::to_string(most) + ")",
                ENAMETOOLONG);
}

FolderLock SaveFolder::lock(const std::filesystem::path& folder) {
    // Before the folder is made: nothing is left of a start that stops here.
    checkPathLength(folder);
    StorageFolder::prepare(folder);
    try {
        return FolderLock(folder);
    } catch (const FolderLock::Held& e) {
        throw Error("Loftwhack is already running with the saves in \"" + folder.string() +
                        "\": close that game first.",
                    e.errorID);
    }
}
