#include "engine/display/BitmapAnimation.hpp"

#include <limits>

#include "engine/display/convertClipToBitmaps.hpp"

BitmapAnimation::BitmapAnimation(Signal<double>& tick) : tick(tick) {}

void BitmapAnimation::prepareClip(MovieClip& clip, double frameRate, double scaleX, double scaleY) {
    bitmapFrames = std::make_shared<BitmapFrames>(convertClipToBitmaps(clip, frameRate, scaleX, scaleY));
    totalFrames = bitmapFrames->frames.size();
    animationTime = 0;
    animationFrame = 0;
}

void BitmapAnimation::play() {
    playing = true;
    // Playing while playing only jumps: the step stays on the tick once.
    if (!ticking_.connected()) ticking_ = tick.connect(this, &BitmapAnimation::step);
}

void BitmapAnimation::stop() {
    ticking_.disconnect();
    playing = false;
}

void BitmapAnimation::drawFrame(std::size_t index) {
    animationFrame = index;
    currentFrame = bitmapFrames->frames[index];
    setBitmapData(currentFrame->bitmapData.get());
    Bitmap::setX(regPointX.value_or(0) + currentFrame->offsetX);
    Bitmap::setY(regPointY.value_or(0) + currentFrame->offsetY);
}

void BitmapAnimation::jumpTo(double t) {
    animationTime = t;
    if (!bitmapFrames || bitmapFrames->frames.empty()) return;
    const auto& frames = bitmapFrames->frames;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < frames.size() && frames[i].time <= t; ++i) shown = i;
    drawFrame(shown);
}

double BitmapAnimation::labelTime(const std::string& label) const {
    if (!bitmapFrames) return 0;
    if (bitmapFrames->labels) {
        auto it = bitmapFrames->labels->find(label);
        if (it != bitmapFrames->labels->end()) return it->second;
    }
    // A label the frames lack shows the last frame.
    return bitmapFrames->frames.empty() ? 0 : bitmapFrames->frames.back().time;
}

void BitmapAnimation::showNothing() {
    stop();
    setBitmapData(nullptr);
}

void BitmapAnimation::showFirstFrame() {
    stop();
    jumpTo(0);
}

void BitmapAnimation::showLabel(const std::string& label) {
    stop();
    jumpTo(labelTime(label));
}

void BitmapAnimation::showTime(double seconds) {
    stop();
    jumpTo(seconds);
}

void BitmapAnimation::playFromStart() {
    jumpTo(0);
    play();
}

void BitmapAnimation::playFromLabel(const std::string& label) {
    jumpTo(labelTime(label));
    play();
}

void BitmapAnimation::playFromTime(double seconds) {
    jumpTo(seconds);
    play();
}

void BitmapAnimation::update(double seconds) {
    if (!playing) return;
    animationTime += seconds;
    if (!bitmapFrames || bitmapFrames->frames.empty()) return;
    const auto& frames = bitmapFrames->frames;
    std::size_t i = animationFrame;
    while (i + 1 < frames.size() && frames[i + 1].time <= animationTime) ++i;
    drawFrame(i);
    if (i + 1 >= frames.size()) onAnimationComplete();
}

void BitmapAnimation::onAnimationComplete() {
    if (loop) {
        playFromStart();
    } else {
        stop();
        animationComplete.dispatch();
    }
}

double BitmapAnimation::x() const {
    if (regPointX) return *regPointX;
    return Bitmap::x() - (currentFrame ? currentFrame->offsetX : 0);
}

double BitmapAnimation::y() const {
    if (regPointY) return *regPointY;
    return Bitmap::y() - (currentFrame ? currentFrame->offsetY : 0);
}

void BitmapAnimation::setX(double v) {
    regPointX = v;
    Bitmap::setX(v + (currentFrame ? currentFrame->offsetX : 0));
}

void BitmapAnimation::setY(double v) {
    regPointY = v;
    Bitmap::setY(v + (currentFrame ? currentFrame->offsetY : 0));
}
