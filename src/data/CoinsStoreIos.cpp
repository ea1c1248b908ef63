/*
 * Stores balance and booking number as one keychain text, rewritten whole on each change. `init`
 * parses that text into `saved_` and `booking_`; `add`, `remove` and `settle` update these, call
 * `save` and announce `coins`, which may also include bookings not yet in the entry.
 */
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
    // Tells a real "0" from text without digits, though both end as 0.
    bool digits = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        digits = true;
        value = value * 10 + (text[i] - '0');
        // Capped after each digit, so the next multiplication by ten stays far inside 64 bits
        // however long the text is.
        if (value > std::numeric_limits<std::int32_t>::max()) value = std::numeric_limits<std::int32_t>::max();
    }
    if (!digits || negative) return 0;
    return static_cast<std::int32_t>(value);
}

std::int64_t CoinsStoreIos::parseBooking(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // For "295 17" the scan stops at the space and 17 follows; "295" ends here and gives 0.
    if (i == text.size() || text[i] != ' ') return 0;
    std::int64_t booking = 0;
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        booking = booking * 10 + (text[i] - '0');
        // Unlike the balance, an oversized number is dropped to 0 and not capped.
        if (booking > std::numeric_limits<std::int32_t>::max()) return 0;
    }
    return booking;
}

bool CoinsStoreIos::exists() { return IosKeychain::get(coinsId).has_value(); }

void CoinsStoreIos::init() {
    auto text = IosKeychain::get(coinsId);
    booking_ = 0;
    // An empty entry is treated like a missing one and is rewritten as "0".
    if (text && !text->empty()) {
        coins = saved_ = parseCoins(*text);
        booking_ = parseBooking(*text);
    } else {
        coins = saved_ = 0;
        save();
    }
}

void CoinsStoreIos::save() {
    // Writes `saved_`, not `coins`, so bookings still owed are not counted as paid. Without a
    // booking the text is the bare number.
    IosKeychain::insertOrUpdate(coinsId, std::to_string(saved_) + (booking_ > 0 ? " " + std::to_string(booking_) : ""));
}

void CoinsStoreIos::add(std::uint32_t amount) {
    coins = added(coins, amount);
    saved_ = added(saved_, amount);
    save();
    coinsChanged.dispatch(coins);
}

void CoinsStoreIos::remove(std::uint32_t amount) {
    coins = removed(coins, amount);
    saved_ = removed(saved_, amount);
    save();
    coinsChanged.dispatch(coins);
}

// The keychain's answer is not examined, as for every save of it.
bool CoinsStoreIos::settle(const std::vector<CoinBooking>& owed) {
    const std::int64_t last = lastBooked(booking_, owed);
    if (last != booking_) {
        // Uses the old `booking_`, so it must run before the next line moves that on.
        saved_ = withBookings(saved_, booking_, owed, true);
        booking_ = last;
        save();
    }
    // Starts from the updated pair, so bookings just saved are not applied again.
    coins = withBookings(saved_, booking_, owed, false);
    coinsChanged.dispatch(coins);
    return true;
}
