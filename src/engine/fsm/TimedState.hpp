#pragma once

#include "engine/fsm/State.hpp"
#include "engine/fsm/StateCountdown.hpp"
#include "engine/fsm/StateSchedule.hpp"

// A state with timed steps: it owns a schedule (steps against its own clock)
// and a countdown (one pending step), and both are cleared when the state
// exits, whatever its own exit does, so no step of a state that has gone can
// run, not even later in the update that left it. Game and delivery states
// derive from it; each starts what it uses in `enter` and drives it from
// `update`:
//
//     void enter() override { countdown.set(1, [this] { startOver(); }); }
//     void update(double seconds) override { countdown.update(seconds); }
class TimedState : public State {
protected:
    StateSchedule schedule;
    StateCountdown countdown;

private:
    void exited() final {
        schedule.clear();
        countdown.clear();
    }
};
