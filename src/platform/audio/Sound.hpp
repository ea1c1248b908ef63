#pragma once

#include "platform/audio/SampleDataEvent.hpp"
#include "platform/audio/SoundData.hpp"
#include "platform/audio/SoundTransform.hpp"

#include <functional>
#include <memory>
#include <string>

class SoundChannel;

// A sound that can be played any number of times, overlapping: either an
// embedded sound class (from SoundLibrary) or a generated sound fed by a
// sample-data handler.
class Sound {
public:
    using SampleDataHandler = std::function<void(SampleDataEvent&)>;

    // Throws Error when no sound of that class exists.
    explicit Sound(const std::string& className);
    explicit Sound(SampleDataHandler sampleData);

    // Plays from the start `times` times in a row (0 and 1 both play once;
    // 2147483647 plays without end). Returns the play's channel, or null when
    // the platform has no channel to give (all in use; a generated sound
    // without an audio device).
    std::shared_ptr<SoundChannel> play(int times = 0, const SoundTransform& transform = {});

    const std::string& className() const { return className_; }
    // Length in milliseconds; 0 for a generated sound.
    double length() const;

private:
    std::string className_;
    std::shared_ptr<const SoundData> data_;
    std::shared_ptr<SampleDataHandler> sampleData_;
};
