#include "data/CoinsStoreDesktop.hpp"
#include "data/StoreManager.hpp"
#include "model/GameState.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// A storage folder of its own, removed afterwards.
struct BenchDirectory {
    BenchDirectory() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "loftwhack-bench-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~BenchDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// 30 single-value writes through the stores, each a change (so each runs its
// UPDATE), as a game writes ball by ball.
void BM_ThirtyStoreWrites(benchmark::State& state) {
    BenchDirectory dir;
    NullAnalyticsLogger analytics;
    StoreManager manager(analytics, "desktop");
    manager.init(dir.path);
    std::int32_t n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            ++n;
            manager.gameStatsStore->store(Id::gameSecondsPlayed, n);
            manager.statsStore->store(Id::statsPointsScored, n);
            manager.settingsStore->store(Id::settingsRatingRequests, std::to_string(n));
        }
    }
}
BENCHMARK(BM_ThirtyStoreWrites)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// One coin save, on the connection the store keeps for the run: what a
// purchase or the coins of a finished game cost in their frame.
void BM_CoinsAdd(benchmark::State& state) {
    BenchDirectory dir;
    NullAnalyticsLogger analytics;
    StoreManager manager(analytics, "desktop");
    manager.init(dir.path);
    for (auto _ : state) manager.coinsStore->add(1);
}
BENCHMARK(BM_CoinsAdd)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The start of the coin store on a file that exists: the one open of the
// run, which derives the key (in the first frame of the splash).
void BM_CoinsStart(benchmark::State& state) {
    BenchDirectory dir;
    NullAnalyticsLogger analytics;
    {
        CoinsStoreDesktop made(dir.path, analytics);
        made.create(250);
    }
    for (auto _ : state) {
        CoinsStoreDesktop coins(dir.path, analytics);
        coins.init();
        benchmark::DoNotOptimize(coins.get());
    }
}
BENCHMARK(BM_CoinsStart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// A purchase as the shop books it: the modifier's bit and its price owed in
// one transaction of the settings file, then the price saved into the
// balance in the coin file's own, and its record cleared.
void BM_PurchaseBooking(benchmark::State& state) {
    BenchDirectory dir;
    NullAnalyticsLogger analytics;
    StoreManager manager(analytics, "desktop");
    manager.init(dir.path);
    std::int32_t n = 0;
    for (auto _ : state) {
        ++n;
        manager.book([&] { manager.gameStatsStore->store(Id::gameLevelModifiers, n); }, n % 2 ? -1 : 1);
    }
}
BENCHMARK(BM_PurchaseBooking)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The end of a game as the model books it: "inProgress", the bests, the
// count and the totals in one transaction, then the coins it earned.
void BM_EndOfGameBooking(benchmark::State& state) {
    BenchDirectory dir;
    NullAnalyticsLogger analytics;
    StoreManager manager(analytics, "desktop");
    manager.init(dir.path);
    Signal<double> tick;
    GameState game(manager, tick, analytics);
    game.reset();
    std::int32_t n = 0;
    for (auto _ : state) {
        ++n;
        manager.gameStatsStore->store(Id::gameScore, 400 + n);
        manager.gameStatsStore->store(Id::gameSixesHit, n);
        game.runs = 400 + n;
        game.endGame();
    }
}
BENCHMARK(BM_EndOfGameBooking)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
