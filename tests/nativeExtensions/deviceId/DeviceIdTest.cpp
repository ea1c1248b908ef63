/*
 * Checks that DeviceId::get() asks the native side on each call through a single context, and
 * gives no id when no text comes back.
 */
#include "nativeExtensions/deviceId/DeviceId.hpp"

#include "support/FakeExtensions.hpp"

#include <gtest/gtest.h>

namespace {
const char* const ID = "com.tarnwick.nativeExtensions.DeviceId";
}

TEST(DeviceIdTest, EveryCallAsksAgainThroughOneContext) {
    FakeExtensions fake;
    int n = 0;
    fake.answers[ID]["getDeviceId"] = [&](const std::vector<ExtensionValue>& args) {
        EXPECT_TRUE(args.empty());
        // The number rises with each call, so a remembered first answer would show up as a second
        // device-1.
        return ExtensionValue{"device-" + std::to_string(++n)};
    };
    EXPECT_EQ(DeviceId::get(), "device-1");
    EXPECT_EQ(DeviceId::get(), "device-2");
    EXPECT_EQ(fake.contextsMade(ID), 1);
    EXPECT_EQ(fake.methods(ID), (std::vector<std::string>{"getDeviceId", "getDeviceId"}));
}

TEST(DeviceIdTest, AnAnswerThatIsNoTextIsNull) {
    FakeExtensions fake;
    // The extension exists here but has no answer set.
    EXPECT_EQ(DeviceId::get(), std::nullopt);
    fake.answer(ID, "getDeviceId", true);
    EXPECT_EQ(DeviceId::get(), std::nullopt);
}

TEST(DeviceIdTest, WithoutTheExtensionThereIsNoId) { EXPECT_EQ(DeviceId::get(), std::nullopt); }
