/*
 * Binds the integer store to the stats table and its defaults.
 */
#include "data/StatsStore.hpp"

#include "data/Defaults.hpp"

StatsStore::StatsStore(std::shared_ptr<SQLConnection> connection, AnalyticsLogger& analytics)
    : IntegerTableStore(std::move(connection), analytics, "stats", Defaults::stats) {}
