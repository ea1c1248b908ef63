#include "data/StatsStore.hpp"

#include "data/Defaults.hpp"

StatsStore::StatsStore() : IntegerTableStore("stats", Defaults::stats) {}
