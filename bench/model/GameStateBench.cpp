#include "data/StoreManager.hpp"
#include "platform/events/Signal.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Booking one ball: every figure it changes written through to a real
// settings database, as in play. The balls cycle through the scores a game
// sees, so overs complete and streaks start and end.
void BM_GameState_processDelivery(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "loftwhack-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        NullAnalyticsLogger analytics;
        StoreManager manager{analytics};
        manager.init(folder);
        Signal<double> fixedTick;
        GameState game(manager, fixedTick, analytics);
        game.reset();
        game.startGame();

        const int scores[] = {4, 0, 2, 6, 3, 6, 6, 0};
        Delivery delivery;
        std::size_t ball = 0;
        for (auto _ : state) {
            delivery.shotScore = scores[ball++ % std::size(scores)];
            game.processDelivery(delivery);
        }
        benchmark::DoNotOptimize(game.runs);
        state.SetItemsProcessed(state.iterations());
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

BENCHMARK(BM_GameState_processDelivery)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
