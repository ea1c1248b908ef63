#include "sounds/GameSounds.hpp"

#include "engine/audio/SoundManager.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/Limiter.hpp"
#include "platform/audio/SoundLibrary.hpp"
#include "support/AudioTestSupport.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// The game's sounds piled up as it can play them at once, mixed as the
// device mixes them: each play added in by SDL's mixing at its channel
// volume, block by block, and the sum through the output's limiter.
namespace {

constexpr int RATE = SoundData::RATE;
constexpr std::size_t BLOCK = 1024;  // the device's buffer, in frames

std::size_t frameAt(double seconds) { return static_cast<std::size_t>(std::llround(seconds * RATE)); }

struct Play {
    std::shared_ptr<const SoundData> data;
    std::size_t start;  // frame the play starts on
    bool looped = false;
    std::size_t from = 0;          // frame of the sound it starts at (a loop joined midway)
    std::size_t until = SIZE_MAX;  // frame a looped play is stopped on
};

struct Mix {
    std::vector<float> raw;    // the sum as it reaches the limiter
    std::vector<float> heard;  // what comes out of it
    double lowestGain = 1.0;   // the limiter's, at the end of any block
};

class Pile {
public:
    explicit Pile(double seconds) : frames_(frameAt(seconds)) { GameSounds::define(); }

    void play(const std::string& name, double at) { plays_.push_back({SoundLibrary::data(name), frameAt(at)}); }
    void loop(const std::string& name, double at, double until = 1e9, std::size_t from = 0) {
        auto data = SoundLibrary::data(name);
        plays_.push_back({data, frameAt(at), true, from % data->frames(), until > 1e8 ? SIZE_MAX : frameAt(until)});
    }
    // Starts the sound so that its highest sample lands on the given second.
    void peakAt(const std::string& name, double seconds) {
        auto data = SoundLibrary::data(name);
        const std::size_t peak = highestFrame(*data);
        const std::size_t at = frameAt(seconds);
        if (at >= peak) {
            plays_.push_back({data, at - peak});
        } else {
            ADD_FAILURE() << name << " peaks too late for " << seconds << " s";
        }
    }
    // A loop already running, at the phase that puts its highest sample on the given second.
    void loopPeakingAt(const std::string& name, double seconds) {
        auto data = SoundLibrary::data(name);
        const std::size_t n = data->frames(), at = frameAt(seconds) % n;
        loop(name, 0, 1e9, (highestFrame(*data) + n - at) % n);
    }

    Mix mix() const {
        Mix m;
        m.raw.assign(2 * frames_, 0.0f);
        std::vector<float> part(2 * BLOCK);
        for (std::size_t b = 0; b < frames_; b += BLOCK) {
            const std::size_t count = std::min(BLOCK, frames_ - b);
            float* block = m.raw.data() + 2 * b;
            for (const Play& p : plays_) {
                const std::size_t begin = std::max(b, p.start), end = std::min({b + count, p.until, endOf(p)});
                if (begin >= end) continue;
                const std::size_t n = p.data->frames();
                for (std::size_t f = begin; f < end; ++f) {
                    const std::size_t k = p.looped ? (f - p.start + p.from) % n : f - p.start;
                    part[2 * (f - begin)] = p.data->samples[2 * k];
                    part[2 * (f - begin) + 1] = p.data->samples[2 * k + 1];
                }
                // The shared volume 1, as the sound manager plays every sound.
                SDL_MixAudioFormat(reinterpret_cast<Uint8*>(block + 2 * (begin - b)),
                                   reinterpret_cast<const Uint8*>(part.data()), AUDIO_F32SYS,
                                   static_cast<Uint32>(2 * (end - begin) * sizeof(float)), SDL_MIX_MAXVOLUME);
            }
        }
        m.heard = m.raw;
        Limiter limiter(RATE);
        for (std::size_t b = 0; b < frames_; b += BLOCK) {
            limiter.process(m.heard.data() + 2 * b, std::min(BLOCK, frames_ - b));
            m.lowestGain = std::min(m.lowestGain, limiter.gain());
        }
        return m;
    }

private:
    static std::size_t highestFrame(const SoundData& d) {
        return static_cast<std::size_t>(std::max_element(d.samples.begin(), d.samples.end()) - d.samples.begin()) / 2;
    }
    static std::size_t endOf(const Play& p) { return p.looped ? SIZE_MAX : p.start + p.data->frames(); }

