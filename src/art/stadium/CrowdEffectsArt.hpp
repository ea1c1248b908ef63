#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"

// Celebrations in the stands, drawn round the design centre: camera flashes,
// searchlights sweeping the sky, and searchlights picking out the lives lights.
std::unique_ptr<DisplayObject> makeCameras();
std::unique_ptr<DisplayObject> makeSearchlights();
std::unique_ptr<DisplayObject> makeSearchlightsOnLives();

inline constexpr int CAMERAS_FRAMES = 45;
inline constexpr int SEARCHLIGHT_FRAMES = 60;
inline constexpr int SEARCHLIGHTS_ON_LIVES_FRAMES = 60;
