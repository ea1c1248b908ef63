/*
 * Plays go to AudioDevice: as generated sound when a handler is held, otherwise by class.
 */
#include "platform/audio/Sound.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/SoundLibrary.hpp"

Sound::Sound(const std::string& className) : className_(className), data_(SoundLibrary::data(className)) {}

// Shared ownership keeps the handler alive while a play still calls it, even after this Sound is
// gone.
Sound::Sound(SampleDataHandler sampleData)
    : sampleData_(std::make_shared<SampleDataHandler>(std::move(sampleData))) {}

std::shared_ptr<SoundChannel> Sound::play(int times, const SoundTransform& transform) {
    if (sampleData_) return AudioDevice::playGenerated(sampleData_, transform);
    return AudioDevice::play(className_, data_, times, transform);
}

double Sound::length() const { return data_ ? data_->seconds() * 1000.0 : 0.0; }
