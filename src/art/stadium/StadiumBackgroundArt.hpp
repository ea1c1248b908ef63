#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"

// The bare floodlit stadium, drawn at its design places.
std::unique_ptr<DisplayObject> makeBackground();

// Where the floodlight towers' lamp banks shine, in design units: the
// lighting draws its glows there.
struct TowerHead {
    double x, y, size;
};
inline constexpr TowerHead TOWER_HEADS[] = {{-64, 19, 0.8}, {36, 15, 1}, {692, 15, 1}, {792, 19, 0.8}};
