/*
 * Passes volume changes and stops on to AudioDevice while the play lasts; afterwards a transform
 * is only stored.
 */
#include "platform/audio/SoundChannel.hpp"

#include "platform/audio/AudioDevice.hpp"

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    if (playing_) AudioDevice::applyVolume(*this);
}

void SoundChannel::stop() {
    if (!playing_) return;
    AudioDevice::halt(*this);
}
