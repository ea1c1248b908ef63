/*
 * Scales tick time by a rate set per play, and uses completion hooks, swapped at each selection,
 * to decide what follows an animation's end. A finished stroke starts a countdown on the tick that
 * brings back the stance, and a new selection cancels it.
 */
#include "display/stadium/BatsmanAnimator.hpp"

#include <cmath>

BatsmanAnimator::BatsmanAnimator(Signal<double>& tick, SoundManager& soundManager, BitmapUploader& uploader)
    : BitmapMultiAnimation(tick, uploader), soundManager(soundManager) {
    returnToStanceHook = animationComplete.connect(this, &BatsmanAnimator::onStrokeEnd);
}

BatsmanAnimator& BatsmanAnimator::selectAnimation(const std::string& name) {
    if (waitForStanceTime > 0) {
        // The countdown drops out at its next tick without acting.
        waitForStanceTime = 0;
        disableWaitForStance = true;
    }
    rateAdjustment = 1;
    // A hook connected here takes its place behind the listeners already there.
    const bool headBlow = name == "HeadBlow";
    const bool holdsLastFrame = name == "Wave" || name == "Sad" || name == "Celebrate";
    if (headBlow) {
        // Selecting the same animation again keeps the existing hook, so one ending does not raise
        // hitWicket twice.
        if (!headBlowHook.connected()) headBlowHook = animationComplete.connect(this, &BatsmanAnimator::onHeadBlowEnd);
    } else {
        headBlowHook.disconnect();
    }
    if (headBlow || holdsLastFrame) {
        returnToStanceHook.disconnect();
    } else if (!returnToStanceHook.connected()) {
        returnToStanceHook = animationComplete.connect(this, &BatsmanAnimator::onStrokeEnd);
    }
    BitmapMultiAnimation::selectAnimation(name);
    return *this;
}

void BatsmanAnimator::adjustRate(double rate) {
    // Written so that NaN fails the test too.
    rateAdjustment = rate >= MINIMUM_RATE ? rate : MINIMUM_RATE;
}

void BatsmanAnimator::update(double seconds) {
    if (!playing) return;
    const double scaled = seconds * rateAdjustment;
    // Looks ahead by the step about to be taken. At rate 0.5 a tick of 0.02 s adds 0.01 s, so the
    // swish plays in the first tick that starts at 0.1775 or later.
    if (playBatSound && animationTime + scaled >= batSoundTime) {
        playBatSound = false;
        soundManager.playSound("HitMiss");
    }
    BitmapMultiAnimation::update(scaled);
}

void BatsmanAnimator::onHeadBlowEnd() { hitWicket.dispatch(); }

void BatsmanAnimator::onStrokeEnd() {
    // Runs inside a tick: the countdown's first step is the next one.
    waitForStanceTime = WAIT_FOR_STANCE;
    disableWaitForStance = false;
    // A cancelled countdown stays connected until its next tick; with the flag cleared above, that
    // same connection serves the new one.
    if (!waiting.connected()) waiting = tick.connect(this, &BatsmanAnimator::waitForStance);
}

void BatsmanAnimator::waitForStance(double seconds) {
    if (disableWaitForStance) {
        waiting.disconnect();
        return;
    }
    waitForStanceTime -= seconds;
    if (waitForStanceTime <= 0) {
        waiting.disconnect();
        // The remaining time is 0 or less by now, so selectAnimation does not treat this call as
        // cancelling a countdown.
        selectAnimation("Stance");
        showFirstFrame();
    }
}
