#pragma once

#include "engine/fsm/State.hpp"

// A state that does nothing: the idle state of a machine.
class NullState : public State {
public:
    void enter() override {}
    void exit() override {}
    void update(double) override {}
};
