#include "services/TouchShotControl.hpp"

#include "art/SymbolLibrary.hpp"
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

void prepare(ShotControlButton& button, const char* face, double scale) {
    // The symbols are only read while they are rendered.
    auto normal = SymbolLibrary::create(face);
    auto glow = SymbolLibrary::create("TouchControlButtonPressed");
    auto prompt = SymbolLibrary::create("TouchControlButtonPlay");
    button.prepareClips(*normal, *glow, *prompt, scale, scale);
}

}  // namespace

TouchShotControl::TouchShotControl(DisplayObjectContainer& container, Signal<double>& tick)
    : container(container), tick(tick), leftButton(tick), rightButton(tick) {
    const Row row = rowFor(ScreenSize::screenSize);
    const double insetX = row.insetX * ScreenSize::uiScale;
    const double insetY = row.insetY * ScreenSize::uiScale;
    const double scale = row.scale * ScreenSize::uiScale;

    prepare(leftButton, "TouchControlButtonLeft", scale);
    prepare(rightButton, "TouchControlButtonRight", scale);
    const double y = ScreenSize::stageCentre.y + ScreenSize::displayCentre.y - insetY;
    leftButton.setX(ScreenSize::stageCentre.x - ScreenSize::displayCentre.x + insetX);
    leftButton.setY(y);
    rightButton.setX(ScreenSize::stageCentre.x + ScreenSize::displayCentre.x - insetX);
    rightButton.setY(y);
}

void TouchShotControl::start() {
    if (++runCount != 1) return;
    // Listening afresh: after `initialise` a live control still listens,
    // and a connection to a listener that is on would take it off.
    goDead();
    // The control hears a press before the button lights its glow.
    leftPress_ = leftButton.connect(MouseEvent::MOUSE_DOWN, this, &TouchShotControl::leftPressed);
    rightPress_ = rightButton.connect(MouseEvent::MOUSE_DOWN, this, &TouchShotControl::rightPressed);
    leftButton.enable();
    rightButton.enable();
    running_ = true;
}

void TouchShotControl::stop() {
    // Never below no hold: a stop that was never matched by a start is a
    // fault of its caller, and must not leave the next start dead.
    if (runCount <= 0) return;
    if (--runCount == 0) goDead();
}

void TouchShotControl::goDead() {
    running_ = false;
    leftPress_.disconnect();
    rightPress_.disconnect();
    leftButton.disable();
    rightButton.disable();
}

void TouchShotControl::initialise() {
    runCount = 0;
    if (leftButton.parent() != &container) container.addChild(&leftButton);
    if (rightButton.parent() != &container) container.addChild(&rightButton);
}

void TouchShotControl::cleanUp() {
    if (running_) goDead();
    runCount = 0;
    if (leftButton.parent() == &container) container.removeChild(&leftButton);
    if (rightButton.parent() == &container) container.removeChild(&rightButton);
}

void TouchShotControl::showPlayText() {
    leftButton.showPlay();
    rightButton.showPlay();
}

void TouchShotControl::hidePlayText() {
    leftButton.hidePlay();
    rightButton.hidePlay();
}

void TouchShotControl::leftPressed(MouseEvent&) { playShot_.dispatch(Strokes::SHOT_LEFT); }

void TouchShotControl::rightPressed(MouseEvent&) { playShot_.dispatch(Strokes::SHOT_RIGHT); }

double TouchShotControl::sideReach() const {
    return ShotControlButton::sideReach(leftButton, rightButton, ScreenSize::stageWidth);
}
