/*
 * Times lookups in the ball's flight and bounce tables: a read of all key frames, a search by
 * plain name, a search by a name composed from a delivery id, and the bounces of an id. The
 * lookups step through their keys in turn, so a result is an average over several entries.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "config/Bounces.hpp"
#include "config/Timelines.hpp"

// The tables are constant-initialised (constinit): building them costs nothing
// at start-up. This walks every key frame once, as a first use would.
static void BM_TimelinesReadAllFrames(benchmark::State& state) {
    for (auto _ : state) {
        // The times are summed and the sum handed to DoNotOptimize, or the compiler could drop the
        // reads.
        double sum = 0;
        for (const Timelines::Entry& e : Timelines::entries())
            for (const BallFrame& f : *e.timeline) sum += f.time;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["frames"] = double(Timelines::frameCount());
}
BENCHMARK(BM_TimelinesReadAllFrames);

static void BM_TimelinesFindByName(benchmark::State& state) {
    // Copied before the loop so that making the strings is not timed. The wrap-around below needs
    // at least one entry.
    std::vector<std::string> names;
    for (const Timelines::Entry& e : Timelines::entries()) names.emplace_back(e.name);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Timelines::find(names[i]));
        i = (i + 1) % names.size();
    }
}
BENCHMARK(BM_TimelinesFindByName);

static void BM_TimelinesFindApproachOfDelivery(benchmark::State& state) {
    // As the delivery does it: "C_" + the id.
    const int ids[] = {1121, 2232, 3022, 3322};
    std::size_t i = 0;
    for (auto _ : state) {
        // Composing the key, such as "C_1121", is deliberately inside the timed part.
        benchmark::DoNotOptimize(Timelines::find("C_" + std::to_string(ids[i])));
        i = (i + 1) % 4;
    }
}
BENCHMARK(BM_TimelinesFindApproachOfDelivery);

static void BM_BouncesForDelivery(benchmark::State& state) {
    const int ids[] = {1121, 2232, 3022, 3322};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Bounces::forDelivery(ids[i]));
        i = (i + 1) % 4;
    }
}
BENCHMARK(BM_BouncesForDelivery);
