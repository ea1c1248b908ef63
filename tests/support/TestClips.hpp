#pragma once

#include <memory>
#include <vector>

#include "platform/display/MovieClip.hpp"

// A clip whose frame k shows one filled rectangle, frames[k - 1].
struct FrameRect {
    double x, y, width, height;
    std::uint32_t colour = 0xFF0000;
};

inline std::unique_ptr<MovieClip> rectClip(std::vector<FrameRect> frames, std::vector<FrameLabel> labels = {}) {
    int n = static_cast<int>(frames.size());
    return std::make_unique<MovieClip>(
        n,
        [frames](MovieClip& c, int k) {
            const FrameRect& r = frames[static_cast<std::size_t>(k - 1)];
            c.graphics().clear();
            c.graphics().beginFill(r.colour);
            c.graphics().drawRect(r.x, r.y, r.width, r.height);
        },
        std::move(labels));
}

// n frames that look alike, each a 4 x 4 square at the origin.
inline std::unique_ptr<MovieClip> sameClip(int n, std::vector<FrameLabel> labels = {}) {
    return rectClip(std::vector<FrameRect>(static_cast<std::size_t>(n), FrameRect{0, 0, 4, 4}), std::move(labels));
}

// n frames that all differ (the square grows by one unit a frame).
inline std::unique_ptr<MovieClip> growingClip(int n, std::vector<FrameLabel> labels = {}) {
    std::vector<FrameRect> frames;
    for (int k = 1; k <= n; ++k) frames.push_back({0, 0, double(k), 4});
    return rectClip(frames, std::move(labels));
}
