#pragma once

#include "data/CoinsStore.hpp"

#include <string>

// The balance in the keychain entry "coins", as decimal text. Once a booking
// has paid into it, the number of the last one follows the balance in the
// same text, after a space ("295 17"): one entry, written at once, so the
// two never part.
class CoinsStoreIos : public CoinsStore {
public:
    bool exists() override;
    void init() override;
    void add(std::uint32_t amount) override;
    void remove(std::uint32_t amount) override;
    std::uint32_t get() const override { return static_cast<std::uint32_t>(coins); }
    bool settle(const std::vector<CoinBooking>& owed) override;
    std::int64_t lastBooking() const override { return booking_; }

    const std::string coinsId = "coins";

    // The balance a keychain text holds: a leading decimal integer, 0 when the
    // text does not begin with one or it is negative; a larger one saturates.
    static std::int32_t parseCoins(const std::string& text);
    // The booking number after the balance, 0 when there is none.
    static std::int64_t parseBooking(const std::string& text);

private:
    void save();

    // The balance in memory, with every booking owed to it.
    std::int32_t coins = 0;
    // What the entry holds.
    std::int32_t saved_ = 0;
    std::int64_t booking_ = 0;
};
