/*
 * Keeps a cache of loaded sounds and a list of the plays under way, and applies one shared
 * transform to them all. A play enters the list when its channel starts and leaves it when the
 * channel reports its end or is stopped here. A fade is one step on the tick that moves the shared
 * volume towards fadeTarget at fadeSpeed; once it ends fadeTarget goes back to 0, which playSound
 * relies on.
 */
#include "engine/audio/SoundManager.hpp"

#include <algorithm>
#include <cmath>

SoundManager::SoundManager(Signal<double>& tick) : tick(tick) {}

void SoundManager::primeCache(std::initializer_list<std::string> soundClasses) {
    primeCache(std::vector<std::string>(soundClasses));
}

void SoundManager::primeCache(const std::vector<std::string>& soundClasses) {
    for (const auto& name : soundClasses) sounds[name] = std::make_unique<Sound>(name);
}

Sound& SoundManager::load(const std::string& soundClass) {
    auto& sound = sounds[soundClass];
    if (!sound) {
        try {
            sound = std::make_unique<Sound>(soundClass);
        } catch (...) {
            // Looking the name up has already made an empty entry, which must not stay behind when
            // loading fails.
            sounds.erase(soundClass);
            throw;
        }
    }
    return *sound;
}

std::shared_ptr<SoundChannel> SoundManager::start(const std::string& soundClass, int times) {
    auto channel = load(soundClass).play(times, transform);
    if (!channel) return nullptr;  // the platform had no channel left
    // The listener holds a plain pointer: a shared one, kept in the channel's own signal, would
    // keep the channel alive by itself.
    SoundChannel* raw = channel.get();
    Connection end = channel->soundComplete.connect([this, raw] { soundComplete(raw); });
    plays_.push_back({soundClass, channel, std::move(end)});
    return channel;
}

std::shared_ptr<SoundChannel> SoundManager::playSound(const std::string& soundClass) {
    // At volume 0 during a fade to 0.8 the play still starts, silent at first, and grows with the
    // fade.
    if (transform.volume == 0.0 && fadeTarget == 0.0) return nullptr;
    return start(soundClass, 0);
}

std::shared_ptr<SoundChannel> SoundManager::loopSound(const std::string& soundClass) {
    return start(soundClass, LOOP_FOREVER);
}

void SoundManager::soundComplete(SoundChannel* channel) {
    // Forgetting the play takes its end listener off.
    auto it = std::find_if(plays_.begin(), plays_.end(), [channel](auto& p) { return p.channel.get() == channel; });
    if (it != plays_.end()) plays_.erase(it);
}

void SoundManager::stopSound(const std::string& soundClass) {
    auto it = std::find_if(plays_.begin(), plays_.end(), [&](auto& p) { return p.soundClass == soundClass; });
    if (it == plays_.end()) return;
    auto channel = it->channel;
    // Forgotten before it is stopped, so the end listener is off by then; the local copy keeps the
    // channel alive for the stop.
    plays_.erase(it);
    channel->stop();
}

void SoundManager::stopAllSounds() {
    // With the list moved aside, anything the stops set off can change plays_ without upsetting
    // the loop.
    auto plays = std::move(plays_);
    plays_.clear();
    for (auto& p : plays) p.end.disconnect();
    for (auto& p : plays) p.channel->stop();
}

std::vector<std::string> SoundManager::playingClasses() const {
    std::vector<std::string> classes;
    for (auto& p : plays_) classes.push_back(p.soundClass);
    return classes;
}

std::vector<std::shared_ptr<SoundChannel>> SoundManager::playingChannels() const {
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (auto& p : plays_) channels.push_back(p.channel);
    return channels;
}

void SoundManager::setVolume(double value) {
    transform.volume = value;
    for (auto& p : plays_) p.channel->setSoundTransform(transform);
}

void SoundManager::fadeIn(double seconds) {
    if (!(transform.volume > 0.0)) return;
    const double target = transform.volume;
    // Silence comes first because fadeTo works out its speed from the current volume.
    setVolume(0.0);
    fadeTo(target, seconds);
}

void SoundManager::fadeOut(double seconds) {
    if (!(transform.volume > 0.0)) return;
    fadeTo(0.0, seconds);
}

void SoundManager::fadeTo(double target, double seconds) {
    const double speed = (target - transform.volume) / seconds;
    if (!std::isfinite(speed) || speed == 0.0) {
        // No time to fade in, or nothing to fade: the volume is there at once
        // (a step at speed 0 would never end; one over 0 s would make it NaN).
        fading_.disconnect();
        fadeTarget = 0.0;
        fadeSpeed = 0.0;
        setVolume(target);
        return;
    }
    fadeTarget = target;
    fadeSpeed = speed;
    // A fade started while another runs keeps the one step.
    if (!fading_.connected()) fading_ = tick.connect(this, &SoundManager::fadeStep);
}

void SoundManager::fadeStep(double seconds) {
    double v = transform.volume + seconds * fadeSpeed;
    // A step may overshoot: 0.1 at speed -0.5 over 0.3 s gives -0.05, which is replaced by the
    // target, 0.
    if ((fadeSpeed < 0 && v <= fadeTarget) || (fadeSpeed > 0 && v >= fadeTarget)) {
        v = fadeTarget;
        fadeTarget = 0.0;
        fading_.disconnect();
    }
    setVolume(v);
}
