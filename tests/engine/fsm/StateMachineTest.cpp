/*
 * Exercises StateMachine with states that write their calls into one log, so that the order of
 * enter, exit and update can be compared. A state is named by its type: the machine uses the
 * instance primed for that type, or makes one when it first needs it. A change runs exit on the
 * old state, then sets previous and current, then runs enter on the new one. Hooks in the
 * recording states act inside those calls, to change state again, remove a state or throw, which
 * shows what the machine already holds at each point.
 */
#include "engine/fsm/NullState.hpp"
#include "engine/fsm/StateMachine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Global because the machine can make states with their default constructor, which leaves no way
// to pass them a log. The fixture empties it before each test.
std::vector<std::string> g_log;

// Logs its calls under its label; an optional action runs inside enter, exit or update.
class Recording : public State {
public:
    explicit Recording(std::string label) : label(std::move(label)) {}
    void enter() override {
        g_log.push_back(label + ".enter");
        // The hook runs after the log entry, so whatever a nested change logs follows this line,
        // and a throwing hook still leaves its trace.
        if (onEnter) onEnter();
    }
    void exit() override {
        g_log.push_back(label + ".exit");
        if (onExit) onExit();
    }
    void update(double seconds) override {
        // std::to_string prints six decimals, so 0.5 is logged as 0.500000.
        g_log.push_back(label + ".update " + std::to_string(seconds));
        if (onUpdate) onUpdate();
    }
    std::string label;
    std::function<void()> onEnter, onExit, onUpdate;
};

// The labels alone would not do: the machine holds one instance per type, so each state that a
// test tells apart needs a type of its own.
struct StateA : Recording {
    StateA() : Recording("A") {}
};
struct StateB : Recording {
    StateB() : Recording("B") {}
};
struct StateC : Recording {
    StateC() : Recording("C") {}
};
// Can only be primed, never made by the machine.
struct Primed : Recording {
    // The int is not used; it takes away the default constructor.
    explicit Primed(int) : Recording("P") {}
};
struct InitOver : NullState {};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    StateMachine machine;
};

}  // namespace

TEST_F(StateMachineTest, StartsEmptyAndUpdateDoesNothing) {
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(machine.previousState(), nullptr);
    EXPECT_EQ(machine.nextState(), nullptr);
    machine.update(0.05);
    // With no previous or next state set, both calls return without changing anything.
    machine.goToPreviousState();
    machine.goToNextState();
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(machine.currentState(), nullptr);
}

TEST_F(StateMachineTest, ChangeExitsTheOldStateThenEntersTheNew) {
    StateA a;
    StateB b;
    machine.primeStates(a, b);
    // There is no old state on the first change, so the log starts with A.enter and no exit.
    machine.changeState<StateA>();
    machine.update(0.5);
    machine.changeState<StateB>();
    machine.update(0.25);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.enter", "A.update 0.500000", "A.exit", "B.enter",
                                                "B.update 0.250000"}));
    EXPECT_EQ(machine.currentState(), &b);
    EXPECT_EQ(machine.previousState(), &a);
}

TEST_F(StateMachineTest, CurrentStateIsSetBeforeEnterRuns) {
    StateA a;
    machine.primeStates(a);
    State* seen = nullptr;
    // enter may ask the machine for the current state and gets the state being entered, not the
    // one just left.
    a.onEnter = [&] { seen = machine.currentState(); };
    machine.changeState<StateA>();
    EXPECT_EQ(seen, &a);
}

TEST_F(StateMachineTest, AStateNeverPrimedIsMadeOnceAndKept) {
    machine.changeState<StateA>();
    State* made = machine.currentState();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(machine.heldState<StateA>(), made);
    machine.changeState<StateB>();
    machine.changeState<StateA>();
    // Leaving a state does not discard it: the second change to StateA finds the instance made by
    // the first.
    EXPECT_EQ(machine.currentState(), made);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.exit", "A.enter"}));
}

