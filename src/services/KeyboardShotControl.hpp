#pragma once

#include "platform/app/Input.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Signal.hpp"
#include "services/ButtonShotControl.hpp"

// Shots from the left and right arrow keys, for a screen without touch. The
// two shot buttons are shown as pictures in the lower corners and light up
// with each key; they take no pointer presses.
class KeyboardShotControl : public ButtonShotControl {
public:
    static constexpr double BUTTON_OFFSET_X = 60;
    static constexpr double BUTTON_OFFSET_Y = 85;
    // The buttons are drawn for 163 dpi; a desktop screen gets them at
    // 326 / 72 of that density (twice the size at 72 dpi).
    static constexpr double BUTTON_SCALE = 326.0 / 72;

    // The container, the clamped tick, the key events and the screen's
    // figures outlive the control; the figures are fitted and the art
    // registered.
    KeyboardShotControl(DisplayObjectContainer& container, Signal<double>& tick, Signal<const KeyboardInput&>& keyDown,
                        const ScreenSize& screen);

private:
    void listen() override;
    void stopListening() override;
    void keyPressed(const KeyboardInput& key);

    Signal<const KeyboardInput&>& keyDown_;
    Connection keys_;
};
