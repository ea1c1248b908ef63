#pragma once

#include "platform/links/Links.hpp"

#include <set>
#include <string>
#include <vector>

// Records every link opened instead of opening it, and answers the URL-scheme
// query from `openable` (nothing at first).
class RecordingLinks : public Links {
public:
    void open(const std::string& url) override { opened.push_back(url); }
    bool canOpenScheme(const std::string& url) override {
        asked.push_back(url);
        return openable.count(url) != 0;
    }

    std::vector<std::string> opened;
    std::vector<std::string> asked;
    std::set<std::string> openable;
};
