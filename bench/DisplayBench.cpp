/*
 * Measures three display costs on SDL's software renderer, without a window: redrawing a stage of
 * 20 bitmaps and six text fields, turning a 48-frame vector clip into bitmaps, and drawing a
 * television's zoom on a renderer that has drawn nothing yet. Each benchmark sets up its scene
 * before its loop, so the loop holds the work of interest. Pictures and target are tied together
 * by the renderer's textures, which is why the first two benchmarks make the target first and let
 * it outlive the pictures.
 */
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "art/Art.hpp"
#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/ScreenSize.hpp"
#include "config/StadiumPlaces.hpp"
#include "engine/display/convertClipToBitmaps.hpp"
#include "engine/display/convertDisplayObjectToBitmap.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/Renderer.hpp"

namespace {
// Owns an off-screen surface, the SDL renderer that draws into its memory, and the game's Renderer
// on top of both. Because SDL draws straight into the surface, its pixels are the finished frame.
struct SoftwareTarget {
    SoftwareTarget(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl, surface);
    }
    ~SoftwareTarget() {
        // Teardown runs from the top layer down: the Renderer goes while the SDL renderer it was
        // given still exists, and that goes before the surface it draws into.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<Renderer> renderer;
};

// A drawing of about 150 x 250 units whose parts move from frame to frame.
std::unique_ptr<MovieClip> batsmanLikeClip() {
    return std::make_unique<MovieClip>(48, [](MovieClip& c, int frame) {
        Graphics& g = c.graphics();
        g.clear();
        // The angle grows by a 48th of a half turn per frame and swings the line below around (20,
        // -30). At frame 24 it is a quarter turn, so the line ends at (20, 60).
        double a = frame * M_PI / 48;
        g.beginFill(0xF2F2F2);
        g.drawRoundRect(-30, -60, 60, 110, 20);
        g.endFill();
        g.beginFill(0xD9A066);
        g.drawCircle(0, -85, 18);
        g.endFill();
        g.beginFill(0x3A7D44);
        g.drawEllipse(-35, 50, 30, 75);
        g.drawEllipse(5, 50, 30, 75);
        g.endFill();
        g.lineStyle(9, 0xC8A165);
        g.moveTo(20, -30);
        g.lineTo(20 + 90 * std::cos(a), -30 + 90 * std::sin(a));
        g.lineStyle(0);
        // Shading over the same rounded rectangle as the body: fully transparent at x = -30,
        // darkening to 30% black at x = 30.
        GradientFill shade;
        shade.colors = {0xFFFFFF, 0x000000};
        shade.alphas = {0, 0.3};
        shade.ratios = {0, 1};
        shade.x0 = -30;
        shade.x1 = 30;
        g.beginGradientFill(shade);
        g.drawRoundRect(-30, -60, 60, 110, 20);
        g.endFill();
    });
}

void BM_RenderStadiumFrame(benchmark::State& state) {
    SoftwareTarget target(1920, 1080);
    Stage stage(1920, 1080);
    std::vector<std::unique_ptr<BitmapData>> pictures;
    std::vector<std::unique_ptr<Bitmap>> layers;
    // A screen-sized background, then pre-rendered layers of the sizes the stadium has.
    pictures.push_back(std::make_unique<BitmapData>(1920, 1080, false, 0x14213D));
    for (int i = 1; i < 20; ++i) {
        // Varied but repeatable sizes, so runs can be compared: i = 1 gives 173 x 117. Widths stay
        // within 120 to 519 and heights within 80 to 379.
        int w = 120 + (i * 53) % 400, h = 80 + (i * 37) % 300;
        auto p = std::make_unique<BitmapData>(w, h, true, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x - w / 2) * (x - w / 2) * h * h + (y - h / 2) * (y - h / 2) * w * w < w * w * h * h / 4)
                    p->setPixel32(x, y, 0xFF000000u | std::uint32_t(i * 0x0B0D07));
        // Moved before the timed loop, so the upload of these layers is not part of a frame's
        // time.
        p->moveToGpu(target.renderer->textures());
        pictures.push_back(std::move(p));
    }
    // Index 0 is the background: it lands at (0, 0) and is added first, so the other layers lie
    // over it. The remainders keep each layer's corner on the stage.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        layers.push_back(std::make_unique<Bitmap>(pictures[i].get()));
        layers.back()->setX(double((i * 97) % 1500));
        layers.back()->setY(double((i * 61) % 800));
        stage.addChild(layers.back().get());
    }
    std::vector<std::unique_ptr<TextField>> texts;
    for (int i = 0; i < 6; ++i) {
        texts.push_back(std::make_unique<TextField>());
        texts.back()->setText(i % 2 ? "1,234" : "OVER 12");
        texts.back()->setSize(28);
        texts.back()->setTextColor(0xFCE38A);
        texts.back()->setX(100 + i * 280);
        texts.back()->setY(40);
        stage.addChild(texts.back().get());
    }
    // Nothing on the stage changes between passes, so this is the cost of repeating a still frame,
    // not of animating one.
    for (auto _ : state) {
        target.renderer->clear(0);
        target.renderer->render(stage);
        benchmark::DoNotOptimize(target.surface->pixels);
    }
}
BENCHMARK(BM_RenderStadiumFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ConvertClip48Frames(benchmark::State& state) {
    SoftwareTarget target(64, 64);  // the pictures go to this renderer's textures
    auto clip = batsmanLikeClip();
    for (auto _ : state) {
        BitmapFrames frames = convertClipToBitmaps(*clip, 48, target.renderer->textures(), 2.634, 2.634);
        benchmark::DoNotOptimize(frames.frames.data());
        state.PauseTiming();
        // The pictures must be let go before endFrame(), which frees textures already released.
        // Without both steps, each pass would add its textures to those of the passes before. The
        // pause keeps this out of the conversion's time.
        frames.frames.clear();
        // No frame is drawn here, so the textures let go are freed by hand.
        target.renderer->textures().endFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConvertClip48Frames)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace

// A television's camera going through its zoom in and back out at 1080p,
// every picture drawn for the first time, as at an over's start.
void BM_TvZoomFirstDraws1080p(benchmark::State& state) {
    // Has to come before createClip(), which looks the symbol up by name.
    Art::registerAll();
    const ScreenSize screen(1920, 1080);
    Stage stage(1920, 1080);
    std::unique_ptr<MovieClip> tv = SymbolLibrary::createClip("DedivivizeTVRight");
    // Size and position use the same factor, so the design's coordinates land on the matching
    // pixels of the 1080p stage.
    tv->setScaleX(screen.scale);
    tv->setScaleY(screen.scale);
    tv->setX(StadiumPlaces::designCentre.x * screen.scale);
    tv->setY(StadiumPlaces::designCentre.y * screen.scale);
    stage.addChild(tv.get());
    // Argument 1 keeps the face and 0 hides it; the difference between the two results is what the
    // face costs.
    const bool withFace = state.range(0) != 0;
    if (!withFace) SymbolKit::child(*tv, "face").setVisible(false);
    for (auto _ : state) {
        state.PauseTiming();
        // A new renderer for each pass starts without anything kept from the last one, so each
        // pass pays for first draws again. Making it and destroying it are both left out of the
        // time.
        auto target = std::make_unique<SoftwareTarget>(1920, 1080);
        state.ResumeTiming();
        // Clip frames count from 1, so the last one is totalFrames() itself.
        for (int frame = 1; frame <= tv->totalFrames(); ++frame) {
            tv->gotoAndStop(frame);
            target->renderer->render(stage);
        }
        benchmark::DoNotOptimize(target->surface->pixels);
        state.PauseTiming();
        // Read before the target is destroyed. Each pass overwrites the value, so the report shows
        // the count of one run through the clip, not a sum.
        state.counters["rasterised"] = double(target->renderer->rasterisations());
        target.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = double(tv->totalFrames());
}
BENCHMARK(BM_TvZoomFirstDraws1080p)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
