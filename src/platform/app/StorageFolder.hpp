#pragma once

#include <filesystem>
#include <string>

// Where an application keeps its files: "<data folder>/<organisation>/<application>",
// the data folder being $XDG_DATA_HOME, or $HOME/.local/share when that is
// unset, empty or relative. The folder is used there or not at all: nothing
// ever falls back to the current directory.
class StorageFolder {
public:
    // Throws Error when neither variable names an absolute folder.
    static std::filesystem::path locate(const std::string& organisation, const std::string& application);

    // Makes the folder, and every missing folder above it, and checks that it
    // can be written. Otherwise throws Error naming the folder and the reason
    // ("... is not a folder", "permission denied", ...), with errno as its id.
    static void prepare(const std::filesystem::path& folder);

    // The reason an errno gives, in words for the player ("permission denied").
    static std::string reason(int error);
};
