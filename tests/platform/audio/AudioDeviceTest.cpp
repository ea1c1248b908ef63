/*
 * Plays short generated sounds on SDL's dummy audio driver and measures what comes out. The
 * fixture defines two sounds and opens the device before each test, and closes it afterwards.
 * Mixing goes on by itself in the background, while ends of plays reach the listeners only when
 * the test's own thread calls into the device, by pump() or by starting another play. The last
 * test runs without a device and expects the same calls to work in silence.
 */
#include "platform/audio/AudioDevice.hpp"

#include "platform/app/Error.hpp"
#include "support/AudioTestSupport.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundLibrary.hpp"
#include "support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace audiotest;

namespace {

// A steady tone, long enough to sound through every check.
SoundData tone(double seconds, float amplitude) {
    SoundData d;
    std::size_t n = static_cast<std::size_t>(seconds * SoundData::RATE);
    for (std::size_t i = 0; i < n; ++i) {
        float x = amplitude * static_cast<float>(std::sin(2 * 3.14159265358979 * 440.0 * i / SoundData::RATE));
        // Each moment is stored twice, once for the left and once for the right side, so the list
        // holds 2n values for n moments.
        d.samples.push_back(x);
        d.samples.push_back(x);
    }
    return d;
}

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TestTone is for measuring while it sounds, and TestBlip, at 0.1 seconds, is for tests
        // that wait for an end.
        SoundLibrary::define("TestTone", [] { return tone(3.0, 0.5f); });
        SoundLibrary::define("TestBlip", [] { return tone(0.1, 0.5f); });
        ASSERT_TRUE(AudioDevice::open()) << "the dummy audio driver should open";
    }
    void TearDown() override { AudioDevice::close(); }
};

}  // namespace

TEST_F(AudioDeviceTest, OutputIsHeardWhileASoundPlaysAndSilentAtVolumeZero) {
    EXPECT_EQ(listen(0.1).peak, 0.0) << "nothing plays yet";

    Sound sound("TestTone");
    auto channel = sound.play(AudioDevice::PLAY_FOREVER);
    ASSERT_TRUE(channel);
    EXPECT_GT(listen().rms, 0.1);

    channel->setSoundTransform({0.0});
    // A change of volume or a stop is followed by settle() before listening, so that sound from
    // before the change is not measured.
    settle();
    EXPECT_EQ(listen().peak, 0.0);

    channel->setSoundTransform({1.0});
    settle();
    EXPECT_GT(listen().rms, 0.1);

    channel->stop();
    settle();
    EXPECT_EQ(listen().peak, 0.0);
}

TEST_F(AudioDeviceTest, VolumeOfOnePlayLeavesTheOthersAlone) {
    Sound sound("TestTone");
    auto loud = sound.play(AudioDevice::PLAY_FOREVER);
    auto quiet = sound.play(AudioDevice::PLAY_FOREVER, {0.25});
    ASSERT_TRUE(loud && quiet);
    settle();
    double both = listen().rms;
    loud->stop();
    settle();
    double alone = listen().rms;
    // The two plays add up to 1 + 0.25 of the tone, and 0.25 is left after the stop, so the ratio
    // is 0.2. Had the quiet play's volume touched the loud one, or the stop ended both, it would
    // differ.
    EXPECT_NEAR(alone / both, 0.25 / 1.25, 0.02);
}

