#pragma once

#include "platform/display/MovieClip.hpp"

// A timeline clip, the rate its frames are timed at, and what goes on screen
// to show it (the clip itself unless another container is given).
struct ClipAndFrameRate {
    ClipAndFrameRate(MovieClip* clip, double frameRate, DisplayObjectContainer* container = nullptr)
        : clip(clip), frameRate(frameRate), container(container ? container : clip) {}

    MovieClip* clip;
    double frameRate;
    DisplayObjectContainer* container;
};
