#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/BitmapFrame.hpp"

// The frames of one converted clip, in time order, and its frame labels as times.
struct BitmapFrames {
    explicit BitmapFrames(std::vector<BitmapFrame> frames = {},
                          std::optional<std::map<std::string, double>> labels = std::nullopt)
        : frames(std::move(frames)), labels(std::move(labels)) {}

    std::vector<BitmapFrame> frames;
    std::optional<std::map<std::string, double>> labels;
};
