#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Connection.hpp"

// A button's pressed look: its child "highlight" shows while the pointer is
// down on the button, and hides on release or when the pointer leaves it. A
// button without a highlight has no pressed look.
class PressedLook {
public:
    PressedLook() = default;
    explicit PressedLook(DisplayObjectContainer& button);
    // Its listeners point at it: it stays where it was made.
    PressedLook(const PressedLook&) = delete;
    PressedLook& operator=(const PressedLook&) = delete;

    // Stops following the pointer and shows the button at rest.
    void reset();

private:
    void show(bool pressed);

    DisplayObject* highlight_ = nullptr;
    std::weak_ptr<void> highlightLife_;
    Connection down_, up_, out_;
};
