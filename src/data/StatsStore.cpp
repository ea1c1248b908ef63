#include "data/StatsStore.hpp"

#include "data/Defaults.hpp"

StatsStore::StatsStore(std::shared_ptr<SQLConnection> connection)
    : IntegerTableStore(std::move(connection), "stats", Defaults::stats) {}
