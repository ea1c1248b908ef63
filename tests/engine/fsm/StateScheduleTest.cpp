/*
 * Tests the two timers a state can own: StateSchedule, which runs a list of timed steps as its
 * clock reaches them, and StateCountdown, which runs one function when its time is used up. Both
 * move on through update(seconds) alone. A StateEvent pairs a time with a function and its
 * arguments, kept until the step is due. The harder cases have a step clear or restart the very
 * list that is being run, on its own or through a change of state.
 */
#include "engine/fsm/NullState.hpp"
#include "engine/fsm/StateCountdown.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "engine/fsm/StateSchedule.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Gives StateEvent member functions with one and with two parameters to call; the object's pointer
// is passed after the function.
class StepLog {
public:
    void note(std::string what) { steps.push_back(std::move(what)); }
    void noteTwo(std::string what, int n) { steps.push_back(what + std::to_string(n)); }
    std::vector<std::string> steps;
};

using Steps = std::vector<std::string>;

}  // namespace

TEST(StateEventTest, CallsItsFunctionWithItsParamsInOrder) {
    StepLog log;
    StateEvent member(0.5, &StepLog::noteTwo, &log, std::string("ball "), 6);
    StateEvent free(1.0, [&log](const std::string& a, const char* b) { log.note(a + b); }, std::string("x"), "y");
    StateEvent none(2.0, [&log] { log.note("none"); });
    EXPECT_EQ(member.time, 0.5);
    member.func();
    free.func();
    none.func();
    EXPECT_EQ(log.steps, (Steps{"ball 6", "xy", "none"}));
}

TEST(StateScheduleTest, StepsRunWhenTheClockReachesThemInListOrder) {
    StepLog log;
    StateSchedule schedule;
    // Used twice: start() replaces the whole list and sets the clock back to 0, so the second part
    // begins afresh.
    auto build = [&] {
        schedule.start({StateEvent(0.05, &StepLog::note, &log, "first"),
                        StateEvent(0.05, &StepLog::note, &log, "second"),
                        StateEvent(1.0, &StepLog::note, &log, "third")});
    };

    // A first update of exactly 0.05 s runs both 0.05-s steps, not the third.
    build();
    schedule.update(0.05);
    EXPECT_EQ(log.steps, (Steps{"first", "second"}));

    // Two updates of 0.04 s: nothing, then both.
    log.steps.clear();
    build();
    // 0.04 is short of 0.05; the second update brings the clock to 0.08 and both steps are due
    // together, in list order.
    schedule.update(0.04);
    EXPECT_TRUE(log.steps.empty());
    schedule.update(0.04);
    EXPECT_EQ(log.steps, (Steps{"first", "second"}));

    // The 1-s step runs on the update that takes the clock to 1 s (dyadic steps: exact sums).
    for (int i = 0; i < 29; ++i) schedule.update(1.0 / 32);
    // The clock stood at 0.08; 29/32 more makes about 0.986. One further 1/32 gives about 1.018
    // and passes the last step.
    EXPECT_LT(schedule.countUp, 1.0);
    EXPECT_EQ(log.steps.size(), 2u);
    schedule.update(1.0 / 32);
    EXPECT_GE(schedule.countUp, 1.0);
    EXPECT_EQ(log.steps.back(), "third");
    EXPECT_TRUE(schedule.empty());

    // Used up: nothing runs twice.
    schedule.update(5);
    EXPECT_EQ(log.steps.size(), 3u);
}

TEST(StateScheduleTest, StartResetsTheClock) {
    StepLog log;
    StateSchedule schedule;
    schedule.start({StateEvent(0.5, &StepLog::note, &log, "a")});
    schedule.update(0.25);
    // Without the reset, the 0.25 s already counted would make step b due after one more update
    // instead of two. Step a is dropped with its list.
    schedule.start({StateEvent(0.5, &StepLog::note, &log, "b")});
    EXPECT_EQ(schedule.countUp, 0);
    schedule.update(0.25);
    EXPECT_TRUE(log.steps.empty());
    schedule.update(0.25);
    EXPECT_EQ(log.steps, (Steps{"b"}));
}

