#include "engine/display/convertClipToBitmaps.hpp"

#include "engine/display/convertDisplayObjectToBitmap.hpp"

#include <unordered_map>

#include "platform/display/DrawingSignature.hpp"

BitmapFrames convertDeepClipToBitmaps(const DisplayObject& container, MovieClip& clip, double frameRate,
                                      BitmapUploader& uploader, double scaleX, double scaleY) {
    std::vector<BitmapFrame> frames;
    const int n = clip.totalFrames();
    std::shared_ptr<BitmapData> previous;
    double previousX = 0, previousY = 0;
    std::uint64_t previousDrawing = 0;
    // The pictures made so far by what they show: a frame that looks like an
    // earlier one (a held pose, a pose come back to) is not drawn again.
    struct Drawn {
        std::shared_ptr<BitmapData> picture;
        double x, y;
    };
    std::unordered_map<std::uint64_t, Drawn> drawn;
    for (int k = 1; k <= n; ++k) {
        clip.gotoAndStop(k);
        // A label begins a part shown on its own: it shares no picture with
        // the parts before it, so going to it always shows a picture of its own.
        for (const auto& l : clip.currentLabels())
            if (l.frame == k) drawn.clear();
        const std::uint64_t drawing = drawingSignature(container);
        std::shared_ptr<BitmapData> picture;
        double x = 0, y = 0;
        if (previous && drawing == previousDrawing) {
            picture = previous;
            x = previousX;
            y = previousY;
        } else if (auto it = drawn.find(drawing); it != drawn.end()) {
            picture = it->second.picture;
            x = it->second.x;
            y = it->second.y;
        }
        if (picture && k == n) {
            // The last frame, which stays when the clip stops, has a picture
            // of its own: a copy while the one it looks like is at hand.
            if (picture->onGpuOnly()) {
                picture = nullptr;
            } else {
                auto own = std::make_shared<BitmapData>(picture->width(), picture->height(), true, 0);
                own->copyPixels(*picture, picture->rect(), {0, 0});
                picture = std::move(own);
            }
        }
        if (!picture) {
            BitmapFrame made = renderPicture(container, 0, scaleX, scaleY);
            picture = std::move(made.bitmapData);
            x = made.offsetX;
            y = made.offsetY;
            if (previous && k != n && !previous->onGpuOnly() && picture->compare(*previous) == 0) picture = previous;
            drawn.emplace(drawing, Drawn{picture, x, y});
        }
        previousDrawing = drawing;
        if (picture == previous && x == previousX && y == previousY && k != n) continue;  // the previous entry lasts longer
        // Nothing compares with the old picture any more: it can live on the GPU alone.
        if (previous && previous != picture) previous->moveToGpu(uploader);
        previous = picture;
        previousX = x;
        previousY = y;
        frames.emplace_back((k - 1) / frameRate, std::move(picture), x, y);
    }
    if (previous) previous->moveToGpu(uploader);
    std::optional<std::map<std::string, double>> labels;
    if (!clip.currentLabels().empty()) {
        labels.emplace();
        for (auto& l : clip.currentLabels()) (*labels)[l.name] = (l.frame - 1) / frameRate;
    }
    return BitmapFrames(std::move(frames), std::move(labels));
}

BitmapFrames convertClipToBitmaps(MovieClip& clip, double frameRate, BitmapUploader& uploader, double scaleX,
                                  double scaleY) {
    return convertDeepClipToBitmaps(clip, clip, frameRate, uploader, scaleX, scaleY);
}
