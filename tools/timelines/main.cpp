#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "TimelineGenerator.hpp"

// Usage: loftwhack_timelines_tool <source dir>
// Rewrites src/config/TimelinesData.cpp and src/config/TimelinesMembers.inc.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <source dir>\n", argv[0]);
        return 2;
    }
    try {
        const GeneratedTimelines out = generateTimelines();
        const std::string dir = std::string(argv[1]) + "/src/config/";
        for (auto [name, text] : {std::pair{"TimelinesData.cpp", &out.data},
                                  std::pair{"TimelinesMembers.inc", &out.members}}) {
            std::ofstream file(dir + name, std::ios::binary);
            file << *text;
            if (!file) {
                std::fprintf(stderr, "cannot write %s%s\n", dir.c_str(), name);
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "timelines: %s\n", e.what());
        return 1;
    }
    return 0;
}
