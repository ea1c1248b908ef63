/*
 * Paints small reusable pictures straight into the Graphics passed in, keeping nothing between
 * calls. Paint order is the only layering: halos and shadows go first, bodies next, markings and
 * highlights last. The balls build on the private sphere, seam and glint helpers, while turned
 * shapes such as the bat and the flames are laid out in local units and mapped through Place.
 * Lengths are largely multiples of the radius, size or scale passed in. The eye and the machine
 * leave their drawing to DedivivizeDrawing, and only place and size it here.
 */
#include "art/Icons.hpp"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/figures/DedivivizeDrawing.hpp"
#include "art/Draw.hpp"
#include "art/Palette.hpp"

namespace Icons {
namespace {
using Draw::P;

// A frame turned by `angle` about (cx, cy) and scaled by `s`: local points to
// the symbol's.
struct Place {
    // The angle is in radians and s is the length of one local unit: the bat passes its length,
    // the flames pass the ball's radius.
    double cx, cy, angle, s;
    // Rotates and scales the point, then moves it to the centre. With y pointing down, a positive
    // angle turns clockwise on screen: angle pi/2 and s = 10 send (1, 0) to (cx, cy + 10).
    P at(double x, double y) const {
        double c = std::cos(angle), n = std::sin(angle);
        return {cx + s * (x * c - y * n), cy + s * (x * n + y * c)};
    }
};

// Only adds an outline to the path. The caller opens the fill and ends it, so several outlines can
// share one fill, as the bat's grip bands do.
void poly(Graphics& g, const Place& pl, std::initializer_list<P> local) {
    std::vector<P> pts;
    for (const P& p : local) pts.push_back(pl.at(p.x, p.y));
    Draw::polygon(g, pts);
}

// The lists run side by side, one colour, alpha and ratio for each stop, so they must be equally
// long. The position is left to the two wrappers below.
GradientFill stops(bool radial, std::initializer_list<std::uint32_t> colours, std::initializer_list<double> alphas,
                   std::initializer_list<double> ratios) {
    GradientFill f;
    f.radial = radial;
    f.colors = colours;
    f.alphas = alphas;
    f.ratios = ratios;
    return f;
}
// Ratios are fractions of `radius`, not of the shape filled: with the sphere's radius of 1.55 r,
// its 0.45 stop lies about 0.7 r from the gradient's centre.
GradientFill radialStops(double cx, double cy, double radius, std::initializer_list<std::uint32_t> colours,
                         std::initializer_list<double> alphas, std::initializer_list<double> ratios) {
    GradientFill f = stops(true, colours, alphas, ratios);
    f.x0 = cx;
    f.y0 = cy;
    f.radius = radius;
    return f;
}
// The axis is in the symbol's coordinates, not relative to the shape. A vertical blend can leave
// both x values at 0, since only the direction along the axis changes the colour.
GradientFill linearStops(double x0, double y0, double x1, double y1, std::initializer_list<std::uint32_t> colours,
                         std::initializer_list<double> alphas, std::initializer_list<double> ratios) {
    GradientFill f = stops(false, colours, alphas, ratios);
    f.x0 = x0;
    f.y0 = y0;
    f.x1 = x1;
    f.y1 = y1;
    return f;
}

// A shaded sphere: light from the upper left.
void sphere(Graphics& g, double cx, double cy, double r, std::uint32_t light, std::uint32_t mid, std::uint32_t dark) {
    // The gradient's centre sits about 0.57 r from the ball's, so the farthest rim is about 1.57 r
    // away; a radius of 1.55 r makes the dark stop land at the lower right edge.
    g.beginGradientFill(radialStops(cx - 0.38 * r, cy - 0.42 * r, 1.55 * r, {light, mid, dark}, {1, 1, 1}, {0, 0.45, 1}));
    g.drawCircle(cx, cy, r);
    g.endFill();
}

// Called after the seam or dimples so the highlight lies over them. The ellipse is given by its
// top left corner and size: for r = 100 it spans -55 to -13 across and -62 to -36 down from the
// centre.
void glint(Graphics& g, double cx, double cy, double r, double alpha = 0.75) {
    g.beginFill(0xFFFFFF, alpha);
    g.drawEllipse(cx - 0.55 * r, cy - 0.62 * r, 0.42 * r, 0.26 * r);
    g.endFill();
}

// The seam of a cricket ball: two close curves with stitches between.
void seam(Graphics& g, double cx, double cy, double r, std::uint32_t colour) {
    // Ends a fill that may still be open, since the curves below are meant to be stroked only.
    g.endFill();
    const double e = 0.62;
    // Adding `off` to x and taking it from y shifts the curve at right angles to the seam's
    // diagonal, giving one copy on each side.
    for (double off : {-0.08, 0.08}) {
        g.lineStyle(0.07 * r, colour, 0.95);
        g.moveTo(cx - e * r + off * r, cy - e * r - off * r);
        g.cubicCurveTo(cx - 0.2 * r + off * r, cy - 0.22 * r - off * r, cx + 0.22 * r + off * r, cy + 0.2 * r - off * r,
                       cx + e * r + off * r, cy + e * r - off * r);
    }
    g.lineStyle(0.05 * r, colour, 0.8);
    // Runs from 1 to 6 so no stitch falls on the seam's ends; i = 3 lands at about -0.09 r on both
    // axes. A stitch reaches 0.12 r on each axis, past the curves' 0.08 r, so it crosses both.
    for (int i = 1; i < 7; ++i) {
        double t = i / 7.0;
        double x = cx + (-e + 2 * e * t) * r, y = cy + (-e + 2 * e * t) * r;
        g.moveTo(x - 0.12 * r, y + 0.12 * r);
        g.lineTo(x + 0.12 * r, y - 0.12 * r);
    }
    // Resets the pen so the stitches' stroke isn't carried into the caller's next shape; the other
    // stroking helpers end the same way.
    g.lineStyle(0);
}
}  // namespace

// The gradient is round but the ellipse is four times as wide as tall, so the fade shows toward
// the left and right ends. Straight up or down, the edge is at 0.25 of the radius, still inside
// the 0.3 core of full `alpha`.
void shadow(Graphics& g, double cx, double cy, double width, double alpha) {
    g.beginGradientFill(radialStops(cx, cy, width / 2, {0x000000, 0x000000}, {alpha, 0}, {0.3, 1}));
    g.drawEllipse(cx - width / 2, cy - width / 8, width, width / 4);
    g.endFill();
}

// The sphere is opaque, so it has to come before the seam.
void ball(Graphics& g, double cx, double cy, double r) {
    sphere(g, cx, cy, r, 0xF0625A, Palette::BALL_RED, 0x4A0608);
    seam(g, cx, cy, r, 0xF4E7CB);
    glint(g, cx, cy, r, 0.55);
}

// The halo is painted first because it also covers the ball's own area. It holds 0.45 alpha out to
// 0.76 r, has about 0.36 left at the ball's rim and is gone at 1.9 r.
void goldenBall(Graphics& g, double cx, double cy, double r) {
    g.beginGradientFill(radialStops(cx, cy, 1.9 * r, {Palette::GOLD, Palette::GOLD}, {0.45, 0}, {0.4, 1}));
    g.drawCircle(cx, cy, 1.9 * r);
    g.endFill();
    sphere(g, cx, cy, r, 0xFFF6C8, Palette::GOLD, 0x7A5200);
    seam(g, cx, cy, r, 0xFFF2B0);
    glint(g, cx, cy, r, 0.85);
    // An inner radius under a quarter of the outer one draws the points out into a thin sparkle on
    // the upper right rim.
    star(g, cx + 0.62 * r, cy - 0.62 * r, 0.42 * r, 0.1 * r, 0xFFFFFF, 0.95);
}

void golfBall(Graphics& g, double cx, double cy, double r) {
    sphere(g, cx, cy, r, 0xFFFFFF, 0xE4E8EE, 0x8C95A3);
    // Dimples sit on a 7 by 7 grid. Odd rows shift by half a column; row % 2 gives -1 for the
    // negative odd rows, which still counts as true.
    for (int row = -3; row <= 3; ++row) {
        for (int col = -3; col <= 3; ++col) {
            double x = (col + (row % 2 ? 0.5 : 0)) * 0.3 * r, y = row * 0.27 * r;
            double d = std::hypot(x, y) / r;
            // Drops dimples near or past the rim, which also keeps the square root below real: at
            // d = 0.86, 1 - d * d is still about 0.26.
            if (d > 0.86) continue;
            // Height of the sphere's surface toward the viewer, 1 at the centre and about 0.51 at
            // the cut-off. Dimples flatten and darken as it falls, their alpha going from 0.35 to
            // about 0.47.
            double k = std::sqrt(1 - d * d);
            g.beginFill(0x8C95A3, 0.35 + 0.25 * (1 - k));
            g.drawEllipse(cx + x - 0.08 * r, cy + y - 0.08 * r * k, 0.16 * r, 0.16 * r * k + 0.02 * r);
            g.endFill();
        }
    }
    glint(g, cx, cy, r, 0.8);
}

void baseball(Graphics& g, double cx, double cy, double r) {
    sphere(g, cx, cy, r, 0xFFFFFF, 0xEDE6D6, 0x9A907C);
    g.endFill();
    for (int side : {-1, 1}) {
        // Each seam is part of a circle centred outside the ball. With radius 0.78 r it comes
        // within 0.37 r of the ball's centre.
        double sx = cx + side * 1.15 * r;
        // The stitched seam bows in from each side.
        g.lineStyle(0.06 * r, 0xC8242B);
        // The left circle shows its right side, around angle 0, and the right one its left side,
        // around pi. At 0.95 radians either way the ends are about 0.94 r from the ball's centre,
        // so the seam stays on the ball.
        Draw::arc(g, sx, cy, 0.78 * r, side < 0 ? -0.95 : M_PI - 0.95, side < 0 ? 0.95 : M_PI + 0.95);
        g.lineStyle(0.05 * r, 0xC8242B);
        for (int i = -3; i <= 3; ++i) {
            // Seven stitches at most 0.78 radians from the middle, inside the seam's 0.95.
            double a = (side < 0 ? 0 : M_PI) + i * 0.26;
            double px = sx + 0.78 * r * std::cos(a), py = cy + 0.78 * r * std::sin(a);
            double tx = -std::sin(a), ty = std::cos(a), nx = std::cos(a), ny = std::sin(a);
            // (nx, ny) points across the seam and (tx, ty) along it. Both ends get the same shift
            // along the seam, so the stitch stays square to it.
            g.moveTo(px - 0.12 * r * nx + 0.06 * r * tx, py - 0.12 * r * ny + 0.06 * r * ty);
            g.lineTo(px + 0.12 * r * nx + 0.06 * r * tx, py + 0.12 * r * ny + 0.06 * r * ty);
        }
    }
    g.lineStyle(0);
    glint(g, cx, cy, r, 0.7);
}

void glowBall(Graphics& g, double cx, double cy, double r) {
    // Full strength ends at 0.25 of the radius, which is 0.8 r and hidden by the ball; what shows
    // is the fade from there out to 3.2 r.
    g.beginGradientFill(radialStops(cx, cy, 3.2 * r, {0xFFFBE0, Palette::FLOODLIGHT_GLOW, 0xFF9A30}, {0.95, 0.55, 0},
                                    {0.25, 0.5, 1}));
    g.drawCircle(cx, cy, 3.2 * r);
    g.endFill();
    sphere(g, cx, cy, r, 0xFF8A7A, 0xE0322C, 0x8A1010);
    seam(g, cx, cy, r, 0xFFF4DA);
    glint(g, cx, cy, r, 0.8);
}

// Local units are ball radii, with +x running along `tailAngle`, so a length of 3.4 puts the tip
// 3.4 r from the centre. The ball goes on last and covers the roots of the flames.
void superBall(Graphics& g, double cx, double cy, double r, double tailAngle) {
    // Tongues of flame streaming back from the ball, from the widest and
    // dimmest to the hottest core, each a smooth teardrop.
    struct Flame {
        double len, width, bend;
        std::uint32_t colour;
        double alpha;
    };
    const Flame flames[] = {{3.4, 1.25, 0.12, 0xE8401C, 0.7}, {2.9, 1.08, -0.1, 0xFF7A1E, 0.85},
                            {2.2, 0.88, 0.05, 0xFFC23A, 0.95}, {1.5, 0.6, 0.0, 0xFFF3C0, 1.0}};
    for (const Flame& f : flames) {
        Place pl{cx, cy, tailAngle, r};
        // Bends the flame sideways with the square of the distance: nothing at the root, bend *
        // len at the tip. The first flame's tip moves by 0.12 * 3.4, about 0.41 ball radii.
        auto at = [&](double x, double y) { return pl.at(x, y + f.bend * x * x / f.len); };
        g.beginFill(f.colour, f.alpha);
        P a = at(0, -f.width), tip = at(f.len, 0), b = at(0, f.width);
        P c1 = at(f.len * 0.35, -f.width * 1.02), c2 = at(f.len * 0.75, -f.width * 0.35);
        P c3 = at(f.len * 0.75, f.width * 0.35), c4 = at(f.len * 0.35, f.width * 1.02);
        g.moveTo(a.x, a.y);
        g.cubicCurveTo(c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
        g.cubicCurveTo(c3.x, c3.y, c4.x, c4.y, b.x, b.y);
        // Round the front, where the ball is.
        for (int i = 1; i <= 8; ++i) {
            // Eight steps along a half circle from b round to a: i = 8 gives 3 pi / 2, the point
            // (0, -width), which closes the outline. No bend is needed since it is zero at x = 0.
            double t = M_PI / 2 + i * M_PI / 8;
            P q = pl.at(f.width * std::cos(t), f.width * std::sin(t));
            g.lineTo(q.x, q.y);
        }
        g.endFill();
    }
    sphere(g, cx, cy, r, 0xFFE08A, 0xF0552A, 0x7A1208);
    glint(g, cx, cy, r, 0.85);
}

// The faint disc is filled before the pen is set, so it gets no outline from this function's
// dashes.
void ghostBall(Graphics& g, double cx, double cy, double r) {
    g.beginFill(0xFFFFFF, 0.06);
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.lineStyle(0.1 * r, 0xFFFFFF, 0.85);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // Each dash covers 18 of the 30 degrees between starts, leaving gaps of 12.
        Draw::arc(g, cx, cy, r, a, a + M_PI / 10);
    }
    g.lineStyle(0);
}

void speedLines(Graphics& g, double cx, double cy, double r, double angle, std::uint32_t colour) {
    double c = std::cos(angle), s = std::sin(angle);
    for (int i = -1; i <= 1; ++i) {
        double off = i * 0.6 * r;
        double len = (i == 0 ? 3.2 : 2.3) * r;
        // Starts 1.3 r out along `angle`, clear of the ball, and moves sideways by `off`. For r =
        // 10 the middle streak runs from 13 to 45, the outer two from 13 to 36, 6 to each side.
        double sx = cx + c * 1.3 * r - s * off, sy = cy + s * 1.3 * r + c * off;
        g.lineStyle(0.22 * r, colour, i == 0 ? 0.75 : 0.5);
        g.moveTo(sx, sy);
        g.lineTo(sx + c * len, sy + s * len);
    }
    g.lineStyle(0);
}

// The stumps fill `width` exactly: at 100 each is 17 wide with gaps of 24.5, so they start at 0,
// 41.5 and 83. The shadow goes first, to lie behind them.
void stumps(Graphics& g, double cx, double baseY, double width, double height) {
    const double sw = width * 0.17;
    const double gap = (width - 3 * sw) / 2;
    // The floor of 1.6 takes over below a height of 32 and keeps the bails visible on small
    // pictures.
    const double bh = std::max(height * 0.05, 1.6);
    const double top = baseY - height;
    shadow(g, cx, baseY, width * 1.6, 0.5);
    for (int i = 0; i < 3; ++i) {
        double x = cx - width / 2 + i * (sw + gap);
        // A slightly larger shape in the shade colour goes underneath, leaving a 0.6 rim as the
        // outline.
        g.beginFill(Palette::WOOD_SHADE);
        g.drawRoundRect(x - 0.6, top + bh * 0.7 - 0.6, sw + 1.2, height - bh * 0.7 + 1.2, sw * 0.6);
        g.endFill();
        g.beginGradientFill(linearStops(x, 0, x + sw, 0, {0xF6E2A8, Palette::WOOD, Palette::WOOD_SHADE}, {1, 1, 1},
                                        {0, 0.45, 1}));
        g.drawRoundRect(x, top + bh * 0.7, sw, height - bh * 0.7, sw * 0.6);
        g.endFill();
        // The pointed foot is driven into the ground.
        g.beginFill(Palette::WOOD_SHADE, 0.9);
        Draw::polygon(g, {{x, baseY - height * 0.04}, {x + sw, baseY - height * 0.04}, {x + sw / 2, baseY + sw * 0.6}});
        g.endFill();
    }
    // Two bails, resting in the grooves on top.
    for (int i = 0; i < 2; ++i) {
        // Each bail starts 0.3 of a stump in and ends short of the next one. At width 100 the
        // first spans 5.1 to 42.4 and the second starts at 46.6, both over the middle stump.
        double x0 = cx - width / 2 + i * (sw + gap) + sw * 0.3;
        double w = sw * 0.4 + gap + sw * 0.4 - 0.8;
        g.beginFill(0x6B4A1A);
        g.drawRoundRect(x0 - 0.5, top - 0.5, w + 1, bh + 1, bh);
        g.endFill();
        g.beginGradientFill(linearStops(0, top, 0, top + bh, {0xFFF4D0, Palette::WOOD}, {1, 1}, {0, 1}));
        g.drawRoundRect(x0, top, w, bh, bh);
        g.endFill();
    }
}

// Both circles go into one fill, the inner one marking the ring's inside edge at 0.8 r.
void noSign(Graphics& g, double cx, double cy, double r) {
    const std::uint32_t red = 0xE8262B;
    g.beginFill(red, 0.95);
    g.drawCircle(cx, cy, r);
    g.drawCircle(cx, cy, r * 0.8);
    g.endFill();
    Place pl{cx, cy, M_PI / 4, r};
    g.beginFill(red, 0.95);
    // The bar has a fill of its own, apart from the ring's circles. Its ends at 0.85 r lie within
    // the ring's band, so no gap shows where they meet.
    poly(g, pl, {{-0.85, -0.1}, {0.85, -0.1}, {0.85, 0.1}, {-0.85, 0.1}});
    g.endFill();
}

// `r` bounds the picture with its brow, so the size handed on is smaller: r = 31 gives 20, and the
// brow then stands about 32 above the centre. The glow goes beyond that, to 1.75 r.
void eye(Graphics& g, double cx, double cy, double r, std::uint32_t iris, EyeMood mood) {
    // The eye's own light on the dark around it; a shut eye gives none.
    if (mood != EyeMood::CLOSED) {
        g.beginGradientFill(radialStops(cx, cy, 1.75 * r, {iris, iris}, {0.5, 0}, {0.45, 1}));
        g.drawCircle(cx, cy, 1.75 * r);
        g.endFill();
    }
    const char* look = mood == EyeMood::EVIL ? "sinister" : mood == EyeMood::CLOSED ? "closed" : "straight";
    // The brow over the bezel stands about 1.6 eye radii above the eye's centre.
    DedivivizeDrawing::drawEye(g, {cx, cy}, r / 1.55, DedivivizeDrawing::pose(look), iris,
                               DedivivizeDrawing::Light::LIT);
}

// The anchor is at the wheels, not the centre: 72 units times 2.3 is about 166 scale units, so the
// picture runs from cy + 66 s up to about cy - 100 s.
void machine(Graphics& g, double cx, double cy, double s, std::uint32_t iris) {
    // The machine stands about 72 design units tall from its wheels to its hopper's rim.
    const double k = 2.3 * s;
    DedivivizeDrawing::drawMachine(g, {cx, cy + 66 * s}, k, DedivivizeDrawing::pose("straight"), iris);
}

// One local unit is the bat's whole length: x runs from 0 at the grip to 1 at the toe and y is the
// distance to either side. At length 200 the blade is about 29 wide.
void bat(Graphics& g, double hx, double hy, double length, double angle) {
    Place pl{hx, hy, angle, length};
    // Handle with its rubber grip.
    g.beginFill(0x1C1F26);
    poly(g, pl, {{0, -0.03}, {0.3, -0.026}, {0.3, 0.026}, {0, 0.03}});
    g.endFill();
    g.beginFill(0x3A3F4A);
    // The bands reach 0.031 to each side, just past the handle's 0.03, and the last ends at 0.263,
    // before the blade begins at 0.28.
    for (int i = 0; i < 6; ++i) {
        double x = 0.02 + i * 0.045;
        poly(g, pl, {{x, -0.031}, {x + 0.018, -0.031}, {x + 0.018, 0.031}, {x, 0.031}});
    }
    g.endFill();
    // Blade.
    P a = pl.at(0.6, -0.075), b = pl.at(0.6, 0.075);
    // Gradients take symbol coordinates, so the axis across the blade is mapped through Place as
    // well; the shading then turns with the bat.
    g.beginGradientFill(linearStops(a.x, a.y, b.x, b.y, {0xFBEBC0, Palette::WOOD, Palette::WOOD_SHADE}, {1, 1, 1},
                                    {0, 0.45, 1}));
    poly(g, pl, {{0.28, -0.03}, {0.34, -0.068}, {0.95, -0.072}, {0.99, -0.06}, {1.0, -0.02}, {1.0, 0.02},
                 {0.99, 0.06}, {0.95, 0.072}, {0.34, 0.068}, {0.28, 0.03}});
    g.endFill();
    g.lineStyle(length * 0.012, Palette::WOOD_SHADE, 0.7);
    P s0 = pl.at(0.36, 0.0), s1 = pl.at(0.93, 0.0);
    g.moveTo(s0.x, s0.y);
    g.lineTo(s1.x, s1.y);
    g.lineStyle(0);
    // A sticker on the blade.
    g.beginFill(Palette::HELMET, 0.9);
    poly(g, pl, {{0.42, -0.05}, {0.58, -0.05}, {0.58, 0.05}, {0.42, 0.05}});
    g.endFill();
    g.beginFill(Palette::ACCENT, 0.95);
    poly(g, pl, {{0.45, -0.03}, {0.55, -0.03}, {0.55, 0.03}, {0.45, 0.03}});
    g.endFill();
}

// Built from the back forward: offset shadow, full-size rim, then a face of 0.78 r that leaves the
// rim showing. The face's gradient is centred up and to the left, like the balls' light.
void coin(Graphics& g, double cx, double cy, double r) {
    g.beginFill(0x6B4A00, 0.5);
    g.drawCircle(cx + 0.08 * r, cy + 0.12 * r, r);
    g.endFill();
    g.beginGradientFill(linearStops(0, cy - r, 0, cy + r, {0xFFE680, Palette::GOLD_DEEP}, {1, 1}, {0, 1}));
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.beginGradientFill(radialStops(cx - 0.3 * r, cy - 0.35 * r, 1.3 * r, {0xFFF4C0, Palette::GOLD, 0xC8900A}, {1, 1, 1},
                                    {0, 0.5, 1}));
    g.drawCircle(cx, cy, 0.78 * r);
    g.endFill();
    star(g, cx, cy, 0.5 * r, 0.22 * r, Palette::GOLD_DEEP, 0.8);
}

// An unlit lamp ignores `glow`. The branches below choose just the gradient; the circle and
// endFill after them serve both, so each branch must open exactly one fill.
void lifeLight(Graphics& g, double cx, double cy, double r, bool lit, bool glow) {
    if (lit && glow) {
        g.beginGradientFill(radialStops(cx, cy, 2.2 * r, {Palette::FLOODLIGHT_GLOW, Palette::FLOODLIGHT_GLOW}, {0.55, 0},
                                        {0.35, 1}));
        g.drawCircle(cx, cy, 2.2 * r);
        g.endFill();
    }
    g.beginGradientFill(linearStops(0, cy - r, 0, cy + r, {Palette::METAL_LIGHT, Palette::METAL_DARK}, {1, 1}, {0, 1}));
    g.drawCircle(cx, cy, r);
    g.endFill();
    if (lit)
        g.beginGradientFill(radialStops(cx - 0.2 * r, cy - 0.25 * r, 0.95 * r, {0xFFFFFF, Palette::FLOODLIGHT_GLOW, 0xE09A20},
                                        {1, 1, 1}, {0, 0.45, 1}));
    else
        g.beginGradientFill(radialStops(cx - 0.2 * r, cy - 0.25 * r, 0.95 * r, {0x4A5262, 0x262B35, 0x14171D}, {1, 1, 1},
                                        {0, 0.5, 1}));
    g.drawCircle(cx, cy, 0.78 * r);
    g.endFill();
    g.beginFill(0xFFFFFF, lit ? 0.7 : 0.18);
    g.drawEllipse(cx - 0.45 * r, cy - 0.55 * r, 0.4 * r, 0.24 * r);
    g.endFill();
}

// Three stacked plates give the key its depth. At size 100 the cap ends 39 below the centre, the
// body 54 and the shadow 60, so the body shows as a front edge of 15.
void arrowKey(Graphics& g, double cx, double cy, double size, bool left) {
    double h = size / 2;
    g.beginFill(0x05070C, 0.6);
    g.drawRoundRect(cx - h, cy - h + size * 0.1, size, size, size * 0.3);
    g.endFill();
    g.beginFill(0x6B7383);
    g.drawRoundRect(cx - h, cy - h + size * 0.04, size, size, size * 0.3);
    g.endFill();
    g.beginGradientFill(linearStops(0, cy - h, 0, cy + h, {0xFFFFFF, 0xC9CFDB}, {1, 1}, {0, 1}));
    g.drawRoundRect(cx - h * 0.9, cy - h * 0.94, size * 0.9, size * 0.86, size * 0.26);
    g.endFill();
    // Mirrors the arrow by flipping the sign of its x offsets. Its axis is 0.05 sizes above the
    // centre, close to the middle of the raised cap.
    double d = left ? -1 : 1;
    g.beginFill(Palette::STAND_DARK);
    Draw::polygon(g, {{cx + d * 0.36 * size, cy - 0.05 * size},
                      {cx + d * 0.02 * size, cy - 0.3 * size},
                      {cx + d * 0.02 * size, cy - 0.15 * size},
                      {cx - d * 0.32 * size, cy - 0.15 * size},
                      {cx - d * 0.32 * size, cy + 0.05 * size},
                      {cx + d * 0.02 * size, cy + 0.05 * size},
                      {cx + d * 0.02 * size, cy + 0.2 * size}});
    g.endFill();
}

// (cx, cy) is near the middle of the lamp head, not the mast's foot. `mast` is in unscaled units,
// so the default 130 puts the foot 150 scaled units below.
void floodlight(Graphics& g, double cx, double cy, double s, bool glaring, double mast) {
    auto X = [&](double x) { return cx + x * s; };
    auto Y = [&](double y) { return cy + y * s; };
    if (glaring) {
        g.beginGradientFill(radialStops(cx, cy, 120 * s, {0xFFFFFF, Palette::FLOODLIGHT, Palette::FLOODLIGHT_GLOW},
                                        {1, 0.6, 0}, {0, 0.3, 1}));
        g.drawCircle(cx, cy, 120 * s);
        g.endFill();
        // Rays alternate between 120 and 85 units, thin triangles 0.06 radians to each side, so a
        // long one is about 14 units wide at its end.
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6 + 0.13;
            double len = (i % 2 ? 85 : 120) * s;
            GradientFill f = radialStops(cx, cy, len, {0xFFFFFF, Palette::FLOODLIGHT}, {0.8, 0}, {0.2, 1});
            g.beginGradientFill(f);
            Draw::polygon(g, {{cx, cy},
                              {cx + len * std::cos(a - 0.06), cy + len * std::sin(a - 0.06)},
                              {cx + len * std::cos(a + 0.06), cy + len * std::sin(a + 0.06)}});
            g.endFill();
        }
    }
    // Mast.
    g.beginGradientFill(linearStops(X(-8), 0, X(8), 0, {Palette::METAL, Palette::METAL_DARK}, {1, 1}, {0, 1}));
    // The foot widens with the mast's height: 130 / 26 adds 5 to each side, from 10 units across
    // to 20. The top at 20 tucks behind the head, whose lower edge is at 22.
    Draw::polygon(g, {{X(-5), Y(20)}, {X(5), Y(20)}, {X(5 + mast / 26), Y(20 + mast)}, {X(-5 - mast / 26), Y(20 + mast)}});
    g.endFill();
    // Head with a grid of lamps.
    g.beginFill(0x1E232C);
    g.drawRoundRect(X(-34), Y(-24), 68 * s, 46 * s, 8 * s);
    g.endFill();
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Lamp centres are 21 units apart across and 20 down; at radius 8.5 that leaves gaps
            // of 4 and 3.
            double lx = X(-21 + col * 21), ly = Y(-10 + row * 20);
            g.beginGradientFill(radialStops(lx, ly, 8.5 * s, {0xFFFFFF, Palette::FLOODLIGHT, Palette::FLOODLIGHT_GLOW},
                                            {1, 1, 1}, {0, 0.5, 1}));
            g.drawCircle(lx, ly, 8.5 * s);
            g.endFill();
        }
    }
}

