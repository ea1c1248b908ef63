#pragma once

#include <cstdint>
#include <string>

#include "art/Draw.hpp"
#include "config/StadiumPlaces.hpp"
#include "platform/display/MovieClip.hpp"

// The Dedivivize's one eye and its body, drawn the same way on the machine
// itself, in the television close-ups and in every other picture of it.
namespace DedivivizeDrawing {

// Where the parts of the machine stand, in design units from its foot.
inline constexpr Draw::P EYE{StadiumPlaces::machineEyeFromFoot.x, StadiumPlaces::machineEyeFromFoot.y};
inline constexpr double EYE_RADIUS = 9;
// Half the body's width at its widest, at rest.
inline constexpr double BODY_HALF_WIDTH = 29;
// The mouth sits where the flights leave the machine.
inline constexpr Draw::P MOUTH{StadiumPlaces::flightToDesign(StadiumPlaces::releasePoint).x - StadiumPlaces::machineFoot.x,
                               StadiumPlaces::flightToDesign(StadiumPlaces::releasePoint).y - StadiumPlaces::machineFoot.y};
// The meter's windows on the flanks (the right one; the left mirrors it).
inline constexpr double METER_X = 19.4, METER_WIDTH = 3.8, METER_TOP = -46, METER_BOTTOM = -15;
inline constexpr double HOPPER_RIM_Y = -70.5;

// A look of the eye, in units of the eye's radius (y down). The top lid
// covers the eye above its edge, the bottom lid below its own edge.
struct Pose {
    double topC0, topC1, topC2, topV;  // top lid edge: c0 + c1 x + c2 x^2 + v |x|
    double botC0, botC1, botC2;        // bottom lid edge
    double gazeX, gazeY;               // the iris's shift from the centre
    double irisScale, pupilScale;
    double browY, browTilt, browV, browArch, browThickness;  // brow's lower edge: y + tilt x + v |x| - arch x^2
    double shut;                                             // 1: the lids meet in a shut line
};

// The poses of the face labels "straight", "frown", "surprised", "sinister"
// and "closed"; an unknown name is an error naming it.
Pose pose(const std::string& expression);
Pose blend(const Pose& a, const Pose& b, double t);

enum class Light { LIT, BLACKOUT };

// Adds the face's persistent parts to `face`: `eyeColour` (the iris, drawn
// white so a flat tint shows fully), the iris detail and the lids.
void addFaceParts(MovieClip& face);
// Draws the face at `pose` around its origin with an eye of `radius`.
void drawFace(MovieClip& face, const Pose& pose, double radius, Light light);
// The same face in one drawing around `centre`, its iris painted `iris` as
// the code's tint paints it.
void drawEye(Graphics& g, Draw::P centre, double radius, const Pose& pose, std::uint32_t iris, Light light);
// The whole machine in one drawing, its foot at `foot`, `k` times its design
// size, and its eye at `pose` painted `iris`: the stadium's machine for the
// pictures that show it away from the stadium.
void drawMachine(Graphics& g, Draw::P foot, double k, const Pose& pose, std::uint32_t iris);

// The body of the machine, without its face, with its foot at `foot` and
// `k` times its design size.
void drawBody(Graphics& g, Draw::P foot, double k);
// The body swelling behind itself before a throw: `swell` 0 is at rest and
// widens the body by that part; `strain` from 0 to 1 lights its edge and
// the heat round it; `shake` moves it sideways, in design units.
void drawBulge(Graphics& g, double swell, double strain, double shake);
// The rim of the hopper on top; `widen` > 1 stretches it, `lights` > 0 runs
// the lights round its edge (the value is their phase).
void drawHopperRim(Graphics& g, Draw::P foot, double k, double widen, double lights);

}  // namespace DedivivizeDrawing
