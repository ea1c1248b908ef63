/*
 * Checks how a sound manager tracks the plays it starts, shares one volume among them and fades
 * that volume on a tick signal. The fixture hands the manager a signal that the tests dispatch by
 * hand, so fades advance in counted steps, while sounds that end by themselves are waited for with
 * pumpUntil. The number of listeners on the signal tells whether a fade is running. Two tests
 * stand outside the fixture because they need their own tick: one destroys the manager in
 * mid-fade, the other drives it through a paused tick provider.
 */
#include "engine/audio/SoundManager.hpp"

#include "engine/events/TickProvider.hpp"
#include "platform/app/FrameSource.hpp"

#include "platform/app/Error.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "support/AudioTestSupport.hpp"
#include "sounds/GameSounds.hpp"
#include "support/ScopedEnvironment.hpp"
#include "support/FakeClock.hpp"

#include <gtest/gtest.h>

using namespace audiotest;

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    // The manager plays the game's own sound classes.
    SoundManagerTest() { GameSounds::define(); }
    // GoogleTest calls this before it destroys the fixture's members, so the device closes while
    // the manager still exists. Closing it here also keeps an open device from carrying over into
    // the test that expects none to be open.
    void TearDown() override { AudioDevice::close(); }

    // Ticks of 1/32 s add up exactly.
    void ticks(int count, double seconds = 1.0 / 32) {
        // At the default step 32 calls make one second, so a one-second fade from volume 1 stands
        // at 0.5 after 16 calls and at 0 after 32.
        for (int i = 0; i < count; ++i) tick.dispatch(seconds);
    }

    // The signal must be declared before the manager, which takes it at construction. Members are
    // destroyed in reverse order, so the manager can still take its listener off a living signal.
    Signal<double> tick;
    SoundManager manager{tick};
};

}  // namespace

