/*
 * Plays sounds on mixer channels, from generated sample handlers or, when no device opens,
 * silently against a timer. The process-wide State is split by thread: the game thread owns the
 * lists of channels, while the audio thread reports through lists guarded by a mutex. A play gets
 * an id, and its end travels from channelFinished or generatedHook into those lists, until pump
 * matches the id, drops the channel and dispatches soundComplete. Generated sounds enter the mix
 * through the music hook, and postMix then limits and captures the sum.
 */
#include "platform/audio/AudioDevice.hpp"

#include "platform/audio/Limiter.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace {

constexpr std::size_t CAPTURE_LIMIT = std::size_t(120) * AudioDevice::FREQUENCY * 2;  // two minutes

// A generated sound as the audio thread sees it. pending holds the handler's last batch, read is
// the next unplayed float in it, and position counts the frames received so far, not the frames
// heard.
struct GeneratedPlay {
    std::uint64_t id;
    std::shared_ptr<Sound::SampleDataHandler> handler;
    float volume;
    std::vector<float> pending;
    std::size_t read = 0;
    std::uint64_t position = 0;
};

struct State {
    // Game thread only.
    bool tried = false;
    bool open = false;
    std::array<std::shared_ptr<SoundChannel>, AudioDevice::MIXER_CHANNELS> slots;
    std::unordered_map<const SoundData*, Mix_Chunk*> chunks;
    std::vector<std::shared_ptr<SoundChannel>> generated;
    std::vector<std::shared_ptr<SoundChannel>> silent;
    // Ids start at 1 and are not reset by close, so a late end cannot match a newer play, and the
    // initial 0 in slotIds matches none.
    std::uint64_t nextId = 0;
    bool exitHookSet = false;

    // Shared with the audio thread.
    std::array<std::atomic<std::uint64_t>, AudioDevice::MIXER_CHANNELS> slotIds{};
    // Guards the lists and the capture below. Mixer callbacks take it while the mixer is at work,
    // so no Mix_ function is called with it held.
    std::mutex mutex;
    std::vector<std::pair<int, std::uint64_t>> finished;
    std::vector<std::uint64_t> generatedEnded;
    std::vector<GeneratedPlay> generatedPlays;
    bool capturing = false;
    std::vector<float> captured;

    // Audio thread only, while the device is open.
    Limiter limiter{AudioDevice::FREQUENCY};
};

// Never destroyed: the audio thread may still call in while the process exits.
State& state() {
    static State* s = new State;
    return *s;
}

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Maps 0..1 to the mixer's 0..128: 0.5 gives 64, 1.7 gives 128. The negated test also sends NaN to
// 0.
int mixVolume(double volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME));
}

// Audio thread (or inside Mix_HaltChannel on the game's thread).
void SDLCALL channelFinished(int channel) {
    State& s = state();
    if (channel < 0 || channel >= AudioDevice::MIXER_CHANNELS) return;
    std::lock_guard lock(s.mutex);
    s.finished.emplace_back(channel, s.slotIds[channel].load());
}

// Audio thread: mixes the generated sounds into the stream.
void SDLCALL generatedHook(void*, Uint8* stream, int len) {
    State& s = state();
    float* out = reinterpret_cast<float*>(stream);
    const std::size_t n = static_cast<std::size_t>(len) / sizeof(float);
    std::fill(out, out + n, 0.0f);
    std::lock_guard lock(s.mutex);
    for (auto it = s.generatedPlays.begin(); it != s.generatedPlays.end();) {
        GeneratedPlay& p = *it;
        bool ended = false;
        std::size_t written = 0;
        while (written < n) {
            // With 2048 floats to fill, a batch of 3000 leaves 952 for the next callback, while
            // batches of 500 make the loop ask five times.
            if (p.read >= p.pending.size()) {
                p.pending.clear();
                p.read = 0;
                // The handler runs with the mutex held, so it must not call anything here that
                // locks it. An exception must not escape into the mixer's C code; it counts as an
                // empty batch and ends the sound.
                try {
                    SampleDataEvent event{p.pending, p.position};
                    (*p.handler)(event);
                } catch (...) {
                    p.pending.clear();
                }
                // An odd count would swap left and right from here on, so a last left sample gets
                // a silent right one.
                if (p.pending.size() % 2) p.pending.push_back(0.0f);
                if (p.pending.empty()) {
                    ended = true;
                    break;
                }
                p.position += p.pending.size() / 2;
            }
            std::size_t take = std::min(n - written, p.pending.size() - p.read);
            for (std::size_t k = 0; k < take; ++k) out[written + k] += p.pending[p.read + k] * p.volume;
            written += take;
            p.read += take;
        }
        if (ended) {
            s.generatedEnded.push_back(p.id);
            it = s.generatedPlays.erase(it);
        } else {
            ++it;
        }
    }
}

