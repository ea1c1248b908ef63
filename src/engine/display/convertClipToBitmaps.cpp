#include "engine/display/convertClipToBitmaps.hpp"

#include "engine/display/convertDisplayObjectToBitmap.hpp"

BitmapFrames convertDeepClipToBitmaps(const DisplayObject& container, MovieClip& clip, double frameRate,
                                      double scaleX, double scaleY) {
    std::vector<BitmapFrame> frames;
    const int n = clip.totalFrames();
    std::shared_ptr<BitmapData> previous;
    double previousX = 0, previousY = 0;
    for (int k = 1; k <= n; ++k) {
        clip.gotoAndStop(k);
        BitmapFrame frame = renderPicture(container, (k - 1) / frameRate, scaleX, scaleY);
        if (previous && k != n && frame.bitmapData->compare(*previous) == 0) {
            if (frame.offsetX == previousX && frame.offsetY == previousY) continue;  // the previous entry lasts longer
            frame.bitmapData = previous;
        } else if (previous) {
            // Nothing compares with the old picture any more: it can live on the GPU alone.
            previous->moveToGpu();
        }
        previous = frame.bitmapData;
        previousX = frame.offsetX;
        previousY = frame.offsetY;
        frames.push_back(std::move(frame));
    }
    if (previous) previous->moveToGpu();
    std::optional<std::map<std::string, double>> labels;
    if (!clip.currentLabels().empty()) {
        labels.emplace();
        for (auto& l : clip.currentLabels()) (*labels)[l.name] = (l.frame - 1) / frameRate;
    }
    return BitmapFrames(std::move(frames), std::move(labels));
}

BitmapFrames convertClipToBitmaps(MovieClip& clip, double frameRate, double scaleX, double scaleY) {
    return convertDeepClipToBitmaps(clip, clip, frameRate, scaleX, scaleY);
}
