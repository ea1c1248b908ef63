#include "data/CoinsStore.hpp"

#include <algorithm>
#include <limits>

// Both saturate: a balance never wraps round, and never goes below 0.
std::int32_t CoinsStore::added(std::int32_t coins, std::uint32_t amount) {
    std::int64_t sum = static_cast<std::int64_t>(coins) + amount;
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t CoinsStore::removed(std::int32_t coins, std::uint32_t amount) {
    std::int64_t rest = static_cast<std::int64_t>(coins) - amount;
    return static_cast<std::int32_t>(std::max<std::int64_t>(rest, 0));
}
