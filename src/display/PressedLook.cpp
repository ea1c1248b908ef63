/*
 * Toggles one child's visibility from three pointer listeners, which all go through show().
 */
#include "display/PressedLook.hpp"

PressedLook::PressedLook(DisplayObjectContainer& button) {
    highlight_ = button.getChildByName("highlight");
    if (!highlight_) return;
    highlightLife_ = highlight_->lifeToken();
    show(false);
    down_ = button.connect(MouseEvent::MOUSE_DOWN, [this](MouseEvent&) { show(true); });
    up_ = button.connect(MouseEvent::MOUSE_UP, [this](MouseEvent&) { show(false); });
    out_ = button.connect(MouseEvent::ROLL_OUT, [this](MouseEvent&) { show(false); });
}

void PressedLook::reset() {
    down_.disconnect();
    up_.disconnect();
    out_.disconnect();
    show(false);
}

void PressedLook::show(bool pressed) {
    // The raw pointer does not tell when the highlight is destroyed, so its life token is tested
    // before each use.
    if (highlight_ && !highlightLife_.expired()) highlight_->setVisible(pressed);
}
