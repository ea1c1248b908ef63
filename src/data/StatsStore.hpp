#pragma once

#include "data/IntegerTableStore.hpp"

// The lifetime statistics (table stats).
class StatsStore : public IntegerTableStore {
public:
    StatsStore(std::shared_ptr<SQLConnection> connection, AnalyticsLogger& analytics);

    // Stores only a larger value; true when it did (a personal best).
    bool storeIfLarger(const std::string& id, std::int32_t value) { return storeLarger(id, value); }
};
