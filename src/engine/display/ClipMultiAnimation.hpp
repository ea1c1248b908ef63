#pragma once

#include <map>
#include <string>

#include "engine/display/ClipAnimation.hpp"

// A clip animation holding several named clips under one frame rate; one
// of them is the child shown. Every clip prepared outlives the animation.
class ClipMultiAnimation : public ClipAnimation {
public:
    explicit ClipMultiAnimation(Signal<double>& tick) : ClipAnimation(tick) {}

    void prepareClips(const std::map<std::string, MovieClip*>& clips, double frameRate);
    // Swaps in the named clip at time 0; the current one again changes
    // nothing. Throws for a name never prepared.
    ClipMultiAnimation& selectAnimation(const std::string& name);

protected:
    std::map<std::string, MovieClip*> animations;
};