TEST_F(StateMachineTest, AStateThatCannotBeMadeMustBePrimed) {
    try {
        machine.changeState<Primed>();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        // The message has to name the type, so that whoever sees the error knows which state to
        // prime.
        EXPECT_NE(std::string(e.what()).find("Primed"), std::string::npos) << e.what();
    }
    // Choosing a next state looks up or makes the instance right away, so it fails here and not
    // later in goToNextState.
    EXPECT_THROW(machine.setNextState<Primed>(), std::logic_error);
    EXPECT_EQ(machine.currentState(), nullptr);
    Primed p(1);
    machine.primeStates(p);
    machine.changeState<Primed>();
    EXPECT_EQ(machine.currentState(), &p);
}

TEST_F(StateMachineTest, PrimingASecondInstanceReplacesTheFirst) {
    StateA first, second;
    // Both have the same type, so the later argument takes the place of the earlier one.
    machine.primeStates(first, second);
    machine.changeState<StateA>();
    EXPECT_EQ(machine.currentState(), &second);
}

TEST_F(StateMachineTest, TheTypeIsTheInstancesOwnType) {
    StateA a;
    State& asBase = a;
    // The reference is declared as State, yet the instance is filed under StateA: the run-time
    // type decides, not the declared one.
    machine.primeStates(asBase);
    EXPECT_EQ(machine.heldState<StateA>(), &a);
}

TEST_F(StateMachineTest, RemoveForgetsOnlyTheHeldInstance) {
    StateA held, other;
    machine.primeStates(held);
    // other has the right type but is not the instance held, so the address must match as well
    // before anything is forgotten.
    machine.removeStates(other);
    EXPECT_EQ(machine.heldState<StateA>(), &held);
    machine.removeStates(held);
    EXPECT_EQ(machine.heldState<StateA>(), nullptr);
    machine.removeStates(held);  // not held: nothing happens
    // A later change makes a fresh instance.
    machine.changeState<StateA>();
    EXPECT_NE(machine.currentState(), &held);
    EXPECT_NE(machine.currentState(), nullptr);
}

TEST_F(StateMachineTest, AStateMadeByTheMachineMayRemoveItselfInItsOwnExit) {
    // The splash does this; it must stay usable as the previous state.
    machine.changeState<StateA>();
    auto* splash = static_cast<StateA*>(machine.currentState());
    // This runs in the middle of changeState, which still needs the old state as the previous one.
    // Were the instance destroyed along with its registration, previousState() would dangle.
    splash->onExit = [&] { machine.removeStates(*splash); };
    machine.changeState<StateB>();
    EXPECT_EQ(machine.heldState<StateA>(), nullptr);
    EXPECT_EQ(machine.previousState(), splash);
    machine.goToPreviousState();  // the removed instance is still alive
    EXPECT_EQ(machine.currentState(), splash);
    EXPECT_EQ(g_log.back(), "A.enter");
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateExitsAndEntersIt) {
    StateA a;
    machine.primeStates(a);
    machine.changeState<StateA>();
    g_log.clear();
    // Changing to the current type is not skipped. It is the way to restart a state, and it makes
    // the state its own previous one.
    machine.changeState<StateA>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.exit", "A.enter"}));
    EXPECT_EQ(machine.currentState(), &a);
    EXPECT_EQ(machine.previousState(), &a);
}

TEST_F(StateMachineTest, GoToPreviousStateSwapsBackAndForth) {
    StateA a;
    StateB b;
    machine.primeStates(a, b);
    machine.changeState<StateA>();
    machine.goToPreviousState();  // previous is still none
    EXPECT_EQ(machine.currentState(), &a);
    EXPECT_EQ(g_log.size(), 1u);
    machine.changeState<StateB>();
    // Going back is an ordinary change, so B becomes the previous state and a second call returns
    // to it.
    machine.goToPreviousState();
    EXPECT_EQ(machine.currentState(), &a);
    EXPECT_EQ(machine.previousState(), &b);
    machine.goToPreviousState();
    EXPECT_EQ(machine.currentState(), &b);
    EXPECT_EQ(machine.previousState(), &a);
}

TEST_F(StateMachineTest, NextStateIsChosenAheadAndStaysSet) {
    StateA a;
    StateB b;
    machine.primeStates(a, b);
    machine.changeState<StateA>();
    machine.setNextState<StateB>();
    EXPECT_EQ(machine.nextState(), &b);
    EXPECT_EQ(machine.currentState(), &a);
    machine.goToNextState();
    EXPECT_EQ(machine.currentState(), &b);
    EXPECT_EQ(machine.nextState(), &b);
    machine.changeState<StateA>();
    // nextState was not used up by the first move, so the same choice can be taken again.
    machine.goToNextState();
    EXPECT_EQ(machine.currentState(), &b);
}

