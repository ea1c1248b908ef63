#include "data/GameStatsStore.hpp"

#include "data/Defaults.hpp"

GameStatsStore::GameStatsStore(std::shared_ptr<SQLConnection> connection)
    : IntegerTableStore(std::move(connection), "currentGame", Defaults::gameStats) {}
