/*
 * Binds the shared integer-table code to the "currentGame" table and its default rows.
 */
#include "data/GameStatsStore.hpp"

#include "data/Defaults.hpp"

GameStatsStore::GameStatsStore(std::shared_ptr<SQLConnection> connection, AnalyticsLogger& analytics)
    : IntegerTableStore(std::move(connection), analytics, "currentGame", Defaults::gameStats) {}
