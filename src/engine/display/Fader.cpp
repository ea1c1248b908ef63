#include "engine/display/Fader.hpp"

#include "config/ScreenSize.hpp"

Fader::Fader(Signal<double>& tick, std::uint32_t colour) : tick(tick) {
    graphics().beginFill(colour, 1);
    graphics().drawRect(0, 0, ScreenSize::stageWidth, ScreenSize::stageHeight);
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
