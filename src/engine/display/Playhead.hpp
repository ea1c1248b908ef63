#pragma once

#include <string>

#include "platform/events/Signal.hpp"

// The clock shared by every frame animation (bitmap, clip, batsman, ball):
// the time shown, playing and stopping on a tick, jumps to a time or a label,
// looping and completion. What a time shows is each animation's own: it
// implements the hooks below (whether it has frames, the frame of a time,
// whether that frame is the last, a label's time, hiding and showing).
//
//     class BallAnimation : public Sprite, public Playhead { ... hooks ... };
//     ball.playFromLabel("bounce");  // advances on the tick until the last frame
//
// The tick outlives the animation; the animation leaves the tick when it
// stops or is destroyed.
class Playhead {
public:
    explicit Playhead(Signal<double>& tick) : tick(tick) {}
    virtual ~Playhead() = default;
    Playhead(const Playhead&) = delete;
    Playhead& operator=(const Playhead&) = delete;

    // Stops and shows nothing.
    virtual void showNothing();
    // Jump to the start, a label or a time and stay there.
    virtual void showFirstFrame();
    void showLabel(const std::string& label);
    void showTime(double seconds);
    // Jump to the start, a label or a time and play on from there.
    virtual void playFromStart();
    void playFromLabel(const std::string& label);
    void playFromTime(double seconds);

    // Seconds from the start to the moment shown.
    double animationTime = 0;
    // Start again at the end instead of completing.
    bool loop = false;
    // True while the animation advances on the tick; set only by playing and stopping.
    const bool& playing = playing_;
    // Dispatched once when a non-looping animation reaches its last frame.
    Signal<> animationComplete;

protected:
    // The step on the tick: advances the time and shows its frame; on the
    // last frame, completes. Does nothing while stopped.
    virtual void update(double seconds);
    // Looping: plays from the start again at once. Otherwise stops and
    // dispatches animationComplete.
    virtual void onAnimationComplete();

    // Goes on the tick (once, however often it is asked) / leaves it.
    void play();
    void stop();
    // Sets the time and shows its frame.
    void jumpTo(double seconds);
    void jumpToLabel(const std::string& label) { jumpTo(labelTime(label)); }

    // Whether there is anything to show (a clip, some frames).
    virtual bool hasFrames() const = 0;
    // Shows the frame of this time.
    virtual void showFrameAt(double seconds) = 0;
    // Shows the frame of a later time, going on from the frame shown.
    virtual void advanceTo(double seconds) { showFrameAt(seconds); }
    virtual bool onLastFrame() const = 0;
    // The time of a label (each kind says what a missing one gives).
    virtual double labelTime(const std::string& label) const = 0;
    // Shows nothing / shows what the frames give again.
    virtual void hide() = 0;
    virtual void reveal() {}

    Signal<double>& tick;

private:
    void step(double seconds) { update(seconds); }

    bool playing_ = false;
    Connection ticking_;
};
