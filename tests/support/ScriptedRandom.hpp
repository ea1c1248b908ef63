/*
 * Feeds a fixed list of numbers through the Random interface, so that code drawing random values
 * takes a known path.
 */
#pragma once

#include "platform/app/Random.hpp"

#include <cstddef>
#include <utility>
#include <vector>

// Hands out the given values in turn (then repeats the last).
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values = {0.0})
        : Random([this] { return nextValue(); }), values_(std::move(values)) {}
    void set(std::vector<double> values) {
        values_ = std::move(values);
        index_ = 0;
    }

private:
    double nextValue() {
        if (values_.empty()) return 0.0;
        // Given {0.2, 0.7}, the draws are 0.2, 0.7, 0.7 and so on.
        double v = values_[index_ < values_.size() ? index_ : values_.size() - 1];
        ++index_;
        return v;
    }
    std::vector<double> values_;
    std::size_t index_ = 0;
};
