#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/BitmapData.hpp"

// One pre-rendered picture: when it begins, what it shows and where its
// top-left corner lies relative to the drawing's registration point (scaled).
// Frames of one animation that look alike share a picture.
struct BitmapFrame {
    BitmapFrame(double time, std::shared_ptr<BitmapData> bitmapData, double offsetX, double offsetY,
                std::optional<std::vector<std::string>> events = std::nullopt)
        : time(time), bitmapData(std::move(bitmapData)), offsetX(offsetX), offsetY(offsetY), events(std::move(events)) {}

    double time;
    std::shared_ptr<BitmapData> bitmapData;
    double offsetX;
    double offsetY;
    std::optional<std::vector<std::string>> events;
};
