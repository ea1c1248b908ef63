#pragma once

#include "display/ShotControlButton.hpp"
#include "platform/app/Input.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Signal.hpp"
#include "services/ShotControl.hpp"

#include <cstdint>

// Shots from the left and right arrow keys, for a screen without touch. The
// two shot buttons are shown as pictures in the lower corners and light up
// with each key; they take no pointer presses.
class KeyboardShotControl : public ShotControl {
public:
    static constexpr double BUTTON_OFFSET_X = 60;
    static constexpr double BUTTON_OFFSET_Y = 85;
    // The buttons are drawn for 163 dpi; a desktop screen gets them at
    // 326 / 72 of that density (twice the size at 72 dpi).
    static constexpr double BUTTON_SCALE = 326.0 / 72;

    // The container, the clamped tick and the key events outlive the
    // control; the screen geometry is known and the art registered.
    KeyboardShotControl(DisplayObjectContainer& container, Signal<double>& tick,
                        Signal<const KeyboardInput&>& keyDown);
    KeyboardShotControl(const KeyboardShotControl&) = delete;
    KeyboardShotControl& operator=(const KeyboardShotControl&) = delete;

    Signal<int>& playShot() override { return playShot_; }
    bool running() const override { return running_; }
    void start() override;
    void stop() override;
    void initialise() override;
    void cleanUp() override;
    void showPlayText() override;
    void hidePlayText() override;
    double sideReach() const override;

    DisplayObjectContainer& container;
    Signal<double>& tick;
    ShotControlButton leftButton;
    ShotControlButton rightButton;
    // Holds taken and not yet given back.
    std::int32_t runCount = 0;

private:
    void keyPressed(const KeyboardInput& key);
    void goDead();

    Signal<const KeyboardInput&>& keyDown_;
    Signal<int> playShot_;
    bool running_ = false;
    Connection keys_;
};
