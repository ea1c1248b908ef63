#pragma once

#include <cstdint>

// Whole milliseconds since the application started.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t milliseconds() const = 0;
};
