#include "engine/fsm/StateMachine.hpp"

void StateMachine::primeState(State& state) { states_[std::type_index(typeid(state))] = &state; }

void StateMachine::removeState(State& state) {
    auto it = states_.find(std::type_index(typeid(state)));
    if (it != states_.end() && it->second == &state) states_.erase(it);
}

void StateMachine::goToNextState() {
    if (next_) changeTo(next_);
}

void StateMachine::goToPreviousState() {
    if (previous_) changeTo(previous_);
}

void StateMachine::update(double seconds) {
    if (current_) current_->update(seconds);
}

void StateMachine::changeTo(State* state) {
    // An exit that throws leaves the machine as it was.
    if (current_) {
        current_->exit();
        current_->exited();
    }
    previous_ = current_;
    current_ = state;
    // A nested change inside enter runs in full; nothing is left to do after it.
    if (state) state->enter();
}
