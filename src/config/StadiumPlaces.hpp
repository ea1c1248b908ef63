#pragma once

// Where the things of the stadium stand. The ball flights were authored
// against these places, and the art draws its pictures at them, so both read
// this one header and cannot drift apart.
//
// Two frames of reference:
// - design units: the 728 x 410 layout, origin top-left, y down;
// - flight units: design units measured from the delivery origin, the frame
//   of every BallFrame and bounce point.
// The camera stands behind the batsman's stumps, looking down the pitch at
// the machine: the stumps are nearest, the batsman just beyond them, the
// machine far up the pitch, the stands and the two big screens behind it.
namespace StadiumPlaces {

struct Point {
    double x;
    double y;
};

// The delivery origin, in design units.
inline constexpr Point deliveryOrigin{389.55, 235.05};
// The centre of the design area, where the centred parts stand.
inline constexpr Point designCentre{364, 205};

constexpr Point flightToDesign(Point f) { return {f.x + deliveryOrigin.x, f.y + deliveryOrigin.y}; }
constexpr Point designToFlight(Point d) { return {d.x - deliveryOrigin.x, d.y - deliveryOrigin.y}; }
// Relative to the design centre: the frame of the parts placed at ScreenSize.centre.
constexpr Point designToCentred(Point d) { return {d.x - designCentre.x, d.y - designCentre.y}; }

// ---- Fixed by the flights (flight units) ----
// The mouth the ball leaves the machine from, and its shadow on the ground.
inline constexpr Point releasePoint{10.45, -84.05};
inline constexpr Point releaseShadow{8.85, -45.85};
// The three stumps: their outer edges, the bails' top and the base.
inline constexpr double stumpsLeft = -27;
inline constexpr double stumpsRight = -3;
inline constexpr double bailsY = 44;
inline constexpr double stumpsBaseY = 140;
// The batsman at the frame the bat meets the ball.
inline constexpr double batsmanLeft = -45;
inline constexpr double batsmanRight = 40;
inline constexpr double batsmanHeadY = -86;
inline constexpr double batsmanPadsTop = 40;
inline constexpr double batsmanPadsBottom = 60;
// The ground under the ball: a shadow `width` wide lies at this y.
constexpr double groundYForShadowWidth(double width) { return -72 + 17 * width; }
// Where a ball smashes into the left and right television screens.
inline constexpr Point tvHitLeft{-212.5, -101.25};
inline constexpr Point tvHitRight{166.7, -109.35};

// ---- Chosen by the art (design units) ----
// Objects shrink to nothing at the horizon (a shadow of width 0).
inline constexpr double horizonY = deliveryOrigin.y + groundYForShadowWidth(0);  // 163.05
// Upper tier, the LED ribbon of the crowd-tier banner, lower tier, boundary boards.
inline constexpr double upperTierTop = 18;
inline constexpr double bannerTop = 66;
inline constexpr double bannerBottom = 84;
inline constexpr double lowerTierBottom = 160;
inline constexpr double boundaryBoardsBottom = 170;
// The television screens: the glass of each, level with each other, each
// holding its hit point.
struct Rect {
    double x;
    double y;
    double width;
    double height;
};
inline constexpr Rect tvScreenLeft{117, 89, 120, 72};
inline constexpr Rect tvScreenRight{496, 89, 120, 72};
// The scoreboard's centre (its registration point) and the lives lights'.
inline constexpr Point scoreboard{364, 40};
inline constexpr Point lives{476, 40};
// The machine's foot, the registration point of its body, meter, bulge and
// funnel (the layout's `dedivivize`, at scale 1); the face hangs from it.
inline constexpr Point machineFoot{400, 189.2};
// The machine's eye (the registration point of its face), from its foot.
inline constexpr Point machineEyeFromFoot{0, -52.5};
// The pitch: its far end just behind the machine and its near end at the
// bottom edge, as the stadium's camera sees a strip 3.4 m wide.
inline constexpr double pitchFarY = 187.6;
inline constexpr double pitchFarLeft = 379.6;
inline constexpr double pitchFarRight = 420.9;
inline constexpr double pitchNearY = 410;
inline constexpr double pitchNearLeft = 161.9;
inline constexpr double pitchNearRight = 577.7;

}  // namespace StadiumPlaces
