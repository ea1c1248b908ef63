#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Figures the benchmarks report, and the storage folder they run on.
namespace BenchFigures {

// A line of /proc/self/status ("VmRSS", "VmHWM"), in megabytes.
inline double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}
inline double residentMegabytes() { return statusMegabytes("VmRSS"); }
inline double peakResidentMegabytes() { return statusMegabytes("VmHWM"); }

// The value below which the share `q` of the values lie (nearest rank).
inline double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t rank = std::size_t(std::ceil(q * double(v.size())));
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}
inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A storage folder of the benchmark's own, fresh each time.
inline std::filesystem::path freshSaves(const std::string& name = "loftwhack-bench") {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    return home;
}

}  // namespace BenchFigures
