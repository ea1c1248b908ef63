#pragma once

#include <filesystem>

// Writes the batsman's contact sheets into `out`; returns the number of pictures.
int writeBatsmanSheets(const std::filesystem::path& out);
