#pragma once

#include <cstdint>
#include <vector>

// A request of a generated sound for more samples. The handler appends
// interleaved stereo 32-bit float samples to `data` (pairs: left, right);
// appending none ends the sound. The handler runs on the audio thread, so it
// must touch nothing but its own state.
struct SampleDataEvent {
    std::vector<float>& data;
    std::uint64_t position;  // sample frames supplied so far
};
