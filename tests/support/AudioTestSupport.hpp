#pragma once

#include "platform/audio/AudioDevice.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

// Reading the mixed output of the (dummy) audio device.
namespace audiotest {

struct Level {
    double rms = 0;
    double peak = 0;
};

inline Level levelOf(const std::vector<float>& samples) {
    Level l;
    double sum = 0;
    for (float x : samples) {
        sum += double(x) * x;
        l.peak = std::max(l.peak, double(std::fabs(x)));
    }
    if (!samples.empty()) l.rms = std::sqrt(sum / samples.size());
    return l;
}

// Lets the mixer pick up a change (a buffer already mixed may still be queued).
inline void settle() {
    AudioDevice::startCapture();
    AudioDevice::waitForCapture(4096);
    AudioDevice::stopCapture();
}

// The output over the next `seconds` of mixing.
inline Level listen(double seconds = 0.25) {
    AudioDevice::startCapture();
    AudioDevice::waitForCapture(static_cast<std::size_t>(seconds * AudioDevice::FREQUENCY));
    return levelOf(AudioDevice::stopCapture());
}

// Pumps until the condition holds or real time runs out.
template <typename Condition>
bool pumpUntil(Condition done, int timeoutMs = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        AudioDevice::pump();
    }
    return true;
}

}  // namespace audiotest
