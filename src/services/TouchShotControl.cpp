#include "services/TouchShotControl.hpp"

#include "config/ScreenSize.hpp"
#include "config/Strokes.hpp"

namespace {

struct Row {
    double insetX, insetY, scale;
};

Row rowFor(double diagonal) {
    using T = TouchShotControl;
    // A diagonal that is not a number reads as a small screen.
    if (!(diagonal > T::SMALL_SCREEN)) return {T::BUTTON_OFFSET_X_SMALL, T::BUTTON_OFFSET_Y_SMALL, T::BUTTON_SCALE_SMALL};
    if (diagonal <= T::MID_SCREEN) return {T::BUTTON_OFFSET_X_MID, T::BUTTON_OFFSET_Y_MID, T::BUTTON_SCALE_MID};
    return {T::BUTTON_OFFSET_X_LARGE, T::BUTTON_OFFSET_Y_LARGE, T::BUTTON_SCALE_LARGE};
}

}  // namespace

TouchShotControl::TouchShotControl(DisplayObjectContainer& container, Signal<double>& tick)
    : ButtonShotControl(container, tick) {
    const Row row = rowFor(ScreenSize::screenSize);
    arrange(row.scale * ScreenSize::uiScale, row.insetX * ScreenSize::uiScale, row.insetY * ScreenSize::uiScale);
}

void TouchShotControl::listen() {
    // A connection to a listener that is on would take it off.
    stopListening();
    // The button hears a press before the control, so the press whose shot
    // stops the control still lights its glow.
    leftPress_ = leftButton.connect(MouseEvent::MOUSE_DOWN, this, &TouchShotControl::leftPressed);
    rightPress_ = rightButton.connect(MouseEvent::MOUSE_DOWN, this, &TouchShotControl::rightPressed);
    leftButton.enable();
    rightButton.enable();
}

void TouchShotControl::stopListening() {
    leftPress_.disconnect();
    rightPress_.disconnect();
    leftButton.disable();
    rightButton.disable();
}

void TouchShotControl::leftPressed(MouseEvent&) { playShot_.dispatch(Strokes::SHOT_LEFT); }

void TouchShotControl::rightPressed(MouseEvent&) { playShot_.dispatch(Strokes::SHOT_RIGHT); }
