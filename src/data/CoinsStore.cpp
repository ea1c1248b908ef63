/*
 * Does the balance arithmetic for the coin stores without touching any state: callers pass the
 * balance in and keep the result.
 */
#include "data/CoinsStore.hpp"

#include <algorithm>
#include <limits>

// Both saturate: a balance never wraps round, and never goes below 0.
std::int32_t CoinsStore::added(std::int32_t coins, std::uint32_t amount) {
    // Summed in 64 bits, since the amount alone may exceed the 32-bit signed range.
    std::int64_t sum = static_cast<std::int64_t>(coins) + amount;
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t CoinsStore::removed(std::int32_t coins, std::uint32_t amount) {
    std::int64_t rest = static_cast<std::int64_t>(coins) - amount;
    return static_cast<std::int32_t>(std::max<std::int64_t>(rest, 0));
}

std::int32_t CoinsStore::withBookings(std::int32_t coins, std::int64_t after, const std::vector<CoinBooking>& owed,
                                      bool bookedOnly) {
    for (const CoinBooking& b : owed) {
        if (b.number <= after || (bookedOnly && !b.booked)) continue;
        // Widened before negating: the lowest 32-bit value has no positive counterpart in 32 bits.
        const auto size = static_cast<std::uint32_t>(b.amount < 0 ? -static_cast<std::int64_t>(b.amount) : b.amount);
        // Order matters because of the floor at 0: from 5 coins, −10 then +10 ends at 10, the
        // reverse at 5.
        coins = b.amount < 0 ? removed(coins, size) : added(coins, size);
    }
    return coins;
}

std::int64_t CoinsStore::lastBooked(std::int64_t after, const std::vector<CoinBooking>& owed) {
    for (const CoinBooking& b : owed)
        if (b.booked) after = std::max(after, b.number);
    return after;
}
