/*
 * Builds the game's stadium once, off-screen at 1920 x 1080, and reports its build, its memory and
 * its frame time. The first benchmark triggers the build through stadium(), and the others reuse
 * that same object. The in-play benchmark leaves its median in a global, and the blit benchmark
 * divides it by its own to show how far a real frame is from plain copying. They therefore depend
 * on running in the order they are registered.
 */
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <cstdlib>

#include "BenchFigures.hpp"
#include "art/Art.hpp"
#include "config/Constant.hpp"
#include "config/ScreenSize.hpp"
#include "config/Strings.hpp"
#include "config/Strokes.hpp"
#include "config/Timelines.hpp"
#include "display/stadium/AnimatedTiers.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "display/stadium/BatsmanAnimator.hpp"
#include "display/GameDisplay.hpp"
#include "display/GameDisplayInitialiser.hpp"
#include "display/stadium/TVAnimator.hpp"
#include "model/BallType.hpp"
#include "model/Delivery.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "sounds/GameSounds.hpp"
#include "support/FakeClock.hpp"

// The built stadium at 1920 x 1080 on SDL's software renderer: the whole
// build with its slowest step, the memory it holds, and a frame in play set
// beside a frame that only blits as many prepared textures.
namespace {
constexpr int WIDTH = 1920, HEIGHT = 1080;
constexpr double TICK = 1.0 / 60;

using BenchFigures::median;
using BenchFigures::residentMegabytes;

// Construction does the whole measured build and stores the figures, which the benchmarks only
// read later. Members are declared in order of need: the display takes the screen and the frame
// source, so both come before it.
struct Stadium1080 {
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<Renderer> renderer;
    ScreenSize screen{WIDTH, HEIGHT};
    FakeClock clock;
    FrameSource frames{clock};
    Signal<double> tick, soundTick;
    SoundManager sounds{soundTick};
    GameDisplay display{screen, frames.enterFrame};
    Stage stage{WIDTH, HEIGHT};
    double buildSeconds = 0, slowestStepMs = 0;
    std::string slowestStep;
    double textureMegabytes = 0, residentAfterBuild = 0;
    std::size_t textures = 0;

