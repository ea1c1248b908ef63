/*
 * Times the rule-table lookups made during play: stroke rows by ready and by composed name, shot
 * results by stroke, and the over for a level. Each loop changes its key on each pass.
 */
#include "config/Overs.hpp"
#include "config/Strokes.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

// What the ball-approaching state does for every shot: the stroke row by name.
void BM_StrokeRowByName(benchmark::State& state) {
    const std::string names[] = {"hit_1121", "hit_2232", "hit_3322", "hit_3032"};
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index over the four names, so the array's length must stay 4.
        benchmark::DoNotOptimize(Strokes::hitRow(names[i++ & 3]));
    }
}
BENCHMARK(BM_StrokeRowByName);

void BM_StrokeRowByComposedName(benchmark::State& state) {
    const int ids[] = {1121, 2232, 3322, 3032};
    std::size_t i = 0;
    for (auto _ : state) {
        // Includes building the string, unlike the benchmark above.
        benchmark::DoNotOptimize(Strokes::hitRow("hit_" + std::to_string(ids[i++ & 3])));
    }
}
BENCHMARK(BM_StrokeRowByComposedName);

void BM_ShotResultsByStroke(benchmark::State& state) {
    const std::string_view strokes[] = {"Cut0", "Hook0", "Sweep0", "Pull0"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&Strokes::shotResults.at(strokes[i++ & 3]));
    }
}
BENCHMARK(BM_ShotResultsByStroke);

void BM_OverOfLevel(benchmark::State& state) {
    int overs = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&Overs::getOver(overs));
        // Steps of 7 modulo 1024 reach all values from 0 to 1023 before repeating: 1022 is
        // followed by 5.
        overs = (overs + 7) & 1023;
    }
}
BENCHMARK(BM_OverOfLevel);

}  // namespace
