#include "services/KeyboardShotControl.hpp"

#include "art/SymbolLibrary.hpp"
#include "config/ScreenSize.hpp"
#include "config/Strokes.hpp"

namespace {

void prepare(ShotControlButton& button, const char* face, double scale) {
    // The symbols are only read while they are rendered.
    auto normal = SymbolLibrary::create(face);
    auto glow = SymbolLibrary::create("TouchControlButtonPressed");
    auto prompt = SymbolLibrary::create("TouchControlButtonPlay");
    button.prepareClips(*normal, *glow, *prompt, scale, scale);
    // Pictures only: a click goes through them to whatever lies beneath.
    button.setMouseEnabled(false);
    button.setMouseChildren(false);
}

}  // namespace

KeyboardShotControl::KeyboardShotControl(DisplayObjectContainer& container, Signal<double>& tick,
                                         Signal<const KeyboardInput&>& keyDown)
    : container(container), tick(tick), leftButton(tick), rightButton(tick), keyDown_(keyDown) {
    const double scale = ScreenSize::uiScale * BUTTON_SCALE;
    const double insetX = BUTTON_OFFSET_X * scale;
    const double insetY = BUTTON_OFFSET_Y * scale;

    prepare(leftButton, "TouchControlButtonLeft", scale);
    prepare(rightButton, "TouchControlButtonRight", scale);
    const double y = ScreenSize::stageCentre.y + ScreenSize::displayCentre.y - insetY;
    leftButton.setX(ScreenSize::stageCentre.x - ScreenSize::displayCentre.x + insetX);
    leftButton.setY(y);
    rightButton.setX(ScreenSize::stageCentre.x + ScreenSize::displayCentre.x - insetX);
    rightButton.setY(y);
}

void KeyboardShotControl::start() {
    if (++runCount != 1) return;
    // Listening afresh: after `initialise` a live control still listens,
    // and a connection to a listener that is on would take it off.
    keys_.disconnect();
    keys_ = keyDown_.connect(this, &KeyboardShotControl::keyPressed);
    running_ = true;
}

void KeyboardShotControl::stop() {
    // Never below no hold: a stop that was never matched by a start is a
    // fault of its caller, and must not leave the next start dead.
    if (runCount <= 0) return;
    if (--runCount == 0) goDead();
}

void KeyboardShotControl::goDead() {
    running_ = false;
    keys_.disconnect();
}

void KeyboardShotControl::initialise() {
    runCount = 0;
    if (leftButton.parent() != &container) container.addChild(&leftButton);
    if (rightButton.parent() != &container) container.addChild(&rightButton);
}

void KeyboardShotControl::cleanUp() {
    if (running_) goDead();
    runCount = 0;
    if (leftButton.parent() == &container) container.removeChild(&leftButton);
    if (rightButton.parent() == &container) container.removeChild(&rightButton);
}

void KeyboardShotControl::showPlayText() {
    leftButton.showPlay();
    rightButton.showPlay();
}

void KeyboardShotControl::hidePlayText() {
    leftButton.hidePlay();
    rightButton.hidePlay();
}

void KeyboardShotControl::keyPressed(const KeyboardInput& key) {
    if (key.keyCode == KeyCode::Left) {
        leftButton.showTouch();
        playShot_.dispatch(Strokes::SHOT_LEFT);
    } else if (key.keyCode == KeyCode::Right) {
        rightButton.showTouch();
        playShot_.dispatch(Strokes::SHOT_RIGHT);
    }
}

double KeyboardShotControl::sideReach() const {
    return ShotControlButton::sideReach(leftButton, rightButton, ScreenSize::stageWidth);
}