// Ellipses about a third as tall as wide make the marker look flat on the ground. From outside in:
// glow, accent ring, white ring and accent dot, the ring ellipses paired in one fill each.
void bounceMarker(Graphics& g, double cx, double cy, double r) {
    g.beginGradientFill(radialStops(cx, cy, 1.6 * r, {Palette::ACCENT, Palette::ACCENT}, {0.55, 0}, {0.2, 1}));
    g.drawEllipse(cx - 1.6 * r, cy - 0.55 * r, 3.2 * r, 1.1 * r);
    g.endFill();
    g.beginFill(Palette::ACCENT);
    g.drawEllipse(cx - r, cy - 0.34 * r, 2 * r, 0.68 * r);
    g.drawEllipse(cx - 0.8 * r, cy - 0.26 * r, 1.6 * r, 0.52 * r);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawEllipse(cx - 0.5 * r, cy - 0.17 * r, r, 0.34 * r);
    g.drawEllipse(cx - 0.3 * r, cy - 0.1 * r, 0.6 * r, 0.2 * r);
    g.endFill();
    g.beginFill(Palette::ACCENT);
    g.drawEllipse(cx - 0.16 * r, cy - 0.055 * r, 0.32 * r, 0.11 * r);
    g.endFill();
}

// `fraction` is measured clockwise from twelve o'clock. Zero or less draws no shaded slice, and
// the ticks come after it so they stay visible on top.
void stopwatch(Graphics& g, double cx, double cy, double r, double fraction, bool hand) {
    g.beginFill(Palette::METAL_DARK);
    g.drawRoundRect(cx - 0.16 * r, cy - 1.32 * r, 0.32 * r, 0.3 * r, 0.08 * r);
    g.endFill();
    g.beginFill(Palette::METAL);
    g.drawRoundRect(cx - 0.3 * r, cy - 1.42 * r, 0.6 * r, 0.16 * r, 0.08 * r);
    g.endFill();
    g.beginGradientFill(linearStops(0, cy - r, 0, cy + r, {0xDDE2EA, Palette::METAL}, {1, 1}, {0, 1}));
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawCircle(cx, cy, 0.86 * r);
    g.endFill();
    if (fraction > 0) {
        g.beginFill(Palette::ACCENT, 0.85);
        g.moveTo(cx, cy);
        // Stops just short of a full turn, so the end never falls on the start. The final true
        // joins the arc to the centre point, making a closed slice with the line back.
        Draw::arc(g, cx, cy, 0.78 * r, -M_PI / 2, -M_PI / 2 + 2 * M_PI * std::min(fraction, 0.999), true);
        g.lineTo(cx, cy);
        g.endFill();
    }
    g.lineStyle(0.05 * r, Palette::STAND_DARK);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        double in = i % 3 == 0 ? 0.64 : 0.72;
        g.moveTo(cx + in * r * std::cos(a), cy + in * r * std::sin(a));
        g.lineTo(cx + 0.8 * r * std::cos(a), cy + 0.8 * r * std::sin(a));
    }
    g.lineStyle(0);
    if (!hand) return;
    // Unlike the slice, the hand needs no cap: a fraction of 1 brings it back to the top, and 0.25
    // gives angle 0, pointing right.
    double a = -M_PI / 2 + 2 * M_PI * fraction;
    g.lineStyle(0.08 * r, Palette::STAND_DARK);
    g.moveTo(cx, cy);
    g.lineTo(cx + 0.66 * r * std::cos(a), cy + 0.66 * r * std::sin(a));
    g.lineStyle(0);
    g.beginFill(Palette::STAND_DARK);
    g.drawCircle(cx, cy, 0.09 * r);
    g.endFill();
}

