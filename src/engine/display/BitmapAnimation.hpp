#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/BitmapFrames.hpp"
#include "engine/display/Playhead.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"

// Plays the timed pictures of a converted clip on a tick, by time. x and y
// are the drawing's registration point; the picture stands at that point
// plus the offsets of the frame shown. The tick outlives the animation; the
// frames are its own (shared), so the converted clip may go at once. The
// pictures converted go to the uploader, which outlives the conversions.
// Time, play, stop, labels, loop and completion are the Playhead's.
class BitmapAnimation : public Bitmap, public Playhead {
public:
    BitmapAnimation(Signal<double>& tick, BitmapUploader& uploader);

    void prepareClip(MovieClip& clip, double frameRate, double scaleX = 1, double scaleY = 1);

    double x() const override;
    double y() const override;
    void setX(double v) override;
    void setY(double v) override;

protected:
    bool hasFrames() const override;
    // The last entry whose time is at most the time given.
    void showFrameAt(double seconds) override;
    // The same, scanning forward from the entry shown.
    void advanceTo(double seconds) override;
    bool onLastFrame() const override;
    // A label the frames lack gives the last entry's time.
    double labelTime(const std::string& label) const override;
    void hide() override;

    void drawFrame(std::size_t index);

    std::shared_ptr<BitmapFrames> bitmapFrames;
    std::size_t totalFrames = 0;
    std::optional<BitmapFrame> currentFrame;
    std::optional<double> regPointX, regPointY;
    std::size_t animationFrame = 0;
    BitmapUploader& uploader;
};
