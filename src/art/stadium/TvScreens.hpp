#pragma once

#include <memory>
#include <string>

#include "config/StadiumPlaces.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

// The glass of the two stadium televisions, in the frame of the parts placed
// at the design centre, and what every television picture shares.
namespace TvScreens {

struct Glass {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

constexpr Glass glassOf(const StadiumPlaces::Rect& r) {
    return {r.x - StadiumPlaces::designCentre.x, r.y - StadiumPlaces::designCentre.y, r.width, r.height};
}
inline constexpr Glass LEFT = glassOf(StadiumPlaces::tvScreenLeft);
inline constexpr Glass RIGHT = glassOf(StadiumPlaces::tvScreenRight);

// A sprite that shows only what falls on the glass, in the parent's units.
Sprite& clippedToGlass(DisplayObjectContainer& parent, const std::string& name, const Glass& glass);

// Scan lines and a sheen over a picture, as a television shows it.
void drawGlassSheen(Graphics& g, const Glass& glass);

// A bold caption in white with a dark shadow: two named text fields, the
// shadow first; `place` positions both, centred on x.
struct Caption {
    TextField* text;
    TextField* shadow;
    void set(const std::string& words, double size, std::uint32_t colour, double centreX, double centreY);
};
Caption addCaption(DisplayObjectContainer& parent, const std::string& name);

void registerTvPictures();

}  // namespace TvScreens
