/*
 * Keeps two shot buttons on a container and counts the holds on them, so that nested starts share
 * one spell of listening. The first start calls the derived kind's listen, and the stop that gives
 * back the last hold calls its stopListening. Cleaning up ends that spell whatever holds remain.
 */
#include "services/ButtonShotControl.hpp"

#include "art/SymbolLibrary.hpp"

namespace {

void prepare(ShotControlButton& button, const char* face, double scale) {
    // The symbols are only read while they are rendered.
    auto normal = SymbolLibrary::create(face);
    auto glow = SymbolLibrary::create("TouchControlButtonPressed");
    auto prompt = SymbolLibrary::create("TouchControlButtonPlay");
    button.prepareClips(*normal, *glow, *prompt, scale, scale);
}

}  // namespace

ButtonShotControl::ButtonShotControl(DisplayObjectContainer& container, Signal<double>& tick, const ScreenSize& screen)
    : container(container), tick(tick), screen(screen), leftButton(tick), rightButton(tick) {}

void ButtonShotControl::arrange(double scale, double insetX, double insetY) {
    prepare(leftButton, "TouchControlButtonLeft", scale);
    prepare(rightButton, "TouchControlButtonRight", scale);
    // The display centre serves as half the visible extent, measured out from the stage centre:
    // centres of 300 and 250 with an inset of 60 give y = 490.
    const double y = screen.stageCentre.y + screen.displayCentre.y - insetY;
    leftButton.setX(screen.stageCentre.x - screen.displayCentre.x + insetX);
    leftButton.setY(y);
    rightButton.setX(screen.stageCentre.x + screen.displayCentre.x - insetX);
    rightButton.setY(y);
}

void ButtonShotControl::start() {
    // Two starts need two stops: the second only raises the count to 2.
    if (++runCount != 1) return;
    listen();
    running_ = true;
}

void ButtonShotControl::stop() {
    // Never below no hold: a stop that was never matched by a start is a
    // fault of its caller, and must not leave the next start dead.
    if (runCount <= 0) return;
    if (--runCount == 0) goDead();
}

void ButtonShotControl::goDead() {
    running_ = false;
    stopListening();
}

void ButtonShotControl::initialise() {
    // Leaves running_ alone, so on a live control the next start calls listen again with no
    // stopListening between.
    runCount = 0;
    if (leftButton.parent() != &container) container.addChild(&leftButton);
    if (rightButton.parent() != &container) container.addChild(&rightButton);
}

void ButtonShotControl::cleanUp() {
    // Asks running_, not the count, which initialise may have zeroed on a live control.
    if (running_) goDead();
    runCount = 0;
    if (leftButton.parent() == &container) container.removeChild(&leftButton);
    if (rightButton.parent() == &container) container.removeChild(&rightButton);
}

void ButtonShotControl::showPlayText() {
    leftButton.showPlay();
    rightButton.showPlay();
}

void ButtonShotControl::hidePlayText() {
    leftButton.hidePlay();
    rightButton.hidePlay();
}

double ButtonShotControl::sideReach() const {
    return ShotControlButton::sideReach(leftButton, rightButton, screen.stageWidth);
}