TEST_F(SoundManagerTest, StartsAtFullVolumeWithNothingTrackedOrFading) {
    EXPECT_EQ(manager.volume(), 1.0);
    // A target of 0 is also the resting value: tests below expect it again once a fade has landed,
    // whatever volume it landed on.
    EXPECT_EQ(manager.fadeTarget, 0.0);
    EXPECT_TRUE(manager.playingClasses().empty());
    EXPECT_TRUE(manager.sounds.empty());
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(SoundManagerTest, PlayTracksThePlayAndCachesTheSoundOnce) {
    auto first = manager.playSound("Hit");
    ASSERT_TRUE(first);
    // Kept to compare identity: the second play must find this very object under the name and not
    // load another.
    Sound* cached = manager.sounds.at("Hit").get();
    auto second = manager.playSound("Hit");
    EXPECT_EQ(manager.sounds.at("Hit").get(), cached);
    // There is one entry for each play, not for each sound, so the same name appears twice. The
    // list of channels runs parallel to it, in the order the plays began.
    EXPECT_EQ(manager.playingClasses(), (std::vector<std::string>{"Hit", "Hit"}));
    EXPECT_EQ(manager.playingChannels(), (std::vector<std::shared_ptr<SoundChannel>>{first, second}));
    EXPECT_EQ(first->soundTransform().volume, 1.0);
}

TEST_F(SoundManagerTest, PrimeCacheLoadsNowAndReplaces) {
    manager.primeCache({"Hit", "BallBounce"});
    ASSERT_EQ(manager.sounds.size(), 2u);
    // Used as an address to compare with, since priming a name again puts another object in its
    // place.
    Sound* old = manager.sounds.at("Hit").get();
    manager.primeCache({"Hit"});
    EXPECT_NE(manager.sounds.at("Hit").get(), old);
    EXPECT_EQ(manager.sounds.size(), 2u);
}

TEST_F(SoundManagerTest, PlayAtVolumeZeroWithoutFadePlaysNothing) {
    manager.setVolume(0);
    // With the volume at 0 and no fade towards a higher one, a single play would pass unheard, so
    // the caller gets a null channel and must be ready for it.
    EXPECT_EQ(manager.playSound("Hit"), nullptr);
    EXPECT_TRUE(manager.playingClasses().empty());
    EXPECT_TRUE(manager.playingChannels().empty());
    EXPECT_EQ(AudioDevice::activePlays(), 0u);
}

// A loop is treated differently from a single play at volume 0: it gets a channel and is tracked,
// because it will still be running when the volume comes back.
TEST_F(SoundManagerTest, LoopAtVolumeZeroIsKeptAndHeardOnceTheVolumeRises) {
    ASSERT_TRUE(AudioDevice::open());
    manager.setVolume(0);
    auto channel = manager.loopSound("CrowdAmbient");
    ASSERT_TRUE(channel);
    EXPECT_EQ(manager.playingClasses(), std::vector<std::string>{"CrowdAmbient"});
    settle();
    EXPECT_EQ(listen().peak, 0.0);

    manager.setVolume(1);
    EXPECT_EQ(channel->soundTransform().volume, 1.0);
    settle();
    // The level depends on the sound's own samples, so it is held against a small threshold, while
    // silence above is expected to be exactly 0.
    EXPECT_GT(listen().rms, 0.02);
}

TEST_F(SoundManagerTest, TheSharedVolumeReachesEveryPlay) {
    ASSERT_TRUE(AudioDevice::open());
    manager.loopSound("CrowdAmbient");
    manager.loopSound("BowloEvilEye");
    settle();
    EXPECT_GT(listen().rms, 0.02);
    // The new volume has to reach channels that are already playing, not just those started later.
    manager.setVolume(0);
    for (auto& c : manager.playingChannels()) EXPECT_EQ(c->soundTransform().volume, 0.0);
    settle();
    EXPECT_EQ(listen().peak, 0.0);
}

TEST_F(SoundManagerTest, StopSoundStopsTheOldestPlayOfThatSound) {
    auto older = manager.loopSound("CrowdAmbient");
    auto other = manager.playSound("Hit");
    auto newer = manager.loopSound("CrowdAmbient");

    // The tracked plays are CrowdAmbient, Hit, CrowdAmbient. One call removes just the first
    // match, which leaves Hit, CrowdAmbient, and both lists must drop the same position to stay in
    // step.
    manager.stopSound("CrowdAmbient");
    EXPECT_FALSE(older->playing());
    EXPECT_TRUE(newer->playing());
    EXPECT_EQ(manager.playingClasses(), (std::vector<std::string>{"Hit", "CrowdAmbient"}));
    EXPECT_EQ(manager.playingChannels(), (std::vector<std::shared_ptr<SoundChannel>>{other, newer}));

    manager.stopSound("CrowdAmbient");
    EXPECT_FALSE(newer->playing());
    EXPECT_EQ(manager.playingClasses(), std::vector<std::string>{"Hit"});

    manager.stopSound("CrowdAmbient");  // none tracked: nothing happens
    EXPECT_EQ(manager.playingClasses(), std::vector<std::string>{"Hit"});
    EXPECT_TRUE(other->playing());
}

TEST_F(SoundManagerTest, StopAllStopsAndForgetsEveryPlay) {
    auto a = manager.loopSound("CrowdAmbient");
    auto b = manager.playSound("Hit");
    manager.stopAllSounds();
    EXPECT_FALSE(a->playing());
    EXPECT_FALSE(b->playing());
    EXPECT_TRUE(manager.playingClasses().empty());
    EXPECT_TRUE(manager.playingChannels().empty());
    // The test still holds the channel after the manager has forgotten it, so the manager's
    // listener must be gone from it as well; otherwise a later end would be reported for an
    // untracked play.
    EXPECT_EQ(a->soundComplete.numListeners(), 0u);
    // Stopping with nothing tracked must be harmless.
    manager.stopAllSounds();
    EXPECT_TRUE(manager.playingChannels().empty());
}

TEST_F(SoundManagerTest, APlayThatEndsByItselfIsForgotten) {
    auto blink = manager.playSound("BowloBlink");
    auto loop = manager.loopSound("CrowdAmbient");
    // The loop does not end, so the count falls from two to one when the short sound finishes. The
    // assertion leaves the test if that never happens, before front() relies on an entry.
    ASSERT_TRUE(pumpUntil([&] { return manager.playingChannels().size() == 1; }));
    EXPECT_EQ(manager.playingClasses(), std::vector<std::string>{"CrowdAmbient"});
    EXPECT_EQ(manager.playingChannels().front(), loop);
    EXPECT_EQ(blink->soundComplete.numListeners(), 0u);
}

TEST_F(SoundManagerTest, EndsAreTrackedWithoutAnAudioDeviceToo) {
    // SDL picks its audio driver when audio is initialised, so the name must be set before the
    // first play. With no driver of that name the device cannot open, yet plays must still yield
    // channels, end and be forgotten.
    ScopedEnvironment noDevice("SDL_AUDIODRIVER", "no-such-driver");
    auto blink = manager.playSound("BowloBlink");
    auto loop = manager.loopSound("CrowdAmbient");
    ASSERT_TRUE(blink && loop);
    EXPECT_FALSE(AudioDevice::isOpen());
    ASSERT_TRUE(pumpUntil([&] { return manager.playingChannels().size() == 1; }));
    EXPECT_EQ(manager.playingClasses(), std::vector<std::string>{"CrowdAmbient"});
    manager.fadeOut(1);
    ticks(32);
    EXPECT_EQ(manager.volume(), 0.0);
    manager.stopAllSounds();
    EXPECT_FALSE(loop->playing());
}

// A step of 0.02 has no exact binary form, so fifty of them need not sum to exactly 1. After 49
// steps about 0.02 of the volume is left, and the fiftieth must land on exactly 0 rather than
// leave a tiny remainder or need one more tick.
TEST_F(SoundManagerTest, FadeOutOverTwentyMillisecondTicksReachesZeroOnTheFiftiethStep) {
    manager.fadeOut(1);
    EXPECT_EQ(tick.numListeners(), 1u);
    ticks(49, 0.02);
    EXPECT_GT(manager.volume(), 0.0);
    EXPECT_NEAR(manager.volume(), 0.02, 1e-9);
    ticks(1, 0.02);
    EXPECT_EQ(manager.volume(), 0.0);
    EXPECT_EQ(manager.fadeTarget, 0.0);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(SoundManagerTest, AfterAFadeOutNothingPlaysUntilTheVolumeIsSet) {
    manager.fadeOut(1);
    // Sixteen ticks are half of the fade, so the volume is 0.5 here and a new play is still
    // accepted.
    ticks(16);
    EXPECT_TRUE(manager.playSound("Hit")) << "plays while the volume is still above 0";
    ticks(16);
    EXPECT_EQ(manager.playSound("Hit"), nullptr);
    manager.fadeOut(1);  // at volume 0 it does nothing
    // The fade-in rises to the volume in force when it is called. That is 0 here, so it has
    // nowhere to go and puts no listener on the tick.
    manager.fadeIn(1);
    EXPECT_EQ(tick.numListeners(), 0u);
    manager.setVolume(1);
    EXPECT_TRUE(manager.playSound("Hit"));
}

TEST_F(SoundManagerTest, FadeInDropsToZeroAndRisesLinearlyToTheVolume) {
    // The present volume, 1, becomes the target and the volume itself drops to 0 at once, before
    // the first tick.
    manager.fadeIn(1);
    EXPECT_EQ(manager.volume(), 0.0);
    EXPECT_EQ(manager.fadeTarget, 1.0);
    auto channel = manager.playSound("Hit");
    ASSERT_TRUE(channel) << "a fade towards a volume above 0 runs";
    EXPECT_EQ(channel->soundTransform().volume, 0.0);
    // Eight ticks of 1/32 s cover a quarter of the fade, and a channel started during the fade
    // follows along.
    ticks(8);
    EXPECT_EQ(manager.volume(), 0.25);
    EXPECT_EQ(channel->soundTransform().volume, 0.25);
    ticks(24);
    EXPECT_EQ(manager.volume(), 1.0);
    EXPECT_EQ(tick.numListeners(), 0u);
    // Further ticks must not push the volume past its target.
    ticks(4);
    EXPECT_EQ(manager.volume(), 1.0);
}

TEST_F(SoundManagerTest, FadeInKeepsAVolumeBelowOne) {
    manager.setVolume(0.5);
    manager.fadeIn(1);
    ticks(32);
    EXPECT_EQ(manager.volume(), 0.5);
}

TEST_F(SoundManagerTest, ASecondFadeOutFadesTheRestOverItsOwnLength) {
    manager.fadeOut(1);
    ticks(16);
    EXPECT_EQ(manager.volume(), 0.5);
    // The second fade starts at 0.5 and takes a full second of its own, so each tick now removes
    // 1/64. After 31 ticks 1/64 is left, and the 32nd reaches 0. It must replace the running fade:
    // a second listener would step the volume twice per tick.
    manager.fadeOut(1);
    EXPECT_EQ(tick.numListeners(), 1u);
    ticks(31);
    EXPECT_GT(manager.volume(), 0.0);
    ticks(1);
    EXPECT_EQ(manager.volume(), 0.0);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(SoundManagerTest, SettingTheVolumeDuringAFadeOutKeepsFadingFromIt) {
    manager.fadeOut(1);
    ticks(16);
    // This moves the volume but not the speed of the fade, which stays at 1/32 per tick. From 1 it
    // therefore takes 32 more ticks to reach 0, not the 16 that were left.
    manager.setVolume(1);
    ticks(1);
    EXPECT_EQ(manager.volume(), 1.0 - 1.0 / 32);
    ticks(31);
    EXPECT_EQ(manager.volume(), 0.0);
}

TEST_F(SoundManagerTest, FadeToGoesBothWays) {
    // The speed comes from distance and time: 0.75 over 0.5 s takes 16 ticks down to 0.25, then
    // 0.5 over 1 s takes 32 ticks up to 0.75.
    manager.fadeTo(0.25, 0.5);
    ticks(16);
    EXPECT_EQ(manager.volume(), 0.25);
    EXPECT_EQ(manager.fadeTarget, 0.0);
    manager.fadeTo(0.75, 1);
    EXPECT_EQ(manager.fadeTarget, 0.75);
    ticks(32);
    EXPECT_EQ(manager.volume(), 0.75);
    EXPECT_EQ(tick.numListeners(), 0u);
}

// A fade with no time, or with nowhere to go, lands at once: it neither leaves
// the volume undefined nor stays on the tick for ever.
TEST_F(SoundManagerTest, AFadeOverNoTimeOrToTheSameVolumeLandsAtOnce) {
    struct Case {
        double from, target, seconds;
    };
    // Dividing distance by time would give 0/0 for the first and last cases and infinity for the
    // second, while the third has speed 0 and would never arrive.
    for (Case c : {Case{1, 1, 0}, Case{1, 0.5, 0}, Case{0.5, 0.5, 1}, Case{0, 0, 0}}) {
        manager.setVolume(c.from);
        manager.fadeTo(c.target, c.seconds);
        EXPECT_EQ(manager.volume(), c.target);
        EXPECT_EQ(manager.fadeTarget, 0.0);
        EXPECT_EQ(tick.numListeners(), 0u);
        ticks(2);
        EXPECT_EQ(manager.volume(), c.target);
    }
}

TEST_F(SoundManagerTest, AnUnknownSoundIsAnErrorAndLeavesNothingBehind) {
    EXPECT_THROW(manager.playSound("NoSuchSound"), Error);
    // A failed load must not leave an empty entry under the name, which a later play could take
    // for a cached sound.
    EXPECT_EQ(manager.sounds.count("NoSuchSound"), 0u);
    EXPECT_TRUE(manager.playingClasses().empty());
}

TEST(SoundManagerLifetime, LeavesTheTickWhenDestroyed) {
    // Declared outside the inner block so that it outlives the manager and can be inspected
    // afterwards.
    Signal<double> tick;
    {
        SoundManager manager(tick);
        manager.fadeOut(1);
        EXPECT_EQ(tick.numListeners(), 1u);
    }
    EXPECT_EQ(tick.numListeners(), 0u);
    // A listener left behind would be called here on a destroyed manager.
    tick.dispatch(0.02);
    AudioDevice::close();
}

TEST(SoundManagerOnTheAbsoluteTick, FadesGoOnWhileTheGameIsPaused) {
    FakeClock clock;
    FrameSource frames(clock);
    TickProvider ticks(frames);
    // The manager listens to the absolute tick, which keeps running while the provider is paused.
    SoundManager manager(ticks.absoluteTick);
    ticks.start();
    ticks.pause();
    manager.fadeOut(1);
    for (int i = 0; i < 49; ++i) {
        // The clock moves 20 ms before each frame is dispatched. After 49 frames 0.98 s have
        // passed and some volume is left; the fiftieth completes the second.
        clock.advance(20);
        frames.enterFrame.dispatch();
    }
    EXPECT_GT(manager.volume(), 0.0);
    clock.advance(20);
    frames.enterFrame.dispatch();
    EXPECT_EQ(manager.volume(), 0.0);
    // No fixture closes the device for this test, so it does so itself.
    AudioDevice::close();
}
