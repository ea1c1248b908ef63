#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchFigures.hpp"
#include "Game.hpp"
#include "Loftwhack.hpp"
#include "config/AppConfig.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "platform/app/Random.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/RuntimeDisplay.hpp"
#include "services/DeliveryManager.hpp"
#include "services/HelpScreens.hpp"
#include "sounds/GameSounds.hpp"
#include "states/game/InitDelivery.hpp"
#include "states/game/Splash.hpp"
#include "support/TestRuntime.hpp"

// The whole game through its composition root, drawn by the software renderer
// into a hidden window, on the fake clock.
namespace {

class QuietAnalytics : public AnalyticsLogger {
public:
    void startSession(const std::string&) override {}
    void endSession() override {}
    void logEvent(const std::string&, const Parameters&) override {}
    void logError(const std::string&, const std::string&) override { ++errors; }
    int errors = 0;
};

struct WholeGame {
    explicit WholeGame(int w, int h)
        : rt(w, h),
          stage(w, h),
          display(rt.runtime, stage),
          app(rt.runtime, stage, analytics, random, display.renderer().textures()) {}

    Game& game() { return *app.game; }
    bool built() { return game().pauseState != nullptr; }
    bool helpUp() {
        return built() && game().helpScreens->overlay().parent() == game().container.get();
    }
    bool ballInPlay() {
        return built() && game().currentState() == game().initDelivery.get() && game().initDelivery->deliveryManager;
    }

    QuietAnalytics analytics;
    Random random;
    TestRuntime rt;
    Stage stage;
    RuntimeDisplay display;
    Loftwhack app;
};

using BenchFigures::freshSaves;
using BenchFigures::median;

}  // namespace

// A 1920 x 1080 frame of the game in play: the stadium drawn, balls bowled
// and struck, helps dismissed between overs. Reports the median frame.
static void BM_GameFrame1080InPlay(benchmark::State& state) {
    freshSaves();
    GameSounds::define();
    WholeGame g(1920, 1080);
    // Through the splash and the welcome help into the first over's balls.
    for (int i = 0; i < 5000 && !g.ballInPlay(); ++i) {
        if (g.helpUp()) g.rt.press(KeyCode::Left);
        g.rt.frame(g.built() ? 50 : 16);
    }
    if (!g.ballInPlay()) {
        state.SkipWithError("the game never came to a ball");
        return;
    }
    std::vector<double> times;
    int frame = 0;
    for (auto _ : state) {
        if (g.helpUp()) g.rt.press(KeyCode::Left);
        // A press now and then, so strokes and flights are played.
        if (++frame % 40 == 0) g.rt.press(frame % 80 ? KeyCode::Left : KeyCode::Right);
        const auto start = std::chrono::steady_clock::now();
        g.rt.frame(16);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        times.push_back(s * 1000);
        state.SetIterationTime(s);
    }
    state.counters["median_ms"] = median(times);
    state.counters["errors"] = g.analytics.errors;
}
BENCHMARK(BM_GameFrame1080InPlay)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

// From the start of the application to its first interactive frame: the
// stores, the stadium's build one step a frame, then (the clock jumped past
// the splash's 7 s) the first state chosen and drawn.
static void BM_StartUpToFirstInteractiveFrame(benchmark::State& state) {
    GameSounds::define();
    double builtMs = 0;
    int buildFrames = 0;
    for (auto _ : state) {
        freshSaves();
        const auto start = std::chrono::steady_clock::now();
        auto g = std::make_unique<WholeGame>(1920, 1080);
        int frames = 0;
        while (!g->built() && frames < 200) {
            g->rt.frame(16);
            ++frames;
        }
        builtMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        buildFrames = frames;
        g->rt.frame(16);  // the game is started
        g->rt.frame(7000);  // the splash's time is over: the first state
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    state.counters["build_ms"] = builtMs;
    state.counters["build_frames"] = buildFrames;
}
BENCHMARK(BM_StartUpToFirstInteractiveFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
