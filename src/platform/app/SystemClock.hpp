#pragma once

#include "platform/app/Clock.hpp"

#include <cstdint>

// Real time, from a monotonic clock.
class SystemClock : public Clock {
public:
    SystemClock();
    std::int64_t milliseconds() const override;

private:
    std::int64_t start_;
};
