#pragma once

#include <vector>

#include "platform/events/Connection.hpp"

class Runtime;
class Stage;
struct WheelInput;

// What the desktop's mouse does beyond its presses, between the runtime and
// a stage: a turn of the wheel goes to the object under the pointer, and the
// system pointer is a hand over a button and the arrow elsewhere. The look is
// taken again on every frame, as what lies under a still pointer changes
// when screens come and go. The runtime and the stage outlive it.
class DesktopMouse {
public:
    DesktopMouse(Runtime& runtime, Stage& stage);
    DesktopMouse(const DesktopMouse&) = delete;
    DesktopMouse& operator=(const DesktopMouse&) = delete;

private:
    void onWheel(const WheelInput& wheel);
    void onFrame();

    Runtime& runtime_;
    Stage& stage_;
    std::vector<Connection> connections_;
};
