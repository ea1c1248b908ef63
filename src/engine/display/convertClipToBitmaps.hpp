#pragma once

#include "engine/display/BitmapFrames.hpp"
#include "platform/display/MovieClip.hpp"

// Every frame of the clip's timeline as timed pictures; identical consecutive
// pictures are kept once. The clip is left on its last frame. Each picture
// goes to `uploader` once nothing more is compared with it.
BitmapFrames convertClipToBitmaps(MovieClip& clip, double frameRate, BitmapUploader& uploader, double scaleX = 1,
                                  double scaleY = 1);

// The same, stepping `clip` (somewhere inside `container`) while measuring and
// drawing the whole container.
BitmapFrames convertDeepClipToBitmaps(const DisplayObject& container, MovieClip& clip, double frameRate,
                                      BitmapUploader& uploader, double scaleX = 1, double scaleY = 1);
