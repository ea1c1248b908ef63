#pragma once

#include "platform/links/Links.hpp"

#include <set>
#include <string>
#include <vector>

// Records every link opened instead of opening it, and answers the URL-scheme
// query from `openable` (nothing at first); installs itself for its lifetime
// and puts back the opener and query before.
class RecordingLinks {
public:
    RecordingLinks() = default;
    RecordingLinks(const RecordingLinks&) = delete;
    RecordingLinks& operator=(const RecordingLinks&) = delete;

    std::vector<std::string> opened;
    std::vector<std::string> asked;
    std::set<std::string> openable;

private:
    Links::Guard installed_{[this](const std::string& url) { opened.push_back(url); },
                            [this](const std::string& url) {
                                asked.push_back(url);
                                return openable.count(url) != 0;
                            }};
};
