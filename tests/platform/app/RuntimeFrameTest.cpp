#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "sounds/GameSounds.hpp"
#include "platform/extensions/ExtensionContexts.hpp"
#include "support/FakeExtensions.hpp"
#include "support/TestRuntime.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

// The end of a play happens on the audio thread; the frame loop must hand it
// to the game, or no one ever hears that a sound ended.
TEST(RuntimeFrame, AFrameReportsSoundsThatEnded) {
    TestRuntime rt;
    GameSounds::define();
    auto channel = Sound("HitMiss").play();
    ASSERT_TRUE(channel);
    bool ended = false;
    std::thread::id where;
    channel->soundComplete.add([&] {
        ended = true;
        where = std::this_thread::get_id();
    });
    for (int i = 0; i < 400 && !ended; ++i) {
        SDL_Delay(10);
        rt.frame(16);
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(where, std::this_thread::get_id());
}

// A native side's status is delivered by the next frame, not inside the call.
TEST(RuntimeFrame, AFrameDeliversNativeStatusEvents) {
    TestRuntime rt;
    FakeExtensions natives;
    auto context = ExtensionContexts::create("com.example.test");
    ASSERT_TRUE(context);
    std::vector<std::string> seen;
    context->status.add([&](const StatusEvent& e) { seen.push_back(e.code + "/" + e.level); });
    context->queueStatusEvent("c", "Ready");
    EXPECT_TRUE(seen.empty());
    rt.frame(16);
    EXPECT_EQ(seen, std::vector<std::string>{"c/Ready"});
}

// One failing listener of a sound's end neither hides the other ends of that
// frame nor stops the loop: its error is reported and play goes on.
TEST(RuntimeFrame, AFailingSoundListenerDoesNotHideOtherEnds) {
    TestRuntime rt;
    GameSounds::define();
    auto first = Sound("HitMiss").play();
    auto second = Sound("HitMiss").play();
    ASSERT_TRUE(first && second);
    int heard = 0, errors = 0;
    first->soundComplete.add([&] {
        ++heard;
        throw std::runtime_error("listener failed");
    });
    second->soundComplete.add([&] { ++heard; });
    rt.runtime.uncaughtError.add([&](std::exception_ptr) { ++errors; });
    for (int i = 0; i < 400 && heard < 2; ++i) {
        SDL_Delay(10);
        rt.frame(16);
    }
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(errors, 1);
}
