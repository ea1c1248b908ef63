/*
 * Builds three spoken calls by formant synthesis. Each public function hands call() a list of
 * pieces and a noise seed; call() renders them one after another into a mono buffer, adds an echo
 * and a murmur, and scales the result to stereo. Oscillators and filters live across the whole
 * list, so pitch and vowel run on from piece to piece.
 */
#include "sounds/SoundSynthesis.hpp"
#include "sounds/Synth.hpp"

#include <algorithm>
#include <vector>

namespace synth {

namespace {

// Centre frequencies in Hz of the three resonances that make a vowel recognisable.
struct Formants {
    double f1, f2, f3;
};
constexpr Formants AH{730, 1090, 2440}, EE{270, 2290, 3010}, UH{640, 1190, 2390}, AW{590, 880, 2540},
    AE{660, 1720, 2410}, NN{250, 1700, 2600}, ZZ{250, 1600, 2600};

// One piece of a call: voiced (a vowel gliding from one sound to the next,
// pitch gliding too), a noise consonant, or a pause.
struct Piece {
    // Only Voiced reads the formants and pitches; the other kinds carry fillers there. A Pause
    // adds silence and just takes up time.
    enum Kind { Voiced, Hiss, Burst, Pause } kind;
    double length;
    Formants from, to;
    double hzFrom, hzTo, gain;
};

// A vendor shouting his wares across the stands.
SoundData call(const std::vector<Piece>& pieces, std::uint32_t seed) {
    // Room beyond the pieces: 0.05 s of lead-in and 0.3 s for the echo to ring out.
    double total = 0.35;
    for (auto& p : pieces) total += p.length;
    Buffer b = buffer(total);
    Noise noise(seed);
    Osc glottis, vib;
    OnePole soft(1800);
    Biquad f[3];
    double current[3] = {0, 0, 0};
    Biquad hiss(Biquad::HighPass, 4000, 0.7);
    const float fg[3] = {1.0f, 0.6f, 0.3f};
    std::size_t i = frames(0.05);
    for (const Piece& p : pieces) {
        std::size_t n = frames(p.length);
        for (std::size_t j = 0; j < n && i < b.size(); ++j, ++i) {
            double x = static_cast<double>(j) / static_cast<double>(n);
            // The edges take 0.035 s of the length. A Burst can be shorter than that, so it
            // replaces this envelope below.
            double env = p.gain * swell(timeOf(j), 0.015, p.length - 0.035, 0.02);
            float out = 0;
            if (p.kind == Piece::Voiced) {
                if (j % 32 == 0) {
                    // The mouth moves smoothly from sound to sound: a jump would click.
                    const double target[3] = {lerp(p.from.f1, p.to.f1, x), lerp(p.from.f2, p.to.f2, x),
                                              lerp(p.from.f3, p.to.f3, x)};
                    for (int k = 0; k < 3; ++k) {
                        // The first voiced piece starts on its target; later ones go a quarter of
                        // the way every 32 frames. From NN to UH, f1 goes from 250 to 250 + 390 *
                        // 0.25 = 347.5 in the first step.
                        current[k] = current[k] > 0 ? current[k] + (target[k] - current[k]) * 0.25 : target[k];
                        f[k].set(Biquad::BandPass, current[k], 7.0 + 2 * k);
                    }
                }
                // Vibrato of one percent, five times a second: a 200 Hz pitch swings between 198
                // and 202.
                double hz = lerp(p.hzFrom, p.hzTo, x) * (1.0 + 0.01 * vib.sine(5.0));
                // The softened saw stands for the vocal cords, the little noise for breath.
                float src = soft.low(glottis.saw(hz)) * 2.0f + 0.08f * noise.white();
                for (int k = 0; k < 3; ++k) out += fg[k] * f[k].run(src);
                out *= 3.0f;
            } else if (p.kind == Piece::Hiss) {
                out = 0.5f * hiss.run(noise.white());
            } else if (p.kind == Piece::Burst) {
                out = static_cast<float>(std::exp(-timeOf(j) / 0.008)) * noise.white();
                // No swell here: the sharp start is what makes it a consonant, and the 8 ms decay
                // ends it.
                env = p.gain;
            }
            b[i] += static_cast<float>(env) * out;
        }
    }
    // the stands throw it back
    std::size_t d = frames(0.17);
    // Runs forwards in place, so it reads frames that already hold an echo: repeats come at 0.28,
    // then 0.28 * 0.28 = 0.078 of the call.
    for (std::size_t k = d; k < b.size(); ++k) b[k] += 0.28f * b[k - d];
    // a hubbub under it
    Noise bed(seed + 1);
    // Added after the echo, so the murmur is not repeated, and it also fills the lead-in and the
    // pauses.
    Biquad murmur(Biquad::BandPass, 500, 0.6);
    for (std::size_t k = 0; k < b.size(); ++k) b[k] += 0.015f * murmur.run(bed.white());
    return stereo(b, 0.6f);
}

}  // namespace

// "Peanuts!"
SoundData baseballPeanuts() {
    // The pieces last 0.91 s, so the sound is 1.26 s long. Neighbouring voiced pieces share their
    // pitch at the seam (235, then 230) to avoid a step.
    return call({{Piece::Burst, 0.02, AH, AH, 0, 0, 0.5},
                 {Piece::Voiced, 0.32, EE, EE, 190, 235, 1.0},
                 {Piece::Voiced, 0.07, NN, NN, 235, 230, 0.35},
                 {Piece::Voiced, 0.34, UH, UH, 230, 150, 1.0},
                 {Piece::Burst, 0.02, AH, AH, 0, 0, 0.4},
                 {Piece::Hiss, 0.14, AH, AH, 0, 0, 0.8}},
                1401);
}

// "Hot dogs!"
SoundData baseballHotDog() {
    return call({{Piece::Hiss, 0.06, AH, AH, 0, 0, 0.25},
                 {Piece::Voiced, 0.3, AH, AW, 200, 245, 1.0},
                 {Piece::Pause, 0.05, AH, AH, 0, 0, 0},
                 {Piece::Burst, 0.02, AH, AH, 0, 0, 0.5},
                 {Piece::Voiced, 0.42, AW, AW, 245, 150, 1.0},
                 {Piece::Burst, 0.02, AH, AH, 0, 0, 0.35},
                 {Piece::Voiced, 0.12, ZZ, ZZ, 150, 140, 0.3},
                 {Piece::Hiss, 0.08, AH, AH, 0, 0, 0.4}},
                1501);
}

// "Cotton candy!"
SoundData baseballCottoncandy() {
    // The fifth piece glides from UH to NN within one piece, running the vowel into the nasal.
    return call({{Piece::Burst, 0.025, AH, AH, 0, 0, 0.55},
                 {Piece::Voiced, 0.17, AH, AH, 200, 215, 1.0},
                 {Piece::Pause, 0.04, AH, AH, 0, 0, 0},
                 {Piece::Burst, 0.02, AH, AH, 0, 0, 0.4},
                 {Piece::Voiced, 0.1, UH, NN, 215, 205, 0.8},
                 {Piece::Burst, 0.025, AH, AH, 0, 0, 0.55},
                 {Piece::Voiced, 0.2, AE, AE, 230, 250, 1.0},
                 {Piece::Voiced, 0.06, NN, NN, 250, 240, 0.35},
                 {Piece::Burst, 0.015, AH, AH, 0, 0, 0.35},
                 {Piece::Voiced, 0.38, EE, EE, 240, 150, 1.0}},
                1601);
}

}  // namespace synth
