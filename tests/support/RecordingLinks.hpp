#pragma once

#include "platform/links/Links.hpp"

#include <string>
#include <vector>

// Records every link opened instead of opening it; installs itself for its lifetime.
class RecordingLinks {
public:
    RecordingLinks() {
        Links::install([this](const std::string& url) { opened.push_back(url); });
    }
    ~RecordingLinks() { Links::install({}); }
    RecordingLinks(const RecordingLinks&) = delete;
    RecordingLinks& operator=(const RecordingLinks&) = delete;

    std::vector<std::string> opened;
};
