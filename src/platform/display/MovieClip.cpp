/*
 * Keeps a clip's current frame within 1 to its total and redraws by calling the frame function.
 * Frame changes end in showFrame, which records the frame and then draws it. Labels stay sorted by
 * frame, and the lookups rely on that order.
 */
#include "platform/display/MovieClip.hpp"

#include <algorithm>

#include "platform/app/Error.hpp"

MovieClip::MovieClip(int totalFrames, FrameFunction drawFrame, std::vector<FrameLabel> labels)
    : totalFrames_(std::max(1, totalFrames)), drawFrame_(std::move(drawFrame)), labels_(std::move(labels)) {
    // A stable sort keeps labels on the same frame in the order given, so currentLabel reports the
    // last of them.
    std::stable_sort(labels_.begin(), labels_.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    showFrame(1);
}

std::string MovieClip::currentLabel() const {
    std::string label;
    // With labels at frames 1 and 5, frame 4 gives the first one.
    for (auto& l : labels_)
        if (l.frame <= currentFrame_) label = l.name;
    return label;
}

bool MovieClip::hasLabel(const std::string& label) const {
    return std::any_of(labels_.begin(), labels_.end(), [&](auto& l) { return l.name == label; });
}

int MovieClip::frameOfLabel(const std::string& label) const {
    for (auto& l : labels_)
        if (l.name == label) return l.frame;
    std::string who = !symbolName.empty() ? symbolName : !name().empty() ? name() : "clip";
    throw Error("Frame label \"" + label + "\" not found in " + who);
}

void MovieClip::gotoAndStop(int frame) {
    frame = std::clamp(frame, 1, totalFrames_);
    // Going to the current frame doesn't run the frame function again.
    if (frame != currentFrame_) showFrame(frame);
}

void MovieClip::gotoAndStop(const std::string& label) { gotoAndStop(frameOfLabel(label)); }

void MovieClip::setFrameFunction(FrameFunction drawFrame) {
    drawFrame_ = std::move(drawFrame);
    // Redraws at once, though the frame number is unchanged.
    showFrame(currentFrame_);
}

void MovieClip::addFrameLabel(const std::string& name, int frame) {
    labels_.push_back({name, frame});
    std::stable_sort(labels_.begin(), labels_.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
}

void MovieClip::setTotalFrames(int n) {
    totalFrames_ = std::max(1, n);
    if (currentFrame_ > totalFrames_) showFrame(totalFrames_);
}

void MovieClip::showFrame(int frame) {
    currentFrame_ = frame;
    if (drawFrame_) drawFrame_(*this, frame);
}
