#pragma once

#include <cstdint>

// Whole milliseconds since the application started.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t milliseconds() const = 0;
};

// Real time, from a monotonic clock.
class SystemClock : public Clock {
public:
    SystemClock();
    std::int64_t milliseconds() const override;

private:
    std::int64_t start_;
};

// Time chosen by a test.
class FakeClock : public Clock {
public:
    std::int64_t milliseconds() const override { return now_; }
    void advance(std::int64_t ms) { now_ += ms; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_ = 0;
};
