#pragma once

#include "data/TableStore.hpp"

#include <cstdint>
#include <string>

// A table of integer values with the operations the statistics and the game
// in progress share.
class IntegerTableStore : public TableStore<std::int32_t> {
public:
    // The cached value, 0 for an id without a row.
    std::int32_t retrieve(const std::string& id) const { return cached(id).value_or(0); }
    void store(const std::string& id, std::int32_t value) { write(id, value); }
    // Adds 1 and returns the new value; a missing value counts as 0.
    std::int32_t increment(const std::string& id) { return add(id, 1); }
    // Adds the amount and returns the new value; a missing value counts as 0.
    std::int32_t add(const std::string& id, std::int32_t amount);
    // Sets every row to 0.
    void resetAll() { resetTable(); }

protected:
    using TableStore::TableStore;

    // Stores a value larger than the cached one; false when there is none.
    bool storeLarger(const std::string& id, std::int32_t value);
};