// Audio thread: the final mix, limited so that a pile of loud sounds never
// goes past full scale, and kept as it is heard while a capture runs.
void SDLCALL postMix(void*, Uint8* stream, int len) {
    State& s = state();
    float* out = reinterpret_cast<float*>(stream);
    std::size_t n = static_cast<std::size_t>(len) / sizeof(float);
    s.limiter.process(out, n / 2);
    std::lock_guard lock(s.mutex);
    if (!s.capturing) return;
    // The inner min keeps the subtraction from wrapping below zero. At the limit of 10,584,000
    // floats n becomes 0: the capture keeps its start and drops what follows.
    n = std::min(n, CAPTURE_LIMIT - std::min(CAPTURE_LIMIT, s.captured.size()));
    s.captured.insert(s.captured.end(), out, out + n);
}

void closeAtExit() { AudioDevice::close(); }

std::shared_ptr<SoundChannel> takeFrom(std::vector<std::shared_ptr<SoundChannel>>& list, const SoundChannel* c) {
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it == list.end()) return nullptr;
    auto kept = std::move(*it);
    list.erase(it);
    return kept;
}

}  // namespace

bool AudioDevice::open() {
    State& s = state();
    // A failed try is remembered too, so later plays go silent at once instead of retrying; close
    // clears it.
    if (s.tried) return s.open;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("No sound: %s", SDL_GetError());
        return false;
    }
    s.limiter.reset();  // no audio thread runs yet: a new device starts from silence
    if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
        SDL_Log("No sound: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(MIXER_CHANNELS);
    Mix_ChannelFinished(channelFinished);
    Mix_HookMusic(generatedHook, nullptr);
    Mix_SetPostMix(postMix, nullptr);
    s.open = true;
    if (!s.exitHookSet) {
        s.exitHookSet = true;
        std::atexit(closeAtExit);
    }
    return true;
}

