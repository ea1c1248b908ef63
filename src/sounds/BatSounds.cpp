#include "sounds/SoundSynthesis.hpp"
#include "sounds/Synth.hpp"

#include <iterator>

namespace synth {

namespace {

// The click of contact: a very short burst of band-passed noise.
void contact(Buffer& b, double at, double hz, double q, double length, double gain, std::uint32_t seed) {
    Noise noise(seed);
    Biquad band(Biquad::BandPass, hz, q);
    std::size_t start = frames(at), end = std::min(b.size(), start + frames(length * 6));
    for (std::size_t i = start; i < end; ++i) {
        double t = timeOf(i - start);
        b[i] += static_cast<float>(gain * attackDecay(t, 0.0005, length)) * band.run(noise.white());
    }
}

// A springy rubber ball: a pitch that jumps and wobbles back down.
Buffer boing(double length, double fromHz, double toHz, double wobble) {
    Buffer b = buffer(length);
    Osc osc, lfo;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = timeOf(i);
        double f = toHz + (fromHz - toHz) * std::exp(-t / (length * 0.35));
        f *= 1.0 + wobble * std::exp(-t / (length * 0.5)) * lfo.sine(14.0);
        float tone = osc.sine(f) + 0.3f * osc.triangle(f * 0.5);
        b[i] += static_cast<float>(attackDecay(t, 0.004, length * 0.3)) * tone;
    }
    return b;
}

}  // namespace

// Willow on leather: a hard click and a short woody knock.
SoundData hit() {
    Buffer b = buffer(0.35);
    const Mode wood[] = {{820, 1.0, 0.030}, {1340, 0.6, 0.020}, {2210, 0.35, 0.012}, {460, 0.4, 0.045}};
    strike(b, 0.0, wood, std::size(wood));
    contact(b, 0.0, 3200, 0.8, 0.004, 1.6, 11);
    return stereo(b, 0.6f);
}

// A full-blooded strike: louder crack, deeper body, a ring that carries.
SoundData hitBig() {
    Buffer b = buffer(0.7);
    const Mode wood[] = {{690, 1.0, 0.060}, {1180, 0.7, 0.040}, {1930, 0.45, 0.025}, {380, 0.6, 0.090}, {2870, 0.25, 0.015}};
    strike(b, 0.0, wood, std::size(wood));
    contact(b, 0.0, 2600, 0.6, 0.007, 2.4, 12);
    // the echo off the stands
    Buffer echo = b;
    std::size_t d = frames(0.11);
    for (std::size_t i = d; i < b.size(); ++i) b[i] += 0.25f * echo[i - d];
    return stereo(b, 0.8f);
}

// Off the edge of the bat: a dull knock with a rattle of the blade.
SoundData hitThickEdge() {
    Buffer b = buffer(0.3);
    const Mode wood[] = {{410, 1.0, 0.035}, {655, 0.5, 0.020}, {980, 0.3, 0.012}};
    strike(b, 0.0, wood, std::size(wood));
    contact(b, 0.0, 1400, 1.2, 0.006, 1.2, 13);
    Noise noise(14);
    Biquad band(Biquad::BandPass, 900, 2.0);
    Osc rattle;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = timeOf(i);
        float buzz = rattle.square(95) > 0 ? 1.0f : 0.3f;
        b[i] += static_cast<float>(0.5 * attackDecay(t, 0.002, 0.04)) * buzz * band.run(noise.white());
    }
    return stereo(b, 0.55f);
}

// A baseball bat: a sharp, high crack that snaps off quickly.
SoundData hitBaseball() {
    Buffer b = buffer(0.45);
    const Mode wood[] = {{1150, 1.0, 0.025}, {1730, 0.8, 0.018}, {2650, 0.6, 0.012}, {3900, 0.3, 0.008}};
    strike(b, 0.0, wood, std::size(wood));
    contact(b, 0.0, 4500, 0.5, 0.003, 3.0, 15);
    contact(b, 0.0, 1800, 0.7, 0.010, 1.0, 16);
    return stereo(b, 0.75f);
}

// A golf ball off the bat: a bright "tink" that rings.
SoundData hitGolfBall() {
    Buffer b = buffer(0.6);
    const Mode ping[] = {{3150, 1.0, 0.090}, {5020, 0.6, 0.060}, {7460, 0.3, 0.030}, {1580, 0.25, 0.050}};
    strike(b, 0.0, ping, std::size(ping));
    contact(b, 0.0, 6000, 1.0, 0.002, 1.2, 17);
    return stereo(b, 0.55f);
}

