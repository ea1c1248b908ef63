/*
 * Checks how named calls and status events pass between a context and the native side, which a
 * fake stands in for while it is in scope. Calls go straight through and return a value, whereas
 * status events are queued on the context and reach its listeners when deliverStatusEvents() runs
 * outside a call.
 */
#include "platform/extensions/ExtensionContexts.hpp"

#include "support/FakeExtensions.hpp"

#include <gtest/gtest.h>

TEST(ExtensionContextTest, NoFactoryMeansNoContext) {
    // This test makes no fake, so no factory is installed.
    EXPECT_FALSE(ExtensionContexts::available());
    EXPECT_EQ(ExtensionContexts::create("com.tarnwick.nativeExtensions.Keychain"), nullptr);
}

TEST(ExtensionContextTest, CallsGoToTheNativeSideByNameWithTheirArguments) {
    FakeExtensions fake;
    fake.answer("x", "echo", std::string("answer"));
    auto context = ExtensionContexts::create("x");
    ASSERT_NE(context, nullptr);
    ExtensionValue answer = context->call("echo", {std::string("a"), 2, true});
    EXPECT_EQ(std::get<std::string>(answer), "answer");
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0].method, "echo");
    EXPECT_EQ(fake.calls[0].arguments, (std::vector<ExtensionValue>{std::string("a"), 2, true}));
    // A method the fake has no answer for gives the empty value, not an error.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(context->call("unknown")));
}

TEST(ExtensionContextTest, StatusEventsArriveInOrderAndNeverInsideACall) {
    FakeExtensions fake;
    auto context = ExtensionContexts::create("x");
    std::vector<std::string> heard;
    context->status.add([&](const StatusEvent& e) { heard.push_back(e.code + "/" + e.level); });
    // The native side answers a request by queueing events during the call.
    fake.answers["x"]["request"] = [&](const std::vector<ExtensionValue>&) {
        context->queueStatusEvent("1", "First");
        context->queueStatusEvent("2", "Second");
        // Asking for delivery from inside the call has no effect: both events stay queued until
        // the call has returned.
        ExtensionContexts::deliverStatusEvents();
        return ExtensionValue{};
    };
    context->call("request");
    EXPECT_TRUE(heard.empty());
    ExtensionContexts::deliverStatusEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"1/First", "2/Second"}));
    // The queue was emptied by the delivery before, so nothing is heard twice.
    ExtensionContexts::deliverStatusEvents();
    EXPECT_EQ(heard.size(), 2u);
}

TEST(ExtensionContextTest, AContextReleasedByItsOwnListenerDeliversNothingMore) {
    FakeExtensions fake;
    std::unique_ptr<ExtensionContext> context = ExtensionContexts::create("x");
    // Kept because the listener moves "context" away, leaving it null.
    ExtensionContext* raw = context.get();
    int heard = 0;
    raw->status.add([&](const StatusEvent&) {
        ++heard;
        // Gives the context up during its own delivery; the queued "B" is dropped with it.
        ExtensionContexts::release(std::move(context));
    });
    raw->queueStatusEvent("", "A");
    raw->queueStatusEvent("", "B");
    ExtensionContexts::deliverStatusEvents();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(context, nullptr);
    ExtensionContexts::deliverStatusEvents();
    EXPECT_EQ(heard, 1);
}
