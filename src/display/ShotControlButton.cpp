/*
 * Swaps the face and the prompt as children, and drives the glow's alpha from a countdown that the
 * tick lowers while a fade runs. The tick is connected only for the length of a fade.
 */
#include "display/ShotControlButton.hpp"

#include <algorithm>

ShotControlButton::ShotControlButton(Signal<double>& tick) : tick(tick) {}

void ShotControlButton::prepareClips(const DisplayObject& normal, const DisplayObject& glow,
                                     const DisplayObject& prompt, double scaleX, double scaleY) {
    touch.init(glow, scaleX, scaleY);
    addChildAt(&touch, 0);
    touch.setAlpha(0);
    button.init(normal, scaleX, scaleY);
    // When the prompt is showing, the face stays off, so preparing again does not put both on.
    if (playBtn.parent() != this) addChild(&button);
    playBtn.init(prompt, scaleX, scaleY);
}

void ShotControlButton::enable() {
    enabled_ = true;
    setButtonMode(true);
}

void ShotControlButton::disable() {
    enabled_ = false;
    setButtonMode(false);
}

void ShotControlButton::showTouch(MouseEvent*) {
    touch.setAlpha(1);
    countdown = fadeTime;
    // A press during a fade only refills the countdown and keeps the running connection.
    if (!fading.connected()) fading = tick.connect(this, &ShotControlButton::update);
}

void ShotControlButton::update(double seconds) {
    countdown -= seconds;
    if (countdown > 0) {
        // With 0.25 seconds left of a fadeTime of 1, the alpha is 0.25.
        touch.setAlpha(countdown / fadeTime);
        return;
    }
    countdown = 0;
    touch.setAlpha(0);
    fading.disconnect();
}

void ShotControlButton::showPlay() {
    addChild(&playBtn);
    if (button.parent() == this) removeChild(&button);
}

void ShotControlButton::hidePlay() {
    addChild(&button);
    if (playBtn.parent() == this) removeChild(&playBtn);
}

double ShotControlButton::sideReach(const ShotControlButton& left, const ShotControlButton& right, double stageWidth) {
    const Rectangle l = left.getBounds(&left), r = right.getBounds(&right);
    // Bounds are in the button's own space, so they are scaled first: x 10, right bound 80 and
    // scale 1.5 reach 10 + 120 = 130. An empty button counts as 0.
    const double fromLeft = l.isEmpty() ? 0 : left.x() + l.right() * left.scaleX();
    const double fromRight = r.isEmpty() ? 0 : stageWidth - (right.x() + r.left() * right.scaleX());
    return std::max({0.0, fromLeft, fromRight});
}
