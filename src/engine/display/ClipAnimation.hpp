#pragma once

#include <string>

#include "engine/events/Signal.hpp"
#include "platform/display/MovieClip.hpp"

// Shows an editor clip and steps it through its frames by its own clock on
// a tick; the clip itself never plays. Takes no pointer input. The tick and
// the clip outlive the animation (the clip is its child, not owned by it).
class ClipAnimation : public Sprite {
public:
    explicit ClipAnimation(Signal<double>& tick);

    void prepareClip(MovieClip& clip, double frameRate);

    virtual void showNothing();
    void showFirstFrame();
    // Throws an Error naming the label when the clip lacks it.
    void showLabel(const std::string& label);
    virtual void playFromStart();
    void playFromLabel(const std::string& label);

    bool playing = false;
    bool loop = false;
    Signal<> animationComplete;

    // The frame shown at `seconds` into a clip played at `frameRate`: frame k
    // from (k - 1) / frameRate on, at most `totalFrames`. A label's own time,
    // worked out by that expression, always shows the label's frame.
    static int frameAt(double seconds, double frameRate, int totalFrames);

protected:
    virtual void update(double seconds);
    virtual void onAnimationComplete();

    void jumpTo(double seconds);
    void jumpToLabel(const std::string& label);
    void play();
    void stop();

    MovieClip* clip = nullptr;
    int totalFrames = 0;
    double frameRate = 30;
    double animationTime = 0;
    int animationFrame = 0;
    Signal<double>& tick;

private:
    void step(double seconds) { update(seconds); }

    Connection ticking_;
};