    std::size_t frames_;
    std::vector<Play> plays_;
};

float peakOf(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

std::size_t beyondFullScale(const std::vector<float>& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](float x) { return std::fabs(x) > 1.0f; }));
}

// -1 dBFS, the most any sample may reach.
const float MINUS_ONE_DB = static_cast<float>(std::pow(10.0, -1.0 / 20.0));

// One ball of the bonus every 2 s, each one hit for six with the big bat
// sound, its flame and the big cheer, while the next one is on its way.
void bonusOfSixes(Pile& pile, double from, int balls) {
    for (int k = 0; k < balls; ++k) {
        const double t = from + 2.0 * k;
        pile.play("BowloPrepare", t);
        pile.play("BowloRelease", t + 1.3);
        pile.play("HitMiss", t + 1.6);
        pile.play(k % 2 ? "HitBig" : "HitSuperballBig", t + 1.8);
        pile.play("CrowdBigCheer", t + 1.8);
        pile.play("FlamingBall", t + 1.8);
    }
}

}  // namespace

TEST(MixHeadroom, EverySoundOfTheBonusAtItsLoudestAtOnceStaysUnderMinusOneDecibel) {
    // The bonus's music and the crowd at their peaks, under the last count of
    // the countdown, the cheers of three sixes in a row, the bat, the flame
    // and the machine releasing the next ball, every one at its highest sample
    // in the same instant.
    Pile pile(11.0);
    const double at = 10.0;
    pile.loopPeakingAt("CrowdAmbient", at);
    pile.loopPeakingAt("SuperSixtySecsMusic", at);
    for (const char* name : {"CrowdCountdown10", "CrowdBigCheer", "HitBig", "FlamingBall", "BowloRelease",
                             "BowloPrepare", "BallBounce", "HitMiss"})
        pile.peakAt(name, at);
    pile.play("CrowdBigCheer", at - 2.0 - 1.1);  // the sixes before, 2 and 4 s earlier
    pile.play("CrowdBigCheer", at - 4.0 - 1.1);
    const Mix m = pile.mix();

    ASSERT_GT(peakOf(m.raw), 1.0f) << "a pile past full scale, which only the limiter can hold";
    EXPECT_EQ(beyondFullScale(m.heard), 0u);
    EXPECT_LE(peakOf(m.heard), MINUS_ONE_DB);
}

TEST(MixHeadroom, AWholeBonusOfSixesIsHeldByTheLevelsTheLimiterBarelyActs) {
    Pile pile(66.0);
    pile.play("CrowdBigCheer", 0.0);  // the bonus announced
    pile.loop("CrowdAmbient", 0.0);
    pile.loop("SuperSixtySecsMusic", 0.0, 60.0);
    bonusOfSixes(pile, 0.0, 30);
    pile.play("CrowdCountdown10", 50.0);
    pile.play("SuperSixtySecsEnd", 60.0);
    pile.play("CrowdBigCheer", 60.0);
    const Mix m = pile.mix();

    EXPECT_EQ(beyondFullScale(m.heard), 0u);
    EXPECT_LE(peakOf(m.heard), MINUS_ONE_DB);
    // The mix's levels keep it near -1 dBFS by themselves: the limiter takes
    // off no more than 1.5 dB at its busiest moment, so the crowd does not duck.
    EXPECT_LE(peakOf(m.raw), 1.0f);
    EXPECT_GE(m.lowestGain, std::pow(10.0, -1.5 / 20.0));
}