void AudioDevice::close() {
    State& s = state();
    if (s.open) {
        // Halting runs channelFinished for each playing channel; those records are cleared below,
        // so no soundComplete follows.
        Mix_HaltChannel(-1);
        Mix_HookMusic(nullptr, nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_ChannelFinished(nullptr);
        Mix_CloseAudio();
        // The chunks only point at sample data, so they go after the mixer has stopped reading
        // them; freeing one leaves the samples alone.
        for (auto& [data, chunk] : s.chunks) Mix_FreeChunk(chunk);
        s.chunks.clear();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    for (auto& c : s.slots) {
        if (c) c->playing_ = false;
        c.reset();
    }
    for (auto& c : s.generated) c->playing_ = false;
    for (auto& c : s.silent) c->playing_ = false;
    s.generated.clear();
    s.silent.clear();
    {
        std::lock_guard lock(s.mutex);
        s.finished.clear();
        s.generatedEnded.clear();
        s.generatedPlays.clear();
    }
    s.open = false;
    s.tried = false;
}

bool AudioDevice::isOpen() { return state().open; }

std::size_t AudioDevice::activePlays() {
    State& s = state();
    std::size_t n = s.generated.size() + s.silent.size();
    for (auto& c : s.slots) n += c ? 1 : 0;
    return n;
}

void AudioDevice::pump() {
    State& s = state();
    std::vector<std::pair<int, std::uint64_t>> finished;
    std::vector<std::uint64_t> generatedEnded;
    {
        std::lock_guard lock(s.mutex);
        // Swapping empties the lists in one short lock. The mutex must be free again before the
        // dispatch below, because listeners may start or stop sounds, which can lock it.
        finished.swap(s.finished);
        generatedEnded.swap(s.generatedEnded);
    }
    std::vector<std::shared_ptr<SoundChannel>> ended;
    for (auto [slot, id] : finished) {
        auto& c = s.slots[slot];
        // An old end is skipped: if play 7 in slot 3 was halted and play 8 took the slot, the
        // record (3, 7) no longer matches.
        if (c && c->id_ == id) {
            ended.push_back(std::move(c));
            c.reset();
        }
    }
    for (std::uint64_t id : generatedEnded) {
        auto it = std::find_if(s.generated.begin(), s.generated.end(), [id](auto& c) { return c->id_ == id; });
        if (it != s.generated.end()) {
            ended.push_back(std::move(*it));
            s.generated.erase(it);
        }
    }
    if (!s.silent.empty()) {
        const std::int64_t now = nowMs();
        for (auto it = s.silent.begin(); it != s.silent.end();) {
            // A negative end time marks a play that never ends by itself.
            if ((*it)->endsAtMs_ >= 0 && now >= (*it)->endsAtMs_) {
                ended.push_back(std::move(*it));
                it = s.silent.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& c : ended) c->playing_ = false;
    // Listeners may play or stop sounds: every slot is settled first. A
    // listener that fails does not keep the other ends from being heard; its
    // error goes on to the caller afterwards.
    std::exception_ptr failure;
    for (auto& c : ended) {
        try {
            c->soundComplete.dispatch();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

std::shared_ptr<SoundChannel> AudioDevice::play(const std::string& className,
                                                const std::shared_ptr<const SoundData>& data, int times,
                                                const SoundTransform& transform) {
    State& s = state();
    open();
    std::shared_ptr<SoundChannel> channel(new SoundChannel(SoundChannel::Kind::Mixer, className, transform));
    channel->id_ = ++s.nextId;
    if (!s.open) {
        channel->kind_ = SoundChannel::Kind::Silent;
        if (times < PLAY_FOREVER) {
            // Half a second of sound played 3 times ends 1500 ms from now; 0 times counts as once.
            double ms = data->seconds() * 1000.0 * std::max(times, 1);
            channel->endsAtMs_ = nowMs() + static_cast<std::int64_t>(std::ceil(ms));
        }
        if (s.silent.size() >= 256) pump();  // keeps the list short should nobody pump
        s.silent.push_back(channel);
        return channel;
    }
    auto freeSlot = [&s] {
        for (int i = 0; i < MIXER_CHANNELS; ++i) {
            if (!s.slots[i]) return i;
        }
        return -1;
    };
    int slot = freeSlot();
    if (slot < 0) {
        // Ends not yet pumped still hold their channels: settle them now.
        pump();
        // Listeners run by pump may have started sounds of their own, so the search starts over.
        slot = freeSlot();
    }
    if (slot < 0 || data->samples.empty()) return nullptr;
    Mix_Chunk*& chunk = s.chunks[data.get()];
    if (!chunk) {
        // Quick loading does not copy: the samples must stay in place until close frees the chunk.
        // One chunk serves every play of the same data.
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<float*>(data->samples.data())),
                                  static_cast<Uint32>(data->samples.size() * sizeof(float)));
        if (!chunk) {
            s.chunks.erase(data.get());
            return nullptr;
        }
    }
    channel->slot_ = slot;
    // Stored before the start, because a short sound can finish on the audio thread before this
    // call returns, and channelFinished must then read the new id.
    s.slotIds[slot].store(channel->id_);
    Mix_Volume(slot, mixVolume(transform.volume));
    // The mixer counts repeats after the first pass: 0 and 1 give 0, 3 gives 2, and -1 repeats
    // without end.
    const int loops = times >= PLAY_FOREVER ? -1 : std::max(times, 1) - 1;
    if (Mix_PlayChannel(slot, chunk, loops) < 0) return nullptr;
    s.slots[slot] = channel;
    return channel;
}

std::shared_ptr<SoundChannel> AudioDevice::playGenerated(const std::shared_ptr<Sound::SampleDataHandler>& handler,
                                                         const SoundTransform& transform) {
    State& s = state();
    if (!open()) return nullptr;
    std::shared_ptr<SoundChannel> channel(new SoundChannel(SoundChannel::Kind::Generated, "", transform));
    channel->id_ = ++s.nextId;
    {
        std::lock_guard lock(s.mutex);
        s.generatedPlays.push_back(GeneratedPlay{channel->id_, handler, static_cast<float>(transform.volume), {}});
    }
    s.generated.push_back(channel);
    return channel;
}

void AudioDevice::applyVolume(SoundChannel& channel) {
    State& s = state();
    if (channel.kind_ == SoundChannel::Kind::Mixer) {
        Mix_Volume(channel.slot_, mixVolume(channel.transform_.volume));
    } else if (channel.kind_ == SoundChannel::Kind::Generated) {
        std::lock_guard lock(s.mutex);
        for (auto& p : s.generatedPlays) {
            if (p.id == channel.id_) p.volume = static_cast<float>(channel.transform_.volume);
        }
    }
}

void AudioDevice::halt(SoundChannel& channel) {
    State& s = state();
    channel.playing_ = false;
    std::shared_ptr<SoundChannel> keep;  // the channel may be held by its slot alone
    switch (channel.kind_) {
    case SoundChannel::Kind::Mixer:
        if (s.slots[channel.slot_].get() == &channel) {
            keep = std::move(s.slots[channel.slot_]);
            s.slots[channel.slot_].reset();
            // This calls channelFinished on this thread, which locks the mutex, so it must not be
            // held here. The recorded end finds the slot emptied or retaken, and pump ignores it.
            Mix_HaltChannel(channel.slot_);
        }
        break;
    case SoundChannel::Kind::Generated: {
        std::lock_guard lock(s.mutex);
        std::erase_if(s.generatedPlays, [&](const GeneratedPlay& p) { return p.id == channel.id_; });
    }
        keep = takeFrom(s.generated, &channel);
        break;
    case SoundChannel::Kind::Silent:
        keep = takeFrom(s.silent, &channel);
        break;
    }
}

void AudioDevice::startCapture() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.captured.clear();
    s.capturing = true;
}

std::vector<float> AudioDevice::stopCapture() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    return std::move(s.captured);
}

std::size_t AudioDevice::capturedFrames() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.captured.size() / 2;
}

bool AudioDevice::waitForCapture(std::size_t frames, int timeoutMs) {
    // Frames already captured give true even with a timeout of 0. The capture stops growing at
    // 5,292,000 frames, so waiting for more ends in false.
    const std::int64_t until = nowMs() + timeoutMs;
    while (capturedFrames() < frames) {
        if (!isOpen() || nowMs() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
