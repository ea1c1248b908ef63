#pragma once

#include "art/figures/BatsmanPose.hpp"
#include "platform/display/Graphics.hpp"

// Draws the batsman in a pose: whites, pads, gloves, a blue helmet and a
// wooden bat, the parts layered by how far up the pitch each lies.
namespace BatsmanFigure {

void draw(Graphics& g, const BatsmanPose& pose);

// Where the middle of the blade lies: the part of the bat that meets the ball.
BatsmanPose::P sweetSpot(const BatsmanPose& pose);

}  // namespace BatsmanFigure
