/*
 * Plays four light clips in step by turning elapsed time into one frame number and sending it to
 * every light. Construction finds the lights but connects nothing; `playFromStart` joins the tick,
 * each step redraws through `update`, and reaching the last frame runs `playFromStart` again until
 * `showNothing` leaves the tick.
 */
#include "display/stadium/SearchlightAnimator.hpp"

#include <string>

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "engine/display/ClipAnimation.hpp"

SearchlightAnimator::SearchlightAnimator(Signal<double>& tick)
    : SearchlightAnimator(tick, SymbolLibrary::createAs<DisplayObjectContainer>("Searchlights")) {}

SearchlightAnimator::SearchlightAnimator(Signal<double>& tick, std::unique_ptr<DisplayObjectContainer> symbol)
    : tick(tick), symbol_(addOwnedChild(std::move(symbol))) {
    for (std::size_t i = 0; i < lights_.size(); ++i)
        lights_[i] = &SymbolKit::child<MovieClip>(*symbol_, "light" + std::to_string(i + 1));
    init();
}

void SearchlightAnimator::init() {
    setMouseEnabled(false);
    setMouseChildren(false);
    frameRate = 30;
    // The first light's length stands for all four, since one frame number is sent to them
    // together.
    totalAnimationFrames = unsigned(lights_[0]->totalFrames());
    animationTime = 0;
    animationFrame = 0;
}

void SearchlightAnimator::showFrame(unsigned frame) {
    for (MovieClip* light : lights_) light->gotoAndStop(int(frame));
}

void SearchlightAnimator::playFromStart() {
    animationTime = 0;
    animationFrame = 1;
    showFrame(1);
    playing = true;
    // Playing again only rewinds: the step stays on the tick once.
    if (!ticking_.connected()) ticking_ = tick.connect(this, &SearchlightAnimator::step);
    setVisible(true);
}

void SearchlightAnimator::showNothing() {
    ticking_.disconnect();
    playing = false;
    setVisible(false);
}

void SearchlightAnimator::update(double seconds) {
    animationTime += seconds;
    animationFrame = unsigned(ClipAnimation::frameAt(animationTime, frameRate, int(totalAnimationFrames)));
    showFrame(animationFrame);
    // While `playing` is true, the last frame gives way to frame 1 within the same step, and time
    // past the end is dropped.
    if (animationFrame == totalAnimationFrames) onAnimationComplete();
}

void SearchlightAnimator::onAnimationComplete() {
    if (playing) playFromStart();
}