// Ten corners, 36 degrees apart from the top, alternate between `outer` and `inner`; the closer
// the two radii, the blunter the points.
void star(Graphics& g, double cx, double cy, double outer, double inner, std::uint32_t colour, double alpha) {
    std::vector<P> pts;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5;
        double r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    g.beginFill(colour, alpha);
    Draw::polygon(g, pts);
    g.endFill();
}

// Laid out on a grid of tenths of `size`. `colour` paints the body and the waves, while the cross
// for the off state keeps its own red.
void speaker(Graphics& g, double cx, double cy, double size, bool on, std::uint32_t colour) {
    double u = size / 10;
    g.beginFill(colour);
    Draw::polygon(g, {{cx - 4.5 * u, cy - 1.6 * u},
                      {cx - 2.2 * u, cy - 1.6 * u},
                      {cx + 0.8 * u, cy - 4.2 * u},
                      {cx + 0.8 * u, cy + 4.2 * u},
                      {cx - 2.2 * u, cy + 1.6 * u},
                      {cx - 4.5 * u, cy + 1.6 * u}});
    g.endFill();
    if (on) {
        g.lineStyle(0.9 * u, colour);
        Draw::arc(g, cx + 0.8 * u, cy, 2.2 * u, -0.75, 0.75);
        Draw::arc(g, cx + 0.8 * u, cy, 4.0 * u, -0.8, 0.8);
        g.lineStyle(0);
    } else {
        g.lineStyle(1.0 * u, 0xE8262B);
        g.moveTo(cx + 2.4 * u, cy - 2.2 * u);
        g.lineTo(cx + 5.6 * u, cy + 2.2 * u);
        g.moveTo(cx + 5.6 * u, cy - 2.2 * u);
        g.lineTo(cx + 2.4 * u, cy + 2.2 * u);
        g.lineStyle(0);
    }
}

}  // namespace Icons
