#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BenchFigures.hpp"
#include "config/AppConfig.hpp"
#include "platform/analytics/DesktopAnalyticsLogger.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "sounds/GameSounds.hpp"
#include "support/GamePlayer.hpp"

// Two whole games of the game as the executable makes it (its composition
// root, its display, its analytics log and stores on a fresh folder), at
// 1920 x 1080, every frame drawn and presented by the runtime's renderer, on
// a fake clock of 1/60 s a frame. Each frame is timed from its input to its
// present. The second game shows what the first drew for the first time
// again: what it costs more than its frames in play is what was not kept.
namespace {
constexpr int WIDTH = 1920, HEIGHT = 1080;
constexpr double FRAME_BUDGET_MS = 1000.0 / 60;
// The p99 the frames aim at.
constexpr double SLOW_MS = 4;

// The desktop's log, counting the errors that reach it.
class CountingLog : public AnalyticsLogger {
public:
    explicit CountingLog(const std::filesystem::path& folder) : log_(folder) {}
    void startSession(const std::string& key) override { log_.startSession(key); }
    void endSession() override { log_.endSession(); }
    void logEvent(const std::string& name, const Parameters& parameters) override { log_.logEvent(name, parameters); }
    void logError(const std::string& id, const std::string& message) override {
        ++errors;
        if (firstError.empty()) firstError = id + " " + message;
        log_.logError(id, message);
    }
    int errors = 0;
    std::string firstError;

private:
    DesktopAnalyticsLogger log_;
};

struct Frame {
    double ms;
    std::int64_t at;  // game time, ms
    std::string where;
    // Pictures the frame rasterised, and textures it made (or, below 0, let go).
    std::uint64_t rasterised;
    long long textures;
    // Copies the compositor made, and the share of the tiles it drew anew.
    std::size_t copies;
    double redrawn;
};

struct Figures {
    std::size_t frames = 0;
    double median = 0, p99 = 0, max = 0;
    int over = 0;
};

Figures figuresOf(const std::vector<Frame>& frames) {
    std::vector<double> ms;
    for (const Frame& f : frames) ms.push_back(f.ms);
    Figures out;
    out.frames = ms.size();
    out.median = BenchFigures::median(ms);
    out.p99 = BenchFigures::quantile(ms, 0.99);
    out.max = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    out.over = int(std::count_if(ms.begin(), ms.end(), [](double v) { return v > FRAME_BUDGET_MS; }));
    return out;
}

void report(const char* name, const std::vector<Frame>& frames) {
    const Figures f = figuresOf(frames);
    std::uint64_t rasterised = 0;
    for (const Frame& fr : frames) rasterised += fr.rasterised;
    std::printf("%s: %zu frames, median %.2f ms, p99 %.2f ms, max %.1f ms, %d over %.1f ms; %llu rasterisations\n",
                name, f.frames, f.median, f.p99, f.max, f.over, FRAME_BUDGET_MS, (unsigned long long)rasterised);
    // The slowest frames, and where in the game they fell.
    std::vector<const Frame*> slow;
    for (const Frame& fr : frames)
        if (fr.ms > FRAME_BUDGET_MS) slow.push_back(&fr);
    std::sort(slow.begin(), slow.end(), [](const Frame* a, const Frame* b) { return a->ms > b->ms; });
    for (std::size_t i = 0; i < slow.size() && i < 12; ++i)
        std::printf("    %6.1f ms at %7.2f s  %3llu rasterised, %+6lld textures  %s\n", slow[i]->ms,
                    slow[i]->at / 1000.0, (unsigned long long)slow[i]->rasterised, slow[i]->textures,
                    slow[i]->where.c_str());
    // Where the frames over the p99 target went, by state.
    struct Where {
        int frames = 0, slow = 0;
        double slowMs = 0, copies = 0, redrawn = 0;
    };
    std::map<std::string, Where> by;
    for (const Frame& fr : frames) {
        Where& w = by[fr.where];
        ++w.frames;
        if (fr.ms <= SLOW_MS) continue;
        ++w.slow;
        w.slowMs += fr.ms;
        w.copies += double(fr.copies);
        w.redrawn += fr.redrawn;
    }
    for (const auto& [where, w] : by)
        if (w.slow)
            std::printf("    %5d of %6d frames over %.0f ms (mean %5.1f ms, %6.0f copies, %3.0f %% of tiles)  %s\n", w.slow,
                        w.frames, SLOW_MS, w.slowMs / w.slow, w.copies / w.slow, 100 * w.redrawn / w.slow, where.c_str());
}

void setFigures(benchmark::State& state, const std::string& prefix, const std::vector<Frame>& frames) {
    const Figures f = figuresOf(frames);
    state.counters[prefix + "frames"] = double(f.frames);
    state.counters[prefix + "median_ms"] = f.median;
    state.counters[prefix + "p99_ms"] = f.p99;
    state.counters[prefix + "max_ms"] = f.max;
    state.counters[prefix + "over_16.7ms"] = f.over;
}
}  // namespace

