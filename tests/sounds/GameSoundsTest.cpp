/*
 * Measures the samples of the game's sounds, both singly and against each other. Samples are
 * interleaved, left then right, so a frame is two floats and a time in seconds becomes an index
 * through RATE * 2. Sounds are fetched through a helper that defines them first, which lets a test
 * run alone or in any order. The parameterised suite takes its names from PLAYED, and LOOPED
 * decides whether a sound must fade out or join end to start.
 */
#include "sounds/GameSounds.hpp"

#include "platform/audio/SoundLibrary.hpp"
#include "sounds/Synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Every sound class the game plays.
const std::vector<std::string> PLAYED = {
    "BallBounce",     "BaseballCottoncandy", "BaseballHotDog", "BaseballOrgan",    "BaseballPeanuts",
    "BaseballTrumpets", "BodyBlow",          "BowloBlink",     "BowloEvilEye",     "BowloPrepare",
    "BowloRelease",   "ChaChing",            "CrowdAmbient",   "CrowdBigCheer",    "CrowdBoo",
    "CrowdCheer",     "CrowdCountdown10",    "CrowdLaughing",  "CrowdSurprised",   "FlamingBall",
    "Hit",            "HitBaseball",         "HitBig",         "HitGolfBall",      "HitMiss",
    "HitSuperball",   "HitSuperballBig",     "HitThickEdge",   "SpotlightsOnOff",  "StumpsHit",
    "SuperSixtySecsEnd", "SuperSixtySecsMusic", "TvSmash",
};
// A loop has to be listed here as well as in PLAYED, or it is held to the fade-out of a one-shot.
const std::vector<std::string> LOOPED = {"BowloEvilEye", "CrowdAmbient", "SuperSixtySecsMusic"};

// Takes the half-open range [from, to) of raw samples, both sides together. An empty range gives 0
// instead of dividing by zero; to must not exceed s.size().
double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Zero crossings per second of the left side: a rough measure of brightness.
double crossingsPerSecond(const SoundData& d) {
    std::size_t n = 0;
    // Compares the signs of neighbouring left samples. Zero counts as positive, so silence adds
    // nothing, and a 440 Hz tone gives about 880 a second.
    for (std::size_t i = 1; i < d.frames(); ++i) n += (d.samples[2 * i] >= 0) != (d.samples[2 * i - 2] >= 0);
    return n / d.seconds();
}

// The reference is good only while the library holds the sound, since the pointer it is taken from
// is gone on return.
const SoundData& data(const std::string& name) {
    GameSounds::define();
    return *SoundLibrary::data(name);
}

}  // namespace

TEST(GameSounds, EveryPlayedClassIsDefinedAndNoOther) {
    GameSounds::define();
    // Vector equality includes the order, so a new name must stand at the same place in both
    // lists, which here is alphabetical.
    EXPECT_EQ(GameSounds::classNames(), PLAYED);
    for (const auto& name : PLAYED) EXPECT_TRUE(SoundLibrary::has(name)) << name;
}

class EverySound : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySound, IsAudibleCleanAndWithinRange) {
    const SoundData& d = data(GetParam());
    ASSERT_GT(d.frames(), 0u);
    EXPECT_EQ(d.samples.size() % 2, 0u);
    // The range every sound is made in, at the level it is mixed at.
    const float level = synth::MIX_LEVEL;
    EXPECT_GT(rms(d.samples, 0, d.samples.size()), 0.02 * level);
    float peak = 0;
    for (float x : d.samples) {
        // Needed before the peak is taken: std::max(peak, NaN) returns peak, so a NaN would pass
        // unnoticed.
        ASSERT_TRUE(std::isfinite(x));
        peak = std::max(peak, std::fabs(x));
    }
    EXPECT_LE(peak, 0.9f * level);  // room for several sounds at once
    EXPECT_GE(peak, 0.3f * level);
    EXPECT_LE(d.seconds(), 10.5);
}

