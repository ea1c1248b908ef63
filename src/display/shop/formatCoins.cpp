/*
 * Clamps the balance to 0, then tries the locale's format and falls back to plain digits when that
 * throws or gives an empty string.
 */
#include "display/shop/formatCoins.hpp"

#include "platform/app/LocaleNumbers.hpp"

#include <algorithm>
#include <exception>

namespace {

std::string plainDigits(std::int32_t coins) { return std::to_string(coins); }

}  // namespace

std::string formatCoins(std::int32_t coins) {
    coins = std::max<std::int32_t>(coins, 0);
    try {
        // This try covers the device locale lookup, which runs before the other overload's own
        // try.
        return formatCoins(coins, LocaleNumbers::deviceLocale());
    } catch (const std::exception&) {
        return plainDigits(coins);
    }
}

std::string formatCoins(std::int32_t coins, const std::locale& locale) {
    coins = std::max<std::int32_t>(coins, 0);
    try {
        std::string text = LocaleNumbers::format(coins, locale);
        if (!text.empty()) return text;
    } catch (const std::exception&) {
    }
    return plainDigits(coins);
}
