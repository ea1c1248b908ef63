#pragma once

#include <filesystem>

// Renders the statistics screen at 1280 x 720 as a player sees it: the menu
// and end-of-game forms, and the information page and the rating prompt over
// it, built by the real screen from stores in a folder of its own. Returns the
// number of files written, or -1 when the screen could not be built.
int writeStatsScreens(const std::filesystem::path& folder);
