/*
 * Shows the pictures of a converted clip by time, drawing the last frame due and moving the Bitmap
 * by that frame's offset. prepareClip must come before any drawing. The registration point is kept
 * apart from the Bitmap's own position, so a change of frame does not shift it.
 */
#include "engine/display/BitmapAnimation.hpp"

#include "engine/display/convertClipToBitmaps.hpp"

BitmapAnimation::BitmapAnimation(Signal<double>& tick, BitmapUploader& uploader) : Playhead(tick), uploader(uploader) {}

void BitmapAnimation::prepareClip(MovieClip& clip, double frameRate, double scaleX, double scaleY) {
    bitmapFrames = std::make_shared<BitmapFrames>(convertClipToBitmaps(clip, frameRate, uploader, scaleX, scaleY));
    totalFrames = bitmapFrames->frames.size();
    animationTime = 0;
    animationFrame = 0;
}

void BitmapAnimation::drawFrame(std::size_t index) {
    animationFrame = index;
    // The copy shares ownership of the picture, so the plain pointer handed to the Bitmap stays
    // good even after prepareClip replaces the frames.
    currentFrame = bitmapFrames->frames[index];
    setBitmapData(currentFrame->bitmapData.get());
    // Set on the base, since the class's own setX would take the sum for the registration point:
    // point 100 with offset -12 puts the picture at 88.
    Bitmap::setX(regPointX.value_or(0) + currentFrame->offsetX);
    Bitmap::setY(regPointY.value_or(0) + currentFrame->offsetY);
}

bool BitmapAnimation::hasFrames() const { return bitmapFrames && !bitmapFrames->frames.empty(); }

void BitmapAnimation::showFrameAt(double t) {
    const auto& frames = bitmapFrames->frames;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < frames.size() && frames[i].time <= t; ++i) shown = i;
    drawFrame(shown);
}

void BitmapAnimation::advanceTo(double t) {
    const auto& frames = bitmapFrames->frames;
    // Goes forward only: with frames at 0, 0.1, 0.2 and 0.3 and the first shown, time 0.25 gives
    // index 2. An earlier time redraws the frame shown.
    std::size_t i = animationFrame;
    while (i + 1 < frames.size() && frames[i + 1].time <= t) ++i;
    drawFrame(i);
}

// Written as a sum because size() - 1 would wrap round on an empty list.
bool BitmapAnimation::onLastFrame() const { return animationFrame + 1 >= bitmapFrames->frames.size(); }

double BitmapAnimation::labelTime(const std::string& label) const {
    if (!bitmapFrames) return 0;
    if (bitmapFrames->labels) {
        auto it = bitmapFrames->labels->find(label);
        if (it != bitmapFrames->labels->end()) return it->second;
    }
    // A label the frames lack shows the last frame.
    return bitmapFrames->frames.empty() ? 0 : bitmapFrames->frames.back().time;
}

void BitmapAnimation::hide() { setBitmapData(nullptr); }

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
