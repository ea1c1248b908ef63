/*
 * Keeps a trail bitmap centred on the ball by shifting the old pixels against its movement,
 * drawing the new streak from the centre and lowering alpha. Each flameTo starts from the point
 * the last call left, so a new trail needs clear and moveTo first.
 */
#include "display/stadium/BallFlame.hpp"

#include <cmath>

#include "engine/display/drawWithQuality.hpp"

BallFlame::BallFlame() : canvas_(SIZE, SIZE, true, 0) {
    setBitmapData(&canvas_);
    setMouseEnabled(false);
}

void BallFlame::clear() { canvas_.fillRect(canvas_.rect(), 0); }

void BallFlame::moveTo(double x, double y) {
    lastX_ = x;
    lastY_ = y;
}

void BallFlame::flameTo(double x, double y, double width) {
    // A ball going from x 100 to 110 gives dx = -10: the old trail slides 10 pixels left as the
    // bitmap moves 10 right.
    const double dx = lastX_ - x, dy = lastY_ - y;
    // Whole pixels: the canvas is drawn unsmoothed at whole pixels too.
    const int sx = int(std::lround(dx)), sy = int(std::lround(dy));
    if (sx != 0 || sy != 0) canvas_.scroll(sx, sy);

    Graphics& g = line_.graphics();
    g.clear();
    g.lineStyle(width, COLOUR, 1);
    g.moveTo(HALF, HALF);
    g.lineTo(HALF + dx, HALF + dy);
    drawWithQuality(canvas_, line_, Matrix(), StageQuality::HIGH);

    std::uint32_t* p = canvas_.mutablePixels();
    for (int i = 0, n = SIZE * SIZE; i < n; ++i) {
        const std::uint32_t a = p[i] >> 24;
        if (a == 0) continue;
        const auto faded = static_cast<std::uint32_t>(std::lround(a * FADE));
        p[i] = faded == 0 ? 0 : (faded << 24) | (p[i] & 0xFFFFFF);
    }

    setX(x - HALF);
    setY(y - HALF);
    moveTo(x, y);
}
