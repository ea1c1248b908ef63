#include "platform/render/RuntimeDisplay.hpp"

#include <SDL.h>
#include <malloc.h>

#include "platform/app/Runtime.hpp"

namespace {
constexpr int PICTURE_BLOCK = 128 * 1024;
}  // namespace

RuntimeDisplay::RuntimeDisplay(Runtime& runtime, Stage& stage)
    : runtime_(runtime), stage_(stage), renderer_(runtime.renderer()) {
    // Pictures are large blocks that come and go: each is mapped on its own,
    // so that freeing one gives its memory back instead of leaving a hole.
    mallopt(M_MMAP_THRESHOLD, PICTURE_BLOCK);
    stage_.stageWidth = runtime.stageWidth();
    stage_.stageHeight = runtime.stageHeight();
    connections_.push_back(runtime_.pointerDown.connect(this, &RuntimeDisplay::onPointerDown));
    connections_.push_back(runtime_.pointerUp.connect(this, &RuntimeDisplay::onPointerUp));
    connections_.push_back(runtime_.pointerMove.connect(this, &RuntimeDisplay::onPointerMove));
    connections_.push_back(runtime_.render.connect(this, &RuntimeDisplay::onRender));
}

RuntimeDisplay::~RuntimeDisplay() = default;

StageQuality RuntimeDisplay::qualityFromName(const std::string& name) {
    if (name == "low") return StageQuality::LOW;
    if (name == "medium") return StageQuality::MEDIUM;
    if (name == "best") return StageQuality::BEST;
    return StageQuality::HIGH;
}

void RuntimeDisplay::onPointerDown(const PointerInput& p) { stage_.handlePointerDown(p.x, p.y, p.touch); }
void RuntimeDisplay::onPointerUp(const PointerInput& p) { stage_.handlePointerUp(p.x, p.y, p.touch); }
void RuntimeDisplay::onPointerMove(const PointerInput& p) { stage_.handlePointerMove(p.x, p.y, p.touch); }

void RuntimeDisplay::onRender() {
    const Uint64 start = SDL_GetPerformanceCounter();
    renderer_.quality = qualityFromName(runtime_.quality());
    renderer_.clear(background);
    renderer_.render(stage_);
    present();
    drawAhead(double(SDL_GetPerformanceCounter() - start) * 1000 / double(SDL_GetPerformanceFrequency()));
}

void RuntimeDisplay::drawAhead(double frameMs) {
    auto& ahead = stage_.toDrawAhead();
    // What the frame left of its share; none, when it took it all.
    if (ahead.empty() || frameMs >= AHEAD_FRAME_MS) return;
    Stage::AheadPicture& next = ahead.front();
    if (renderer_.drawAhead(*next.picture, next.parent, AHEAD_FRAME_MS - frameMs)) ahead.pop_front();
}

void RuntimeDisplay::present() {
    const std::vector<Compositor::Rect>& changed = renderer_.compositor().changed();
    // Nothing drawn: the window shows the frame already.
    if (changed.empty()) return;
    SDL_Renderer* sdl = runtime_.renderer();
    SDL_Window* window = runtime_.window();
    SDL_RendererInfo info;
    const bool onSurface = window && SDL_RenderGetWindow(sdl) == window && !SDL_GetRenderTarget(sdl) &&
                           SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (!onSurface) {
        SDL_RenderPresent(sdl);
        return;
    }
    // The software renderer draws on the window's surface: only what changed
    // goes to the window.
    SDL_RenderFlush(sdl);
    rects_.clear();
    for (const Compositor::Rect& r : changed) rects_.push_back({r.x, r.y, r.w, r.h});
    SDL_UpdateWindowSurfaceRects(window, rects_.data(), int(rects_.size()));
}