    Stadium1080() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl, surface);
        Art::registerAll();
        GameSounds::define();
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        bool built = false;
        // Connected before init(), so the signal cannot be missed; it is what ends the loop below.
        Connection c = display.initialisationComplete.connect([&] { built = true; });
        display.init(tick, sounds, renderer->textures());
        while (!built) {
            // The name is taken before the dispatch, since the step that is about to run may have
            // left the queue afterwards. An empty queue or a missing builder is reported as
            // "complete".
            const std::string step = display.builder() && !display.builder()->toProcess().empty()
                                         ? display.builder()->toProcess().front().name
                                         : "complete";
            const auto t0 = Clock::now();
            // Each dispatch stands for one application frame and lets the build move on, so its
            // duration is the hitch a player would see.
            frames.enterFrame.dispatch();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            // Setting the environment variable STEPS prints each step with its time and the memory
            // held so far. The printing falls outside the step's own time but inside buildSeconds.
            if (std::getenv("STEPS")) std::fprintf(stderr, "%-26s %8.1f ms  rss %.1f MB  tex %.1f MB\n", step.c_str(), ms, residentMegabytes(), renderer->textures().bytes() / 1048576.0);
            if (ms > slowestStepMs) {
                slowestStepMs = ms;
                slowestStep = step;
            }
        }
        // Covers init() and the steps, not the first render that follows.
        buildSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        display.setX(screen.offset.x);
        display.setY(screen.offset.y);
        stage.addChild(&display);
        // One frame so that every picture shown has its texture.
        renderer->render(stage);
        // Taken after the render, so textures made on first drawing are counted too. The resident
        // figure is that of the whole process, including the target surface.
        textureMegabytes = renderer->textures().bytes() / (1024.0 * 1024.0);
        textures = renderer->textures().size();
        residentAfterBuild = residentMegabytes();
    }
    ~Stadium1080() {
        stage.removeChildren();
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

Stadium1080& stadium() {
    // Made on the first call, so whichever benchmark asks first pays for the build.
    static Stadium1080* s = new Stadium1080;  // kept to the end of the run
    return *s;
}

// Passed from the in-play benchmark to the blit one. It stays 0 if the former has not run, and
// then the ratio reported there is 0 as well.
double inPlayMedianMs = 0;
std::size_t inPlayDrawn = 0;

// Everything drawn in a frame: the visible objects with a picture of their own.
void drawnObjects(const DisplayObject& o, const DisplayObject& stageRoot, std::vector<Rectangle>& out) {
    // Returning here also skips the children: a hidden or fully transparent parent hides its whole
    // subtree.
    if (!o.visible() || o.alpha() <= 0) return;
    // Bounds are taken relative to the stage, so they can be used as screen positions whatever the
    // nesting. Parents are listed before their children.
    if (o.hasContent()) out.push_back(o.getBounds(stageRoot));
    if (const DisplayObjectContainer* c = o.asContainer())
        for (const DisplayObject* child : c->children()) drawnObjects(*child, stageRoot, out);
}

void BM_DisplayBuild1080p(benchmark::State& state) {
    // The single pass makes the stadium; the call after it just fetches the same object. A second
    // pass would time nothing but returning a reference, hence Iterations(1) below. The pass also
    // includes the SDL set-up and first render, so it is longer than build_s.
    for (auto _ : state) benchmark::DoNotOptimize(&stadium());
    Stadium1080& s = stadium();
    state.counters["build_s"] = s.buildSeconds;
    state.counters["slowest_step_ms"] = s.slowestStepMs;
    state.counters["texture_MB"] = s.textureMegabytes;
    state.counters["textures"] = double(s.textures);
    state.counters["resident_MB"] = s.residentAfterBuild;
    state.SetLabel("slowest step: " + s.slowestStep);
}
BENCHMARK(BM_DisplayBuild1080p)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StadiumFrameInPlay1080p(benchmark::State& state) {
    Stadium1080& s = stadium();
    GameDisplay& d = s.display;
    BallAnimator ball(d, s.tick, s.sounds);
    BallType plain;
    Delivery delivery;
    delivery.setDelivery(3222);
    d.reset();
    d.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
    d.showSearchlights();
    d.showTiersForSpeed(Strings::TIER_SIX, Constant::SPEED_FAST);
    // Starts again whatever has finished, so that long runs keep measuring a busy frame instead of
    // a stadium at rest. It is called before the clock is read, which keeps restarts out of
    // median_ms, though not out of the library's own time.
    const auto restart = [&] {
        if (!ball.running) ball.playTimeline(delivery.timeline, plain);
        if (!d.batsmanAnimationPlaying()) d.showBatsmanAnimation("Pull0", 1, "", true);
        if (!d.tvImagesRight->children().empty() && d.tvImagesLeft->numChildren() < 2) d.displayShotResult(4);
    };
    d.displayShotResult(4);
    std::vector<double> times;
    for (auto _ : state) {
        restart();
        const auto t0 = std::chrono::steady_clock::now();
        // One 60th of a second of animation, then a full redraw: the timed frame is both the
        // update and the drawing.
        s.tick.dispatch(TICK);
        s.renderer->clear(0);
        s.renderer->render(s.stage);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(s.surface->pixels);
    }
    // Collected before playback ends, so it describes the stage as last rendered.
    std::vector<Rectangle> drawn;
    drawnObjects(s.stage, s.stage, drawn);
    inPlayDrawn = drawn.size();
    // The library may call this function several times while it settles the number of passes; the
    // last call's median is the one kept.
    inPlayMedianMs = median(times);
    state.counters["median_ms"] = inPlayMedianMs;
    state.counters["objects_drawn"] = double(inPlayDrawn);
    ball.endPlayback();
}
BENCHMARK(BM_StadiumFrameInPlay1080p)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// As many prepared textures as the frame in play draws, of the same sizes and
// at the same places, blitted and nothing else.
void BM_BlitSameTextures1080p(benchmark::State& state) {
    Stadium1080& s = stadium();
    std::vector<Rectangle> drawn;
    drawnObjects(s.stage, s.stage, drawn);
    std::vector<std::unique_ptr<BitmapData>> pictures;
    std::vector<std::unique_ptr<Bitmap>> bitmaps;
    Stage blits(WIDTH, HEIGHT);
    for (const Rectangle& r : drawn) {
        // Fractions are cut off and sizes held between one pixel and the screen: a width of 0.4
        // becomes 1, 150.7 becomes 150 and 2500 becomes 1920.
        const int w = std::clamp(int(r.width), 1, WIDTH), h = std::clamp(int(r.height), 1, HEIGHT);
        auto p = std::make_unique<BitmapData>(w, h, true, 0xC0406080);
        // Uploaded ahead, so the loop measures the drawing of ready textures.
        p->moveToGpu(s.renderer->textures());
        auto b = std::make_unique<Bitmap>(p.get());
        // Negative positions move to the edge: a picture at x = -40 is drawn from 0.
        b->setX(std::max(0.0, r.x));
        b->setY(std::max(0.0, r.y));
        blits.addChild(b.get());
        // The stage is given plain pointers, so these vectors keep the pictures and bitmaps alive
        // through the loop.
        pictures.push_back(std::move(p));
        bitmaps.push_back(std::move(b));
    }
    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.renderer->clear(0);
        s.renderer->render(blits);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(s.surface->pixels);
    }
    const double blit = median(times);
    state.counters["median_ms"] = blit;
    state.counters["textures"] = double(drawn.size());
    // With 12 ms in play and 4 ms here the ratio is 3. A blit median of 0 gives 0 instead of a
    // division by zero.
    state.counters["in_play_over_blit"] = blit > 0 ? inPlayMedianMs / blit : 0;
    blits.removeChildren();
}
BENCHMARK(BM_BlitSameTextures1080p)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace
