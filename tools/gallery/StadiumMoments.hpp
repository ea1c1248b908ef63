#pragma once

#include <filesystem>

// The whole stadium at 1280 x 720, drawn through the real game display and
// the game's renderer, in the moments a player knows it by. Returns the
// number of files written.
int writeStadiumMoments(const std::filesystem::path& folder);
