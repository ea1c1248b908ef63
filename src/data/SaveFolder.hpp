#pragma once

#include "platform/app/FolderLock.hpp"

#include <filesystem>

// The folder of the game's saves, ready to be written and held by this game
// for the object's life, so that a second game started on the same saves
// stops at once instead of writing over this one's. Made first thing at
// start-up, before anything is written.
class SaveFolder {
public:
    // The application's storage folder.
    SaveFolder();
    // Throws Error, with a message for the player that names the folder and
    // the reason, when the folder cannot be made or written, when its path is
    // too long for the saves, or when another game holds it. Nothing is
    // written in the folder then.
    explicit SaveFolder(const std::filesystem::path& folder);

    const std::filesystem::path& path() const { return folder_; }

    // Throws Error naming the folder when its path is too long for the
    // database engine to open the saves in it.
    static void checkPathLength(const std::filesystem::path& folder);

private:
    static FolderLock lock(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    FolderLock lock_;
};
