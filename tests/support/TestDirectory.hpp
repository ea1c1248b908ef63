/*
 * Gives tests an empty folder to work in and moves whole files in and out of strings as raw bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder inside the test process's own storage folder.
inline std::filesystem::path testDirectory(const std::string& name = "stores") {
    const char* home = std::getenv("XDG_DATA_HOME");
    std::filesystem::path dir = std::filesystem::path(home ? home : std::filesystem::temp_directory_path().string()) / name;
    // Whatever an earlier call left under the same name is deleted, so a second call in one test
    // discards the first one's files.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string fileBytes(const std::filesystem::path& file) {
    // A file that cannot be opened yields an empty string, the same as an empty file.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}
