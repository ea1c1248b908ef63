#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/display/BitmapAnimation.hpp"

// A bitmap animation holding several named converted clips, one current.
class BitmapMultiAnimation : public BitmapAnimation {
public:
    BitmapMultiAnimation(Signal<double>& tick, BitmapUploader& uploader) : BitmapAnimation(tick, uploader) {}

    void prepareClips(const std::map<std::string, MovieClip*>& clips, double frameRate, double scaleX = 1,
                      double scaleY = 1);
    void prepareDeepClip(const std::string& name, const DisplayObject& container, MovieClip& clip, double frameRate,
                         double scaleX = 1, double scaleY = 1);
    // Makes the named frames current at time 0 without stopping or drawing.
    // Throws for a name never prepared.
    virtual BitmapMultiAnimation& selectAnimation(const std::string& name);

protected:
    std::map<std::string, std::shared_ptr<BitmapFrames>> animations;
};