TEST_F(AudioDeviceTest, EndOfAPlayIsReportedOnlyByPump) {
    Sound sound("TestBlip");
    int ends = 0;
    auto channel = sound.play();
    ASSERT_TRUE(channel);
    channel->soundComplete.add([&] { ++ends; });
    EXPECT_TRUE(channel->playing());

    // Let the mixer play it through without pumping: nothing is reported yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(ends, 0);
    // The sound was over long ago, yet the channel counts as playing until its end has been
    // reported.
    EXPECT_TRUE(channel->playing());

    ASSERT_TRUE(pumpUntil([&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(channel->playing());
    // A second pump must not report the same end again.
    AudioDevice::pump();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(AudioDevice::activePlays(), 0u);
}

TEST_F(AudioDeviceTest, AStoppedPlayReportsNoEnd) {
    Sound sound("TestBlip");
    int ends = 0;
    auto channel = sound.play();
    channel->soundComplete.add([&] { ++ends; });
    channel->stop();
    EXPECT_FALSE(channel->playing());
    // Longer than the blip would have lasted, so an end that was still on its way would have
    // arrived by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    AudioDevice::pump();
    EXPECT_EQ(ends, 0);
    channel->stop();  // a second stop does nothing
    EXPECT_EQ(AudioDevice::activePlays(), 0u);
}

TEST_F(AudioDeviceTest, ThirtyTwoPlaysAtOnceThenNoChannelUntilOneStops) {
    Sound sound("TestTone");
    std::vector<std::shared_ptr<SoundChannel>> plays;
    for (int i = 0; i < AudioDevice::MIXER_CHANNELS; ++i) {
        plays.push_back(sound.play(AudioDevice::PLAY_FOREVER));
        ASSERT_TRUE(plays.back()) << i;
    }
    // The plays run forever, so no channel comes free by itself. A full mixer answers with null
    // and not with an error, so callers must check what play() returns.
    EXPECT_EQ(sound.play(), nullptr);
    plays[5]->stop();
    auto again = sound.play();
    ASSERT_TRUE(again);
    // The new play on the freed channel is not taken for the stopped one.
    AudioDevice::pump();
    EXPECT_TRUE(again->playing());
}

TEST_F(AudioDeviceTest, EndedPlaysGiveTheirChannelsBackEvenUnpumped) {
    Sound blip("TestBlip");
    int ends = 0;
    for (int i = 0; i < AudioDevice::MIXER_CHANNELS; ++i) {
        // The handle is dropped at the end of each round, but its listener is still expected to
        // fire. A play must therefore live on without its caller.
        auto c = blip.play();
        ASSERT_TRUE(c);
        c->soundComplete.add([&] { ++ends; });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // all played through
    EXPECT_EQ(ends, 0);
    auto another = blip.play();
    ASSERT_TRUE(another);
    // The mixer's channels had all been used, so this play() first had to collect the finished
    // ones, and it told their listeners on the way.
    EXPECT_EQ(ends, AudioDevice::MIXER_CHANNELS);
}

TEST_F(AudioDeviceTest, LoopedPlayRepeatsTheGivenTimes) {
    Sound sound("TestBlip");
    int ends = 0;
    auto start = std::chrono::steady_clock::now();
    auto channel = sound.play(4);
    channel->soundComplete.add([&] { ++ends; });
    ASSERT_TRUE(pumpUntil([&] { return ends > 0; }));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 0.39);  // four times 0.1 s
}

TEST_F(AudioDeviceTest, GeneratedSoundPlaysWhatItsHandlerGives) {
    Sound steady([](SampleDataEvent& e) {
        // 256 equal values make 128 moments of both sides. A level that does not swing has the
        // same rms and peak, so both are expected at 0.25, and half the volume gives 0.125.
        for (int i = 0; i < 256; ++i) e.data.push_back(0.25f);
    });
    auto channel = steady.play();
    ASSERT_TRUE(channel);
    settle();
    Level l = listen();
    EXPECT_NEAR(l.rms, 0.25, 1e-6);
    EXPECT_NEAR(l.peak, 0.25, 1e-6);
    channel->setSoundTransform({0.5});
    settle();
    EXPECT_NEAR(listen().peak, 0.125, 1e-6);
    channel->stop();
    settle();
    EXPECT_EQ(listen().peak, 0.0);
}

// Zeros are still data: a handler that gives silence keeps its play alive, unlike one that gives
// nothing.
TEST_F(AudioDeviceTest, SilentGeneratedSoundPlaysSilenceUntilStopped) {
    int requests = 0;
    Sound silence([&](SampleDataEvent& e) {
        ++requests;
        e.data.insert(e.data.end(), 8, 0.0f);
    });
    auto channel = silence.play();
    ASSERT_TRUE(channel);
    EXPECT_EQ(listen().peak, 0.0);
    EXPECT_GT(requests, 0);
    AudioDevice::pump();
    EXPECT_TRUE(channel->playing());
    channel->stop();
    EXPECT_EQ(AudioDevice::activePlays(), 0u);
}

TEST_F(AudioDeviceTest, GeneratedSoundEndsWhenItsHandlerGivesNothing) {
    int given = 0;
    Sound shortOne([&](SampleDataEvent& e) {
        // Position counts moments, not values. Each request adds 200 values, or 100 moments, so
        // positions 0 to 900 make ten requests and 1000 moments, and the next request at 1000 gets
        // nothing and ends the play.
        if (e.position >= 1000) return;
        e.data.insert(e.data.end(), 200, 0.1f);
        given += 100;
    });
    int ends = 0;
    auto channel = shortOne.play();
    channel->soundComplete.add([&] { ++ends; });
    ASSERT_TRUE(pumpUntil([&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(given, 1000);
    EXPECT_FALSE(channel->playing());
}

TEST_F(AudioDeviceTest, UnknownSoundClassIsAnError) {
    // The error comes when the Sound is made, before play() is called.
    EXPECT_THROW(Sound("NoSuchSound"), Error);
}

// Stands outside the fixture, whose SetUp insists that the device opens. It therefore defines its
// own sound and closes the device itself.
TEST(AudioDeviceWithoutDevice, GameGoesOnSilently) {
    ScopedEnvironment noDevice("SDL_AUDIODRIVER", "no-such-driver");
    SoundLibrary::define("TestBlip", [] { return tone(0.1, 0.5f); });
    EXPECT_FALSE(AudioDevice::open());
    EXPECT_FALSE(AudioDevice::isOpen());

    Sound sound("TestBlip");
    int ends = 0;
    auto once = sound.play();
    ASSERT_TRUE(once);
    once->soundComplete.add([&] { ++ends; });
    auto looped = sound.play(AudioDevice::PLAY_FOREVER);
    ASSERT_TRUE(looped);
    looped->setSoundTransform({0.5});
    EXPECT_EQ(looped->soundTransform().volume, 0.5);

    // A play still lasts its length and ends; a loop goes on until stopped.
    ASSERT_TRUE(pumpUntil([&] { return ends > 0; }));
    EXPECT_TRUE(looped->playing());
    looped->stop();
    EXPECT_FALSE(looped->playing());
    EXPECT_EQ(AudioDevice::activePlays(), 0u);

    // The platform gives no channel for a generated sound.
    Sound silence([](SampleDataEvent& e) { e.data.insert(e.data.end(), 8, 0.0f); });
    EXPECT_EQ(silence.play(), nullptr);
    AudioDevice::close();
}
