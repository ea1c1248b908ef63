/*
 * Draws the batsman as flat, outlined shapes and works out where the ball meets his bat. draw
 * first lays a shadow under the ankles, then bodyOf turns the pose into the joints that several
 * parts share, so sleeves, gloves and bat meet at the same points. Each part is queued with a
 * depth and a closure, and the queue is sorted so that the farthest is painted first. The part
 * functions work in pose units, and Painter scales and shifts them on the way to the Graphics.
 * Most shapes are a convex hull around a few circles, rounded off by smoothPath and filled with a
 * gradient.
 */
#include "art/figures/BatsmanFigure.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art/Draw.hpp"
#include "art/Palette.hpp"

namespace {

using P = BatsmanPose::P;

constexpr double DEG = M_PI / 180;

constexpr std::uint32_t OUTLINE = 0x121826;
constexpr std::uint32_t KIT_SHADE = 0xAEB4C3;
constexpr std::uint32_t KIT_FAR = 0xD4D8DF;     // whites on the far side of him, a touch darker
constexpr std::uint32_t KIT_FAR_SHADE = 0x8F97A8;
constexpr std::uint32_t PAD = 0xFBFBF6;
constexpr std::uint32_t PAD_SHADE = 0xBCC1CC;
constexpr std::uint32_t PAD_LINE = 0x9EA5B3;
constexpr std::uint32_t GLOVE_ROLL = 0x2F55B8;
constexpr std::uint32_t HELMET_LIGHT = 0x4A70D4;
constexpr std::uint32_t HELMET_DARK = 0x0F2158;
constexpr std::uint32_t GRILLE = 0xC4CAD3;
constexpr std::uint32_t GRIP = 0x8E1B22;
constexpr std::uint32_t GRIP_DARK = 0x5C0F15;
constexpr std::uint32_t BAT_EDGE = 0x9A7436;
constexpr std::uint32_t SOLE = 0x3E4452;
constexpr std::uint32_t SKIN_SHADE = 0x9A6844;

// A direction on screen of one unit up the pitch.
constexpr P NORTH{0.12, -0.42};

P add(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P sub(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P mul(P a, double k) { return {a.x * k, a.y * k}; }
// t may lie outside 0 to 1: draw passes 2 to get a point as far beyond the hand as the elbow is
// before it.
P lerp(P a, P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double len(P a) { return std::hypot(a.x, a.y); }
// A vector with no length gives {1, 0}, so a direction between two joints that coincide is still
// usable and nothing divides by zero.
P unit(P a) {
    const double l = len(a);
    return l > 1e-9 ? mul(a, 1 / l) : P{1, 0};
}
// A quarter turn, clockwise on screen because y runs down: right (1, 0) becomes down (0, 1).
P perp(P a) { return {-a.y, a.x}; }

// The way a part turned by `turn` degrees has its left side, on screen, and
// how far up the pitch that side lies.
P leftSide(double turn) {
    // At 0 degrees the left side lies along NORTH, which is only about 0.44 long, so a side-on
    // body looks narrow. At 90 it is (-1, 0), the full width to our left.
    const double t = turn * DEG;
    return add(mul(P{1, 0}, -std::sin(t)), mul(NORTH, std::cos(t)));
}
// The same turn as a depth: 1 at 0 degrees, 0 at 90 and -1 at 180, where the right side has become
// the far one.
double leftDepth(double turn) { return std::cos(turn * DEG); }
P facing(double turn) {
    // A quarter turn on from leftSide: straight right at 0 degrees, NORTH at 90.
    const double t = turn * DEG;
    return add(mul(P{1, 0}, std::cos(t)), mul(NORTH, std::sin(t)));
}

struct Circle {
    P c;
    double r;
};

// The outline around a set of circles, smoothed: rounded flat-art blobs.
std::vector<P> hull(const std::vector<Circle>& circles) {
    constexpr int n = 28;
    // The points round a unit circle, worked out once for every blob of every frame.
    static const std::vector<P> round = [] {
        std::vector<P> r;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            r.push_back({std::cos(a), std::sin(a)});
        }
        return r;
    }();
    std::vector<P> pts;
    pts.reserve(circles.size() * n);
    for (const Circle& c : circles)
        for (const P& u : round) pts.push_back({c.c.x + c.r * u.x, c.c.y + c.r * u.y});
    // The two passes below build the hull as a monotone chain, which needs the points ordered by x
    // and then by y.
    std::sort(pts.begin(), pts.end(), [](P a, P b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<P> h(2 * pts.size());
    std::size_t k = 0;
    // The first pass walks left to right and drops the last kept point while it makes no strict
    // turn. The <= 0 also drops duplicates and points along a straight side.
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // The second pass walks back to the start. t keeps it from popping anything the first pass
    // kept. It counts down from the last point, so the set must hold at least one circle, as every
    // blob and limb here does.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The walk ends on the point it began with, so that repeat is dropped; smoothPath closes the
    // shape itself.
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

// A closed smooth path through the middles of a polygon's sides.
void smoothPath(Graphics& g, const std::vector<P>& poly) {
    const std::size_t n = poly.size();
    if (n < 3) return;
    // The corners serve only as control points and the curves join at mid-side, where both run
    // along the side, so no kink shows. The last curve ends at this same start point.
    P start = lerp(poly[n - 1], poly[0], 0.5);
    g.moveTo(start.x, start.y);
    for (std::size_t i = 0; i < n; ++i) {
        const P& v = poly[i];
        const P end = lerp(v, poly[(i + 1) % n], 0.5);
        g.curveTo(v.x, v.y, end.x, end.y);
    }
}

struct Box {
    // The limits start inside out, so the first point replaces all four.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};
Box boxOf(const std::vector<P>& poly) {
    Box b;
    for (const P& p : poly) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

GradientFill linear(P from, P to, std::uint32_t a, std::uint32_t b) {
    GradientFill f;
    f.colors = {a, b};
    f.alphas = {1, 1};
    f.ratios = {0, 1};
    f.x0 = from.x;
    f.y0 = from.y;
    f.x1 = to.x;
    f.y1 = to.y;
    return f;
}

// Carries shapes from pose units to the screen. It keeps references, so the Graphics and the pose
// must outlive it. Code that draws through g directly has to apply at and r itself.
class Painter {
public:
    Painter(Graphics& g, const BatsmanPose& pose) : g(g), pose(pose) {}

    // Scaling is about the anchor and the offset comes after, unscaled. With anchor (10, 10),
    // scale 2 and offset (5, 0), the point (13, 11) lands on (21, 12).
    P at(P p) const { return add(add(pose.anchor, mul(sub(p, pose.anchor), pose.scale)), pose.offset); }
    double r(double v) const { return v * pose.scale; }

    // A blob lit from above and a little to the right.
    void blob(const std::vector<Circle>& circles, std::uint32_t light, std::uint32_t shade, double outline = 0.8) {
        // The circles are placed before the hull is taken, so the box and the gradient below are
        // already in screen units; only the outline width still needs r.
        std::vector<Circle> placed;
        for (const Circle& c : circles) placed.push_back({at(c.c), r(c.r)});
        const std::vector<P> poly = hull(placed);
        const Box b = boxOf(poly);
        const double span = std::max(b.right - b.left, b.bottom - b.top);
        const P mid{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        // Points down and a little left, from the lit end to the shaded one. With a span of 20 the
        // gradient starts 8.4 up and right of the middle and ends 10 past it.
        const P dir = unit(P{-0.55, 1});
        g.lineStyle(r(outline), OUTLINE, 0.9);
        g.beginGradientFill(linear(sub(mid, mul(dir, span * 0.42)), add(mid, mul(dir, span * 0.5)), light, shade));
        smoothPath(g, poly);
        g.endFill();
        // The width goes back to 0 because disc and the shadow set no line style of their own and
        // would otherwise take over this outline.
        g.lineStyle(0);
    }

    // A limb from a to b, shaded across its length.
    void limb(P a, double ra, P b, double rb, std::uint32_t light, std::uint32_t shade, double outline = 0.8) {
        std::vector<Circle> placed{{at(a), r(ra)}, {at(b), r(rb)}};
        const std::vector<P> poly = hull(placed);
        P n = unit(perp(sub(at(b), at(a))));
        // Without this flip the lit side would depend on which end was passed first. A vertical
        // limb has no upper side, so it is lit from the right.
        if (n.y > 0 || (n.y == 0 && n.x < 0)) n = mul(n, -1);  // towards the light above
        const P mid = lerp(at(a), at(b), 0.5);
        const double w = r(std::max(ra, rb));
        g.lineStyle(r(outline), OUTLINE, 0.9);
        g.beginGradientFill(linear(add(mid, mul(n, w * 0.9)), sub(mid, mul(n, w)), light, shade));
        smoothPath(g, poly);
        g.endFill();
        g.lineStyle(0);
    }

    void line(P a, P b, double width, std::uint32_t colour, double alpha = 1) {
        const P pa = at(a), pb = at(b);
        g.lineStyle(r(width), colour, alpha);
        g.moveTo(pa.x, pa.y);
        g.lineTo(pb.x, pb.y);
        g.lineStyle(0);
    }

    void disc(P c, double radius, std::uint32_t colour, double alpha = 1) {
        const P pc = at(c);
        g.beginFill(colour, alpha);
        g.drawCircle(pc.x, pc.y, r(radius));
        g.endFill();
    }

    Graphics& g;
    const BatsmanPose& pose;
};

// A larger depth is farther up the pitch and is painted earlier.
struct Part {
    double depth;
    std::function<void()> draw;
};

// Joints derived from the pose, still in pose units: Painter has yet to scale and move them.
struct Body {
    P shoulderL, shoulderR, hipL, hipR;
    P batDir;
    P handL, handR;
    double batLength;
};

Body bodyOf(const BatsmanPose& p) {
    Body b;
    const P s = leftSide(p.shoulderTurn), h = leftSide(p.hipTurn);
    // With the shoulders at 90 degrees the left one is 11 to the left of the chest. At 0 it is
    // only 1.32 right and 4.62 up, nearly hidden behind it.
    b.shoulderL = add(p.chest, mul(s, 11));
    b.shoulderR = sub(p.chest, mul(s, 11));
    b.hipL = add(p.pelvis, mul(h, 7.5));
    b.hipR = sub(p.pelvis, mul(h, 7.5));
    b.batDir = P{std::cos(p.batAngle * DEG), std::sin(p.batAngle * DEG)};
    b.batLength = p.batLength;
    const P top = p.grip;
    // The lower hand sits 7.5 down the handle at a length of 62 and closes up as the bat
    // foreshortens: 3.75 at 31.
    const P bottom = add(p.grip, mul(b.batDir, 7.5 * p.batLength / 62));
    // freeL and freeR slide each hand from its place on the handle to its own point, so letting go
    // is gradual.
    b.handL = lerp(top, p.handL, p.freeL);
    b.handR = lerp(bottom, p.handR, p.freeR);
    return b;
}

void drawBat(Painter& pt, const BatsmanPose& p, const Body& b) {
    const P u = b.batDir, n = perp(u);
    const double L = b.batLength;
    // A point s down the bat from the grip and t across it. With the bat hanging straight down,
    // positive t is to our left.
    auto along = [&](double s, double t) { return add(add(p.grip, mul(u, s)), mul(n, t)); };
    // 1 with the back or the face square to us, 0 edge on, so the blade narrows from 10.4 to 3.6
    // as it turns.
    const double open = std::abs(std::cos(p.batFace * M_PI));
    const double w = 3.6 + 6.8 * open;  // the blade's width as seen
    const bool faceOn = p.batFace > 0.5;
    // The handle: a red rubber grip above the splice.
    const double gripW = 3.3;
    // The handle runs to 0.33 of the length while the blade starts at 0.30 and is painted later,
    // so it covers the join.
    pt.limb(along(-4, 0), gripW / 2, along(0.33 * L, 0), gripW / 2 * 0.9, GRIP, GRIP_DARK, 0.6);
    // Each ring starts 1 higher on one side than it ends on the other, which makes the grip look
    // wound.
    for (double s : {0.0, 0.07, 0.14, 0.21})
        pt.line(along(s * L - 1, -gripW / 2), along(s * L + 1, gripW / 2), 0.5, GRIP_DARK, 0.9);
    // The blade.
    std::vector<P> blade{along(0.30 * L, -0.28 * w), along(0.30 * L, 0.28 * w), along(0.37 * L, 0.5 * w),
                         along(L - 1.5, 0.5 * w),    along(L, 0.36 * w),       along(L, -0.36 * w),
                         along(L - 1.5, -0.5 * w),   along(0.37 * L, -0.5 * w)};
    std::vector<P> placed;
    for (const P& q : blade) placed.push_back(pt.at(q));
    // The gradient runs across the blade. These points are placed here because linear takes screen
    // points.
    const P c0 = pt.at(along(0.6 * L, 0.5 * w)), c1 = pt.at(along(0.6 * L, -0.5 * w));
    const std::uint32_t light = faceOn ? 0xF0D99A : Palette::WOOD;
    // Near edge on, the back takes the darker edge colour: a batFace of 0.4 gives an open of about
    // 0.31, below 0.35.
    const std::uint32_t shade = open < 0.35 ? BAT_EDGE : Palette::WOOD_SHADE;
    pt.g.lineStyle(pt.r(0.8), OUTLINE, 0.9);
    if (faceOn) {
        pt.g.beginGradientFill(linear(c0, c1, light, Palette::WOOD));
    } else {
        // The back of the bat: a rounded spine, lit on one side.
        GradientFill f = linear(c0, c1, shade, light);
        // The two stops from linear give way to three, with the lightest at 45 percent as the
        // ridge. The three lists must keep the same length.
        f.colors = {shade, light, Palette::WOOD_SHADE};
        f.alphas = {1, 1, 1};
        f.ratios = {0, 0.45, 1};
        pt.g.beginGradientFill(f);
    }
    smoothPath(pt.g, placed);
    pt.g.endFill();
    pt.g.lineStyle(0);
    // The markings wait until the blade is wide enough: a batFace of 0.6 gives an open of 0.31 and
    // no band, 0.7 gives 0.59 and shows it.
    if (faceOn && open > 0.4) {
        // The maker's band below the splice.
        pt.line(along(0.43 * L, -0.42 * w), along(0.43 * L, 0.42 * w), 2.2, Palette::HELMET, 0.9);
    } else if (!faceOn && open > 0.4) {
        pt.line(along(0.4 * L, 0.05 * w), along(L - 3, 0.05 * w), 0.9, BAT_EDGE, 0.7);
    }
}

void drawGlove(Painter& pt, P hand, P towards) {
    // The finger rolls run along d, so towards decides which way the glove points.
    const P d = unit(sub(towards, hand));
    pt.blob({{hand, 4.9}, {add(hand, mul(d, 1.8)), 4.4}}, Palette::KIT_WHITE, KIT_SHADE, 0.7);
    const P n = perp(d);
    for (double k : {-2.2, 0.0, 2.2})
        pt.line(add(add(hand, mul(n, k)), mul(d, -2.4)), add(add(hand, mul(n, k)), mul(d, 2.8)), 1.1, GLOVE_ROLL, 0.9);
}

void drawArm(Painter& pt, P shoulder, P elbow, P hand, bool far) {
    const std::uint32_t light = far ? KIT_FAR : Palette::KIT_WHITE, shade = far ? KIT_FAR_SHADE : KIT_SHADE;
    // The sleeve stops 3 short of the hand's centre, within the glove's radius of 4.9, so no gap
    // opens at the wrist.
    const P wrist = add(hand, mul(unit(sub(elbow, hand)), 3.0));
    pt.limb(shoulder, 5.8, elbow, 4.7, light, shade);
    pt.limb(elbow, 4.6, wrist, 3.7, light, shade);
}

void drawLeg(Painter& pt, P hip, P knee, P ankle, double foot, bool far) {
    const std::uint32_t light = far ? KIT_FAR : Palette::KIT_WHITE, shade = far ? KIT_FAR_SHADE : KIT_SHADE;
    const std::uint32_t pad = far ? 0xDADDE3 : PAD, padShade = far ? 0x9AA1B0 : PAD_SHADE;
    // Shoe first: the pad falls over its heel.
    const P toe = add(ankle, mul(P{std::cos(foot * DEG), std::sin(foot * DEG)}, 9));
    const P heel = add(ankle, P{0, 3.2});
    pt.limb(add(heel, mul(sub(toe, ankle), -0.15)), 4.0, add(toe, P{0, 2.4}), 3.4, light, shade, 0.8);
    pt.line(add(heel, P{-2.5, 3.6}), add(toe, P{1, 5.4}), 1.6, SOLE, 0.95);
    // Thigh.
    pt.limb(hip, 8.4, knee, 6.4, light, shade);
    // The pad, from above the knee to the instep.
    const P shin = sub(ankle, knee);
    // Pad, canes, knee roll and straps are all laid out along d and n, so they turn with the shin.
    const P d = unit(shin), n = perp(d);
    const P top = sub(knee, mul(d, 6.5));
    const P bottom = add(ankle, mul(d, 2.5));
    pt.blob({{top, 5.6}, {add(knee, mul(d, 3)), 6.8}, {lerp(knee, ankle, 0.6), 6.0}, {bottom, 5.2}}, pad, padShade);
    // Canes down the front and the knee roll.
    for (double k : {-2.4, 0.0, 2.4})
        pt.line(add(add(knee, mul(d, 4.5)), mul(n, k)), add(add(bottom, mul(d, -2.5)), mul(n, k)), 0.7, PAD_LINE, 0.8);
    pt.line(add(add(knee, mul(d, -0.5)), mul(n, -5.6)), add(add(knee, mul(d, -0.5)), mul(n, 5.6)), 0.8, PAD_LINE, 0.9);
    // Straps.
    for (double t : {0.32, 0.72}) {
        const P c = lerp(top, bottom, t);
        pt.line(add(c, mul(n, -5.3)), add(c, mul(n, 5.3)), 1.4, SOLE, 0.55);
    }
}

void drawTorso(Painter& pt, const BatsmanPose& p, const Body& b) {
    const P fs = facing(p.shoulderTurn);
    // The shirt reaches 72 percent of the way to the hips. The pelvis is painted just before it,
    // so the shirt overlaps the trousers.
    const P waist = lerp(p.chest, p.pelvis, 0.72);
    pt.blob({{b.shoulderL, 7.2},
             {b.shoulderR, 7.4},
             {add(p.chest, mul(fs, 6.5)), 7.4},
             {sub(p.chest, mul(fs, 5.5)), 7.8},
             {add(waist, mul(fs, 3.0)), 7.2},
             {sub(waist, mul(fs, 2.5)), 7.2}},
            Palette::KIT_WHITE, KIT_SHADE);
    // A crease down the back of the shirt, and the collar with its blue trim.
    const P neck = add(p.chest, P{0, -5});
    pt.line(lerp(neck, waist, 0.25), lerp(neck, waist, 0.9), 0.8, KIT_SHADE, 0.8);
    // The collar follows the shoulder line, so it tilts and shortens as he stands side-on.
    const P across = mul(leftSide(p.shoulderTurn), 5);
    pt.line(add(neck, across), sub(neck, across), 3.0, Palette::KIT_WHITE, 1);
    pt.line(add(add(neck, across), P{0, 1.4}), add(sub(neck, across), P{0, 1.4}), 1.1, Palette::HELMET, 0.9);
}

void drawPelvis(Painter& pt, const BatsmanPose& p, const Body& b) {
    const P fh = facing(p.hipTurn);
    pt.blob({{b.hipL, 8.0}, {b.hipR, 8.2}, {sub(p.pelvis, mul(fh, 5.5)), 8.6}, {add(p.pelvis, mul(fh, 4.5)), 7.8}},
            Palette::KIT_WHITE, KIT_SHADE);
}

void drawHead(Painter& pt, const BatsmanPose& p) {
    const P h = p.head;
    const double look = std::clamp(p.look, -1.0, 1.0);
    const double side = std::abs(look);
    // Neck, mostly under the helmet and the collar; it leaves the shoulders
    // a little forward of the chest's middle, so a head leaning over the
    // front foot sits on it rather than on a long stalk.
    const P neckBase = add(add(p.chest, mul(facing(p.shoulderTurn), 3)), P{0, -7});
    pt.limb(neckBase, 3.6, add(h, P{0, 5}), 3.4, Palette::SKIN, SKIN_SHADE, 0.6);
    // The grille before the face: its bars show below and beside the shell,
    // more of them as he turns his head.
    {
        // Looking up the pitch puts the grille at (0, 8.5), where it shows about 2.2 below the
        // shell painted over it. Looking fully right moves it to (7.5, 4.5), out to the side.
        const P c = add(h, P{look * 7.5, 8.5 - 4.0 * side});
        const double w = 5.5 + 1.5 * side;
        pt.blob({{add(c, P{-w * 0.6, 0}), 4.2}, {add(c, P{w * 0.6, 0}), 4.2}}, GRILLE, 0x7E8796, 0.7);
        for (double k : {-1.6, 1.4})
            pt.line(add(c, P{-w - 1.5, k}), add(c, P{w + 1.5, k}), 0.9, 0x4B5260, 0.9);
        for (double k : {-0.5, 0.5})
            pt.line(add(c, P{k * w, -3.5}), add(c, P{k * w, 3.8}), 0.8, 0x4B5260, 0.9);
    }
    // This piece sticks out from under the shell only when the head is turned; near straight ahead
    // the shell would hide it.
    if (side > 0.05)
        pt.blob({{add(h, P{look * 9.8, -1.2}), 2.2}, {add(h, P{look * 4, -2.4}), 3.0}}, HELMET_DARK, HELMET_DARK,
                0.6);
    // Shell, lit from above.
    const P hc = pt.at(h);
    GradientFill f = Draw::radial(hc.x + pt.r(3), hc.y - pt.r(4), pt.r(13.5), HELMET_LIGHT, HELMET_DARK, 1, 1);
    pt.g.lineStyle(pt.r(0.8), OUTLINE, 0.9);
    pt.g.beginGradientFill(f);
    pt.g.drawCircle(hc.x, hc.y, pt.r(10.5));
    pt.g.endFill();
    pt.g.lineStyle(0);
    // A raised ridge over the crown, running the way he faces.
    {
        // At look 1 the front of the ridge moves 2.35 to the right and the back about 5.1 to the
        // left, so the line leans with the head.
        const double tilt = look * 0.9;
        const P top = add(h, P{std::sin(tilt) * 3, -9.6});
        const P back = add(h, P{-std::sin(tilt) * 6.5, 4.5});
        const P mid = add(h, P{-std::sin(tilt) * 1.5 + 0.6, -4});
        const P a = pt.at(top), m = pt.at(mid), b = pt.at(back);
        pt.g.lineStyle(pt.r(1.5), HELMET_LIGHT, 0.55);
        pt.g.moveTo(a.x, a.y);
        pt.g.curveTo(m.x, m.y, b.x, b.y);
        pt.g.lineStyle(0);
    }
    // The neck guard at the back of the shell.
    const double gw = 7.0 - 2.5 * side;
    pt.blob({{add(h, P{-look * 3 - gw + 2.5, 8.4}), 2.3}, {add(h, P{-look * 3 + gw - 2.5, 8.4}), 2.3}}, 0x1A3273,
            HELMET_DARK, 0.6);
    // A highlight on the shell.
    pt.disc(add(h, P{2.8, -5.4}), 2.3, 0xFFFFFF, 0.3);
}

}  // namespace

namespace BatsmanFigure {

// Takes the point 0.72 of the way down the bat, then applies the same scaling and offset as
// Painter::at. The two must stay in step, or the contact point leaves the drawn bat.
BatsmanPose::P sweetSpot(const BatsmanPose& p) {
    const P u{std::cos(p.batAngle * DEG), std::sin(p.batAngle * DEG)};
    const P s = add(p.grip, mul(u, 0.72 * p.batLength));
    return add(add(p.anchor, mul(sub(s, p.anchor), p.scale)), p.offset);
}

void draw(Graphics& g, const BatsmanPose& p) {
    Painter pt(g, p);
    const Body b = bodyOf(p);
    // His shadow on the grass, under the feet, cast by the floodlights above.
    {
        const P a = pt.at(p.ankleL), c = pt.at(p.ankleR);
        // The shadow hangs from the lower ankle and widens with the stride.
        const P mid{(a.x + c.x) / 2, std::max(a.y, c.y) + pt.r(5)};
        const double w = std::abs(a.x - c.x) + pt.r(34), h = pt.r(12);
        // Nested ellipses, each a little darker: a soft edge all round.
        for (int i = 0; i < 5; ++i) {
            // The widths shrink from 1 to 0.32 of the full size, and where all five overlap the
            // darkness builds up to about 30 percent.
            const double k = 1 - 0.17 * i;
            g.beginFill(0x000000, 0.07);
            g.drawEllipse(mid.x - w * k / 2, mid.y - h * k / 2, w * k, h * k);
            g.endFill();
        }
    }
    // Depth of the left shoulder and hip; the right ones are the negatives.
    const double sd = 11 * leftDepth(p.shoulderTurn), hd = 7.5 * leftDepth(p.hipTurn);
    // The halfway point of letting go decides whether a glove is layered and aimed with the bat or
    // with its arm.
    const bool leftOnBat = p.freeL < 0.5, rightOnBat = p.freeR < 0.5;
    // The closures hold references to locals, so they must run before draw returns, as they do
    // below.
    std::vector<Part> parts;
    parts.push_back({0.1, [&] { drawPelvis(pt, p, b); }});
    parts.push_back({0.0, [&] { drawTorso(pt, p, b); }});
    parts.push_back({-3.0, [&] { drawHead(pt, p); }});
    // With the hips at 0 degrees the left leg gets depth 7 and the far colours, behind the pelvis,
    // and the right leg gets -8, in front. Square on, both sit near -0.5, over the hips.
    parts.push_back({hd - 0.5, [&] { drawLeg(pt, b.hipL, p.kneeL, p.ankleL, p.footL, hd > 2); }});
    parts.push_back({-hd - 0.5, [&] { drawLeg(pt, b.hipR, p.kneeR, p.ankleR, p.footR, -hd > 2); }});
    const double armL = sd + p.armDepthL, armR = -sd + p.armDepthR;
    parts.push_back({armL, [&] { drawArm(pt, b.shoulderL, p.elbowL, b.handL, armL > 2); }});
    parts.push_back({armR, [&] { drawArm(pt, b.shoulderR, p.elbowR, b.handR, armR > 2); }});
    parts.push_back({p.batDepth, [&] { drawBat(pt, p, b); }});
    const P batEnd = add(p.grip, mul(b.batDir, p.batLength));
    // The small steps put a holding glove just over the bat, the right over the left, and a free
    // glove just over its own sleeve. A free glove points on along the forearm.
    parts.push_back({leftOnBat ? p.batDepth - 0.01 : armL - 0.01,
                     [&] { drawGlove(pt, b.handL, leftOnBat ? batEnd : lerp(p.elbowL, b.handL, 2)); }});
    parts.push_back({rightOnBat ? p.batDepth - 0.02 : armR - 0.01,
                     [&] { drawGlove(pt, b.handR, rightOnBat ? batEnd : lerp(p.elbowR, b.handR, 2)); }});
    // Farthest first. The sort is stable, so parts of equal depth keep the order they were queued
    // in and do not flicker between frames.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& c) { return a.depth > c.depth; });
    for (const Part& part : parts) part.draw();
}

}  // namespace BatsmanFigure
