/*
 * Registers named clips under one frame rate and keeps one of them at a time as the child on
 * display. Selecting swaps that child and resets the time, but steps the new clip to no frame:
 * that waits for a jump or a tick.
 */
#include "engine/display/ClipMultiAnimation.hpp"

#include "platform/app/Error.hpp"

void ClipMultiAnimation::prepareClips(const std::map<std::string, MovieClip*>& clips, double rate) {
    frameRate = rate;
    for (auto& [name, c] : clips) {
        c->setMouseEnabled(false);
        c->setMouseChildren(false);
        animations[name] = c;
    }
    totalFrames = 0;
    animationTime = 0;
    animationFrame = 0;
}

ClipMultiAnimation& ClipMultiAnimation::selectAnimation(const std::string& name) {
    auto it = animations.find(name);
    if (it == animations.end()) throw Error("No clip named \"" + name + "\" was prepared");
    // Compares clips, not names, so a second name for the current clip changes nothing either.
    if (it->second == clip) return *this;
    // A clip since moved to another parent is left there.
    if (clip && clip->parent() == this) removeChild(clip);
    clip = it->second;
    addChild(clip);
    totalFrames = clip->totalFrames();
    animationTime = 0;
    animationFrame = 0;
    return *this;
}
