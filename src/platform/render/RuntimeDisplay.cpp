#include "platform/render/RuntimeDisplay.hpp"

#include <SDL.h>

#include "platform/app/Runtime.hpp"

RuntimeDisplay::RuntimeDisplay(Runtime& runtime, Stage& stage)
    : runtime_(runtime), stage_(stage), renderer_(runtime.renderer()) {
    stage_.stageWidth = runtime.stageWidth();
    stage_.stageHeight = runtime.stageHeight();
    connections_.push_back(runtime_.pointerDown.connect(this, &RuntimeDisplay::onPointerDown));
    connections_.push_back(runtime_.pointerUp.connect(this, &RuntimeDisplay::onPointerUp));
    connections_.push_back(runtime_.pointerMove.connect(this, &RuntimeDisplay::onPointerMove));
    connections_.push_back(runtime_.render.connect(this, &RuntimeDisplay::onRender));
}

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
    renderer_.quality = qualityFromName(runtime_.quality());
    renderer_.clear(background);
    renderer_.render(stage_);
    SDL_RenderPresent(runtime_.renderer());
}
