#pragma once

#include "platform/app/Random.hpp"

#include <cstddef>
#include <utility>
#include <vector>

// Hands out the given values in turn (then repeats the last); installs itself
// for its lifetime and puts back the source before.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<double> values = {0.0}) : values_(std::move(values)) {}
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;
    void set(std::vector<double> values) {
        values_ = std::move(values);
        index_ = 0;
    }

private:
    double nextValue() {
        if (values_.empty()) return 0.0;
        double v = values_[index_ < values_.size() ? index_ : values_.size() - 1];
        ++index_;
        return v;
    }
    std::vector<double> values_;
    std::size_t index_ = 0;
    Random::Guard installed_{[this] { return nextValue(); }};
};
