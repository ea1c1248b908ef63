/*
 * Adds to the cached table a sum that saturates and a write that only raises a value.
 */
#include "data/IntegerTableStore.hpp"

#include <algorithm>
#include <limits>

std::int32_t IntegerTableStore::add(const std::string& id, std::int32_t amount) {
    // Summed in 64 bits, so 2147483647 plus 1 is clamped to 2147483647 and does not overflow.
    std::int64_t sum = static_cast<std::int64_t>(retrieve(id)) + amount;
    sum = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max());
    store(id, static_cast<std::int32_t>(sum));
    return retrieve(id);
}

bool IntegerTableStore::storeLarger(const std::string& id, std::int32_t value) {
    auto current = cached(id);
    // An equal value is not written again.
    if (!current || value <= *current) return false;
    store(id, value);
    return true;
}
