#include "services/KeyboardShotControl.hpp"

#include "config/Strokes.hpp"

KeyboardShotControl::KeyboardShotControl(DisplayObjectContainer& container, Signal<double>& tick,
                                         Signal<const KeyboardInput&>& keyDown, const ScreenSize& screen)
    : ButtonShotControl(container, tick, screen), keyDown_(keyDown) {
    const double scale = screen.uiScale * BUTTON_SCALE;
    arrange(scale, BUTTON_OFFSET_X * scale, BUTTON_OFFSET_Y * scale);
    // Pictures only: a click goes through them to whatever lies beneath.
    for (ShotControlButton* button : {&leftButton, &rightButton}) {
        button->setMouseEnabled(false);
        button->setMouseChildren(false);
    }
}

void KeyboardShotControl::listen() {
    // A connection to a listener that is on would take it off.
    keys_.disconnect();
    keys_ = keyDown_.connect(this, &KeyboardShotControl::keyPressed);
}

void KeyboardShotControl::stopListening() { keys_.disconnect(); }

void KeyboardShotControl::keyPressed(const KeyboardInput& key) {
    if (key.keyCode == KeyCode::Left) {
        leftButton.showTouch();
        playShot_.dispatch(Strokes::SHOT_LEFT);
    } else if (key.keyCode == KeyCode::Right) {
        rightButton.showTouch();
        playShot_.dispatch(Strokes::SHOT_RIGHT);
    }
}
