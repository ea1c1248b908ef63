/*
 * Renders named clips to bitmap frames ahead of time and keeps each set in a map, from which one
 * becomes the current `bitmapFrames`. Selecting only swaps a shared pointer and resets the clock,
 * so the rendering cost falls in the prepare calls, which must come first.
 */
#include "engine/display/BitmapMultiAnimation.hpp"

#include "engine/display/convertClipToBitmaps.hpp"
#include "platform/app/Error.hpp"

void BitmapMultiAnimation::prepareClips(const std::map<std::string, MovieClip*>& clips, double frameRate,
                                        double scaleX, double scaleY) {
    for (auto& [name, clip] : clips)
        animations[name] =
            std::make_shared<BitmapFrames>(convertClipToBitmaps(*clip, frameRate, uploader, scaleX, scaleY));
    // `bitmapFrames` is not touched here, so a selection has to follow before the new clips can
    // show.
    totalFrames = 0;
    animationTime = 0;
    animationFrame = 0;
}

void BitmapMultiAnimation::prepareDeepClip(const std::string& name, const DisplayObject& container, MovieClip& clip,
                                           double frameRate, double scaleX, double scaleY) {
    // Preparing a name again replaces its map entry; if the old frames are current, they stay so
    // until the next selection.
    animations[name] =
        std::make_shared<BitmapFrames>(convertDeepClipToBitmaps(container, clip, frameRate, uploader, scaleX, scaleY));
}

BitmapMultiAnimation& BitmapMultiAnimation::selectAnimation(const std::string& name) {
    auto it = animations.find(name);
    if (it == animations.end()) throw Error("No animation named \"" + name + "\" was prepared");
    bitmapFrames = it->second;
    totalFrames = bitmapFrames->frames.size();
    animationTime = 0;
    animationFrame = 0;
    return *this;
}
