#pragma once

#include <string>

#include "engine/display/Playhead.hpp"
#include "platform/display/MovieClip.hpp"

// Shows an editor clip and steps it through its frames by its own clock on
// a tick; the clip itself never plays. Takes no pointer input. The tick and
// the clip outlive the animation (the clip is its child, not owned by it).
// Time, play, stop, labels, loop and completion are the Playhead's; a label
// the clip lacks throws an Error naming it.
class ClipAnimation : public Sprite, public Playhead {
public:
    explicit ClipAnimation(Signal<double>& tick);

    void prepareClip(MovieClip& clip, double frameRate);

    // The frame shown at `seconds` into a clip played at `frameRate`: frame k
    // from (k - 1) / frameRate on, at most `totalFrames`. A label's own time,
    // worked out by that expression, always shows the label's frame.
    static int frameAt(double seconds, double frameRate, int totalFrames);

protected:
    bool hasFrames() const override { return clip != nullptr; }
    void showFrameAt(double seconds) override;
    bool onLastFrame() const override { return animationFrame == totalFrames; }
    // (label's frame - 1) / frameRate.
    double labelTime(const std::string& label) const override;
    void hide() override;
    void reveal() override;

    MovieClip* clip = nullptr;
    int totalFrames = 0;
    double frameRate = 30;
    int animationFrame = 0;
};
