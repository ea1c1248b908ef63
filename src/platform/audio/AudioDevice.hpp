#pragma once

#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The sound output: SDL_mixer at 44.1 kHz, stereo, 32-bit float, 32 channels.
// Opened on first use (or by `open`). When no device can be opened the game
// runs silent: plays of sound classes still give channels, which end after
// the sound's length as a real play would; generated sounds give none.
//
// Ends of plays are noticed on the audio thread and delivered on the game's
// thread by `pump`, which the frame loop calls once a frame. A play that finds
// every channel taken pumps first, so ended plays give their channels back.
//
// The mixed output passes through a Limiter on its way out: however many
// sounds pile up, no sample goes beyond -1 dBFS. Below -2 dBFS it leaves the
// sound as it is, a few milliseconds later.
class AudioDevice {
public:
    static constexpr int FREQUENCY = 44100;
    static constexpr int MIXER_CHANNELS = 32;
    static constexpr int PLAY_FOREVER = 2147483647;

    // Opens the device unless already tried; answers whether it is open.
    static bool open();
    // Stops every play (no ends are dispatched) and closes the device; a
    // later play or `open` tries again.
    static void close();
    static bool isOpen();
    // Dispatches `soundComplete` of every play that has ended since.
    static void pump();
    // Plays under way (class, generated and silent ones).
    static std::size_t activePlays();

    // The mixed output as it is heard (after the limiter), for inspecting it:
    // interleaved stereo floats.
    static void startCapture();
    static std::vector<float> stopCapture();
    static std::size_t capturedFrames();
    // Waits (up to timeoutMs of real time) until at least `frames` sample
    // frames have been captured since startCapture; answers whether they were.
    static bool waitForCapture(std::size_t frames, int timeoutMs = 5000);

private:
    friend class Sound;
    friend class SoundChannel;

    static std::shared_ptr<SoundChannel> play(const std::string& className,
                                              const std::shared_ptr<const SoundData>& data, int times,
                                              const SoundTransform& transform);
    static std::shared_ptr<SoundChannel> playGenerated(const std::shared_ptr<Sound::SampleDataHandler>& handler,
                                                       const SoundTransform& transform);
    static void applyVolume(SoundChannel& channel);
    static void halt(SoundChannel& channel);
};