// The super ball: a knock and then a springy boing.
SoundData hitSuperball() {
    Buffer b = boing(0.6, 900, 320, 0.08);
    const Mode wood[] = {{820, 0.8, 0.025}, {1340, 0.5, 0.015}};
    strike(b, 0.0, wood, std::size(wood));
    return stereo(b, 0.6f);
}

// The super ball struck hard: a longer boing that swoops up and down.
SoundData hitSuperballBig() {
    Buffer b = boing(1.1, 1300, 260, 0.15);
    Buffer second = boing(0.6, 700, 500, 0.1);
    std::size_t d = frames(0.28);
    for (std::size_t i = 0; i < second.size() && i + d < b.size(); ++i) b[i + d] += 0.6f * second[i];
    const Mode wood[] = {{690, 1.0, 0.04}, {1180, 0.6, 0.025}};
    strike(b, 0.0, wood, std::size(wood));
    return stereo(b, 0.75f);
}

// The bat cutting the air: noise swept up and down through a band.
SoundData hitMiss() {
    Buffer b = buffer(0.3);
    Noise noise(21);
    Biquad band;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = timeOf(i);
        double x = t / 0.3;
        if (i % 32 == 0) band.set(Biquad::BandPass, 500 + 2600 * std::sin(PI * x), 1.6);
        b[i] = static_cast<float>(std::pow(std::sin(PI * x), 2.0)) * band.run(noise.white());
    }
    return stereo(b, 0.45f);
}

// Leather on turf: a low, falling thud.
SoundData ballBounce() {
    Buffer b = buffer(0.22);
    Osc osc;
    Noise noise(31);
    OnePole low(700);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = timeOf(i);
        double f = 90 + 110 * std::exp(-t / 0.02);
        b[i] = static_cast<float>(attackDecay(t, 0.002, 0.04)) * (osc.sine(f) + 0.5f * low.low(noise.white()));
    }
    contact(b, 0.0, 1800, 1.0, 0.003, 0.4, 32);
    return stereo(b, 0.5f);
}

// The ball into pads or ribs: a heavy, muffled thump.
SoundData bodyBlow() {
    Buffer b = buffer(0.4);
    Osc osc;
    Noise noise(41);
    Biquad low(Biquad::LowPass, 400, 0.9);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = timeOf(i);
        double f = 60 + 80 * std::exp(-t / 0.03);
        b[i] = static_cast<float>(attackDecay(t, 0.003, 0.07)) * (osc.sine(f) + 0.9f * low.run(noise.white()));
    }
    return stereo(b, 0.7f);
}

// Stumps and bails flying: a crack, then wooden clatters as they land.
SoundData stumpsHit() {
    Buffer b = buffer(0.9);
    Noise pick(51);
    const double knocks[][3] = {{0.0, 1.0, 1.0}, {0.012, 0.8, 1.22}, {0.09, 0.55, 1.9}, {0.16, 0.5, 2.3},
                                {0.27, 0.4, 1.45}, {0.34, 0.3, 2.7}, {0.47, 0.25, 1.7}, {0.58, 0.15, 2.1}};
    for (auto& k : knocks) {
        double base = 520 * k[2] * pick.range(0.95, 1.05);
        const Mode wood[] = {{base, 1.0, 0.030}, {base * 1.59, 0.6, 0.020}, {base * 2.71, 0.3, 0.010}};
        strike(b, k[0], wood, std::size(wood), k[1]);
        contact(b, k[0], 3000, 0.9, 0.003, k[1] * 1.2, static_cast<std::uint32_t>(52 + k[0] * 1000));
    }
    return stereo(b, 0.7f);
}

// A ball catching fire: a roaring whoosh with crackles.
SoundData flamingBall() {
    Buffer b = buffer(1.3);
    Noise noise(61), crackle(62);
    Biquad roar;
    OnePole rumble(180);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = timeOf(i);
        if (i % 32 == 0) roar.set(Biquad::BandPass, 350 + 900 * swell(t, 0.25, 0.2, 0.85), 0.8);
        float n = noise.white();
        float x = roar.run(n) + 0.8f * rumble.low(n) * 3.0f;
        if (crackle.uniform() < 0.0015) x += static_cast<float>(crackle.range(-1.5, 1.5));
        b[i] = static_cast<float>(swell(t, 0.18, 0.25, 0.87)) * x;
    }
    return stereo(b, 0.6f);
}

}  // namespace synth
