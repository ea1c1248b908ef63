/*
 * Checks the keychain wrapper against a scripted extension host: a test sets typed answers under
 * method names, calls the static functions and compares what comes back, and the first test also
 * compares the calls the fake recorded. A text answer becomes the value of a read, and a 32-bit
 * integer becomes the status of a write. The fallback is tested without the fake, and the last
 * test ties the choice between the two to the platform name of the build.
 */
#include "nativeExtensions/keychain/Keychain.hpp"

#include "support/FakeExtensions.hpp"

#include <gtest/gtest.h>

namespace {
const char* const ID = "com.tarnwick.nativeExtensions.Keychain";
}

TEST(KeychainTest, EachOperationCallsItsMethodWithItsArgumentsInOrder) {
    FakeExtensions fake;
    fake.answer(ID, "fetchStringFromKeychain", std::string("250"));
    fake.answer(ID, "insertStringInKeychain", std::int32_t{-25299});
    fake.answer(ID, "updateStringInKeychain", std::int32_t{-25300});
    fake.answer(ID, "insertOrUpdateStringInKeychain", std::int32_t{0});
    fake.answer(ID, "deleteStringFromKeychain", std::int32_t{-25308});

    EXPECT_EQ(KeychainExtension::get("coins"), "250");
    EXPECT_EQ(KeychainExtension::insert("k", "v1"), KeychainErrors::duplicateItem);
    EXPECT_EQ(KeychainExtension::update("k", "v2"), KeychainErrors::itemNotFound);
    EXPECT_EQ(KeychainExtension::insertOrUpdate("coins", "0"), KeychainErrors::success);
    EXPECT_EQ(KeychainExtension::remove("k"), KeychainErrors::interactionNotAllowed);

    using Args = std::vector<ExtensionValue>;
    std::vector<std::pair<std::string, Args>> expected = {
        {"fetchStringFromKeychain", Args{std::string("coins")}},
        {"insertStringInKeychain", Args{std::string("k"), std::string("v1")}},
        {"updateStringInKeychain", Args{std::string("k"), std::string("v2")}},
        {"insertOrUpdateStringInKeychain", Args{std::string("coins"), std::string("0")}},
        {"deleteStringFromKeychain", Args{std::string("k")}},
    };
    // Stops the test on a wrong count, so the loop below cannot index past the recorded calls.
    ASSERT_EQ(fake.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fake.calls[i].method, expected[i].first);
        EXPECT_EQ(fake.calls[i].arguments, expected[i].second) << expected[i].first;
    }
    // Five calls were made, yet one context was created for this id: the operations share it.
    EXPECT_EQ(fake.contextsMade(ID), 1);
}

TEST(KeychainTest, AnswersOfAnotherKindReadAsNullAndZero) {
    FakeExtensions fake;
    EXPECT_EQ(KeychainExtension::get("never written"), std::nullopt);
    EXPECT_EQ(KeychainExtension::insertOrUpdate("coins", "1"), 0);
    fake.answer(ID, "fetchStringFromKeychain", std::int32_t{5});
    // Digits in a text are not parsed as a status: the result expected below is 0, not -50. A
    // method with no answer set gives the same 0.
    fake.answer(ID, "deleteStringFromKeychain", std::string("-50"));
    EXPECT_EQ(KeychainExtension::get("coins"), std::nullopt);
    EXPECT_EQ(KeychainExtension::remove("coins"), 0);
    // An empty text is a text.
    fake.answer(ID, "fetchStringFromKeychain", std::string());
    EXPECT_EQ(KeychainExtension::get("coins"), "");
}

TEST(KeychainTest, TheFallbackKeepsNothing) {
    EXPECT_EQ(KeychainFallback::get("coins"), std::nullopt);
    EXPECT_EQ(KeychainFallback::insertOrUpdate("coins", "0"), -4);
    EXPECT_EQ(KeychainFallback::insert("coins", "0"), KeychainErrors::unimplemented);
    EXPECT_EQ(KeychainFallback::update("coins", "0"), KeychainErrors::unimplemented);
    EXPECT_EQ(KeychainFallback::remove("coins"), KeychainErrors::unimplemented);
    // Read again after the writes, to show that the refused values were not kept.
    EXPECT_EQ(KeychainFallback::get("coins"), std::nullopt);
}

TEST(KeychainTest, OnlyTheIosBuildUsesTheExtension) {
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((std::is_same_v<Keychain, KeychainExtension>), std::string(LOFTWHACK_PLATFORM) == "iOS");
}