TEST(MixHeadroom, OrdinaryPlayNeverReachesTheLimiter) {
    // The louder balls of an over under the evil eye, 6 s apart, the machine
    // preparing and releasing each: a six that smashes a television, the
    // stumps broken, a blow to the head, a six as the spotlights switch, a
    // four as a modifier starts; then the cheer of a personal best.
    Pile pile(40.0);
    pile.loop("CrowdAmbient", 0.0);
    pile.loop("BowloEvilEye", 0.0);
    for (int k = 0; k < 5; ++k) {
        pile.play("BowloPrepare", 1.0 + 6.0 * k);
        pile.play("BowloRelease", 2.3 + 6.0 * k);
        pile.play("HitMiss", 2.6 + 6.0 * k);
    }
    for (double six : {2.8, 20.8}) {
        pile.play("HitBig", six);
        pile.play("CrowdBigCheer", six);
        pile.play("FlamingBall", six);
    }
    pile.play("TvSmash", 3.3);
    pile.play("StumpsHit", 8.8);
    pile.play("HitBig", 14.8);
    pile.play("BodyBlow", 14.8);
    pile.play("CrowdLaughing", 14.8);
    pile.play("SpotlightsOnOff", 20.9);
    pile.play("Hit", 26.8);
    pile.play("CrowdCheer", 26.8);
    pile.play("CrowdSurprised", 26.9);
    pile.play("BaseballTrumpets", 26.9);
    pile.play("CrowdBigCheer", 34.0);
    const Mix m = pile.mix();

    EXPECT_LE(peakOf(m.raw), Limiter::KNEE);
    EXPECT_EQ(m.lowestGain, 1.0);
}

TEST(MixHeadroom, TheBatAndTheCheersStandOutOverTheCrowd) {
    GameSounds::define();
    auto loudest = [](const std::string& name, double window) {
        const auto& s = SoundLibrary::data(name)->samples;
        const std::size_t w = 2 * frameAt(window);
        double best = 0;
        for (std::size_t from = 0; from + w <= s.size(); from += w / 4) {
            double sum = 0;
            for (std::size_t i = from; i < from + w; ++i) sum += double(s[i]) * s[i];
            best = std::max(best, std::sqrt(sum / double(w)));
        }
        return best;
    };
    // Over 20 ms (a hit) and 400 ms (a cheer), against the crowd over as long.
    const double crowdShort = loudest("CrowdAmbient", 0.02), crowdLong = loudest("CrowdAmbient", 0.4);
    for (const char* bat : {"Hit", "HitBig", "HitSuperballBig", "HitBaseball", "HitGolfBall"})
        EXPECT_GT(loudest(bat, 0.02), 1.5 * crowdShort) << bat;
    for (const char* cheer : {"CrowdCheer", "CrowdBigCheer", "CrowdCountdown10"})
        EXPECT_GT(loudest(cheer, 0.4), 2.0 * crowdLong) << cheer;
}

// The same through the real device: SDL_mixer's channels, the game's sound
// manager at full volume, the output's limiter, what the device plays.
TEST(MixHeadroom, TheDevicePlaysTheBonusPileWithinMinusOneDecibel) {
    GameSounds::define();
    Signal<double> tick;
    SoundManager manager(tick);
    ASSERT_TRUE(AudioDevice::open());
    const std::vector<std::string> pile = {"CrowdBigCheer", "CrowdBigCheer",    "HitBig",           "HitSuperballBig",
                                           "FlamingBall",   "BowloRelease",     "CrowdCountdown10", "StumpsHit",
                                           "TvSmash",       "SuperSixtySecsEnd"};
    manager.primeCache(pile);
    manager.primeCache({"CrowdAmbient", "SuperSixtySecsMusic"});
    AudioDevice::startCapture();
    manager.loopSound("CrowdAmbient");
    manager.loopSound("SuperSixtySecsMusic");
    for (const auto& name : pile) manager.playSound(name);
    ASSERT_TRUE(AudioDevice::waitForCapture(frameAt(1.5)));
    const std::vector<float> heard = AudioDevice::stopCapture();
    manager.stopAllSounds();
    AudioDevice::close();

    EXPECT_GE(peakOf(heard), Limiter::KNEE) << "a pile loud enough to be limited";
    EXPECT_EQ(beyondFullScale(heard), 0u);
    EXPECT_LE(peakOf(heard), MINUS_ONE_DB);
}
