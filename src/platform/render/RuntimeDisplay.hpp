#pragma once

#include <memory>
#include <vector>

#include "platform/events/Connection.hpp"

#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"

class Runtime;
struct PointerInput;
struct SDL_Rect;

// Puts a stage on the runtime: its pointer input goes to the stage, and on
// every render signal the stage is drawn at the runtime's quality and what
// changed is presented (nothing, when nothing did); then, in what is left of
// the frame's share, the pictures the stage wants drawn ahead are rasterised. The runtime and the stage outlive it (it holds the renderer's
// textures).
class RuntimeDisplay {
public:
    RuntimeDisplay(Runtime& runtime, Stage& stage);
    ~RuntimeDisplay();
    RuntimeDisplay(const RuntimeDisplay&) = delete;
    RuntimeDisplay& operator=(const RuntimeDisplay&) = delete;

    Renderer& renderer() { return renderer_; }
    // Colour behind everything.
    std::uint32_t background = 0x000000;

    static StageQuality qualityFromName(const std::string& name);

    // A frame and the pictures drawn ahead after it take this long at most
    // (beyond one picture).
    static constexpr double AHEAD_FRAME_MS = 6;

private:
    void onPointerDown(const PointerInput& p);
    void onPointerUp(const PointerInput& p);
    void onPointerMove(const PointerInput& p);
    void onRender();
    void present();
    // Rasterises pictures the stage wants ready, in what the frame left.
    void drawAhead(double frameMs);

    Runtime& runtime_;
    Stage& stage_;
    Renderer renderer_;
    std::vector<SDL_Rect> rects_;
    // Last, so the listeners go before the renderer does.
    std::vector<Connection> connections_;
};
