#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"

// The three lights that show how many lives are left: the `Lives` symbol,
// whose children `light1` to `light3` are switched by the number of lives.
class LivesLights : public Sprite {
public:
    // The symbol is built from the art library unless one is given; a symbol
    // without the three lights is an error naming the light it lacks.
    LivesLights();
    explicit LivesLights(std::unique_ptr<DisplayObject> art);

    // Light k shows exactly when `lives` is at least k.
    void showLives(int lives);

private:
    std::unique_ptr<DisplayObject> art;
    DisplayObject* lights[3];
};