TEST(StateScheduleTest, TheListIsNotSorted) {
    StepLog log;
    StateSchedule schedule;
    schedule.start({StateEvent(1.0, &StepLog::note, &log, "late"), StateEvent(0.1, &StepLog::note, &log, "early")});
    // The clock is past 0.1, but the run stops at the first step that is not due yet, so "early"
    // waits behind "late".
    schedule.update(0.5);
    EXPECT_TRUE(log.steps.empty());
    schedule.update(0.5);
    EXPECT_EQ(log.steps, (Steps{"late", "early"}));
}

TEST(StateScheduleTest, AStepAtZeroRunsOnTheFirstUpdateEvenOfZeroSeconds) {
    StepLog log;
    StateSchedule schedule;
    schedule.start({StateEvent(0, &StepLog::note, &log, "now")});
    // A step is due when the clock equals its time, so 0 is reached without any time passing.
    schedule.update(0);
    EXPECT_EQ(log.steps, (Steps{"now"}));
}

namespace {

// Plays a schedule like the end of game: its last-but-one step leaves the state.
class Scheduled : public State {
public:
    Scheduled(StateMachine& machine, StepLog& log) : machine(machine), log(log) {}
    void enter() override {
        schedule.start({StateEvent(0.1, &StepLog::note, &log, "one"),
                        StateEvent(0.2, [this] { machine.changeState<NullState>(); }),
                        StateEvent(0.2, &StepLog::note, &log, "after leaving")});
    }
    // This is what holds back the step after the change, which is due at the same 0.2 s.
    void exit() override { schedule.clear(); }
    void update(double seconds) override { schedule.update(seconds); }
    StateMachine& machine;
    StepLog& log;
    StateSchedule schedule;
};

// Changes to itself from a step, as the start of delivery does for the next ball.
class Restarting : public State {
public:
    Restarting(StateMachine& machine, StepLog& log) : machine(machine), log(log) {}
    void enter() override {
        ++entries;
        // On a restart this replaces the list whose step is still executing, so the schedule must
        // keep that step's function alive until it returns.
        schedule.start({StateEvent(0.1, [this] {
            log.note("restart " + std::to_string(entries));
            // Read after the nested enter would have raised it, entries would be one too high; the
            // log line therefore comes first. The third entry does not restart, which ends the
            // chain.
            if (entries < 3) machine.changeState<Restarting>();
        })});
    }
    void exit() override { schedule.clear(); }
    void update(double seconds) override { schedule.update(seconds); }
    StateMachine& machine;
    StepLog& log;
    StateSchedule schedule;
    int entries = 0;
};

}  // namespace

TEST(StateScheduleTest, AStepThatLeavesTheStateEndsTheRun) {
    StateMachine machine;
    StepLog log;
    Scheduled state(machine, log);
    NullState idle;
    machine.primeStates(state, idle);
    machine.changeState<Scheduled>();
    // One second passes the times of the three steps at once, so the last one is missing because
    // of the clear and not for lack of time.
    machine.update(1.0);
    EXPECT_EQ(log.steps, (Steps{"one"}));
    EXPECT_EQ(machine.currentState(), &idle);
}

TEST(StateScheduleTest, AStateMayRestartItselfFromAStep) {
    StateMachine machine;
    StepLog log;
    Restarting state(machine, log);
    machine.primeStates(state);
    machine.changeState<Restarting>();
    machine.update(0.125);
    EXPECT_EQ(log.steps, (Steps{"restart 1"}));
    EXPECT_EQ(state.schedule.countUp, 0);  // the new entry's clock
    machine.update(0.125);
    machine.update(0.125);
    // Each of the first three updates passes 0.1 s and runs one step. This fourth finds the list
    // used up.
    machine.update(0.125);
    EXPECT_EQ(log.steps, (Steps{"restart 1", "restart 2", "restart 3"}));
}

