#pragma once

#include "engine/fsm/StateEvent.hpp"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>

// A list of timed steps played against a state's own clock. `start` on enter,
// `update` with the state's seconds, `clear` on exit. Steps are taken in list
// order, not sorted: a step waits for every step before it.
class StateSchedule {
public:
    // Frame times summed up miss a step's time by rounding alone (140 clamped
    // frames of 0.05 s come to just under 7 s): that much early still counts.
    static constexpr double ROUNDING = 1e-9;

    // The clock, in seconds since `start`.
    double countUp = 0;

    void start(std::deque<StateEvent> steps) {
        countUp = 0;
        events_ = std::move(steps);
        ++starts_;
    }
    void start(std::initializer_list<StateEvent> steps) { start(std::deque<StateEvent>(steps)); }

    // Drops the steps not yet run: a state that leaves drops its list, so that
    // no later step runs, not even within the same update.
    void clear() { events_.clear(); }

    void update(double seconds) {
        countUp += seconds;
        // The list is tested again before every step: a step may clear or restart it.
        // A list started by a step (the state entered again) waits for the next update.
        const std::uint64_t run = starts_;
        while (run == starts_ && !events_.empty() && events_.front().time <= countUp + ROUNDING) {
            StateEvent step = std::move(events_.front());
            events_.pop_front();
            step.func();
        }
    }

    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }

private:
    std::deque<StateEvent> events_;
    std::uint64_t starts_ = 0;
};
