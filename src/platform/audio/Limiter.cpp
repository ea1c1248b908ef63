#include "platform/audio/Limiter.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// The knee's curve aims a hair under the ceiling, so rounding cannot carry a
// sample past it.
constexpr double TOP = Limiter::CEILING * 0.999;
}  // namespace

Limiter::Limiter(int rate) : release_(1.0 - std::exp(-1.0 / (RELEASE_SECONDS * rate))) { reset(); }

void Limiter::reset() {
    delay_.fill(0.0f);
    held_.fill(1.0);
    queueFront_ = queueSize_ = 0;
    position_ = 0;
    frame_ = 0;
    envelope_ = 1.0;
    heldSum_ = LOOKAHEAD;
    gain_ = 1.0;
}

// Under the knee a level keeps its gain of 1; above it the level is bent
// smoothly onto a curve that flattens out just under the ceiling.
double Limiter::gainFor(float level) const {
    if (!(level > KNEE)) return 1.0;
    const double room = TOP - KNEE;
    const double bent = KNEE + room * std::tanh((level - KNEE) / room);
    return bent / level;
}

void Limiter::process(float* samples, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = samples[2 * i], right = samples[2 * i + 1];
        if (!std::isfinite(left)) left = 0.0f;
        if (!std::isfinite(right)) right = 0.0f;
        const double asked = gainFor(std::max(std::fabs(left), std::fabs(right)));

        // The lowest gain asked for over the look-ahead and this frame.
        while (queueSize_ > 0 && queue_[(queueFront_ + queueSize_ - 1) % QUEUE].gain >= asked) --queueSize_;
        queue_[(queueFront_ + queueSize_) % QUEUE] = {frame_, asked};
        ++queueSize_;
        while (queue_[queueFront_].frame + LOOKAHEAD < frame_) {
            queueFront_ = (queueFront_ + 1) % QUEUE;
            --queueSize_;
        }
        const double lowest = queue_[queueFront_].gain;

        // Held down at once, eased back up; then averaged over the look-ahead,
        // every frame of which held the gain the delayed frame asked for.
        envelope_ += (1.0 - envelope_) * release_;
        if (envelope_ > 1.0 - 1e-6) envelope_ = 1.0;  // all the way back, not ever nearer
        envelope_ = std::min(envelope_, lowest);
        heldSum_ += envelope_ - held_[position_];
        held_[position_] = envelope_;
        gain_ = heldSum_ / LOOKAHEAD;

        float& delayedLeft = delay_[2 * position_];
        float& delayedRight = delay_[2 * position_ + 1];
        // The clamp only ever meets rounding: the gain has already done the work.
        samples[2 * i] = std::clamp(static_cast<float>(delayedLeft * gain_), -CEILING, CEILING);
        samples[2 * i + 1] = std::clamp(static_cast<float>(delayedRight * gain_), -CEILING, CEILING);
        delayedLeft = left;
        delayedRight = right;

        ++frame_;
        if (++position_ == LOOKAHEAD) {
            position_ = 0;
            // Summed afresh once a look-ahead, so running sums cannot drift.
            heldSum_ = std::accumulate(held_.begin(), held_.end(), 0.0);
        }
    }
}
