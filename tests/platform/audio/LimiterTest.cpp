/*
 * Runs synthetic stereo signals through the limiter and checks what comes out sample by sample. An
 * interleaved signal is built from two functions of the frame number, a copy goes block by block
 * through a limiter of its own, and the result is compared or its peak measured. Output lags input
 * by DELAY frames, so comparisons shift by DELAY frames, or 2 * DELAY samples. The parameterised
 * suite repeats overloads at several block sizes; the last two tests follow the gain through one
 * hit and check the state after a reset.
 */
#include "platform/audio/Limiter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 44100;
constexpr std::size_t DELAY = Limiter::LOOKAHEAD;
constexpr double PI = 3.14159265358979323846;

// Interleaved stereo frames, each side made by its own function of the frame.
std::vector<float> frames(std::size_t count, const std::function<float(std::size_t)>& left,
                          const std::function<float(std::size_t)>& right) {
    std::vector<float> s(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        s[2 * i] = left(i);
        s[2 * i + 1] = right(i);
    }
    return s;
}

// Through a fresh limiter in blocks of the device's size.
std::vector<float> limited(std::vector<float> s, std::size_t block = 1024) {
    // The samples come in by value because process works in place: the caller's vector stays
    // intact for comparison. A new limiter for each call keeps gain and delayed sound out of the
    // next run.
    Limiter limiter(RATE);
    // Positions count frames, so they double to index samples. The last block is cut to what
    // remains: 20000 frames in blocks of 333 make 60 full blocks and one of 20.
    for (std::size_t at = 0; at < s.size() / 2; at += block)
        limiter.process(s.data() + 2 * at, std::min(block, s.size() / 2 - at));
    return s;
}

float peakOf(const std::vector<float>& s) {
    float p = 0;
    // std::max keeps p when x is not a number, as the comparison is false, so finiteness has to be
    // checked apart from the peak.
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

float sine(double hz, std::size_t i, float amplitude) {
    return amplitude * static_cast<float>(std::sin(2 * PI * hz * static_cast<double>(i) / RATE));
}

}  // namespace

TEST(Limiter, BelowTheKneeTheSoundComesOutUntouchedOnlyLater) {
    // Two tones and a sum of them that just stays under the knee.
    const auto in = frames(
        20000, [](std::size_t i) { return sine(440, i, 0.4f) + sine(97, i, 0.3f); },
        [](std::size_t i) { return sine(1250, i, Limiter::KNEE * 0.999f); });
    const auto out = limited(in, 333);
    for (std::size_t i = 0; i < 2 * DELAY; ++i) ASSERT_EQ(out[i], 0.0f) << "the look-ahead starts silent";
    for (std::size_t i = 2 * DELAY; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - 2 * DELAY]) << "sample " << i;
}

struct Loud {
    std::string name;
    std::function<float(std::size_t)> left, right;
};

void PrintTo(const Loud& loud, std::ostream* os) { *os << loud.name; }

class LoudInput : public ::testing::TestWithParam<Loud> {};

