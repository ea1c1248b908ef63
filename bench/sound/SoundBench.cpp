#include <benchmark/benchmark.h>

#include "engine/audio/SoundManager.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/Limiter.hpp"
#include "platform/audio/SoundLibrary.hpp"
#include "sounds/GameSounds.hpp"

#include <algorithm>
#include <string>
#include <vector>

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

// The output's limiter over one second of a loud mix, in the device's
// blocks: what it costs the audio thread each second of play.
static void BM_LimitOneSecond(benchmark::State& state) {
    GameSounds::define();
    const SoundData& crowd = *SoundLibrary::data("CrowdAmbient");
    const SoundData& cheer = *SoundLibrary::data("CrowdBigCheer");
    std::vector<float> mix(2 * AudioDevice::FREQUENCY);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] = 3.0f * (crowd.samples[i % crowd.samples.size()] + cheer.samples[i % cheer.samples.size()]);
    Limiter limiter(AudioDevice::FREQUENCY);
    std::vector<float> block(2 * 1024);
    for (auto _ : state) {
        for (std::size_t at = 0; at < mix.size(); at += block.size()) {
            const std::size_t n = std::min(block.size(), mix.size() - at);
            std::copy_n(mix.begin() + static_cast<std::ptrdiff_t>(at), n, block.begin());
            limiter.process(block.data(), n / 2);
            benchmark::DoNotOptimize(block.data());
        }
    }
}
BENCHMARK(BM_LimitOneSecond)->Unit(benchmark::kMicrosecond);

static const bool registered = [] {
    for (const auto& name : GameSounds::classNames()) {
        benchmark::RegisterBenchmark(("BM_SynthesiseSound/" + name).c_str(), BM_SynthesiseSound, name)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();
