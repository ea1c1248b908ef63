#include "data/StoreManager.hpp"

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
    StoreManager manager("desktop");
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

// One coin save: opens, writes and closes the encrypted file.
void BM_CoinsAdd(benchmark::State& state) {
    BenchDirectory dir;
    StoreManager manager("desktop");
    manager.init(dir.path);
    for (auto _ : state) manager.coinsStore->add(1);
}
BENCHMARK(BM_CoinsAdd)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
