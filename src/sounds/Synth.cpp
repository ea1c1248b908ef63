/*
 * Finishes the buffers the sound makers fill: both stereo() forms scale to a peak and interleave
 * left and right, and closeLoop() folds a buffer's surplus end into its start.
 */
#include "sounds/Synth.hpp"

#include <algorithm>

namespace synth {

namespace {
float peakOf(const Buffer& b) {
    float p = 0;
    for (float x : b) p = std::max(p, std::fabs(x));
    return p;
}
}  // namespace

SoundData stereo(const Buffer& mono, float peak, bool fadeTail) { return stereo(mono, mono, peak, fadeTail); }

SoundData stereo(const Buffer& left, const Buffer& right, float peak, bool fadeTail) {
    float p = std::max(peakOf(left), peakOf(right));
    // Silence gets gain 0 instead of a division by zero. A peak of 0.6 over a loudest sample of
    // 1.5 gives 0.6 * 0.5 / 1.5 = 0.2.
    float g = p > 0 ? peak * MIX_LEVEL / p : 0.0f;
    SoundData d;
    std::size_t n = std::max(left.size(), right.size());
    d.samples.resize(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        d.samples[2 * i] = i < left.size() ? left[i] * g : 0.0f;
        d.samples[2 * i + 1] = i < right.size() ? right[i] * g : 0.0f;
    }
    if (fadeTail) {
        std::size_t fade = std::min(n, frames(0.01));
        for (std::size_t k = 0; k < fade; ++k) {
            float w = static_cast<float>(k) / static_cast<float>(fade);  // 0 on the last frame
            d.samples[2 * (n - 1 - k)] *= w;
            d.samples[2 * (n - 1 - k) + 1] *= w;
        }
    }
    return d;
}

void closeLoop(Buffer& b, std::size_t loopFrames) {
    if (b.size() <= loopFrames) return;
    std::size_t fade = b.size() - loopFrames;
    for (std::size_t i = 0; i < fade; ++i) {
        double w = static_cast<double>(i) / static_cast<double>(fade);
        // Frame 0 becomes the old frame loopFrames, which followed the last kept one, so the wrap
        // has no jump. Square-root weights keep the power of unrelated signals even.
        b[i] = static_cast<float>(b[i] * std::sqrt(w) + b[loopFrames + i] * std::sqrt(1.0 - w));
    }
    b.resize(loopFrames);
}

}  // namespace synth
