/*
 * Checks that a TimedState loses its pending schedule and countdown when the machine leaves it,
 * even though its own exit() does not clear them. One test leaves from a scheduled step, the other
 * from outside and then enters again.
 */
#include "engine/fsm/NullState.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "engine/fsm/TimedState.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::string>;

// A state whose exit forgets to drop its timed steps; the base drops them.
class Introduction : public TimedState {
public:
    Introduction(StateMachine& machine, Steps& log) : machine_(machine), log_(log) {}
    void enter() override {
        log_.push_back("enter");
        // The change happens in the middle of schedule.update, with one step due at the same time
        // and another later; neither may follow.
        schedule.start({StateEvent(1.0 / 32, [this] { log_.push_back("leave"); machine_.changeState<NullState>(); }),
                        StateEvent(1.0 / 32, [this] { log_.push_back("after leaving"); }),
                        StateEvent(1.0 / 16, [this] { log_.push_back("later"); })});
        countdown.set(1.0 / 16, [this] { log_.push_back("countdown"); });
    }
    void exit() override { log_.push_back("exit"); }
    void update(double seconds) override {
        schedule.update(seconds);
        // Still reached after a step above has left the state, so the countdown must be empty by
        // then.
        countdown.update(seconds);
    }
    bool waiting() const { return !schedule.empty() || countdown.waiting(); }

private:
    StateMachine& machine_;
    Steps& log_;
};

TEST(TimedState, NoTimedStepRunsOnceTheStateHasExited) {
    StateMachine machine;
    Steps log;
    Introduction intro(machine, log);
    NullState idle;
    machine.primeStates(intro, idle);
    machine.changeState<Introduction>();
    // The first update reaches 1/32 and leaves; the other three go to the idle state.
    for (int i = 0; i < 4; ++i) machine.update(1.0 / 32);
    EXPECT_EQ(log, (Steps{"enter", "leave", "exit"}));
    EXPECT_FALSE(intro.waiting());
    intro.update(1);  // even updated by hand, it has nothing left to run
    EXPECT_EQ(log.size(), 3u);
}

TEST(TimedState, LeftFromOutsideItDropsItsCountdownToo) {
    StateMachine machine;
    Steps log;
    Introduction intro(machine, log);
    NullState idle;
    machine.primeStates(intro, idle);
    machine.changeState<Introduction>();
    machine.changeState<NullState>();
    EXPECT_FALSE(intro.waiting());
    machine.changeState<Introduction>();  // entered again: a fresh schedule and countdown
    // 1/16 s makes the steps and the countdown due in one update, yet after "leave" nothing but
    // "exit" is logged.
    machine.update(1.0 / 16);
    EXPECT_EQ(log, (Steps{"enter", "exit", "enter", "leave", "exit"}));
}

}  // namespace
