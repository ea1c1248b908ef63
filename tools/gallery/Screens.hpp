#pragma once

#include <filesystem>

// Renders whole screens at 1280 x 720 the way the game lays them out (help
// pictures, the shop, the pause menu, the title pictures), for judging the
// pictures at the size a player sees them. Returns the number of files written.
int writeScreens(const std::filesystem::path& folder);
