#include <benchmark/benchmark.h>

#include "engine/audio/SoundManager.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "sounds/GameSounds.hpp"

#include <string>

// Making one sound class's samples (done once, at its first play).
static void BM_SynthesiseSound(benchmark::State& state, std::string className) {
    for (auto _ : state) {
        SoundData d = GameSounds::make(className);
        benchmark::DoNotOptimize(d.samples.data());
    }
}

// Making every sound class, as a start-up that primes them all would.
static void BM_SynthesiseAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& name : GameSounds::classNames()) {
            SoundData d = GameSounds::make(name);
            benchmark::DoNotOptimize(d.samples.data());
        }
    }
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

// Starting (and stopping) a play of a cached sound through the manager.
static void BM_PlaySound(benchmark::State& state) {
    GameSounds::define();
    Signal<double> tick;
    SoundManager manager(tick);
    manager.primeCache({"Hit"});
    AudioDevice::open();
    for (auto _ : state) {
        auto channel = manager.playSound("Hit");
        benchmark::DoNotOptimize(channel.get());
        manager.stopAllSounds();
    }
    state.SetLabel(AudioDevice::isOpen() ? "device open" : "silent");
}
BENCHMARK(BM_PlaySound)->Unit(benchmark::kMicrosecond);

static const bool registered = [] {
    for (const auto& name : GameSounds::classNames()) {
        benchmark::RegisterBenchmark(("BM_SynthesiseSound/" + name).c_str(), BM_SynthesiseSound, name)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();
