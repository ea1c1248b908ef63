/*
 * Renders the lighting drawings into pictures and changes between them at once or by a tick-driven
 * cross-fade, in which a second bitmap above this one carries the incoming picture. Each picture
 * has its own offset, so `x` and `y` report a registration point with that offset taken out, and
 * methods that change the picture read the point first and call `place` afterwards. Requests first
 * settle a fade under way. `prepareClips` must have supplied a name before `selectImage` can show
 * it.
 */
#include "display/stadium/StadiumLighting.hpp"

#include <cmath>

#include "engine/display/convertDisplayObjectToBitmap.hpp"
#include "platform/app/Error.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

StadiumLighting::StadiumLighting(Signal<double>& tick, const ScreenSize& screen, BitmapUploader& uploader)
    : tick(tick), screen_(screen), uploader_(uploader) {}

void StadiumLighting::prepareClips(const std::map<std::string, const DisplayObject*>& clips,
                                   const std::optional<Rectangle>& visible) {
    const double scale = screen_.scale;
    if (!std::isfinite(scale) || scale <= 0)
        throw Error("The stadium's lighting needs the screen's scale: ScreenSize.init comes first");
    // Read before the frames are replaced, since `x` and `y` subtract the offset of the frame held
    // now.
    const double rx = x(), ry = y();
    for (const auto& [name, drawing] : clips) {
        images.insert_or_assign(name, visible ? convertDisplayObjectToBitmapWithin(*drawing, scale, scale, *visible)
                                              : convertDisplayObjectToBitmap(*drawing, scale, scale));
        if (imageName_ == name) setBitmapData(images.at(name).bitmapData.get());
        if (transitionName_ == name) transitionBitmap_.setBitmapData(images.at(name).bitmapData.get());
    }
    // Uploaded now, behind the splash, rather than in the frame that first
    // shows one; the screen-sized pixels are then not held twice.
    for (auto& [name, frame] : images) frame.bitmapData->moveToGpu(uploader_);
    place(rx, ry);
}

const BitmapFrame* StadiumLighting::picture(const std::string& name) const {
    auto it = images.find(name);
    return it == images.end() ? nullptr : &it->second;
}

const BitmapFrame* StadiumLighting::frameOf(const std::string& name) const {
    return name.empty() ? nullptr : &images.at(name);
}

// With the point at 100 and an offset of -40 the bitmap sits at 60, and 60 - (-40) reads back 100.
// With no picture the offset counts as 0.
double StadiumLighting::x() const {
    const BitmapFrame* f = frameOf(imageName_);
    return Bitmap::x() - (f ? f->offsetX : 0);
}

double StadiumLighting::y() const {
    const BitmapFrame* f = frameOf(imageName_);
    return Bitmap::y() - (f ? f->offsetY : 0);
}

void StadiumLighting::setX(double v) {
    const BitmapFrame* f = frameOf(imageName_);
    const BitmapFrame* in = frameOf(transitionName_);
    Bitmap::setX(v + (f ? f->offsetX : 0));
    transitionBitmap_.setX(v + (in ? in->offsetX : 0));
}

void StadiumLighting::setY(double v) {
    const BitmapFrame* f = frameOf(imageName_);
    const BitmapFrame* in = frameOf(transitionName_);
    Bitmap::setY(v + (f ? f->offsetY : 0));
    transitionBitmap_.setY(v + (in ? in->offsetY : 0));
}

void StadiumLighting::place(double regX, double regY) {
    setX(regX);
    setY(regY);
}

void StadiumLighting::selectImage(const std::string& name, double seconds) {
    if (!images.count(name)) throw Error("The stadium has no lighting \"" + name + "\"");
    settleFadeUnderWay();
    if (imageName_ == name) return;
    // Taken before `imageName_` changes: going from offset -40 to -10 at point 100, a later
    // reading would give 60 - (-10) = 70 and shift the layer.
    const double rx = x(), ry = y();
    // The negated test also sends a NaN duration this way, so a fade starts only with a positive
    // divisor for `update`.
    if (!parent() || !(seconds > 0)) {
        imageName_ = name;
        setBitmapData(images.at(name).bitmapData.get());
        place(rx, ry);
        return;
    }
    transitionDuration = seconds;
    transitionName_ = name;
    transitionBitmap_.setBitmapData(images.at(name).bitmapData.get());
    place(rx, ry);
    transitionAlpha = 0;
    transitionBitmap_.setAlpha(0);
    parent()->addChildAt(&transitionBitmap_, parent()->getChildIndex(this) + 1);
    playing = true;
    if (!ticking_.connected()) ticking_ = tick.connect(this, &StadiumLighting::update);
}

void StadiumLighting::removeImage(double seconds) {
    settleFadeUnderWay();
    if (imageName_.empty()) return;
    const double rx = x(), ry = y();
    if (!parent() || !(seconds > 0)) {
        imageName_.clear();
        setBitmapData(nullptr);
        place(rx, ry);
        return;
    }
    // A fade-out: nothing comes in, and the transition picture stays off the list.
    transitionDuration = seconds;
    transitionName_.clear();
    transitionBitmap_.setBitmapData(nullptr);
    transitionAlpha = 0;
    playing = true;
    if (!ticking_.connected()) ticking_ = tick.connect(this, &StadiumLighting::update);
}

void StadiumLighting::update(double seconds) {
    if (!playing) return;
    transitionAlpha += seconds / transitionDuration;
    if (transitionAlpha >= 1) {
        endOfFade();
        return;
    }
    // In a 1-second fade, 0.25 seconds in, the incoming picture has alpha 0.25 and the old one
    // 0.75.
    transitionBitmap_.setAlpha(transitionAlpha);
    setAlpha(1 - transitionAlpha);
}

// A request during a fade: past half-way the fade is finished at once, else dropped.
void StadiumLighting::settleFadeUnderWay() {
    if (!playing) return;
    // At exactly 0.5 the fade is dropped. Asking for a fade to the same incoming picture at 0.3
    // therefore starts again from 0, while at 0.7 the picture is simply shown in full.
    if (transitionAlpha > 0.5) endOfFade();
    else cancel();
}

void StadiumLighting::stopFading() {
    if (auto* p = transitionBitmap_.parent()) p->removeChild(&transitionBitmap_);
    transitionBitmap_.setBitmapData(nullptr);
    playing = false;
    ticking_.disconnect();
    // The outgoing picture fades through this layer's own alpha, which must return to 1 for
    // whatever the layer shows next.
    setAlpha(1);
}

void StadiumLighting::endOfFade() {
    const double rx = x(), ry = y();
    const std::string incoming = transitionName_;
    stopFading();
    transitionName_.clear();
    imageName_ = incoming;
    setBitmapData(incoming.empty() ? nullptr : images.at(incoming).bitmapData.get());
    place(rx, ry);
}

// `imageName_` is left alone while a fade runs, so dropping the fade brings the old picture back
// in full.
void StadiumLighting::cancel() {
    const double rx = x(), ry = y();
    stopFading();
    transitionName_.clear();
    place(rx, ry);
}
