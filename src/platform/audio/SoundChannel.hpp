#pragma once

#include "platform/events/Signal.hpp"
#include "platform/audio/SoundTransform.hpp"

#include <cstdint>
#include <string>

// One play of a sound. `soundComplete` is dispatched on the game's thread
// (from AudioDevice::pump) when the play reaches its end by itself; a play
// that is stopped does not dispatch it.
class SoundChannel {
public:
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    Signal<> soundComplete;

    // The class of the sound played; empty for a generated sound.
    const std::string& className() const { return className_; }
    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);
    void stop();
    // True until the play ends or is stopped.
    bool playing() const { return playing_; }

private:
    friend class AudioDevice;
    enum class Kind { Mixer, Generated, Silent };

    SoundChannel(Kind kind, std::string className, const SoundTransform& transform)
        : kind_(kind), className_(std::move(className)), transform_(transform) {}

    Kind kind_;
    std::string className_;
    SoundTransform transform_;
    bool playing_ = true;
    int slot_ = -1;            // mixer channel of a Mixer play
    std::uint64_t id_ = 0;     // tells this play from later plays on the same slot
    std::int64_t endsAtMs_ = -1;  // Silent play: when it ends; -1 never
};
