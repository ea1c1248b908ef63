#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The guard on the mixed output: a look-ahead peak limiter with a soft knee.
// Below the knee it passes the sound through untouched (only later by the
// look-ahead); above it, both sides are turned down together, so the stereo
// picture stays put, and no sample ever goes beyond the ceiling.
//
// Each frame asks for the gain that brings its louder side under the knee's
// curve. The lowest gain asked for over the look-ahead is held, eased back up
// towards 1 afterwards, and averaged over the look-ahead: the gain glides down
// over the look-ahead to meet a peak, never steps, and has reached it by the
// time the delayed peak comes out.
class Limiter {
public:
    static constexpr std::size_t LOOKAHEAD = 256;   // frames: about 6 ms at 44.1 kHz
    static constexpr float CEILING = 0.8912509f;    // -1 dBFS: no sample beyond it
    static constexpr float KNEE = 0.7943282f;       // -2 dBFS: where the limiting begins
    static constexpr double RELEASE_SECONDS = 0.2;  // time constant of the gain's return

    explicit Limiter(int rate = 44100);

    // Forgets the sound so far: silence in the look-ahead, full gain.
    void reset();
    // Limits interleaved stereo frames in place. The output lags the input by
    // LOOKAHEAD frames. A sample that is not a number comes out as silence.
    void process(float* samples, std::size_t frames);
    // The gain given to the last frame, 1 when nothing is being limited.
    double gain() const { return gain_; }

private:
    double gainFor(float level) const;

    // Gains asked for, in a queue that only rises from front to back: the
    // front is the lowest of the last LOOKAHEAD + 1 frames.
    struct Asked {
        std::uint64_t frame;
        double gain;
    };
    static constexpr std::size_t QUEUE = LOOKAHEAD + 2;

    double release_;
    std::array<float, 2 * LOOKAHEAD> delay_{};
    std::array<double, LOOKAHEAD> held_{};
    std::array<Asked, QUEUE> queue_{};
    std::size_t queueFront_ = 0, queueSize_ = 0;
    std::size_t position_ = 0;
    std::uint64_t frame_ = 0;
    double envelope_ = 1.0;
    double heldSum_ = LOOKAHEAD;
    double gain_ = 1.0;
};
