#pragma once

#include "platform/events/Signal.hpp"
#include "platform/app/FrameSource.hpp"

#include <cstdint>

// Turns the runtime's frame event into the program's three clocks, in seconds:
// `absoluteTick` the measured frame time, always; unless paused, `fixedTick` that
// time cut to `maximumFrameTime`, then `tick`, the clamped time × `speedAdjust`.
//
// The three Signals outlive whatever is given one of them by reference (every
// animator, state machine and manager): the provider lives as long as the
// application. The frame source it is driven by outlives it.
class TickProvider {
public:
    using Listener = Signal<double>::Function;
    using Handle = Signal<double>::Handle;

    explicit TickProvider(FrameSource& frames);
    TickProvider(const TickProvider&) = delete;
    TickProvider& operator=(const TickProvider&) = delete;

    Signal<double> tick;
    Signal<double> fixedTick;
    Signal<double> absoluteTick;

    double speedAdjust = 1;
    double maximumFrameTime = 0.05;
    bool paused = false;

    // Measures from now and clears the pause; a second start only does that.
    void start();
    void pause() { paused = true; }
    void resume() { paused = false; }
    // No tick of any kind until the next start.
    void stop();

    // Connections to the three ticks (see Signal::connect).
    [[nodiscard]] Connection connect(Listener fn) { return tick.connect(std::move(fn)); }
    template <typename T>
    [[nodiscard]] Connection connect(T* object, void (T::*member)(double)) {
        return tick.connect(object, member);
    }
    [[nodiscard]] Connection connectFixed(Listener fn) { return fixedTick.connect(std::move(fn)); }
    template <typename T>
    [[nodiscard]] Connection connectFixed(T* object, void (T::*member)(double)) {
        return fixedTick.connect(object, member);
    }
    [[nodiscard]] Connection connectAbsolute(Listener fn) { return absoluteTick.connect(std::move(fn)); }
    template <typename T>
    [[nodiscard]] Connection connectAbsolute(T* object, void (T::*member)(double)) {
        return absoluteTick.connect(object, member);
    }

    Handle add(Listener fn) { return tick.add(std::move(fn)); }
    template <typename T>
    Handle add(T* object, void (T::*member)(double)) {
        return tick.add(object, member);
    }
    bool remove(Handle handle) { return tick.remove(handle); }
    template <typename T>
    bool remove(T* object, void (T::*member)(double)) {
        return tick.remove(object, member);
    }

    Handle addFixed(Listener fn) { return fixedTick.add(std::move(fn)); }
    template <typename T>
    Handle addFixed(T* object, void (T::*member)(double)) {
        return fixedTick.add(object, member);
    }
    bool removeFixed(Handle handle) { return fixedTick.remove(handle); }
    template <typename T>
    bool removeFixed(T* object, void (T::*member)(double)) {
        return fixedTick.remove(object, member);
    }

    Handle addAbsolute(Listener fn) { return absoluteTick.add(std::move(fn)); }
    template <typename T>
    Handle addAbsolute(T* object, void (T::*member)(double)) {
        return absoluteTick.add(object, member);
    }
    bool removeAbsolute(Handle handle) { return absoluteTick.remove(handle); }
    template <typename T>
    bool removeAbsolute(T* object, void (T::*member)(double)) {
        return absoluteTick.remove(object, member);
    }

    // The millisecond timer at the previous frame, or at the latest start.
    std::int64_t previousTime() const { return previousTime_; }

private:
    void onEnterFrame();

    FrameSource& frames_;
    Connection frame_;
    std::int64_t previousTime_ = 0;
    std::uint64_t stops_ = 0;
};
