#pragma once

#include "platform/events/Signal.hpp"

// The player's two shot inputs, left and right. Users take a hold with
// `start` and give it back with `stop`; the control is live while any hold
// is out, and `playShot` carries the side of each press made while live.
class ShotControl {
public:
    virtual ~ShotControl() = default;

    // SHOT_LEFT (0) or SHOT_RIGHT (1) of the stroke table.
    virtual Signal<int>& playShot() = 0;
    virtual bool running() const = 0;

    virtual void start() = 0;
    virtual void stop() = 0;
    // Forgets every hold and puts the buttons on the screen.
    virtual void initialise() = 0;
    // Goes dead, forgets every hold and takes the buttons off the screen.
    virtual void cleanUp() = 0;
    virtual void showPlayText() = 0;
    virtual void hidePlayText() = 0;
    // How far in from each side of the stage the buttons reach, in stage
    // pixels: a help keeps its panel clear of them.
    virtual double sideReach() const { return 0; }
};
