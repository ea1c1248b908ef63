#pragma once

// The ball pictures and the shadow fill a circle this many units across,
// centred on their registration point; the ball animator stretches them to a
// flight frame's width and height.
inline constexpr double BALL_SIZE = 20;

// Registers the ball symbols with the symbol library.
void registerBallSymbols();
