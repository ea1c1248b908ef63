#pragma once

#include <functional>
#include <utility>

// A single pending step: the function runs once when the countdown, taken down
// by each update while above 0, reaches 0 or below. The function may set the
// next countdown and function.
class StateCountdown {
public:
    void set(double seconds, std::function<void()> pending) {
        countdown_ = seconds;
        pending_ = std::move(pending);
    }
    void clear() {
        countdown_ = 0;
        pending_ = nullptr;
    }

    void update(double seconds) {
        if (countdown_ <= 0) return;  // waits for nothing
        countdown_ -= seconds;
        // Rounding of the summed frame times alone does not hold a step back.
        if (countdown_ <= 1e-9) {
            auto step = std::move(pending_);
            pending_ = nullptr;
            if (step) step();
        }
    }

    double countdown() const { return countdown_; }
    bool waiting() const { return countdown_ > 0; }

private:
    double countdown_ = 0;
    std::function<void()> pending_;
};
