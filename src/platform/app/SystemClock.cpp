/*
 * Reports the milliseconds passed since the clock was constructed, so each instance counts from 0
 * and never runs backwards.
 */
#include "platform/app/SystemClock.hpp"

#include <chrono>

namespace {
std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : start_(steadyMs()) {}

std::int64_t SystemClock::milliseconds() const { return steadyMs() - start_; }
