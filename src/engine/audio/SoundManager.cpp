#include "engine/audio/SoundManager.hpp"

#include "sounds/GameSounds.hpp"

#include <algorithm>
#include <cmath>

SoundManager::SoundManager(Signal<double>& tick) : tick(tick) { GameSounds::define(); }

SoundManager::~SoundManager() {
    tick.remove(this, &SoundManager::fadeStep);
    for (std::size_t i = 0; i < playingChannels.size(); ++i) playingChannels[i]->soundComplete.remove(endListeners_[i]);
}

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
            sounds.erase(soundClass);
            throw;
        }
    }
    return *sound;
}

std::shared_ptr<SoundChannel> SoundManager::start(const std::string& soundClass, int times) {
    auto channel = load(soundClass).play(times, transform);
    if (!channel) return nullptr;  // the platform had no channel left
    SoundChannel* raw = channel.get();
    endListeners_.push_back(channel->soundComplete.add([this, raw] { soundComplete(raw); }));
    playingClasses.push_back(soundClass);
    playingChannels.push_back(channel);
    return channel;
}

std::shared_ptr<SoundChannel> SoundManager::playSound(const std::string& soundClass) {
    if (transform.volume == 0.0 && fadeTarget == 0.0) return nullptr;
    return start(soundClass, 0);
}

std::shared_ptr<SoundChannel> SoundManager::loopSound(const std::string& soundClass) {
    return start(soundClass, LOOP_FOREVER);
}

void SoundManager::forget(std::size_t index) {
    playingChannels[index]->soundComplete.remove(endListeners_[index]);
    playingClasses.erase(playingClasses.begin() + static_cast<std::ptrdiff_t>(index));
    playingChannels.erase(playingChannels.begin() + static_cast<std::ptrdiff_t>(index));
    endListeners_.erase(endListeners_.begin() + static_cast<std::ptrdiff_t>(index));
}

void SoundManager::soundComplete(SoundChannel* channel) {
    auto it = std::find_if(playingChannels.begin(), playingChannels.end(),
                           [channel](auto& c) { return c.get() == channel; });
    if (it != playingChannels.end()) forget(static_cast<std::size_t>(it - playingChannels.begin()));
}

void SoundManager::stopSound(const std::string& soundClass) {
    auto it = std::find(playingClasses.begin(), playingClasses.end(), soundClass);
    if (it == playingClasses.end()) return;
    auto index = static_cast<std::size_t>(it - playingClasses.begin());
    auto channel = playingChannels[index];
    forget(index);
    channel->stop();
}

void SoundManager::stopAllSounds() {
    auto channels = std::move(playingChannels);
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i]->soundComplete.remove(endListeners_[i]);
    playingChannels.clear();
    playingClasses.clear();
    endListeners_.clear();
    for (auto& c : channels) c->stop();
}

void SoundManager::setVolume(double value) {
    transform.volume = value;
    for (auto& c : playingChannels) c->setSoundTransform(transform);
}

void SoundManager::fadeIn(double seconds) {
    if (!(transform.volume > 0.0)) return;
    const double target = transform.volume;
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
        tick.remove(this, &SoundManager::fadeStep);
        fadeTarget = 0.0;
        fadeSpeed = 0.0;
        setVolume(target);
        return;
    }
    fadeTarget = target;
    fadeSpeed = speed;
    tick.add(this, &SoundManager::fadeStep);
}

void SoundManager::fadeStep(double seconds) {
    double v = transform.volume + seconds * fadeSpeed;
    if ((fadeSpeed < 0 && v <= fadeTarget) || (fadeSpeed > 0 && v >= fadeTarget)) {
        v = fadeTarget;
        fadeTarget = 0.0;
        tick.remove(this, &SoundManager::fadeStep);
    }
    setVolume(v);
}
