#pragma once

#include "platform/events/Signal.hpp"
#include "platform/app/Clock.hpp"

// The runtime's frame event and millisecond timer, as the engine sees them.
// The runtime dispatches `enterFrame` once per frame; every display object,
// on the stage or not, hears the same event.
class FrameSource {
public:
    // The newest frame source is the current one until it is destroyed.
    explicit FrameSource(Clock& clock) : clock_(&clock), previous_(current_) { current_ = this; }
    ~FrameSource() {
        if (current_ == this) current_ = previous_;
    }
    FrameSource(const FrameSource&) = delete;
    FrameSource& operator=(const FrameSource&) = delete;

    Signal<> enterFrame;

    std::int64_t getTimer() const { return clock_->milliseconds(); }
    Clock& clock() const { return *clock_; }

    // The frame source of the running application (or of the test); may be null.
    static FrameSource* current() { return current_; }

private:
    Clock* clock_;
    FrameSource* previous_;
    static inline FrameSource* current_ = nullptr;
};
