#include "engine/display/Fader.hpp"

Fader::Fader(Signal<double>& tick, std::uint32_t colour, double stageWidth, double stageHeight) : tick(tick) {
    graphics().beginFill(colour, 1);
    graphics().drawRect(0, 0, stageWidth, stageHeight);
    graphics().endFill();
}

Fader::~Fader() {
    tick.remove(this, &Fader::fadeInStep);
    tick.remove(this, &Fader::fadeOutStep);
}

void Fader::fadeIn(double seconds) {
    duration = seconds;
    timePassed = 0;
    setAlpha(0);
    tick.add(this, &Fader::fadeInStep);
}

void Fader::fadeOut(double seconds) {
    duration = seconds;
    timePassed = 0;
    setAlpha(1);
    tick.add(this, &Fader::fadeOutStep);
}

void Fader::fadeInStep(double seconds) {
    timePassed += seconds;
    if (timePassed >= duration) {
        tick.remove(this, &Fader::fadeInStep);
        setAlpha(1);
        complete.dispatch();
    } else {
        setAlpha(timePassed / duration);
    }
}

void Fader::fadeOutStep(double seconds) {
    timePassed += seconds;
    if (timePassed >= duration) {
        tick.remove(this, &Fader::fadeOutStep);
        setAlpha(0);
        complete.dispatch();
    } else {
        setAlpha(1 - timePassed / duration);
    }
}