TEST_P(LoudInput, NeverGoesPastTheCeilingAndHoldsOn) {
    const Loud& loud = GetParam();
    const auto in = frames(2 * RATE, loud.left, loud.right);
    for (std::size_t block : {1024u, 1u, 4097u}) {
        const auto out = limited(in, block);
        for (float x : out) ASSERT_TRUE(std::isfinite(x));
        EXPECT_LE(peakOf(out), Limiter::CEILING) << "blocks of " << block;
        // Loud stays loud: limited, not silenced.
        EXPECT_GE(peakOf(out), Limiter::KNEE) << "blocks of " << block;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limiter, LoudInput,
    ::testing::Values(
        Loud{"ToneFourTimesFullScale", [](std::size_t i) { return sine(220, i, 4.0f); },
             [](std::size_t i) { return sine(330, i, 4.0f); }},
        Loud{"SquareWaveOnOneSide", [](std::size_t i) { return (i / 50) % 2 ? 1.6f : -1.6f; },
             [](std::size_t) { return 0.0f; }},
        Loud{"LoneSpikes", [](std::size_t i) { return i % 9000 == 4000 ? 30.0f : 0.0f; },
             [](std::size_t i) { return i % 9000 == 4001 ? -30.0f : 0.0f; }},
        Loud{"SpikeOnTheVeryFirstFrame", [](std::size_t i) { return i == 0 ? 5.0f : sine(500, i, 0.2f); },
             [](std::size_t) { return 0.0f; }},
        Loud{"RisingTone", [](std::size_t i) { return sine(150, i, 0.2f + 2.0f * static_cast<float>(i) / (2 * RATE)); },
             [](std::size_t i) { return sine(151, i, 0.2f + 2.0f * static_cast<float>(i) / (2 * RATE)); }},
        Loud{"NotANumberAmongLoudSound",
             [](std::size_t i) {
                 // Over the 88200 frames each of the two bad values turns up 18 times, with one
                 // ordinary sample between them.
                 if (i % 5000 == 7) return std::numeric_limits<float>::quiet_NaN();
                 if (i % 5000 == 9) return std::numeric_limits<float>::infinity();
                 return sine(300, i, 1.5f);
             },
             [](std::size_t i) { return sine(301, i, 1.5f); }}),
    [](const auto& info) { return info.param.name; });

TEST(Limiter, ALoudHitDipsTheBedSmoothlyAndLetsItBackWithoutPumping) {
    // A steady bed on the right shows the gain frame by frame; a hit at twice
    // full scale lands on the left.
    const std::size_t hitAt = RATE / 2;
    const float bed = 0.3f;
    const auto in = frames(
        4 * RATE,
        [&](std::size_t i) {
            // Returning early also keeps the unsigned i - hitAt from wrapping round to a huge
            // number.
            if (i < hitAt) return 0.0f;
            return static_cast<float>(2.0 * std::exp(-double(i - hitAt) / 400.0) * std::sin(0.3 * double(i - hitAt)));
        },
        [&](std::size_t) { return bed; });
    const auto out = limited(in);
    // The bed is constant, so output over bed is the gain itself. Adding DELAY finds where an
    // input frame comes out and + 1 picks the right side; frame + DELAY must stay below 4 * RATE,
    // which bounds the loops below.
    auto gainAt = [&](std::size_t frame) { return out[2 * (frame + DELAY) + 1] / bed; };

    EXPECT_LE(peakOf(out), Limiter::CEILING);
    // Untouched until the look-ahead sees the hit coming.
    for (std::size_t f = 0; f + DELAY < hitAt; ++f) ASSERT_EQ(gainAt(f), 1.0f) << f;
    float lowest = 1, largestStep = 0;
    std::size_t lowestAt = 0;
    for (std::size_t f = 1; f + DELAY < 4 * RATE; ++f) {
        largestStep = std::max(largestStep, std::fabs(gainAt(f) - gainAt(f - 1)));
        // Strictly less keeps the first frame of the lowest gain, so the climb is checked from
        // there on.
        if (gainAt(f) < lowest) lowest = gainAt(f), lowestAt = f;
    }
    EXPECT_LT(lowest, 0.6f) << "the hit is limited";
    // The gain glides down over the look-ahead: no step, no clipped edge.
    EXPECT_LE(largestStep, (1.0f - lowest) / DELAY * 1.01f);
    // Down once and back up once: no breathing after the hit.
    for (std::size_t f = lowestAt + 1; f + DELAY < 4 * RATE; ++f) ASSERT_GE(gainAt(f), gainAt(f - 1)) << f;
    // Back within 0.1 dB a second after the hit, all the way by the end.
    EXPECT_GT(gainAt(hitAt + RATE), 0.9886f);
    // This is the very last output frame: the gain must be exactly 1 again, not merely near it.
    EXPECT_EQ(gainAt(4 * RATE - DELAY - 1), 1.0f);
}

TEST(Limiter, ResetForgetsTheSoundSoFar) {
    Limiter limiter(RATE);
    auto loud = frames(
        4096, [](std::size_t i) { return sine(200, i, 3.0f); }, [](std::size_t) { return 3.0f; });
    limiter.process(loud.data(), 4096);
    EXPECT_LT(limiter.gain(), 0.5);

    limiter.reset();
    EXPECT_EQ(limiter.gain(), 1.0);
    auto quiet = frames(
        2 * DELAY, [](std::size_t) { return 0.25f; }, [](std::size_t) { return -0.25f; });
    // These are 4 * DELAY samples: the first half comes out as silence, the second begins with the
    // first quiet frame, whose opposite signs tell left from right.
    limiter.process(quiet.data(), 2 * DELAY);
    for (std::size_t i = 0; i < 2 * DELAY; ++i) ASSERT_EQ(quiet[i], 0.0f) << "nothing of the loud sound is left";
    EXPECT_EQ(quiet[2 * DELAY], 0.25f);
    EXPECT_EQ(quiet[2 * DELAY + 1], -0.25f);
    EXPECT_EQ(limiter.gain(), 1.0);
}
