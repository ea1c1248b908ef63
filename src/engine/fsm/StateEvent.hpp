#pragma once

#include <functional>
#include <tuple>
#include <utility>

// One timed step of a state: at `time` seconds after the state's start, `func`
// is called with `params`. A member function takes its object as the first param.
class StateEvent {
public:
    template <typename F, typename... Params>
    StateEvent(double time, F func, Params... params)
        : time(time),
          func([func = std::move(func), params = std::make_tuple(std::move(params)...)]() mutable {
              std::apply([&](auto&... p) { std::invoke(func, p...); }, params);
          }) {}

    double time;
    // The step's function with its params bound.
    std::function<void()> func;
};
