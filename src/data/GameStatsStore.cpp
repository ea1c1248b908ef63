#include "data/GameStatsStore.hpp"

#include "data/Defaults.hpp"

GameStatsStore::GameStatsStore() : IntegerTableStore("currentGame", Defaults::gameStats) {}