TEST_F(StateMachineTest, SetNextStateMakesTheInstanceWhenNeeded) {
    machine.setNextState<StateC>();
    ASSERT_NE(machine.nextState(), nullptr);
    EXPECT_EQ(machine.heldState<StateC>(), machine.nextState());
    EXPECT_TRUE(g_log.empty());
}

TEST_F(StateMachineTest, AChangeInsideEnterRunsInFull) {
    StateA a;
    StateB b;
    StateC c;
    machine.primeStates(a, b, c);
    machine.changeState<StateC>();
    // Traced: C to B sets previous C and current B, then B.enter starts B to A, which sets
    // previous B and current A. When the outer change resumes it must not write either again, or B
    // would come back as current.
    b.onEnter = [&] { machine.changeState<StateA>(); };
    machine.changeState<StateB>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.enter", "C.exit", "B.enter", "B.exit", "A.enter"}));
    EXPECT_EQ(machine.currentState(), &a);
    EXPECT_EQ(machine.previousState(), &b);
}

TEST_F(StateMachineTest, AChangeInsideUpdateTakesEffectAtOnceButTheNewStateWaitsForTheNextUpdate) {
    StateA a;
    StateB b;
    machine.primeStates(a, b);
    machine.changeState<StateA>();
    a.onUpdate = [&] {
        // B is entered before this call returns, and the rest of A's update still runs afterwards.
        // The machine does not go on to update B with the same 0.5 s.
        machine.changeState<StateB>();
        g_log.push_back("A.after-change");
    };
    machine.update(0.5);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.enter", "A.update 0.500000", "A.exit", "B.enter",
                                                "A.after-change"}));
    machine.update(0.25);
    EXPECT_EQ(g_log.back(), "B.update 0.250000");
}

TEST_F(StateMachineTest, AFailingExitLeavesTheMachineAsItWas) {
    StateA a;
    StateB b;
    machine.primeStates(a, b);
    machine.changeState<StateA>();
    a.onExit = [] { throw std::runtime_error("exit failed"); };
    // exit throws before current and previous are assigned, so A stays current, though its exit
    // has been called.
    EXPECT_THROW(machine.changeState<StateB>(), std::runtime_error);
    EXPECT_EQ(machine.currentState(), &a);
    EXPECT_EQ(machine.previousState(), nullptr);
    EXPECT_EQ(g_log.back(), "A.exit");
}

TEST_F(StateMachineTest, AFailingEnterLeavesTheNewStateCurrent) {
    StateA a;
    StateB b;
    machine.primeStates(a, b);
    machine.changeState<StateA>();
    b.onEnter = [] { throw std::runtime_error("enter failed"); };
    // Here both were assigned before enter ran, and the change is not undone: B stays current
    // although its enter did not finish.
    EXPECT_THROW(machine.changeState<StateB>(), std::runtime_error);
    EXPECT_EQ(machine.currentState(), &b);
    EXPECT_EQ(machine.previousState(), &a);
}

TEST_F(StateMachineTest, TheCurrentStateCanBeRecognisedAsTheNullState) {
    NullState idle;
    StateA a;
    machine.primeStates(idle, a);
    machine.changeState<StateA>();
    EXPECT_EQ(dynamic_cast<NullState*>(machine.currentState()), nullptr);
    machine.changeState<NullState>();
    EXPECT_EQ(dynamic_cast<NullState*>(machine.currentState()), &idle);
    machine.update(1);  // does nothing
}

TEST(StateClassNameTest, IsThePlainClassName) {
    InitOver over;
    NullState idle;
    StateA a;
    // The name comes from the object's own type, without namespace, and not from NullState, which
    // it derives from.
    EXPECT_EQ(over.className(), "InitOver");
    EXPECT_EQ(idle.className(), "NullState");
    State& asBase = a;
    EXPECT_EQ(asBase.className(), "StateA");
}
