#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"

// The light of the stadium, all drawn round the design centre: the overlays
// that dim the background (spotlights on the pitch, the blackout) and the
// lighting laid over the whole scene (the spotlights' flare, the floodlights'
// glow, the blinding glare, the machine's laser).
std::unique_ptr<DisplayObject> makeSpotlights();
std::unique_ptr<DisplayObject> makeBlackout();
std::unique_ptr<DisplayObject> makeSpotlightFlare();
std::unique_ptr<DisplayObject> makeFloodlights();
std::unique_ptr<DisplayObject> makeGlare();
std::unique_ptr<DisplayObject> makeLaser();