static void BM_WholeGames1080p(benchmark::State& state) {
    for (auto _ : state) {
        BenchFigures::freshSaves("loftwhack-bench-games");
        GameSounds::define();
        CountingLog log(Runtime::storageDirectoryFor(AppConfig::organisation, AppConfig::application));
        std::mt19937 rng(20240611);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        Random random([&] { return uniform(rng); });

        GameHarness h(log, random, WIDTH, HEIGHT, GameHarness::Screen::Drawn);
        GamePlayer player(h, 7);
        const Renderer& renderer = h.display->renderer();
        const TextureStore& store = h.display->renderer().textures();
        std::vector<Frame> games[2];
        bool splashOver = false;
        std::uint64_t rasterised = 0;
        long long textures = 0;
        // LOFTWHACK_FRAME_LOG names a file for every frame's steady-clock end (ns),
        // length, store frame, copies, share of tiles drawn anew and state: a profile taken alongside (perf -k mono) can be
        // split by them.
        const char* frameLogName = std::getenv("LOFTWHACK_FRAME_LOG");
        std::FILE* frameLog = frameLogName ? std::fopen(frameLogName, "w") : nullptr;
        player.timed = [&](double ms) {
            const std::uint64_t nowRasterised = renderer.rasterisations();
            const long long nowTextures = (long long)store.textureCount();
            if (splashOver) {
                std::string where = h.app->currentStateName();
                if (h.helpUp()) where += ", help up";
                const Compositor& c = h.display->renderer().compositor();
                if (frameLog)
                    std::fprintf(frameLog, "%lld %.3f %llu %zu %.3f %s\n",
                                 (long long)std::chrono::steady_clock::now().time_since_epoch().count(), ms,
                                 (unsigned long long)store.frame(), c.copiesMade(), c.redrawn(), where.c_str());
                games[std::min(player.games, 1)].push_back({ms, h.rt.now(), std::move(where),
                                                            nowRasterised - rasterised, nowTextures - textures,
                                                            c.copiesMade(), c.redrawn()});
            }
            rasterised = nowRasterised;
            textures = nowTextures;
        };
        std::string held;
        const auto holding = [&](const char* when) {
            char line[256];
            std::snprintf(line, sizeof line,
                          "%-22s textures %6zu (%4zu bitmaps, %4zu rasterisations), %6.1f MB in them, resident %6.1f MB\n",
                          when, store.textureCount(), store.bitmapCount(), store.rasterCount(),
                          store.bytes() / 1048576.0, BenchFigures::residentMegabytes());
            held += line;
        };
        bool played = player.throughSplash();
        splashOver = true;
        holding("after the splash:");
        played = played && player.playGame();
        holding("game 1's statistics:");
        played = played && player.playAgain() && player.playGame();
        holding("game 2's statistics:");

        if (frameLog) std::fclose(frameLog);
        std::printf("Two whole games at %d x %d, %d balls, %d helps, %d purchases\n", WIDTH, HEIGHT, player.balls,
                    player.helps, player.purchases);
        report("game 1", games[0]);
        report("game 2", games[1]);
        std::printf("%speak resident %.1f MB\n", held.c_str(), BenchFigures::peakResidentMegabytes());
        std::fflush(stdout);

        setFigures(state, "g1_", games[0]);
        setFigures(state, "g2_", games[1]);
        state.counters["textures"] = double(store.textureCount());
        state.counters["texture_MB"] = store.bytes() / 1048576.0;
        state.counters["resident_MB"] = BenchFigures::residentMegabytes();
        state.counters["peak_MB"] = BenchFigures::peakResidentMegabytes();
        state.counters["balls"] = player.balls;
        state.counters["errors"] = log.errors;
        if (!played) state.SkipWithError("the games did not come to their end");
        if (log.errors) state.SkipWithError(("the game reported: " + log.firstError).c_str());
    }
}
BENCHMARK(BM_WholeGames1080p)->Iterations(1)->Unit(benchmark::kSecond);
