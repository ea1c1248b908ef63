#pragma once

#include "platform/events/Signal.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/audio/SoundTransform.hpp"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Plays the game's sounds by class name with one shared volume, which it can
// fade on the tick it is given (the absolute tick, so fades go on in a pause).
// The sound classes are defined elsewhere (the game defines its own at start).
// The tick outlives the manager; the manager stops listening to the ends of
// its plays when it goes, even if their channels live on.
class SoundManager {
public:
    // Plays this many times in a row: without end, in practice.
    static constexpr int LOOP_FOREVER = 2147483647;

    explicit SoundManager(Signal<double>& tick);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Loads the sounds now, replacing cached ones.
    void primeCache(std::initializer_list<std::string> soundClasses);
    void primeCache(const std::vector<std::string>& soundClasses);

    // Plays once at the shared volume; none (and nothing tracked) while the
    // volume is 0 and no fade towards a volume above 0 runs.
    std::shared_ptr<SoundChannel> playSound(const std::string& soundClass);
    // Plays without end, even at volume 0, so raising the volume makes it heard.
    std::shared_ptr<SoundChannel> loopSound(const std::string& soundClass);
    // Stops the oldest tracked play of that sound.
    void stopSound(const std::string& soundClass);
    void stopAllSounds();

    double volume() const { return transform.volume; }
    // Applied at once to every tracked play; a running fade goes on from it.
    void setVolume(double value);
    void volume(double value) { setVolume(value); }

    void fadeIn(double seconds);
    void fadeOut(double seconds);
    void fadeTo(double target, double seconds);

    // The tracked plays, oldest first: their classes and their channels.
    std::vector<std::string> playingClasses() const;
    std::vector<std::shared_ptr<SoundChannel>> playingChannels() const;

    std::map<std::string, std::unique_ptr<Sound>> sounds;
    SoundTransform transform;
    double fadeTarget = 0.0;
    double fadeSpeed = 0.0;
    Signal<double>& tick;

private:
    // One tracked play: what it plays, its channel and the listener of its end.
    struct Play {
        std::string soundClass;
        std::shared_ptr<SoundChannel> channel;
        Connection end;
    };

    Sound& load(const std::string& soundClass);
    std::shared_ptr<SoundChannel> start(const std::string& soundClass, int times);
    void soundComplete(SoundChannel* channel);
    void fadeStep(double seconds);

    std::vector<Play> plays_;
    Connection fading_;
};
