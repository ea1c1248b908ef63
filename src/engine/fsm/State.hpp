#pragma once

#include <string>
#include <typeinfo>

// A state of a StateMachine. The machine knows a state by its most-derived type.
class State {
public:
    virtual ~State() = default;

    virtual void enter() = 0;
    virtual void exit() = 0;
    virtual void update(double seconds) = 0;

    // The plain name of the state's class ("InitOver"), for error reports.
    std::string className() const;
    static std::string plainClassName(const std::type_info& type);

private:
    friend class StateMachine;
    // Called by the machine right after `exit` returns: a base class that owns
    // timed steps drops them here, whatever the state's own exit did.
    virtual void exited() {}
};
