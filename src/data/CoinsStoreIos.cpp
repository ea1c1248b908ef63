#include "data/CoinsStoreIos.hpp"

#include "nativeExtensions/keychain/KeychainExtension.hpp"

#include <cctype>
#include <limits>

// Only iOS builds this store, and iOS has the keychain extension.
using IosKeychain = KeychainExtension;

std::int32_t CoinsStoreIos::parseCoins(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    bool digits = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        digits = true;
        value = value * 10 + (text[i] - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) value = std::numeric_limits<std::int32_t>::max();
    }
    if (!digits || negative) return 0;
    return static_cast<std::int32_t>(value);
}

bool CoinsStoreIos::exists() { return IosKeychain::get(coinsId).has_value(); }

void CoinsStoreIos::init() {
    auto text = IosKeychain::get(coinsId);
    if (text && !text->empty()) {
        coins = parseCoins(*text);
    } else {
        coins = 0;
        save();
    }
}

void CoinsStoreIos::save() { IosKeychain::insertOrUpdate(coinsId, std::to_string(coins)); }

void CoinsStoreIos::add(std::uint32_t amount) {
    coins = added(coins, amount);
    save();
    coinsChanged.dispatch(coins);
}

void CoinsStoreIos::remove(std::uint32_t amount) {
    coins = removed(coins, amount);
    save();
    coinsChanged.dispatch(coins);
}
