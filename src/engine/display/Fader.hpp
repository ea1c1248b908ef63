#pragma once

#include <cstdint>

#include "platform/events/Signal.hpp"
#include "platform/display/Sprite.hpp"

// A rectangle of one colour over the whole stage, whose opacity fades in or
// out over a given time on a tick; its users give it the stage's size
// (ScreenSize's stage). It neither adds nor removes itself. The tick
// outlives the fader.
class Fader : public Sprite {
public:
    Fader(Signal<double>& tick, std::uint32_t colour, double stageWidth, double stageHeight);

    void fadeIn(double seconds);
    void fadeOut(double seconds);

    Signal<> complete;

protected:
    Signal<double>& tick;
    double duration = 0;
    double timePassed = 0;

private:
    void fadeInStep(double seconds);
    void fadeOutStep(double seconds);

    Connection fadingIn_, fadingOut_;
};
