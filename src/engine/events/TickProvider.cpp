#include "engine/events/TickProvider.hpp"

TickProvider::TickProvider(FrameSource& frames) : frames_(frames) {}

void TickProvider::start() {
    previousTime_ = frames_.getTimer();
    paused = false;
    // A second start adds nothing: the frame handler never runs twice a frame.
    if (!frame_.connected()) frame_ = frames_.enterFrame.connect(this, &TickProvider::onEnterFrame);
}

void TickProvider::stop() {
    ++stops_;
    frame_.disconnect();
}

void TickProvider::onEnterFrame() {
    const std::int64_t now = frames_.getTimer();
    double elapsed = static_cast<double>(now - previousTime_) / 1000.0;
    previousTime_ = now;
    // A stop from a listener ends this frame's ticks too.
    const std::uint64_t stops = stops_;

    absoluteTick.dispatch(elapsed);

    // Read after the absolute tick: a pause set by one of its listeners holds
    // back this frame's other ticks.
    if (paused || stops != stops_) return;
    if (elapsed > maximumFrameTime) elapsed = maximumFrameTime;
    fixedTick.dispatch(elapsed);
    if (stops != stops_) return;
    tick.dispatch(speedAdjust * elapsed);
}
