#pragma once

#include "platform/audio/SoundData.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Small building blocks for making the game's sounds: deterministic noise,
// oscillators, filters and envelopes. Everything runs in float at 44.1 kHz.
namespace synth {

constexpr double RATE = SoundData::RATE;
constexpr double PI = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline std::size_t frames(double seconds) { return static_cast<std::size_t>(seconds * RATE + 0.5); }
inline Buffer buffer(double seconds) { return Buffer(frames(seconds), 0.0f); }
inline double timeOf(std::size_t i) { return static_cast<double>(i) / RATE; }

// Sine by table: std::sin per sample is too slow for the start-up budget.
struct SineTable {
    static constexpr int SIZE = 4096;
    std::array<float, SIZE + 1> values{};
    SineTable() {
        for (int i = 0; i <= SIZE; ++i) values[i] = static_cast<float>(std::sin(2.0 * PI * i / SIZE));
    }
};
inline const SineTable& sineTable() {
    static const SineTable table;
    return table;
}
// sin(2 pi phase), phase in [0, 1).
inline float sine01(double phase) {
    const auto& v = sineTable().values;
    double x = phase * SineTable::SIZE;
    int i = static_cast<int>(x);
    float f = static_cast<float>(x - i);
    return v[i] + (v[i + 1] - v[i]) * f;
}

// xorshift: the same noise on every run.
struct Noise {
    std::uint32_t state;
    explicit Noise(std::uint32_t seed = 0x9e3779b9u) : state(seed ? seed : 1u) {}
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float white() { return static_cast<float>(next() >> 8) * (2.0f / 16777216.0f) - 1.0f; }  // [-1, 1)
    double uniform() { return static_cast<double>(next() >> 8) / 16777216.0; }               // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
};

// Phase-accumulating oscillator.
struct Osc {
    double phase = 0.0;
    double step(double hz) {
        double p = phase;
        phase += hz / RATE;
        if (phase >= 1.0) phase -= std::floor(phase);
        return p;
    }
    float sine(double hz) { return sine01(step(hz)); }
    float saw(double hz) { return static_cast<float>(2.0 * step(hz) - 1.0); }
    float square(double hz) { return step(hz) < 0.5 ? 1.0f : -1.0f; }
    float triangle(double hz) {
        double p = step(hz);
        return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    }
};

struct OnePole {
    float a = 0.0f, z = 0.0f;
    explicit OnePole(double cutoff = 1000.0) { set(cutoff); }
    void set(double cutoff) { a = static_cast<float>(1.0 - std::exp(-2.0 * PI * cutoff / RATE)); }
    float low(float x) { return z += a * (x - z); }
    float high(float x) { return x - low(x); }
};

// RBJ biquad, transposed direct form II.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    enum Type { LowPass, HighPass, BandPass };
    Biquad() = default;
    Biquad(Type type, double hz, double q) { set(type, hz, q); }
    void set(Type type, double hz, double q) {
        hz = std::fmin(hz, RATE * 0.45);
        double w = 2.0 * PI * hz / RATE, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        double n0, n1, n2;
        switch (type) {
        case LowPass: n0 = (1 - c) / 2; n1 = 1 - c; n2 = (1 - c) / 2; break;
        case HighPass: n0 = (1 + c) / 2; n1 = -(1 + c); n2 = (1 + c) / 2; break;
        default: n0 = alpha; n1 = 0; n2 = -alpha; break;  // band pass, 0 dB peak
        }
        double d0 = 1 + alpha;
        b0 = static_cast<float>(n0 / d0); b1 = static_cast<float>(n1 / d0); b2 = static_cast<float>(n2 / d0);
        a1 = static_cast<float>(-2 * c / d0); a2 = static_cast<float>((1 - alpha) / d0);
    }
    float run(float x) {
        float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// A decaying sine partial, for struck things (wood, glass, bells).
struct Mode {
    double hz, amp, decay;  // decay: seconds to fall by 1/e
};
// Adds the struck partials, starting at `at` seconds.
inline void strike(Buffer& out, double at, const Mode* modes, std::size_t count, double gain = 1.0) {
    std::size_t start = frames(at);
    for (std::size_t m = 0; m < count; ++m) {
        const Mode& mode = modes[m];
        double k = std::exp(-1.0 / (mode.decay * RATE));
        double e = mode.amp * gain;
        std::size_t end = std::min(out.size(), start + frames(mode.decay * 7.0));
        Osc osc;
        for (std::size_t i = start; i < end; ++i) {
            out[i] += static_cast<float>(e) * osc.sine(mode.hz);
            e *= k;
        }
    }
}

// Attack then exponential decay.
inline double attackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}
// Smooth rise, hold, smooth fall (raised-cosine edges).
inline double swell(double t, double rise, double hold, double fall) {
    if (t < 0) return 0;
    if (t < rise) return 0.5 - 0.5 * std::cos(PI * t / rise);
    t -= rise;
    if (t < hold) return 1;
    t -= hold;
    if (t < fall) return 0.5 + 0.5 * std::cos(PI * t / fall);
    return 0;
}
inline double lerp(double a, double b, double f) { return a + (b - a) * f; }
inline double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The level every sound is mixed at, as a share of the peak it is made with.
// The game piles many sounds up at once (in the bonus: its music over the
// crowd, the countdown, the machine, the bat, a flame and the cheer of a six
// over the cheers of the sixes before); at this level even a bonus of nothing
// but sixes stays about -1 dBFS, and every sound keeps its loudness against
// the others. The output's limiter only guards against the rarer piles.
constexpr float MIX_LEVEL = 0.5f;

// Scales to the given peak, taken down to the mix level, and makes it stereo
// (the same on both sides).
// The last milliseconds fade out so a one-shot ends without a click; a loop
// (`fadeTail` false) is left whole.
SoundData stereo(const Buffer& mono, float peak, bool fadeTail = true);
// Scales both sides by one factor so the louder reaches the peak (at the mix
// level).
SoundData stereo(const Buffer& left, const Buffer& right, float peak, bool fadeTail = true);
// Makes a seamless loop of `loopFrames`: the extra frames beyond it are
// cross-faded into the start.
void closeLoop(Buffer& b, std::size_t loopFrames);

}  // namespace synth