TEST_P(EverySound, IsTheSameOnEveryRun) {
    SoundData again = GameSounds::make(GetParam());
    // Exact equality, sample by sample: a noise source that carried its state over from one call
    // to the next would fail here.
    EXPECT_TRUE(again.samples == data(GetParam()).samples);
}

TEST_P(EverySound, OneShotsFadeToSilenceLoopsJoinSmoothly) {
    const SoundData& d = data(GetParam());
    const auto& s = d.samples;
    bool looped = std::find(LOOPED.begin(), LOOPED.end(), GetParam()) != LOOPED.end();
    if (!looped) {
        EXPECT_LT(std::fabs(s[s.size() - 1]), 0.01f);
        EXPECT_LT(std::fabs(s[s.size() - 2]), 0.01f);
        return;
    }
    // The jump from the last frame back to the first is no bigger than the
    // steps inside the loop.
    float largest = 0;
    // A step of two samples stays on one side, so left is never compared with right.
    for (std::size_t i = 2; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 2]));
    EXPECT_LE(std::fabs(s[0] - s[s.size() - 2]), largest);
    EXPECT_LE(std::fabs(s[1] - s[s.size() - 1]), largest);
    // 8820 samples are the last 4410 frames. A loop must be at least that long, as the unsigned
    // subtraction would wrap.
    EXPECT_GT(rms(s, s.size() - 8820, s.size()), 0.02) << "a loop sounds to its very end";
}

// The sound's name becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(GameSounds, EverySound, ::testing::ValuesIn(PLAYED),
                         [](const auto& info) { return info.param; });

TEST(GameSounds, BrightSoundsAreBrighterThanDullOnes) {
    EXPECT_LT(crossingsPerSecond(data("BallBounce")), crossingsPerSecond(data("Hit")));
    EXPECT_LT(crossingsPerSecond(data("BodyBlow")), crossingsPerSecond(data("HitThickEdge")));
    EXPECT_LT(crossingsPerSecond(data("Hit")), crossingsPerSecond(data("HitGolfBall")));
    EXPECT_LT(crossingsPerSecond(data("CrowdBoo")), crossingsPerSecond(data("CrowdCheer")));
    EXPECT_LT(crossingsPerSecond(data("BowloEvilEye")), crossingsPerSecond(data("TvSmash")));
}

TEST(GameSounds, BigVersionsLastLonger) {
    EXPECT_GT(data("HitBig").seconds(), data("Hit").seconds());
    EXPECT_GT(data("HitSuperballBig").seconds(), data("HitSuperball").seconds());
    EXPECT_GT(data("CrowdBigCheer").seconds(), data("CrowdCheer").seconds());
}

TEST(GameSounds, CountdownChantsTenCountsOneASecond) {
    const SoundData& d = data("CrowdCountdown10");
    EXPECT_NEAR(d.seconds(), 10.0, 0.01);
    const std::size_t second = SoundData::RATE * 2;  // samples per second, both sides
    // The count should sound in the first half of its second and be quiet in the last quarter; the
    // stretch between is left to its tail. For k = 3, count 7, that compares 3.0 to 3.5 s with
    // 3.75 to 4.0 s.
    for (std::size_t k = 0; k < 10; ++k) {
        double count = rms(d.samples, k * second, k * second + second / 2);
        double gap = rms(d.samples, k * second + second * 3 / 4, (k + 1) * second);
        EXPECT_GT(count, 4 * gap) << "count " << 10 - k;
    }
}

TEST(GameSounds, StrikesStartAtOnce) {
    // A hit is heard the moment it is played: its loudest part is in its first 30 ms.
    for (const char* name : {"Hit", "HitBig", "HitThickEdge", "HitBaseball", "HitGolfBall", "BallBounce", "StumpsHit"}) {
        const auto& s = data(name).samples;
        // Compares magnitudes, so a deep trough counts as much as a crest.
        auto loudest = std::max_element(s.begin(), s.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
        EXPECT_LT(loudest - s.begin(), static_cast<long>(0.03 * SoundData::RATE * 2)) << name;
    }
}
