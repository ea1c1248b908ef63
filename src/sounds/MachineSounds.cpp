#include "sounds/SoundSynthesis.hpp"
#include "sounds/Synth.hpp"

#include <algorithm>
#include <iterator>

namespace synth {

// The machine's eye closing: a quick servo whirr ending in a soft click.
SoundData bowloBlink() {
    Buffer b = buffer(0.18);
    Osc osc;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = timeOf(i);
        double f = 1400 - 5000 * t;
        b[i] = static_cast<float>(swell(t, 0.01, 0.07, 0.05)) * (0.6f * osc.square(f) + 0.4f * osc.sine(f * 0.5));
    }
    const Mode click[] = {{2400, 0.6, 0.006}, {3700, 0.3, 0.004}};
    strike(b, 0.13, click, std::size(click));
    OnePole soften(4000);
    for (float& x : b) x = soften.low(x);
    return stereo(b, 0.4f);
}

// The machine winding up: a rising electric whine over a hum.
SoundData bowloPrepare() {
    Buffer b = buffer(1.3);
    Osc whine, hum, buzz, lfo;
    Biquad tone(Biquad::LowPass, 3000, 0.8);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = timeOf(i);
        double f = 180 * std::pow(7.0, std::min(t / 1.1, 1.0));
        float x = 0.5f * whine.saw(f) + 0.35f * whine.sine(f * 2.0);
        x += 0.3f * hum.sine(100) + 0.2f * buzz.square(50) * (0.6f + 0.4f * lfo.sine(8 + 20 * t));
        b[i] = static_cast<float>(swell(t, 0.08, 1.05, 0.17)) * tone.run(x);
    }
    return stereo(b, 0.55f);
}

// The ball fired out: a pneumatic thump and a hiss of air.
SoundData bowloRelease() {
    Buffer b = buffer(0.6);
    Osc osc;
    Noise noise(801);
    Biquad hiss(Biquad::HighPass, 2500, 0.7);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = timeOf(i);
        double f = 55 + 140 * std::exp(-t / 0.025);
        float thump = static_cast<float>(attackDecay(t, 0.002, 0.06)) * osc.sine(f);
        float air = static_cast<float>(0.45 * attackDecay(t - 0.01, 0.01, 0.12)) * hiss.run(noise.white());
        b[i] = thump + air;
    }
    const Mode clank[] = {{640, 0.3, 0.05}, {1710, 0.2, 0.03}};
    strike(b, 0.0, clank, std::size(clank));
    return stereo(b, 0.75f);
}

// The evil eye: a low, beating drone with an eerie high wail (loops).
SoundData bowloEvilEye() {
    const double loop = 4.0;  // every partial below fits a whole number of cycles into it
    const double warmUp = 1.0;  // dropped: the filters settle first, so the end meets the start
    Buffer l = buffer(loop + warmUp), r = buffer(loop + warmUp);
    Osc d1, d2, d3, wail, wob, lfo, pulse;
    Biquad dark(Biquad::LowPass, 420, 1.2), darkR(Biquad::LowPass, 440, 1.2);
    for (std::size_t i = 0; i < l.size(); ++i) {
        float drone = 0.5f * d1.saw(55.0) + 0.5f * d2.saw(55.5) + 0.4f * d3.sine(82.5);
        float beat = 0.65f + 0.35f * pulse.sine(1.0);
        float high = 0.12f * wail.sine(880.0 + 12.0 * wob.sine(5.0)) * (0.5f + 0.5f * lfo.sine(0.25));
        l[i] = dark.run(drone) * beat + high;
        r[i] = darkR.run(drone) * beat + high * 0.7f;
    }
    l.erase(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(frames(warmUp)));
    r.erase(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(frames(warmUp)));
    return stereo(l, r, 0.55f, false);
}

// The spotlights switched: a heavy breaker clunk and a dying electric buzz.
SoundData spotlightsOnOff() {
    Buffer b = buffer(0.8);
    const Mode metal[] = {{310, 1.0, 0.05}, {742, 0.6, 0.03}, {1390, 0.4, 0.02}, {2630, 0.25, 0.01}};
    strike(b, 0.0, metal, std::size(metal));
    strike(b, 0.045, metal, std::size(metal), 0.6);
    Noise noise(901);
    Osc hum;
    Biquad band(Biquad::BandPass, 1000, 1.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = timeOf(i);
        b[i] += static_cast<float>(0.6 * attackDecay(t, 0.001, 0.015)) * noise.white();
        float buzz = hum.saw(100) * 0.5f + band.run(noise.white()) * 0.2f;
        b[i] += static_cast<float>(0.35 * swell(t - 0.05, 0.02, 0.15, 0.5)) * buzz;
    }
    return stereo(b, 0.7f);
}

// A television screen smashed: an impact, then breaking glass and tinkling shards.
SoundData tvSmash() {
    Buffer l = buffer(1.6), r = buffer(1.6);
    Noise noise(1001), rnd(1002);
    Biquad crashL(Biquad::HighPass, 1800, 0.7), crashR(Biquad::HighPass, 1900, 0.7);
    Osc thud;
    for (std::size_t i = 0; i < l.size(); ++i) {
        double t = timeOf(i);
        float impact = static_cast<float>(attackDecay(t, 0.001, 0.05)) * thud.sine(70 + 60 * std::exp(-t / 0.02));
        float e = static_cast<float>(attackDecay(t, 0.002, 0.18));
        l[i] = impact + e * crashL.run(noise.white());
        r[i] = impact + e * crashR.run(noise.white());
    }
    // Shards: many small, high, inharmonic rings falling over time.
    for (int k = 0; k < 70; ++k) {
        double at = 0.004 + std::pow(rnd.uniform(), 1.8) * 1.1;
        double f = rnd.range(2300, 8200);
        double g = 0.35 * rnd.range(0.3, 1.0) * (1.0 - at / 1.3);
        const Mode shard[] = {{f, 1.0, rnd.range(0.015, 0.05)}, {f * 1.73, 0.5, 0.012}, {f * 2.41, 0.3, 0.008}};
        strike(k % 2 ? r : l, at, shard, std::size(shard), g);
    }
    return stereo(l, r, 0.8f);
}

// Coins: the drawer's clunk, the bell, and a jingle of coins.
SoundData chaChing() {
    Buffer b = buffer(1.6);
    const Mode clunk[] = {{420, 0.8, 0.02}, {1250, 0.4, 0.01}};
    strike(b, 0.0, clunk, std::size(clunk));
    const Mode bell[] = {{2093, 1.0, 0.35}, {2637, 0.7, 0.30}, {5230, 0.3, 0.12}, {4186, 0.25, 0.2}};
    strike(b, 0.12, bell, std::size(bell), 0.7);
    Noise rnd(1101);
    for (int k = 0; k < 14; ++k) {
        double at = 0.16 + rnd.uniform() * 0.35;
        double f = rnd.range(3800, 6800);
        const Mode coin[] = {{f, 1.0, 0.05}, {f * 1.48, 0.5, 0.03}};
        strike(b, at, coin, std::size(coin), 0.18);
    }
    return stereo(b, 0.6f);
}

}  // namespace synth
