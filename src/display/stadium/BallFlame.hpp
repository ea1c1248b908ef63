#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

// The fading red trail behind a ball hit for six: a square canvas in scene
// pixels whose centre sits on the ball. Each step scrolls the old trail by
// the ball's movement, draws the newest piece and fades everything a little,
// so a piece n steps old keeps FADE^(n+1) of its opacity.
class BallFlame : public Bitmap {
public:
    static constexpr int SIZE = 150;
    static constexpr int HALF = SIZE / 2;
    static constexpr double FADE = 0.85;
    static constexpr std::uint32_t COLOUR = 0xFF0000;

    BallFlame();

    // Every pixel fully transparent.
    void clear();
    // Sets the trail's last point without drawing.
    void moveTo(double x, double y);
    // One step: a streak `width` pixels thick from (x, y) back to the last
    // point; then the last point is (x, y).
    void flameTo(double x, double y, double width);

    double lastX() const { return lastX_; }
    double lastY() const { return lastY_; }
    const BitmapData& canvas() const { return canvas_; }

private:
    BitmapData canvas_;
    Shape line_;
    double lastX_ = 0, lastY_ = 0;
};
