#pragma once

#include <array>
#include <memory>

#include "platform/events/Signal.hpp"
#include "platform/display/MovieClip.hpp"

// The celebration searchlights: the symbol `Searchlights`, whose four lights
// are moved together by time on the tick, 30 frames a second, starting again
// from the first frame each time the last is reached, until hidden.
class SearchlightAnimator : public Sprite {
public:
    explicit SearchlightAnimator(Signal<double>& tick);
    // The same on a given drawing holding the four lights.
    SearchlightAnimator(Signal<double>& tick, std::unique_ptr<DisplayObjectContainer> symbol);

    void playFromStart();
    void showNothing();

    bool playing = false;
    unsigned totalAnimationFrames = 0;
    double frameRate = 30;
    double animationTime = 0;
    unsigned animationFrame = 0;

protected:
    void init();
    virtual void update(double seconds);
    virtual void onAnimationComplete();

    Signal<double>& tick;

private:
    void step(double seconds) { update(seconds); }
    void showFrame(unsigned frame);

    Connection ticking_;
    DisplayObjectContainer* symbol_;
    std::array<MovieClip*, 4> lights_{};
};
