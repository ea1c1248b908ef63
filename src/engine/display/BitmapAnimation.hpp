#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/BitmapFrames.hpp"
#include "engine/events/Signal.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"

// Plays the timed pictures of a converted clip on a tick, by time. x and y
// are the drawing's registration point; the picture stands at that point
// plus the offsets of the frame shown. The tick outlives the animation; the
// frames are its own (shared), so the converted clip may go at once.
class BitmapAnimation : public Bitmap {
public:
    explicit BitmapAnimation(Signal<double>& tick);

    void prepareClip(MovieClip& clip, double frameRate, double scaleX = 1, double scaleY = 1);

    void showNothing();
    void showFirstFrame();
    void showLabel(const std::string& label);
    void showTime(double seconds);
    void playFromStart();
    void playFromLabel(const std::string& label);
    void playFromTime(double seconds);

    double x() const override;
    double y() const override;
    void setX(double v) override;
    void setY(double v) override;

    double animationTime = 0;
    bool loop = false;
    bool playing = false;
    Signal<> animationComplete;

protected:
    // The per-tick step; acts only while playing.
    virtual void update(double seconds);
    virtual void onAnimationComplete();

    void jumpTo(double seconds);
    double labelTime(const std::string& label) const;
    void drawFrame(std::size_t index);
    void play();
    void stop();

    std::shared_ptr<BitmapFrames> bitmapFrames;
    std::size_t totalFrames = 0;
    std::optional<BitmapFrame> currentFrame;
    Signal<double>& tick;
    std::optional<double> regPointX, regPointY;
    std::size_t animationFrame = 0;

private:
    void step(double seconds) { update(seconds); }

    Connection ticking_;
};
