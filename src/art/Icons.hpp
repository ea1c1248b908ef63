#pragma once

#include <cstdint>

#include "config/Constant.hpp"
#include "platform/display/Graphics.hpp"

// Small pictures shared by the help pictures, the shop and the title
// pictures: balls, stumps, the machine's eye, coins, keys. Each draws into the
// given graphics around the given centre, in design units.
namespace Icons {

// The eye's colours for the pace of an over: the tints the machine's eye
// takes in the stadium.
inline constexpr std::uint32_t EYE_SLOW = Constant::COLOR_TRANSFORM_BOWLO_BLUE.color();
inline constexpr std::uint32_t EYE_MEDIUM = Constant::COLOR_TRANSFORM_BOWLO_GREEN.color();
inline constexpr std::uint32_t EYE_FAST = Constant::COLOR_TRANSFORM_BOWLO_RED.color();
inline constexpr std::uint32_t EYE_HIDDEN = Constant::COLOR_TRANSFORM_BOWLO_GREY.color();

enum class EyeMood { OPEN, EVIL, CLOSED };

void shadow(Graphics& g, double cx, double cy, double width, double alpha = 0.45);
void ball(Graphics& g, double cx, double cy, double r);
void goldenBall(Graphics& g, double cx, double cy, double r);
void golfBall(Graphics& g, double cx, double cy, double r);
void baseball(Graphics& g, double cx, double cy, double r);
// A ball with a glowing halo, as it shows in the dark.
void glowBall(Graphics& g, double cx, double cy, double r);
// A ball ablaze, with its flame streaming away to `tailAngle` (radians).
void superBall(Graphics& g, double cx, double cy, double r, double tailAngle = -2.4);
// The outline a ball would have: nothing but a dashed ring.
void ghostBall(Graphics& g, double cx, double cy, double r);
// Streaks behind a moving ball, pointing away from the ball at `angle`.
void speedLines(Graphics& g, double cx, double cy, double r, double angle, std::uint32_t colour = 0xFFFFFF);

// Three stumps with two bails standing on `baseY`, `height` tall, `width` across.
void stumps(Graphics& g, double cx, double baseY, double width, double height);
// A red ring with a bar across it: "not this".
void noSign(Graphics& g, double cx, double cy, double r);

// The bowling machine's one big eye, as the stadium's machine has it, in a
// glow of its colour: its bezel and brow stand within about `r` of (cx, cy).
void eye(Graphics& g, double cx, double cy, double r, std::uint32_t iris, EyeMood mood = EyeMood::OPEN);
// The bowling machine as the stadium shows it, looking straight out with its
// eye painted `iris`: about 140 x 165 units times `scale` around (cx, cy),
// its wheels on cy + 66 scale.
void machine(Graphics& g, double cx, double cy, double scale, std::uint32_t iris);

// A cricket bat from its handle's end (hx, hy), `length` long, at `angle` (radians, 0 points right).
void bat(Graphics& g, double hx, double hy, double length, double angle);

void coin(Graphics& g, double cx, double cy, double r);
// A lives light: lit warm (with a glow round it when `glow` is set), or dark.
void lifeLight(Graphics& g, double cx, double cy, double r, bool lit, bool glow = true);
// A keyboard key with an arrow on it; `left` picks the arrow's direction.
void arrowKey(Graphics& g, double cx, double cy, double size, bool left);
// A floodlight head on its mast, with its lamps.
void floodlight(Graphics& g, double cx, double cy, double scale, bool glaring, double mast = 130);
// The bounce marker on a strip of pitch.
void bounceMarker(Graphics& g, double cx, double cy, double r);
// A stopwatch face with the time left, `fraction` of a turn, shaded; its hand
// points at it when `hand` is set.
void stopwatch(Graphics& g, double cx, double cy, double r, double fraction, bool hand = true);
// A five-pointed star.
void star(Graphics& g, double cx, double cy, double outer, double inner, std::uint32_t colour, double alpha = 1);
// A loudspeaker with sound waves, or struck through when `on` is false.
void speaker(Graphics& g, double cx, double cy, double size, bool on, std::uint32_t colour);

}  // namespace Icons
