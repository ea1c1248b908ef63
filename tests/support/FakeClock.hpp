/*
 * Holds a millisecond count that starts at 0 and moves only through advance or set.
 */
#pragma once

#include "platform/app/Clock.hpp"

#include <cstdint>

// Time chosen by a test.
class FakeClock : public Clock {
public:
    std::int64_t milliseconds() const override { return now_; }
    void advance(std::int64_t ms) { now_ += ms; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_ = 0;
};
