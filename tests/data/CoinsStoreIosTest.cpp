#include "data/CoinsStoreIos.hpp"
#include "data/StoreManager.hpp"

#include "support/FakeExtensions.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {
const char* const KEYCHAIN = "com.tarnwick.nativeExtensions.Keychain";
}

// A keychain native side that keeps its entries in a map, or nothing at all.
class CoinsStoreIosTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.answers[KEYCHAIN]["fetchStringFromKeychain"] = [this](const std::vector<ExtensionValue>& a) {
            auto it = entries.find(std::get<std::string>(a.at(0)));
            return it == entries.end() ? ExtensionValue{} : ExtensionValue{it->second};
        };
        fake.answers[KEYCHAIN]["insertOrUpdateStringInKeychain"] = [this](const std::vector<ExtensionValue>& a) {
            if (keepsNothing) return ExtensionValue{std::int32_t{-25291}};
            entries[std::get<std::string>(a.at(0))] = std::get<std::string>(a.at(1));
            ++writes;
            return ExtensionValue{std::int32_t{0}};
        };
    }
    std::unique_ptr<CoinsStoreIos> start() {
        auto store = std::make_unique<CoinsStoreIos>();
        bool existed = store->exists();
        store->init();
        if (!existed) store->add(StoreManager::initialCoins);
        return store;
    }

    FakeExtensions fake;
    std::map<std::string, std::string> entries;
    bool keepsNothing = false;
    int writes = 0;
};

TEST_F(CoinsStoreIosTest, ANewInstallWritesZeroThenTheCredit) {
    std::vector<std::string> written;
    auto store = std::make_unique<CoinsStoreIos>();
    EXPECT_FALSE(store->exists());
    store->init();
    EXPECT_EQ(entries["coins"], "0");
    store->add(250);
    EXPECT_EQ(entries["coins"], "250");
    EXPECT_EQ(store->get(), 250u);
    store->remove(300);
    EXPECT_EQ(entries["coins"], "0");
    // A later run reads the entry and gives no credit.
    entries["coins"] = "75";
    EXPECT_EQ(start()->get(), 75u);
    EXPECT_EQ(entries["coins"], "75");
    EXPECT_EQ(fake.contextsMade(KEYCHAIN), 1);
}

TEST_F(CoinsStoreIosTest, AnEmptyEntryExistsButReadsAsMissing) {
    entries["coins"] = "";
    auto store = start();
    EXPECT_EQ(store->get(), 0u);
    EXPECT_EQ(entries["coins"], "0");
}

TEST_F(CoinsStoreIosTest, AnEntryThatIsNoNumberReadsZeroAndIsLeftUntilTheNextChange) {
    entries["coins"] = "lots";
    auto store = start();
    EXPECT_EQ(store->get(), 0u);
    EXPECT_EQ(writes, 0);
    std::int32_t heard = -1;
    store->coinsChanged.add([&](std::int32_t c) { heard = c; });
    store->add(5);
    EXPECT_EQ(entries["coins"], "5");
    EXPECT_EQ(heard, 5);
}

TEST_F(CoinsStoreIosTest, KeychainTextsParseAsNonNegativeDecimals) {
    struct Case {
        const char* text;
        std::int32_t coins;
    };
    for (Case c : {Case{"250", 250}, Case{"  42abc", 42}, Case{"+7", 7}, Case{"-5", 0}, Case{"abc", 0},
                   Case{"99999999999", 2147483647}, Case{"", 0}, Case{"- 3", 0}})
        EXPECT_EQ(CoinsStoreIos::parseCoins(c.text), c.coins) << c.text;
}

TEST_F(CoinsStoreIosTest, AddSaturates) {
    entries["coins"] = "2147483600";
    auto store = start();
    store->add(1000);
    EXPECT_EQ(store->get(), 2147483647u);
    EXPECT_EQ(entries["coins"], "2147483647");
}

TEST_F(CoinsStoreIosTest, AKeychainThatKeepsNothingMakesEveryStartANewInstall) {
    keepsNothing = true;
    auto first = start();
    EXPECT_EQ(first->get(), 250u);
    first->remove(100);
    EXPECT_EQ(first->get(), 150u);
    EXPECT_EQ(start()->get(), 250u);
}

// The keychain keeps one text an entry: the number of the last booking paid
// into the balance goes in the same text, so a booking offered again after a
// stop counts once. An entry an older version wrote reads as before.
TEST_F(CoinsStoreIosTest, ABookingPaidInKeepsItsNumberWithTheBalanceAndCountsOnce) {
    auto store = start();
    std::vector<CoinBooking> owed{{1, 45, true}, {2, -20, true}, {3, 10, false}};
    EXPECT_TRUE(store->settle(owed));
    EXPECT_EQ(entries["coins"], "275 2");
    EXPECT_EQ(store->get(), 285u);  // the one not booked counts in memory only
    EXPECT_EQ(store->lastBooking(), 2);
    // After a restart, the same bookings offered again: only the new one counts.
    auto again = start();
    EXPECT_EQ(again->get(), 275u);
    EXPECT_EQ(again->lastBooking(), 2);
    owed.back().booked = true;
    again->settle(owed);
    EXPECT_EQ(entries["coins"], "285 3");
    EXPECT_EQ(CoinsStoreIos::parseCoins("285 3"), 285);
    EXPECT_EQ(CoinsStoreIos::parseBooking("285 3"), 3);
    EXPECT_EQ(CoinsStoreIos::parseBooking("285"), 0);
    EXPECT_EQ(CoinsStoreIos::parseBooking("285x3"), 0);
    EXPECT_EQ(CoinsStoreIos::parseBooking("abc"), 0);
}
