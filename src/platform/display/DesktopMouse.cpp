/*
 * Passes the runtime's wheel turns to the stage and, on each frame, the stage's cursor back to the
 * runtime.
 */
#include "platform/display/DesktopMouse.hpp"

#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"

DesktopMouse::DesktopMouse(Runtime& runtime, Stage& stage) : runtime_(runtime), stage_(stage) {
    // Kept as members, the connections last as long as this object.
    connections_.push_back(runtime_.wheel.connect(this, &DesktopMouse::onWheel));
    connections_.push_back(runtime_.frameSource().enterFrame.connect(this, &DesktopMouse::onFrame));
}

void DesktopMouse::onWheel(const WheelInput& wheel) { stage_.handleWheel(wheel.x, wheel.y, wheel.notches); }

void DesktopMouse::onFrame() { runtime_.setCursor(stage_.cursor()); }
