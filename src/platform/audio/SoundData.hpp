#pragma once

#include <cstddef>
#include <vector>

// A sound ready to play: interleaved stereo 32-bit float samples at the
// device rate (44.1 kHz), left first.
struct SoundData {
    static constexpr int RATE = 44100;

    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / 2; }
    double seconds() const { return static_cast<double>(frames()) / RATE; }
};
