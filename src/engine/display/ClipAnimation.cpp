#include "engine/display/ClipAnimation.hpp"

#include <cmath>

ClipAnimation::ClipAnimation(Signal<double>& tick) : tick(tick) {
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

void ClipAnimation::play() {
    playing = true;
    // Playing while playing only jumps: the step stays on the tick once.
    if (!ticking_.connected()) ticking_ = tick.connect(this, &ClipAnimation::step);
}

void ClipAnimation::stop() {
    ticking_.disconnect();
    playing = false;
}

void ClipAnimation::jumpTo(double seconds) {
    animationTime = seconds;
    if (!clip) return;
    animationFrame = frameAt(seconds, frameRate, totalFrames);
    clip->gotoAndStop(animationFrame);
}

void ClipAnimation::jumpToLabel(const std::string& label) {
    if (!clip) return;
    clip->gotoAndStop(label);
    animationFrame = clip->currentFrame();
    animationTime = (animationFrame - 1) / frameRate;
}

void ClipAnimation::showNothing() {
    stop();
    if (clip) clip->setVisible(false);
}

void ClipAnimation::showFirstFrame() {
    jumpTo(0);
    stop();
    if (clip) clip->setVisible(true);
}

void ClipAnimation::showLabel(const std::string& label) {
    jumpToLabel(label);
    stop();
    if (clip) clip->setVisible(true);
}

void ClipAnimation::playFromStart() {
    jumpTo(0);
    play();
    if (clip) clip->setVisible(true);
}

void ClipAnimation::playFromLabel(const std::string& label) {
    jumpToLabel(label);
    play();
    if (clip) clip->setVisible(true);
}

void ClipAnimation::update(double seconds) {
    if (!playing) return;
    animationTime += seconds;
    if (!clip) return;
    animationFrame = frameAt(animationTime, frameRate, totalFrames);
    clip->gotoAndStop(animationFrame);
    if (animationFrame == totalFrames) onAnimationComplete();
}

void ClipAnimation::onAnimationComplete() {
    if (loop) {
        playFromStart();
    } else {
        stop();
        animationComplete.dispatch();
    }
}
