/*
 * Keeps an animation's time and moves it on by the tick, leaving what is shown to the hooks a
 * subclass implements. Showing a moment means stop, jump and reveal; playing from one means jump,
 * go on the tick and reveal. Each tick reaches `update`, which adds the elapsed time, shows its
 * frame and on the last frame loops or completes.
 */
#include "engine/display/Playhead.hpp"

void Playhead::play() {
    playing_ = true;
    // Playing while playing only jumps: the step stays on the tick once.
    if (!ticking_.connected()) ticking_ = tick.connect(this, &Playhead::step);
}

void Playhead::stop() {
    ticking_.disconnect();
    playing_ = false;
}

void Playhead::jumpTo(double seconds) {
    animationTime = seconds;
    if (hasFrames()) showFrameAt(seconds);
}

void Playhead::showNothing() {
    stop();
    hide();
}

void Playhead::showFirstFrame() {
    stop();
    jumpTo(0);
    reveal();
}

void Playhead::showLabel(const std::string& label) {
    // Looked up first: a label that fails leaves the animation as it was.
    const double time = labelTime(label);
    stop();
    jumpTo(time);
    reveal();
}

void Playhead::showTime(double seconds) {
    stop();
    jumpTo(seconds);
    reveal();
}

void Playhead::playFromStart() {
    jumpTo(0);
    play();
    reveal();
}

void Playhead::playFromLabel(const std::string& label) {
    // The label's time is worked out before anything changes, so a throwing lookup leaves time and
    // tick as they were.
    jumpTo(labelTime(label));
    play();
    reveal();
}

void Playhead::playFromTime(double seconds) {
    jumpTo(seconds);
    play();
    reveal();
}

void Playhead::update(double seconds) {
    if (!playing_) return;
    animationTime += seconds;
    if (!hasFrames()) return;
    advanceTo(animationTime);
    // The end comes when the last frame is reached, not when its time is over: a clip of 30 frames
    // at 30 a second completes at 29/30 s.
    if (onLastFrame()) onAnimationComplete();
}

void Playhead::onAnimationComplete() {
    if (loop) {
        // Time past the end is dropped, since the jump goes to exactly 0.
        playFromStart();
    } else {
        // Stopping first lets a listener of `animationComplete` play again without being stopped
        // afterwards.
        stop();
        animationComplete.dispatch();
    }
}
