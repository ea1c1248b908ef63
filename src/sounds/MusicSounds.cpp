/*
 * Plays short pieces of music from code. The helpers each add one drum hit or note onto a shared
 * buffer at a time in seconds, stopping at the buffer's end, so parts can be layered freely. The
 * sound functions lay out the notes, then apply echo or wrapTail to the whole mix, and stereo
 * finishes it.
 */
#include "sounds/SoundSynthesis.hpp"
#include "sounds/Synth.hpp"

#include <algorithm>
#include <iterator>

namespace synth {

namespace {

// The pitch drops from 158 Hz towards 48, which gives the thump; after 25 ms it is near 88.
void kick(Buffer& b, double at, double gain) {
    Osc osc;
    std::size_t s = frames(at), e = std::min(b.size(), s + frames(0.3));
    for (std::size_t i = s; i < e; ++i) {
        double t = timeOf(i - s);
        b[i] += static_cast<float>(gain * attackDecay(t, 0.001, 0.09)) * osc.sine(48 + 110 * std::exp(-t / 0.025));
    }
}

// The caller's noise runs on from hit to hit, so repeated snares are not identical copies. The 190
// Hz tone dies sooner than the noise and colours mainly the attack.
void snare(Buffer& b, double at, double gain, Noise& noise) {
    Osc osc;
    Biquad band(Biquad::BandPass, 2200, 0.6);
    std::size_t s = frames(at), e = std::min(b.size(), s + frames(0.25));
    for (std::size_t i = s; i < e; ++i) {
        double t = timeOf(i - s);
        float x = 0.8f * band.run(noise.white()) + 0.4f * osc.sine(190) * static_cast<float>(std::exp(-t / 0.03));
        b[i] += static_cast<float>(gain * attackDecay(t, 0.001, 0.06)) * x;
    }
}

void hat(Buffer& b, double at, double gain, double decay, Noise& noise) {
    Biquad high(Biquad::HighPass, 7000, 0.7);
    // The length follows the decay: 0.03 plays for 0.18 s, while a cymbal's 0.5 asks for 3 s and
    // is cut by the buffer.
    std::size_t s = frames(at), e = std::min(b.size(), s + frames(decay * 6));
    for (std::size_t i = s; i < e; ++i) {
        double t = timeOf(i - s);
        b[i] += static_cast<float>(gain * attackDecay(t, 0.0005, decay)) * high.run(noise.white());
    }
}

// A plucked synth note: saw or square through a closing low-pass.
void synthNote(Buffer& b, double at, double length, double hz, double gain, bool square, double bright) {
    Osc osc, sub;
    Biquad lp;
    // The extra 0.08 s leaves room for the 0.07 s release after the note's length.
    std::size_t s = frames(at), e = std::min(b.size(), s + frames(length + 0.08));
    for (std::size_t i = s; i < e; ++i) {
        double t = timeOf(i - s);
        // Retuned every 32 samples, the first included, since lp has no setting before that. With
        // bright 1200 the cutoff falls from 1500 Hz towards 300.
        if ((i - s) % 32 == 0) lp.set(Biquad::LowPass, 300 + bright * std::exp(-t / 0.12), 1.4);
        float x = square ? osc.square(hz) : osc.saw(hz);
        x += 0.3f * sub.sine(hz * 0.5);
        b[i] += static_cast<float>(gain * swell(t, 0.004, length - 0.004, 0.07)) * lp.run(x);
    }
}

// A drawbar organ note with a rotating-speaker wobble.
void organNote(Buffer& b, double at, double length, double hz, double gain) {
    // Pairs of frequency multiple and level. Each needs its own oscillator, but they share one
    // wobble so the note moves as a whole.
    static const double bars[][2] = {{0.5, 0.5}, {1, 1.0}, {2, 0.8}, {3, 0.5}, {4, 0.45}, {6, 0.25}, {8, 0.2}};
    Osc osc[std::size(bars)], leslie;
    std::size_t s = frames(at), e = std::min(b.size(), s + frames(length + 0.05));
    for (std::size_t i = s; i < e; ++i) {
        double t = timeOf(i - s);
        double wob = 1.0 + 0.004 * leslie.sine(6.3);
        float x = 0;
        for (std::size_t k = 0; k < std::size(bars); ++k) x += static_cast<float>(bars[k][1]) * osc[k].sine(hz * bars[k][0] * wob);
        b[i] += static_cast<float>(gain * swell(t, 0.008, length - 0.008, 0.04)) * x;
    }
}

// A brass note: brightness swells with the breath; long notes get vibrato.
void brassNote(Buffer& b, double at, double length, double hz, double gain) {
    Osc osc, vib;
    Biquad lp;
    std::size_t s = frames(at), e = std::min(b.size(), s + frames(length + 0.1));
    for (std::size_t i = s; i < e; ++i) {
        double t = timeOf(i - s);
        double env = swell(t, 0.03, length - 0.03, 0.1);
        // The cutoff follows the envelope from 500 Hz up to 4000, so the note opens and closes
        // with its loudness.
        if ((i - s) % 32 == 0) lp.set(Biquad::LowPass, 500 + 3500 * env * std::min(1.0, t / 0.05), 1.0);
        // A 0.14 s note ends at 0.24 s with its release, so it never reaches the vibrato.
        double v = t > 0.25 ? 1.0 + 0.006 * vib.sine(5.5) : 1.0;
        b[i] += static_cast<float>(gain * env) * lp.run(osc.saw(hz * v));
    }
}

// A stadium's echo: a few delayed, softer copies.
void echo(Buffer& b, double delay, float feedback) {
    std::size_t d = frames(delay);
    // Reads samples that already hold echoes, so one pass yields repeats at 0.3, 0.09, 0.027 for
    // feedback 0.3. It must run after the notes are written, with feedback below 1.
    for (std::size_t i = d; i < b.size(); ++i) b[i] += feedback * b[i - d];
}

// Adds what rang past the end of a loop into its start, so it repeats seamlessly.
void wrapTail(Buffer& b, std::size_t loopFrames) {
    // The tail must not be longer than the loop, or part of it is lost in the resize.
    for (std::size_t i = loopFrames; i < b.size(); ++i) b[i - loopFrames] += b[i];
    b.resize(loopFrames);
}

}  // namespace

// The bonus music: two bars of driving beat, bass and arpeggio (loops).
SoundData superSixtySecsMusic() {
    // 128 beats a minute makes a beat 0.46875 s and the loop 3.75 s. The last notes ring slightly
    // past that, into the spare half second.
    const double beat = 60.0 / 128.0, loop = beat * 8;
    Buffer b = buffer(loop + 0.5);
    Noise noise(1201);
    // bar 1 on C, bar 2 on F then G
    const int roots[8] = {36, 36, 36, 36, 41, 41, 43, 43};
    const int chord[3][4] = {{60, 64, 67, 72}, {65, 69, 72, 77}, {67, 71, 74, 79}};
    for (int k = 0; k < 8; ++k) {
        double t = k * beat;
        kick(b, t, 0.9);
        if (k % 2 == 1) snare(b, t, 0.5, noise);
        hat(b, t + beat / 2, 0.22, 0.03, noise);
        hat(b, t, 0.1, 0.015, noise);
        synthNote(b, t, beat * 0.45, noteHz(roots[k]), 0.45, false, 1200);
        synthNote(b, t + beat / 2, beat * 0.45, noteHz(roots[k] + 12), 0.35, false, 1200);
        // Beats 0 to 3 take the first chord, 4 and 5 the second, 6 and 7 the third; this split has
        // to match roots.
        const int* c = chord[k < 4 ? 0 : (k < 6 ? 1 : 2)];
        for (int s = 0; s < 4; ++s) {
            static const int order[4] = {0, 2, 1, 3};
            // Adding k starts the pattern one step later on each beat: beat 0 plays 60, 67, 64, 72
            // and beat 1 plays 67, 64, 72, 60.
            synthNote(b, t + s * beat / 4, beat / 4 * 0.8, noteHz(c[order[(k + s) % 4]]), 0.16, true, 3500);
        }
    }
    wrapTail(b, frames(loop));
    return stereo(b, 0.7f, false);
}

// The bonus over: a rising run, a final chord and a cymbal.
SoundData superSixtySecsEnd() {
    Buffer b = buffer(2.6);
    Noise noise(1301);
    const int run[] = {60, 64, 67, 72, 76, 79};
    // Notes start 0.07 s apart but last 0.08, so the run flows without gaps.
    for (std::size_t k = 0; k < std::size(run); ++k) synthNote(b, k * 0.07, 0.08, noteHz(run[k]), 0.25, true, 3500);
    const double at = 0.45;
    for (int n : {48, 60, 64, 67, 72}) synthNote(b, at, 1.4, noteHz(n), 0.2, false, 2500);
    kick(b, at, 1.0);
    hat(b, at, 0.5, 0.5, noise);
    snare(b, at, 0.6, noise);
    return stereo(b, 0.75f);
}

// The ballpark organ winding the crowd up.
SoundData baseballOrgan() {
    Buffer b = buffer(3.0);
    // Start and length in seconds, then the note number, cast back to int for noteHz. The last
    // note stops at 1.96 s, leaving about a second for echoes.
    const double n[][3] = {{0.0, 0.16, 67}, {0.18, 0.16, 72}, {0.36, 0.16, 76}, {0.54, 0.32, 79},
                           {0.9, 0.14, 76}, {1.06, 0.9, 79}};
    for (auto& x : n) {
        organNote(b, x[0], x[1], noteHz(static_cast<int>(x[2])), 0.25);
        organNote(b, x[0], x[1], noteHz(static_cast<int>(x[2]) - 12), 0.12);
    }
    echo(b, 0.23, 0.3f);
    return stereo(b, 0.65f);
}

// A trumpet fanfare in two parts.
SoundData baseballTrumpets() {
    Buffer b = buffer(2.6);
    const double n[][3] = {{0.0, 0.14, 67}, {0.16, 0.14, 67}, {0.32, 0.14, 67}, {0.48, 0.5, 72},
                           {1.02, 0.14, 71}, {1.18, 0.9, 74}};
    for (auto& x : n) {
        brassNote(b, x[0], x[1], noteHz(static_cast<int>(x[2])), 0.3);
        // The second part lies five semitones lower and enters 5 ms late, so the two sound like
        // separate players.
        brassNote(b, x[0] + 0.005, x[1], noteHz(static_cast<int>(x[2]) - 5), 0.22);
    }
    echo(b, 0.19, 0.25f);
    return stereo(b, 0.7f);
}

}  // namespace synth
