/*
 * Builds crowd sounds out of oscillators, noise and filters. Each crowd function fills in a Crowd,
 * a recipe of voice count, pitch range and time functions, and hands it to render, which writes a
 * left and a right buffer. Some then add claps, whistles or filtered noise to the same buffers
 * before stereo turns them into the finished SoundData. render clears its buffers, so such layers
 * have to come after it.
 */
#include "sounds/SoundSynthesis.hpp"
#include "sounds/Synth.hpp"

#include <algorithm>
#include <functional>

namespace synth {

namespace {

// Centre frequencies in Hz of the three resonances that make a vowel, lowest first; render pairs
// them by position with its gain and Q tables.
struct Vowel {
    double f1, f2, f3;
};
constexpr Vowel AH{730, 1090, 2440}, EH{530, 1840, 2480}, EE{270, 2290, 3010}, OH{570, 840, 2410},
    OO{300, 870, 2240}, UH{640, 1190, 2390}, AE{660, 1720, 2410}, IH{390, 1990, 2550};

// Glides between two vowels: f = 0 gives a, f = 1 gives b, and halfway from EH to AH f1 is 630.
// Nothing here clamps f, so callers keep it within 0 to 1.
Vowel mix(const Vowel& a, const Vowel& b, double f) {
    return {lerp(a.f1, b.f1, f), lerp(a.f2, b.f2, f), lerp(a.f3, b.f3, f)};
}

// A crowd of voices singing one vowel: detuned pulse sources summed and
// shaped by vowel formants, with breath noise. Voices are spread left and
// right, so the two sides differ.
struct Crowd {
    double length = 2.0;
    int voices = 12;
    double lowHz = 150, highHz = 350;
    float breath = 0.4f;
    std::uint32_t seed = 1;
    // render calls these three without testing them, so they must not be set empty; voiceGain
    // alone may be null. Times are in seconds from the start.
    std::function<Vowel(double)> vowel = [](double) { return AH; };
    std::function<double(double)> envelope = [](double) { return 1.0; };
    std::function<double(double)> pitch = [](double) { return 1.0; };
    // The loudness of one voice over time (for laughs and chants); null: steady with a slow drift.
    std::function<double(double t, int voice, double offset)> voiceGain;
};

constexpr std::size_t BLOCK = 16;

// Works in blocks of 16 samples: controls are read once at the block's start, the voices are
// summed, then breath and formant filters run sample by sample.
void render(const Crowd& c, Buffer& left, Buffer& right) {
    std::size_t n = frames(c.length);
    left.assign(n, 0.0f);
    right.assign(n, 0.0f);
    Noise rnd(c.seed), breathL(c.seed * 7 + 1), breathR(c.seed * 13 + 5);
    struct V {
        Osc osc, drift;
        double hz, driftHz, offset, pan, gain;
    };
    std::vector<V> vs(static_cast<std::size_t>(c.voices));
    for (int i = 0; i < c.voices; ++i) {
        V& v = vs[static_cast<std::size_t>(i)];
        // These draws share one stream, so adding or reordering one changes the voices after it.
        v.hz = rnd.range(c.lowHz, c.highHz);
        v.driftHz = rnd.range(0.3, 1.4);
        v.drift.phase = rnd.uniform();
        v.osc.phase = rnd.uniform();
        v.offset = rnd.uniform();
        // pan is the left share. Even voices get 0.6 to 1.0 and odd ones 0.0 to 0.4, so neighbours
        // fall on opposite sides.
        v.pan = (i % 2 == 0) ? rnd.range(0.6, 1.0) : rnd.range(0.0, 0.4);
        v.gain = 1.0;
    }
    const std::size_t count = vs.size();
    std::vector<float> phase(count), inc(count), gl(count), gr(count);
    for (std::size_t vi = 0; vi < count; ++vi) phase[vi] = static_cast<float>(vs[vi].osc.phase);
    // Unrelated voices add up in power, so their sum grows with the square root of their number,
    // and the breath is scaled to match. For 16 voices and breath 1.4 this is 1.4 * 0.5 * 4 = 2.8.
    const float breathLevel = c.breath * 0.5f * static_cast<float>(std::sqrt(c.voices));
    Biquad fl[3], fr[3];
    const float formantGain[3] = {1.0f, 0.55f, 0.25f};
    const double formantQ[3] = {6, 8, 10};
    for (std::size_t b = 0; b < n; b += BLOCK) {
        double t = timeOf(b);
        // The vowel moves slowly, so the six filters are retuned once in 64 samples. Block 0
        // passes the test, which sets them before their first use.
        if (b % (BLOCK * 4) == 0) {
            Vowel w = c.vowel(t);
            const double f[3] = {w.f1, w.f2, w.f3};
            for (int k = 0; k < 3; ++k) {
                fl[k].set(Biquad::BandPass, f[k] * 0.98, formantQ[k]);
                fr[k].set(Biquad::BandPass, f[k] * 1.03, formantQ[k]);
            }
        }
        const double env = c.envelope(t);
        const double p = c.pitch(t);
        for (std::size_t vi = 0; vi < vs.size(); ++vi) {
            V& v = vs[vi];
            // Without voiceGain the level wanders between 0.4 and 1.0. The drift oscillator steps
            // once a block, so its rate is multiplied by BLOCK to stay true to driftHz.
            double gain = c.voiceGain ? c.voiceGain(t, static_cast<int>(vi), v.offset)
                                      : 0.7 + 0.3 * v.drift.sine(v.driftHz * static_cast<double>(BLOCK));
            inc[vi] = static_cast<float>(v.hz * p / RATE);
            // The 2 is the slope of the saw, moved into the gain so the inner loop can sum bare
            // phases.
            gl[vi] = static_cast<float>(2.0 * gain * v.pan);
            gr[vi] = static_cast<float>(2.0 * gain * (1.0 - v.pan));
        }
        std::size_t end = std::min(n, b + BLOCK);
        // A silent block keeps the zeros from assign; voice phases and filters stand still until
        // the next audible one.
        if (env <= 0.0) continue;
        // All voices of the block at once: each phase in closed form, so it vectorises.
        const std::size_t len = end - b;
        float blockL[BLOCK] = {}, blockR[BLOCK] = {};
        for (std::size_t vi = 0; vi < count; ++vi) {
            const float ph0 = phase[vi], in = inc[vi], wl = gl[vi], wr = gr[vi];
            // Runs all 16 steps even in a shorter last block, as a fixed count suits vectorising;
            // the surplus is not copied out.
            for (std::size_t k = 0; k < BLOCK; ++k) {
                float x = ph0 + in * static_cast<float>(k + 1);
                // The cast drops whole cycles. It equals floor only while phase and increment are
                // not negative.
                x -= static_cast<float>(static_cast<int>(x));
                blockL[k] += x * wl;
                blockR[k] += x * wr;
            }
            float next = ph0 + in * static_cast<float>(len);
            phase[vi] = next - static_cast<float>(static_cast<int>(next));
        }
        for (std::size_t i = b; i < end; ++i) {
            // saw = 2 * phase - 1; the constant part is removed by the band passes
            float l = blockL[i - b], r = blockR[i - b];
            l += breathLevel * breathL.white();
            r += breathLevel * breathR.white();
            float yl = 0, yr = 0;
            for (int k = 0; k < 3; ++k) {
                yl += formantGain[k] * fl[k].run(l);
                yr += formantGain[k] * fr[k].run(r);
            }
            left[i] += static_cast<float>(env) * yl;
            right[i] += static_cast<float>(env) * yr;
        }
    }
}

// Applause: random claps, each a short burst of noise.
void applause(Buffer& out, double from, double density, double gain, const std::function<double(double)>& envelope,
              std::uint32_t seed) {
    Noise rnd(seed), noise(seed + 99);
    Biquad band(Biquad::BandPass, 1600, 0.7);
    // The chance of a clap starting in one sample, and a decay to about 37% in 6 ms.
    const double perSample = density / RATE, k = std::exp(-1.0 / (0.006 * RATE));
    double e = 0;
    for (std::size_t i = frames(from); i < out.size(); ++i) {
        e *= k;
        // Adding to e, not setting it, lets overlapping claps pile up.
        if (rnd.uniform() < perSample) e += rnd.range(0.4, 1.0);
        out[i] += static_cast<float>(gain * e * envelope(timeOf(i) - from)) * band.run(noise.white());
    }
}

// A whistle through the fingers: a high tone sweeping up with a warble.
void whistle(Buffer& out, double at, double length, double hz, double gain) {
    Osc osc, lfo;
    std::size_t start = frames(at), end = std::min(out.size(), start + frames(length));
    for (std::size_t i = start; i < end; ++i) {
        double t = timeOf(i - start);
        // Rises 18% in the first 0.15 s, then sinks by 10% of hz per full length over the last
        // 30%. For 2500 Hz that is 2950, ending near 2875.
        double f = hz * (1.0 + 0.18 * std::min(t / 0.15, 1.0) - 0.1 * std::max(0.0, t - length * 0.7) / length);
        f *= 1.0 + 0.012 * lfo.sine(7.0);
        // The swell's parts add up to length, so the tone has faded when the loop ends; length
        // must exceed 0.2.
        out[i] += static_cast<float>(gain * swell(t, 0.05, length - 0.2, 0.15)) * osc.sine(f);
    }
}

SoundData cheer(double length, int voices, int whistles, double clapDensity, std::uint32_t seed, float peak) {
    Crowd c;
    c.length = length;
    c.voices = voices;
    c.lowHz = 170;
    c.highHz = 430;
    c.breath = 0.7f;
    c.seed = seed;
    // The parts add up to length: 2.8 s gives 0.22, 1.26 and 1.32. A length under 0.4 would turn
    // fall negative.
    const double rise = 0.22, hold = length * 0.45, fall = length - rise - hold;
    c.vowel = [](double t) { return mix(EH, AH, std::min(t / 0.4, 1.0)); };
    c.envelope = [=](double t) { return swell(t, rise, hold, fall); };
    c.pitch = [](double t) { return 0.9 + 0.15 * std::min(t / 0.3, 1.0); };
    Buffer l, r;
    render(c, l, r);
    auto clapEnv = [=](double t) { return swell(t, 0.3, hold, fall); };
    applause(l, 0.05, clapDensity, 0.25, clapEnv, seed + 1);
    applause(r, 0.07, clapDensity, 0.25, clapEnv, seed + 2);
    Noise rnd(seed + 3);
    for (int w = 0; w < whistles; ++w) {
        Buffer& side = (w % 2) ? r : l;
        whistle(side, rnd.range(0.1, length * 0.4), rnd.range(0.5, 0.9), rnd.range(2100, 3000), 0.5);
    }
    return stereo(l, r, peak);
}

}  // namespace

// The crowd waiting between balls: a murmur of many talking voices.
SoundData crowdAmbient() {
    const double loop = 4.0, overlap = 0.5;
    Crowd c;
    // Half a second more than the loop, so closeLoop has sound from beyond the loop point to work
    // with.
    c.length = loop + overlap;
    c.voices = 16;
    c.lowHz = 110;
    c.highHz = 260;
    c.breath = 1.4f;
    c.seed = 101;
    // Babble: each voice talks in syllables of its own and the vowel keeps changing.
    c.vowel = [](double t) {
        static const Vowel vowels[] = {AH, EH, OH, UH, IH, AE};
        // Passes through 2.7 vowels a second. At t = 1, x is 2.7, so the result lies 70% of the
        // way from OH to UH.
        double x = t * 2.7;
        int i = static_cast<int>(x);
        return mix(vowels[i % 6], vowels[(i + 1) % 6], x - i);
    };
    c.voiceGain = [](double t, int v, double offset) {
        // Two cycles multiply: syllables at 3.0 to 4.8 a second, and a slower one that fades each
        // voice between 40% and full. The offset keeps voices with equal rates out of step.
        double rate = 3.0 + (v % 5) * 0.45;
        double s = sine01(std::fmod(t * rate + offset, 1.0));
        double talk = sine01(std::fmod(t * 0.23 * (1 + v % 3) + offset, 1.0));
        return std::max(0.0, s) * (0.4 + 0.6 * std::max(0.0, talk));
    };
    Buffer l, r;
    render(c, l, r);
    // A bed of hushed noise under the voices.
    Noise nl(102), nr(103);
    Biquad bl(Biquad::BandPass, 600, 0.5), br(Biquad::BandPass, 650, 0.5);
    for (std::size_t i = 0; i < l.size(); ++i) {
        l[i] += 0.06f * bl.run(nl.white());
        r[i] += 0.06f * br.run(nr.white());
    }
    // Comes after the noise bed, so voices and bed are joined at the same seam.
    closeLoop(l, frames(loop));
    closeLoop(r, frames(loop));
    return stereo(l, r, 0.35f, false);
}

SoundData crowdCheer() { return cheer(2.8, 14, 2, 60, 201, 0.7f); }

// A roar, whistles and applause.
SoundData crowdBigCheer() { return cheer(4.2, 18, 5, 140, 301, 0.85f); }

// A long, low "boo" that sags at the end.
SoundData crowdBoo() {
    Crowd c;
    c.length = 2.6;
    c.voices = 14;
    c.lowHz = 95;
    c.highHz = 185;
    c.breath = 0.25f;
    c.seed = 401;
    c.vowel = [](double t) { return mix(UH, OO, std::min(t / 0.25, 1.0)); };
    c.envelope = [](double t) { return swell(t, 0.3, 1.4, 0.9); };
    // Holds until 1.2 s, then slides down to 0.88 at the end.
    c.pitch = [](double t) { return 1.0 - 0.12 * std::max(0.0, t - 1.2) / 1.4; };
    Buffer l, r;
    render(c, l, r);
    return stereo(l, r, 0.7f);
}

// The crowd laughing: bursts of "ha" from voices at their own pace.
SoundData crowdLaughing() {
    Crowd c;
    c.length = 2.6;
    c.voices = 12;
    c.lowHz = 180;
    c.highHz = 380;
    c.breath = 0.9f;
    c.seed = 501;
    c.vowel = [](double) { return AH; };
    c.envelope = [](double t) { return swell(t, 0.08, 1.5, 1.0); };
    c.pitch = [](double t) { return 1.1 - 0.15 * t / 2.6; };
    c.voiceGain = [](double t, int v, double offset) {
        double rate = 4.2 + (v % 4) * 0.5;
        double s = sine01(std::fmod(t * rate + offset, 1.0));
        // Cubing narrows each pulse into a separate "ha": a half-height 0.5 drops to 0.125. The
        // negative half is the gap between them.
        return s > 0 ? s * s * s : 0.0;
    };
    Buffer l, r;
    render(c, l, r);
    return stereo(l, r, 0.7f);
}

// "Ooooh!": the pitch rises and falls away.
SoundData crowdSurprised() {
    Crowd c;
    c.length = 1.9;
    c.voices = 14;
    c.lowHz = 140;
    c.highHz = 330;
    c.breath = 0.35f;
    c.seed = 601;
    c.vowel = [](double t) { return mix(OO, OH, std::min(t / 0.6, 1.0)); };
    c.envelope = [](double t) { return swell(t, 0.15, 0.75, 1.0); };
    // Both branches meet at 1.1 when t = 0.5, so the pitch does not jump; it ends at 0.8.
    c.pitch = [](double t) { return t < 0.5 ? 0.85 + 0.5 * t : 1.1 - 0.3 * (t - 0.5) / 1.4; };
    Buffer l, r;
    render(c, l, r);
    return stereo(l, r, 0.7f);
}

// The crowd chanting down from ten, one count a second, louder as it goes.
SoundData crowdCountdown10() {
    // The vowel of each count, "ten" to "one".
    static const Vowel counts[10][2] = {{EH, EH}, {AH, EE}, {EH, EE}, {EH, UH}, {IH, IH},
                                        {AH, EE}, {OH, OH}, {EE, EE}, {OO, OO}, {UH, UH}};
    const double syllable = 0.5;
    Crowd c;
    c.length = 10.0;
    c.voices = 14;
    c.lowHz = 130;
    c.highHz = 300;
    c.breath = 0.5f;
    c.seed = 701;
    // Capturing by reference is fine here because render finishes before this function returns. At
    // t = 1.25, k is 1 and f is 0.5, halfway from AH to EE.
    c.vowel = [&](double t) {
        int k = std::min(9, static_cast<int>(t));
        double f = std::clamp((t - k) / syllable, 0.0, 1.0);
        return mix(counts[k][0], counts[k][1], f);
    };
    c.envelope = [&](double t) {
        int k = std::min(9, static_cast<int>(t));
        double x = t - k;
        // Each shout lasts 0.04 + 0.275 + 0.2 s, about half its second. The level climbs from 0.55
        // on the first count to 1.0 on the last.
        return (0.55 + 0.05 * k) * swell(x, 0.04, syllable * 0.55, syllable * 0.4);
    };
    c.pitch = [](double t) { return 1.0 + 0.02 * std::floor(t); };
    Buffer l, r;
    render(c, l, r);
    // The consonant of each count, a breathy burst as it starts.
    Noise nl(702), nr(703);
    Biquad bl(Biquad::BandPass, 3500, 1.0), br(Biquad::BandPass, 3600, 1.0);
    for (std::size_t i = 0; i < l.size(); ++i) {
        // x restarts at 0 on each whole second, which fires the burst in time with the vowels.
        double t = timeOf(i), x = t - std::floor(t);
        float e = static_cast<float>(0.5 * attackDecay(x, 0.005, 0.03));
        l[i] += e * bl.run(nl.white());
        r[i] += e * br.run(nr.white());
    }
    return stereo(l, r, 0.75f);
}

}  // namespace synth
