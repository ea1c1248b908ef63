#pragma once

#include "data/CoinsStore.hpp"

#include <string>

// The balance in the keychain entry "coins", as decimal text.
class CoinsStoreIos : public CoinsStore {
public:
    bool exists() override;
    void init() override;
    void add(std::uint32_t amount) override;
    void remove(std::uint32_t amount) override;
    std::uint32_t get() const override { return static_cast<std::uint32_t>(coins); }

    const std::string coinsId = "coins";

    // The balance a keychain text holds: a leading decimal integer, 0 when the
    // text does not begin with one or it is negative; a larger one saturates.
    static std::int32_t parseCoins(const std::string& text);

private:
    void save();

    std::int32_t coins = 0;
};
