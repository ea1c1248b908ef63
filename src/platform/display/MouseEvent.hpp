#pragma once

#include <string>

class DisplayObject;

// A pointer event (mouse or touch). Bubbling events travel from the target
// up through its ancestors to the stage.
class MouseEvent {
public:
    static inline const std::string MOUSE_DOWN = "mouseDown";
    static inline const std::string MOUSE_UP = "mouseUp";
    static inline const std::string CLICK = "click";
    static inline const std::string MOUSE_OUT = "mouseOut";
    static inline const std::string ROLL_OUT = "rollOut";
    static inline const std::string MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string type, bool bubbles, double stageX = 0, double stageY = 0)
        : type(std::move(type)), bubbles(bubbles), stageX(stageX), stageY(stageY) {}

    std::string type;
    bool bubbles;
    double stageX, stageY;
    double localX = 0, localY = 0;  // in the current target's coordinates
    // A wheel's turn: notches rolled away from the player, positive.
    double delta = 0;
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;

    // No further object hears it; the current object's listeners still do.
    void stopPropagation() { propagationStopped = true; }
    // Not even the current object's remaining listeners hear it.
    void stopImmediatePropagation() { propagationStopped = immediateStopped = true; }

    bool propagationStopped = false;
    bool immediateStopped = false;
};