// The entry that a step starts has its first update on the next call, even
// for a step at 0 s; otherwise a state restarting itself at 0 s never ends one update.
TEST(StateScheduleTest, AScheduleRestartedByItsOwnStepWaitsForTheNextUpdate) {
    StepLog log;
    StateSchedule schedule;
    int starts = 0;
    std::function<void()> restart = [&] {
        ++starts;
        log.note("entry " + std::to_string(starts));
        // "same entry" is not logged while restarts go on: the first step replaces the list before
        // the second has its turn.
        if (starts < 5) schedule.start({StateEvent(0, restart), StateEvent(0, &StepLog::note, &log, "same entry")});
    };
    // Called directly, this is entry 1 and fills the schedule; the update below then runs entry 2.
    restart();
    schedule.update(0.125);
    EXPECT_EQ(log.steps, (Steps{"entry 1", "entry 2"}));
    // The 0.125 s belonged to the old list and is not carried over to the new one.
    EXPECT_EQ(schedule.countUp, 0);
    EXPECT_EQ(schedule.size(), 2u);
    schedule.update(0.125);
    EXPECT_EQ(log.steps, (Steps{"entry 1", "entry 2", "entry 3"}));
}

TEST(StateCountdownTest, RunsItsFunctionOnceWhenItRunsOut) {
    int runs = 0;
    StateCountdown countdown;
    countdown.set(0.5, [&] { ++runs; });
    countdown.update(0.25);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(countdown.waiting());
    countdown.update(0.25);  // exactly 0 counts as run out
    EXPECT_EQ(runs, 1);
    countdown.update(0.25);
    countdown.update(10);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(countdown.waiting());
}

TEST(StateCountdownTest, AMillisecondCountdownRunsOnTheFirstUpdateOfAMillisecond) {
    int runs = 0;
    StateCountdown countdown;
    countdown.set(0.001, [&] { ++runs; });
    countdown.update(0);
    EXPECT_EQ(runs, 0);
    // 1 / 1000.0 is the same double as 0.001, so the subtraction leaves exactly 0 and the function
    // runs.
    countdown.update(1 / 1000.0);
    EXPECT_EQ(runs, 1);
}

TEST(StateCountdownTest, AZeroCountdownWaitsForNothing) {
    int runs = 0;
    StateCountdown countdown;
    // Zero or less means nothing is pending, so the function is not run at all. A schedule step at
    // 0 differs: it runs on the first update.
    countdown.set(0, [&] { ++runs; });
    countdown.update(1);
    countdown.set(-1, [&] { ++runs; });
    countdown.update(1);
    EXPECT_EQ(runs, 0);
}

TEST(StateCountdownTest, TheFunctionMaySetTheNextStep) {
    StepLog log;
    StateCountdown countdown;
    countdown.set(0.5, [&] {
        log.note("first");
        // Set from inside the running function, so the countdown must not clear itself after the
        // call, or this second step would be lost.
        countdown.set(1.0, [&] { log.note("second"); });
    });
    countdown.update(0.75);  // the overshoot is not carried into the next countdown
    EXPECT_EQ(log.steps, (Steps{"first"}));
    // 0.5 - 0.75 leaves -0.25, but the new countdown begins at its full 1.0 s.
    EXPECT_EQ(countdown.countdown(), 1.0);
    countdown.update(0.5);
    EXPECT_EQ(log.steps.size(), 1u);
    countdown.update(0.5);
    EXPECT_EQ(log.steps, (Steps{"first", "second"}));
}

TEST(StateCountdownTest, ClearDropsThePendingStep) {
    int runs = 0;
    StateCountdown countdown;
    countdown.set(0.5, [&] { ++runs; });
    // waiting() and the function go together: once cleared, even an update well past 0.5 s has
    // nothing to run.
    countdown.clear();
    countdown.update(1);
    EXPECT_EQ(runs, 0);
}
