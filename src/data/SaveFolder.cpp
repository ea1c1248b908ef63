#include "data/SaveFolder.hpp"

#include "config/AppConfig.hpp"
#include "platform/app/StorageFolder.hpp"

SaveFolder::SaveFolder() : SaveFolder(AppConfig::storageDirectory()) {}

SaveFolder::SaveFolder(const std::filesystem::path& folder) : folder_(folder), lock_(lock(folder)) {}

FolderLock SaveFolder::lock(const std::filesystem::path& folder) {
    StorageFolder::prepare(folder);
    try {
        return FolderLock(folder);
    } catch (const FolderLock::Held& e) {
        throw Error("Loftwhack is already running with the saves in \"" + folder.string() +
                        "\": close that game first.",
                    e.errorID);
    }
}
