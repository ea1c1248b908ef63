#pragma once

#include <cstdint>

#include "art/Draw.hpp"
#include "config/StadiumPlaces.hpp"

// The camera the stadium is drawn through. It stands behind the batsman's
// stumps, a little above the ground, looking straight down the pitch, so
// lines across the pitch stay level and lines along it meet at one point on
// the horizon. Ground points are given in metres: X to the right, Z away
// from the camera. The camera is fitted to the places the flights fix: the
// stumps' base and width, and the machine's foot.
namespace StadiumView {

using Draw::P;

inline constexpr double horizonY = StadiumPlaces::horizonY;
// Camera to the batsman's stumps, in metres (a choice; everything else follows).
inline constexpr double stumpsZ = 2.8;
inline constexpr double stumpsWidthMetres = 0.2286;
inline constexpr double stumpsBaseY = StadiumPlaces::deliveryOrigin.y + StadiumPlaces::stumpsBaseY;
// Design units per metre at one metre's distance, and that times the camera's height.
inline constexpr double focal =
    (StadiumPlaces::stumpsRight - StadiumPlaces::stumpsLeft) * stumpsZ / stumpsWidthMetres;
inline constexpr double focalHeight = (stumpsBaseY - horizonY) * stumpsZ;
inline constexpr double machineZ = focalHeight / (StadiumPlaces::machineFoot.y - horizonY);
inline constexpr double stumpsCentreX =
    StadiumPlaces::deliveryOrigin.x + (StadiumPlaces::stumpsLeft + StadiumPlaces::stumpsRight) / 2;
// Where lines along the pitch meet on the horizon.
inline constexpr double vanishingX =
    (StadiumPlaces::machineFoot.x * machineZ - stumpsCentreX * stumpsZ) / (machineZ - stumpsZ);
// The middle of the pitch, sideways, in metres.
inline constexpr double pitchX = (stumpsCentreX - vanishingX) * stumpsZ / focal;
// The pitch strip, its creases and the field's boundary.
inline constexpr double pitchHalfWidth = 1.7;
inline constexpr double pitchNearZ = 1.2;
inline constexpr double pitchFarZ = machineZ + 1.5;
inline constexpr double creaseGap = 1.22;       // stumps to popping crease
inline constexpr double returnCreaseX = 1.32;   // from the middle stump
inline constexpr double poppingHalfLength = 2.3;
inline constexpr double boundaryCentreZ = (stumpsZ + machineZ) / 2;
inline constexpr double boundaryRadius =
    focalHeight / (StadiumPlaces::boundaryBoardsBottom - horizonY) - boundaryCentreZ;

// A ground point in design units.
constexpr P ground(double x, double z) { return {vanishingX + focal * x / z, horizonY + focalHeight / z}; }
// A point `height` metres above the ground.
constexpr P above(double x, double height, double z) {
    return {vanishingX + focal * x / z, horizonY + (focalHeight - focal * height) / z};
}
// The distance of the ground row at design y.
constexpr double zAt(double y) { return focalHeight / (y - horizonY); }
// Design units per metre across, at distance z.
constexpr double unitsPerMetre(double z) { return focal / z; }

// Colours mixed: t = 0 gives a, 1 gives b.
constexpr std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    auto ch = [&](int shift) {
        double v = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        int i = int(v + 0.5);
        return std::uint32_t(i < 0 ? 0 : i > 255 ? 255 : i) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

}  // namespace StadiumView
