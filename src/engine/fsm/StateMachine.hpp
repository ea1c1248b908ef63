#pragma once

#include "engine/fsm/State.hpp"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// Holds one instance per state type and changes between them. A change exits the
// current state, records it as previous, makes the new one current and enters it;
// changes may nest (a state may change state inside its own enter).
//
// A change runs at once, inside the call that asks for it (from an update, a
// timed step or a handler): when `changeState` returns, the state that asked
// has already exited (its timed steps cleared, see TimedState) and the new one
// has been entered. Code after `changeState` therefore runs on a state that
// has exited: return right after it.
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Holds each instance under its own type, replacing the one held before.
    // The caller keeps ownership: a primed state outlives the machine, or is
    // removed (and is no longer current or previous) before it goes.
    template <std::derived_from<State>... S>
    void primeStates(S&... states) {
        (primeState(states), ...);
    }
    void primeState(State& state);

    // Forgets the entry of each instance's type when that very instance is held there.
    template <std::derived_from<State>... S>
    void removeStates(S&... states) {
        (removeState(states), ...);
    }
    void removeState(State& state);

    // Changes to the instance held for T, making one when none is held and T
    // can be made with no arguments. The caller has exited when this returns.
    template <std::derived_from<State> T>
    void changeState() {
        changeTo(&instanceOf<T>());
    }
    template <std::derived_from<State> T>
    void setNextState() {
        next_ = &instanceOf<T>();
    }

    void goToNextState();
    void goToPreviousState();
    void update(double seconds);

    State* currentState() const { return current_; }
    State* previousState() const { return previous_; }
    State* nextState() const { return next_; }

    // The instance held for T, or none.
    template <std::derived_from<State> T>
    T* heldState() const {
        auto it = states_.find(std::type_index(typeid(T)));
        return it == states_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    template <typename T>
    T& instanceOf() {
        if (T* held = heldState<T>()) return *held;
        if constexpr (std::default_initializable<T>) {
            auto made = std::make_unique<T>();
            T& state = *made;
            made_.push_back(std::move(made));
            states_[std::type_index(typeid(T))] = &state;
            return state;
        } else {
            throw std::logic_error("No state " + State::plainClassName(typeid(T)) +
                                   " is held and it cannot be made without arguments");
        }
    }

    void changeTo(State* state);

    std::unordered_map<std::type_index, State*> states_;
    // Instances the machine made itself. They stay alive after removal until the
    // machine goes, since a removed state may still be running (the splash removes
    // itself in its own exit) or be the previous state.
    std::vector<std::unique_ptr<State>> made_;
    State* current_ = nullptr;
    State* previous_ = nullptr;
    State* next_ = nullptr;
};
