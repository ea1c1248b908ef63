#pragma once

#include "platform/events/Signal.hpp"
#include "platform/app/Clock.hpp"

// The runtime's frame event and millisecond timer, as the engine sees them.
// The runtime dispatches `enterFrame` once per frame; whatever is given the
// frame source hears it, on the stage or not.
class FrameSource {
public:
    explicit FrameSource(Clock& clock) : clock_(&clock) {}
    FrameSource(const FrameSource&) = delete;
    FrameSource& operator=(const FrameSource&) = delete;

    Signal<> enterFrame;

    std::int64_t getTimer() const { return clock_->milliseconds(); }
    Clock& clock() const { return *clock_; }

private:
    Clock* clock_;
};
