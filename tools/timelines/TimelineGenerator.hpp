#pragma once

#include <string>

// Writes the key frames of every ball flight as C++ source. The output is
// committed as src/config/TimelinesData.cpp and TimelinesMembers.inc.
struct GeneratedTimelines {
    std::string data;     // TimelinesData.cpp
    std::string members;  // TimelinesMembers.inc
};

GeneratedTimelines generateTimelines();
