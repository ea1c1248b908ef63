#pragma once

#include "platform/links/Links.hpp"

#include <string>
#include <vector>

// Records every link opened instead of opening it; installs itself for its
// lifetime and puts back the opener before.
class RecordingLinks {
public:
    RecordingLinks() = default;
    RecordingLinks(const RecordingLinks&) = delete;
    RecordingLinks& operator=(const RecordingLinks&) = delete;

    std::vector<std::string> opened;

private:
    Links::Guard installed_{[this](const std::string& url) { opened.push_back(url); }};
};
