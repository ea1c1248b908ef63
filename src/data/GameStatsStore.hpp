#pragma once

#include "data/IntegerTableStore.hpp"

// The game in progress (table currentGame).
class GameStatsStore : public IntegerTableStore {
public:
    GameStatsStore(std::shared_ptr<SQLConnection> connection, AnalyticsLogger& analytics);

    // Stores only a larger value.
    void storeIfLarger(const std::string& id, std::int32_t value) { storeLarger(id, value); }
};
