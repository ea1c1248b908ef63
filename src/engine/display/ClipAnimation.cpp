#include "engine/display/ClipAnimation.hpp"

#include <cmath>

ClipAnimation::ClipAnimation(Signal<double>& tick) : Playhead(tick) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

int ClipAnimation::frameAt(double seconds, double rate, int total) {
    double whole = std::floor(seconds * rate + 1);
    int k = whole < 1 ? 1 : whole > total ? total : static_cast<int>(whole);
    // t * rate can land just below a whole number (123 / 30 * 30 < 123):
    // settle on the frame whose start, computed as a label's time is, is the
    // last not after t.
    while (k < total && k / rate <= seconds) ++k;
    while (k > 1 && (k - 1) / rate > seconds) --k;
    return k;
}

void ClipAnimation::prepareClip(MovieClip& c, double rate) {
    clip = &c;
    frameRate = rate;
    c.setMouseEnabled(false);
    c.setMouseChildren(false);
    totalFrames = c.totalFrames();
    animationTime = 0;
    animationFrame = 0;
    addChild(&c);
}

void ClipAnimation::showFrameAt(double seconds) {
    animationFrame = frameAt(seconds, frameRate, totalFrames);
    clip->gotoAndStop(animationFrame);
}

double ClipAnimation::labelTime(const std::string& label) const {
    if (!clip) return 0;
    return (clip->frameOfLabel(label) - 1) / frameRate;
}

void ClipAnimation::hide() {
    if (clip) clip->setVisible(false);
}

void ClipAnimation::reveal() {
    if (clip) clip->setVisible(true);
}
