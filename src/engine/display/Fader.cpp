/*
 * Fades a filled rectangle by setting its alpha on each tick from the share of the duration that
 * has passed. A finished fade leaves the tick, sets its exact end value and then dispatches
 * `complete`.
 */
#include "engine/display/Fader.hpp"

Fader::Fader(Signal<double>& tick, std::uint32_t colour, double stageWidth, double stageHeight) : tick(tick) {
    graphics().beginFill(colour, 1);
    graphics().drawRect(0, 0, stageWidth, stageHeight);
    graphics().endFill();
}

void Fader::fadeIn(double seconds) {
    duration = seconds;
    timePassed = 0;
    setAlpha(0);
    // Restarting a running fade keeps its connection, so the step still runs once a tick.
    if (!fadingIn_.connected()) fadingIn_ = tick.connect(this, &Fader::fadeInStep);
}

void Fader::fadeOut(double seconds) {
    duration = seconds;
    timePassed = 0;
    setAlpha(1);
    if (!fadingOut_.connected()) fadingOut_ = tick.connect(this, &Fader::fadeOutStep);
}

void Fader::fadeInStep(double seconds) {
    timePassed += seconds;
    // With a duration of 0 this branch is taken at once, before any division by it.
    if (timePassed >= duration) {
        // Disconnecting before the dispatch lets a listener of `complete` start the same fade
        // again.
        fadingIn_.disconnect();
        setAlpha(1);
        complete.dispatch();
    } else {
        setAlpha(timePassed / duration);
    }
}

void Fader::fadeOutStep(double seconds) {
    timePassed += seconds;
    if (timePassed >= duration) {
        fadingOut_.disconnect();
        setAlpha(0);
        complete.dispatch();
    } else {
        setAlpha(1 - timePassed / duration);
    }
}
