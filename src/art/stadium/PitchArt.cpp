/*
 * Draws what stands or lies on the pitch: the stumps with their bails, a pulsing marker for a
 * bounce point, the lines along both edges and the lamps that run down them. The animated pieces
 * work out their whole look from the frame number and keep nothing from the frame before, so a
 * clip can jump to any frame. Lines and lamps are given as ground positions, put through
 * StadiumView's projection and then shifted to lie round the design centre. The stumps are posed
 * in flat picture coordinates, and the marker is drawn round its own origin.
 */
#include "art/stadium/PitchArt.hpp"

#include <cmath>
#include <vector>

#include "art/Palette.hpp"
#include "art/stadium/StadiumView.hpp"
#include "art/SymbolKit.hpp"

namespace {
using namespace StadiumView;
namespace SP = StadiumPlaces;

// ---------------------------------------------------------------- stumps

constexpr double STUMP_WIDTH = 4.2;
constexpr double STUMP_HEIGHT = 93.5;  // base to the top of the wood; the bails stand above
constexpr double BAIL_LENGTH = 10.6;
constexpr double BAIL_THICK = 2.5;
// Middles of the three stumps. The outer two are moved in by half a width, so their outside edges
// fall exactly on stumpsLeft and stumpsRight.
constexpr double STUMP_X[3] = {SP::stumpsLeft + STUMP_WIDTH / 2, (SP::stumpsLeft + SP::stumpsRight) / 2,
                               SP::stumpsRight - STUMP_WIDTH / 2};
// The bail is drawn round its middle, so half its thickness is added to get from its top edge to
// its centre.
constexpr double BAIL_Y = SP::bailsY + BAIL_THICK / 2;
// The big stumps of the modifier: wider and taller over the same base.
constexpr double BIG_LEFT = -36, BIG_RIGHT = 6, BIG_TOP = 14;
// Makes a stump 7 units wide, the same 7 that big() uses to space them.
constexpr double BIG_SCALE_X = 7.0 / STUMP_WIDTH;
// The wood is stretched from the unchanged base up to BIG_TOP + BAIL_THICK = 16.5, which leaves
// room above it for the bails.
constexpr double BIG_SCALE_Y = (SP::stumpsBaseY - BIG_TOP - BAIL_THICK) / STUMP_HEIGHT;

// One stump, standing on its base point (0, 0).
std::unique_ptr<Shape> stump() {
    // Up is negative y. With the origin at the foot, rotating or scaling a stump leaves its foot
    // where it is.
    auto s = std::make_unique<Shape>();
    Graphics& g = s->graphics();
    const double w = STUMP_WIDTH, h = STUMP_HEIGHT;
    GradientFill wood;
    wood.colors = {Palette::WOOD_SHADE, Palette::WOOD, 0xF6E3B4, Palette::WOOD, mix(Palette::WOOD_SHADE, 0x000000, 0.25)};
    wood.alphas = {1, 1, 1, 1, 1};
    wood.ratios = {0, 0.3, 0.45, 0.7, 1};
    // The gradient runs across the stump, with its lightest colour just left of the middle and its
    // darkest at the right edge, which makes the flat shape look round.
    wood.x0 = -w / 2;
    wood.x1 = w / 2;
    g.beginGradientFill(wood);
    g.moveTo(-w / 2, 0);
    // The sides stop 45% of a width below the top, and two curves meet at (0, -h) to round it off.
    g.lineTo(-w / 2, -h + w * 0.45);
    g.curveTo(-w / 2, -h, 0, -h);
    g.curveTo(w / 2, -h, w / 2, -h + w * 0.45);
    g.lineTo(w / 2, 0);
    g.lineTo(-w / 2, 0);
    g.endFill();
    // Grooves under the top, and a band where the maker's mark sits.
    g.beginFill(Palette::WOOD_SHADE, 0.8);
    g.drawRect(-w / 2, -h + 4, w, 0.6);
    g.drawRect(-w / 2, -h + 6, w, 0.4);
    g.endFill();
    g.beginFill(Palette::HELMET, 0.85);
    g.drawRect(-w / 2, -h * 0.62, w, 5);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.9);
    // The white stripe covers 2.1 to 2.9 of the band's 5 units, so it runs along the band's
    // middle.
    g.drawRect(-w / 2, -h * 0.62 + 2.1, w, 0.8);
    g.endFill();
    // Soil on the foot.
    g.beginGradientFill(Draw::vertical(-6, 0, 0x7A5E2E, 0x5C4420, 0, 0.6));
    g.drawRect(-w / 2, -6, w, 6);
    g.endFill();
    return s;
}

// One bail, round its middle.
std::unique_ptr<Shape> bail() {
    auto s = std::make_unique<Shape>();
    Graphics& g = s->graphics();
    // Half sizes. The outline is full thickness over the middle 40% each way and narrows by 62% to
    // thin ends about half as thick.
    const double l = BAIL_LENGTH / 2, t = BAIL_THICK / 2;
    g.beginGradientFill(Draw::vertical(-t, t, 0xF6E3B4, Palette::WOOD_SHADE));
    g.moveTo(-l, -t * 0.45);
    g.lineTo(-l * 0.62, -t * 0.5);
    g.curveTo(-l * 0.55, -t, -l * 0.4, -t);
    g.lineTo(l * 0.4, -t);
    g.curveTo(l * 0.55, -t, l * 0.62, -t * 0.5);
    g.lineTo(l, -t * 0.45);
    g.lineTo(l, t * 0.45);
    g.lineTo(l * 0.62, t * 0.5);
    g.curveTo(l * 0.55, t, l * 0.4, t);
    g.lineTo(-l * 0.4, t);
    g.curveTo(-l * 0.55, t, -l * 0.62, t * 0.5);
    g.lineTo(-l, t * 0.45);
    g.lineTo(-l, -t * 0.45);
    g.endFill();
    return s;
}

// Where one part goes, with rotation in degrees. The defaults let a plain {x, y} mean upright,
// life size and visible. x and y have no default, so whoever makes a StumpsPose has to fill in all
// its stumps and bails.
struct Pose {
    double x, y, rotation = 0, scaleX = 1, scaleY = 1;
    bool visible = true;
};

// Sets every property each time, so nothing of an earlier pose stays behind when the clip jumps
// between frames.
void pose(DisplayObject& o, const Pose& p) {
    o.setX(p.x);
    o.setY(p.y);
    o.setRotation(p.rotation);
    o.setScaleX(p.scaleX);
    o.setScaleY(p.scaleY);
    o.setVisible(p.visible);
}

// A whole arrangement. Stumps are in the order leg, middle, off, and bail i lies between stumps i
// and i + 1. shadowScale stretches the shadow sideways only.
struct StumpsPose {
    Pose stumps[3];
    Pose bails[2];
    bool shadow = true;
    double shadowScale = 1;
};

StumpsPose standing() {
    StumpsPose p;
    for (int i = 0; i < 3; ++i) p.stumps[i] = {STUMP_X[i], SP::stumpsBaseY};
    p.bails[0] = {(STUMP_X[0] + STUMP_X[1]) / 2, BAIL_Y};
    p.bails[1] = {(STUMP_X[1] + STUMP_X[2]) / 2, BAIL_Y};
    return p;
}

// The standing pose rebuilt between BIG_LEFT and BIG_RIGHT. The stumps' middles come out at -32.5,
// -15 and 2.5.
StumpsPose big() {
    StumpsPose p;
    const double w = 7, xs[3] = {BIG_LEFT + w / 2, (BIG_LEFT + BIG_RIGHT) / 2, BIG_RIGHT - w / 2};
    const double bailY = BIG_TOP + BAIL_THICK * BIG_SCALE_Y / 2;
    for (int i = 0; i < 3; ++i) p.stumps[i] = {xs[i], SP::stumpsBaseY, 0, BIG_SCALE_X, BIG_SCALE_Y};
    // Bails are lengthened by the ratio of the gaps between stumps, so they still reach from one
    // to the next.
    const double bailScale = (xs[1] - xs[0]) / (STUMP_X[1] - STUMP_X[0]);
    p.bails[0] = {(xs[0] + xs[1]) / 2, bailY, 0, bailScale, BIG_SCALE_Y};
    p.bails[1] = {(xs[1] + xs[2]) / 2, bailY, 0, bailScale, BIG_SCALE_Y};
    p.shadowScale = (BIG_RIGHT - BIG_LEFT) / (SP::stumpsRight - SP::stumpsLeft);
    return p;
}

// The ball has hit: a stump knocked back towards us (so it shows shorter),
// the bails in the air.
StumpsPose broken(StumpsPose p, int hit, double lean) {
    // Works on its own copy of the pose. The scales are multiplied, not set, so the same code
    // serves the normal and the big stumps. `lean` is in degrees, and negative leans left.
    Pose& s = p.stumps[hit];
    s.rotation = lean;
    s.scaleY *= 0.86;
    s.scaleX *= 1.06;
    // Measured before either bail moves. The sideways throw grows with the gap: for the big stumps
    // it is 17.5, so the bails go 12.25 left and 15.75 right. The heights of 30 and 44 are fixed.
    const double bx = p.bails[1].x - p.bails[0].x;
    p.bails[0] = {p.bails[0].x - bx * 0.7, p.bails[0].y - 30, -38, p.bails[0].scaleX * 1.1, p.bails[0].scaleY * 1.1};
    p.bails[1] = {p.bails[1].x + bx * 0.9, p.bails[1].y - 44, 64, p.bails[1].scaleX * 1.15, p.bails[1].scaleY * 1.15};
    return p;
}

// The cartwheel, t from 0 to 1: the stumps fly apart, turning about their
// middles, and land nearer us, lying on the grass.
StumpsPose cartwheel(double t) {
    StumpsPose p = standing();
    struct Flight {
        // The end point and `lift` are in picture units, `spin` is the total turn in degrees and
        // `grow` the extra scale at the end.
        double endX, endY, lift, spin, grow;
    };
    auto fly = [t](Pose& o, double startX, double startY, double halfLength, const Flight& f) {
        // Sideways motion starts fast and slows down, while the fall speeds up, with an arc on top
        // that peaks at `lift` when t is 0.5. At that moment a part is 75% of the way across and
        // 25% of the way down, less the lift. At t = 0 the result equals the standing pose, so the
        // animation starts without a jump.
        const double ease = 1 - (1 - t) * (1 - t);
        const double cx = startX + (f.endX - startX) * ease;
        const double cy = startY + (f.endY - startY) * t * t - f.lift * 4 * t * (1 - t);
        o.rotation = f.spin * t;
        o.scaleX = o.scaleY = 1 + f.grow * t;
        // The pose is of the base; the flight is of the middle.
        const double a = o.rotation * M_PI / 180, d = halfLength * o.scaleY;
        // Steps from the middle back to the foot along the turned stump. At 0 degrees the foot is
        // d below the middle, and at 90 degrees it is d to the left.
        o.x = cx - d * std::sin(a);
        o.y = cy + d * std::cos(a);
    };
    // The stumps' spins all end a quarter turn from upright (450 is 360 + 90), which leaves them
    // lying flat. The bails' spins end on a half or full turn, so they land level.
    const Flight stumps[3] = {{-92, 160, 40, -270, 0.2}, {-8, 176, 70, 450, 0.4}, {78, 162, 48, 270, 0.25}};
    for (int i = 0; i < 3; ++i)
        fly(p.stumps[i], STUMP_X[i], SP::stumpsBaseY - STUMP_HEIGHT / 2, STUMP_HEIGHT / 2, stumps[i]);
    const Flight bails[2] = {{-120, 150, 90, -720, 0.5}, {125, 145, 110, 900, 0.5}};
    for (int i = 0; i < 2; ++i) {
        Pose& b = p.bails[i];
        const double x = b.x, y = b.y;
        // A half length of 0, because a bail's origin is already its middle.
        fly(b, x, y, 0, bails[i]);
    }
    // The contact shadow goes once the stumps have left the ground.
    p.shadow = t < 0.2;
    return p;
}

std::unique_ptr<DisplayObject> stumps() {
    // Frames 1 to 6 are still poses reached by label. From "cartwheel" to the last frame is the
    // one moving part.
    auto c = SymbolKit::clip("Stumps", STUMPS_FRAMES, {},
                             {{"restore", 1}, {"noStumps", 2}, {"bigstumps", 3}, {"break", 4},
                              {"bigbreakcentre", 5}, {"bigbreakoff", 6}, {"cartwheel", STUMPS_CARTWHEEL_FRAME}});
    // A soft contact shadow on the crease, then the stumps and the bails.
    auto shadow = std::make_unique<Shape>();
    shadow->graphics().beginFill(0x000000, 0.28);
    shadow->graphics().drawEllipse(-12, -1.6, 24, 3.2);
    shadow->graphics().endFill();
    // Added first, so it lies beneath the stumps and bails.
    SymbolKit::part(*c, "shadow", std::move(shadow));
    const char* names[3] = {"leg", "middle", "off"};
    for (const char* n : names) SymbolKit::part(*c, n, stump());
    SymbolKit::part(*c, "bail1", bail());
    SymbolKit::part(*c, "bail2", bail());
    // `names` is captured by value, because the local array is gone by the time frames are drawn.
    c->setFrameFunction([names](MovieClip& m, int frame) {
        StumpsPose p;
        bool any = true;
        switch (frame) {
            case 1: p = standing(); break;
            // The positions are still filled in and only the visibility is turned off, which hides
            // the shadow too.
            case 2: p = standing(); any = false; break;
            case 3: p = big(); break;
            case 4: p = broken(standing(), 1, -9); break;
            case 5: p = broken(big(), 1, -7); break;
            case 6: p = broken(big(), 2, 16); break;
            // t runs from 0 on the cartwheel's first frame to 1 on the last. The cartwheel has to
            // follow straight after frame 6, as a frame in a gap between them would get a negative
            // t.
            default: p = cartwheel(double(frame - STUMPS_CARTWHEEL_FRAME) / (STUMPS_FRAMES - STUMPS_CARTWHEEL_FRAME)); break;
        }
        for (int i = 0; i < 3; ++i) {
            Pose s = p.stumps[i];
            s.visible = any;
            pose(SymbolKit::child(m, names[i]), s);
        }
        for (int i = 0; i < 2; ++i) {
            Pose b = p.bails[i];
            b.visible = any;
            pose(SymbolKit::child(m, i == 0 ? "bail1" : "bail2"), b);
        }
        // The shadow also moves left as it widens: a scale of 2 shifts it 6 units.
        const double cx = (SP::stumpsLeft + SP::stumpsRight) / 2 + (p.shadowScale - 1) * -6;
        pose(SymbolKit::child(m, "shadow"), {cx, SP::stumpsBaseY, 0, p.shadowScale, 1, any && p.shadow});
    });
    // Stopped on "restore", since playing on would run through the unrelated still poses.
    c->gotoAndStop(1);
    return c;
}

// ---------------------------------------------------------------- Rovivideda marker

constexpr std::uint32_t PRACO_GLOW = 0x6FE8FF;

std::unique_ptr<DisplayObject> praco() {
    // Flattened like the pitch it lies on, round the bounce point.
    constexpr double FLAT = 0.34, R = 13;
    // Two ellipses in one fill leave a ring. The thickness is flattened as well, so 1.8 at the
    // sides is about 0.6 at the top and bottom. When r is no more than `thick` there is no hole
    // and the result is a solid disc.
    auto ring = [](Graphics& g, double r, double thick, std::uint32_t colour, double alpha) {
        if (alpha <= 0 || r <= 0) return;
        g.beginFill(colour, alpha);
        g.drawEllipse(-r, -r * FLAT, 2 * r, 2 * r * FLAT);
        const double ri = std::max(0.0, r - thick);
        if (ri > 0) g.drawEllipse(-ri, -ri * FLAT, 2 * ri, 2 * ri * FLAT);
        g.endFill();
    };
    return SymbolKit::clip("Praco", PRACO_FRAMES, [ring](MovieClip& m, int frame) {
        Graphics& g = m.graphics();
        g.clear();
        // Fades in over frames 1 to 9 and out over the last 12, growing from half size to full as
        // it appears. At both ends `a` is 0, and the early return leaves the cleared picture
        // empty.
        const double in = SymbolKit::between(frame, 1, 9, 0, 1);
        const double out = SymbolKit::between(frame, PRACO_FRAMES - 12, PRACO_FRAMES, 1, 0);
        const double a = in * out, grow = 0.5 + 0.5 * in;
        if (a <= 0) return;
        // A soft glow on the pitch.
        GradientFill pool;
        pool.radial = true;
        pool.colors = {PRACO_GLOW, PRACO_GLOW};
        pool.alphas = {0.45 * a, 0};
        pool.ratios = {0, 1};
        pool.radius = R * 1.6 * grow;
        g.beginGradientFill(pool);
        // The gradient is round; the ellipse it fills is flat, which keeps the glow low.
        g.drawEllipse(-R * 1.6 * grow, -R * 1.6 * grow * FLAT, 2 * R * 1.6 * grow, 2 * R * 1.6 * grow * FLAT);
        g.endFill();
        // The target: two rings and a centre, pulsing.
        const double pulse = 0.85 + 0.15 * std::cos((frame - 9) * 2 * M_PI / 15);
        // The outer ring keeps its size, and only the inner one pulses, between 70% and 100% every
        // 15 frames.
        ring(g, R * grow, 1.8, PRACO_GLOW, a);
        ring(g, R * 0.6 * grow * pulse, 1.4, 0xFFFFFF, a * 0.95);
        g.beginFill(0xFFFFFF, a);
        g.drawEllipse(-2.2, -2.2 * FLAT * 1.4, 4.4, 4.4 * FLAT * 1.4);
        g.endFill();
        // A ripple running outwards every half second.
        const double phase = std::fmod(std::max(0, frame - 9) / 15.0, 1.0);
        // The phase stays at 0 until frame 9, then repeats every 15 frames. Halfway through, the
        // ripple is at 1.35 times the ring's radius with 40% of the marker's opacity, and it has
        // faded out just as it starts again.
        ring(g, R * (1 + 0.7 * phase) * grow, 1.2, PRACO_GLOW, a * (1 - phase) * 0.8);
        // Ticks on the outer ring, like a sight.
        g.beginFill(0xFFFFFF, a);
        // Each side tick starts 0.8 outside the ring and is 4 long, so the left one has to begin
        // 4.8 out.
        for (double sx : {-1.0, 1.0}) g.drawRect(sx > 0 ? R * grow + 0.8 : -R * grow - 4.8, -0.6, 4, 1.2);
        g.drawRect(-0.6, -R * FLAT * grow - 3.2, 1.2, 2.6);
        g.drawRect(-0.6, R * FLAT * grow + 0.6, 1.2, 2.6);
        g.endFill();
    });
}

// ---------------------------------------------------------------- pitch lines

// The lines run along both edges of the pitch from the machine to us.
constexpr double LINE_NEAR_Z = 1.45;
constexpr double LINE_FAR_Z = machineZ - 0.35;
constexpr double LINE_OFFSET = pitchHalfWidth - 0.22;

P centred(P p) { return {p.x - SP::designCentre.x, p.y - SP::designCentre.y}; }

// A strip along the ground at sideways offset x, `width` metres wide, at least `minWidth` units.
void strip(Graphics& g, double x, double width, double minWidth, double z0, double z1) {
    // a and b are the left and right corners at z0, d and c those at z1, so a, b, c, d goes round
    // the outline without crossing.
    P a = centred(ground(x - width / 2, z0)), b = centred(ground(x + width / 2, z0));
    P c = centred(ground(x + width / 2, z1)), d = centred(ground(x - width / 2, z1));
    auto widen = [minWidth](P& l, P& r) {
        // Far away a strip would shrink to less than can be seen, so its edges are spread evenly
        // about their middle. Edges at 10.0 and 10.4 with a minimum of 1.3 become 9.55 and 10.85.
        if (r.x - l.x < minWidth) {
            const double m = (l.x + r.x) / 2;
            l.x = m - minWidth / 2;
            r.x = m + minWidth / 2;
        }
    };
    widen(a, b);
    widen(d, c);
    Draw::polygon(g, {a, b, c, d});
}

std::unique_ptr<DisplayObject> pitchLines() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    // The gradient's ends are the projected ends of the lines, so the fade covers exactly their
    // length.
    const double farY = centred(ground(0, LINE_FAR_Z)).y, nearY = centred(ground(0, LINE_NEAR_Z)).y;
    // Brightest by the machine, softer as they come under the batsman.
    auto fill = [&](double far, double near) {
        g.beginGradientFill(Draw::vertical(farY, nearY, 0xFFFFFF, 0xFFFFFF, far, near));
    };
    for (double side : {-1.0, 1.0}) {
        const double x = pitchX + side * LINE_OFFSET;
        // Three strips on one centre line, each narrower and stronger than the last, give a bright
        // core with a soft glow round it.
        fill(0.3, 0.08);
        strip(g, x, 0.2, 2.6, LINE_NEAR_Z, LINE_FAR_Z);
        g.endFill();
        fill(0.55, 0.2);
        strip(g, x, 0.09, 1.3, LINE_NEAR_Z, LINE_FAR_Z);
        g.endFill();
        fill(1, 0.8);
        strip(g, x, 0.035, 0.6, LINE_NEAR_Z, LINE_FAR_Z);
        g.endFill();
    }
    return s;
}

// ---------------------------------------------------------------- runway lights

constexpr int RUNWAY_LAMPS = 21;

// Lamp 0 is the farthest, 0.4 short of the line's far end, and the last is at z 2.1. The spacing
// is even along the ground, so on the screen the lamps draw closer together with distance.
double lampZ(int i) { return LINE_FAR_Z - 0.4 - (LINE_FAR_Z - 0.4 - 2.1) * double(i) / (RUNWAY_LAMPS - 1); }

void lamp(Graphics& g, double x, double z, double brightness) {
    if (brightness <= 0) return;
    P c = centred(ground(x, z));
    // A lamp's radius is a tenth of a metre at its depth, but at least 1.2 units so that far lamps
    // still show.
    const double size = std::max(1.2, unitsPerMetre(z) * 0.1);
    // The further below the horizon a lamp lies, the more steeply it is seen and the rounder it
    // looks. Half a focal length below gives 0.7, and 0.35 is the flattest allowed. Adding the
    // centre's y undoes the shift made by centred(), as horizonY is in design coordinates.
    const double flat = std::max(0.35, (c.y + SP::designCentre.y - horizonY) / focal * 1.4);
    GradientFill halo;
    halo.radial = true;
    halo.colors = {Palette::FLOODLIGHT_GLOW, Palette::FLOODLIGHT_GLOW};
    halo.alphas = {0.55 * brightness, 0};
    halo.ratios = {0, 1};
    halo.x0 = c.x;
    halo.y0 = c.y;
    halo.radius = size * 3.2;
    g.beginGradientFill(halo);
    g.drawCircle(c.x, c.y, size * 3.2);
    g.endFill();
    // The core stays stronger than the halo when dim: a brightness of 0.45 still gives it an
    // opacity of 0.67.
    g.beginFill(0xFFFFFF, std::min(1.0, 0.4 + 0.6 * brightness));
    g.drawEllipse(c.x - size, c.y - size * flat, 2 * size, 2 * size * flat);
    g.endFill();
}

std::unique_ptr<DisplayObject> pitchLineLights() {
    // The "short" label marks where the run begins, so going to it skips the warm-up.
    return SymbolKit::clip(
        "PitchLineLights", RUNWAY_FRAMES,
        [](MovieClip& m, int frame) {
            Graphics& g = m.graphics();
            g.clear();
            for (int i = 0; i < RUNWAY_LAMPS; ++i) {
                double b = 0;
                // In the warm-up lamps 0, 1 and 2 join at frames 1, 4 and 7, at full brightness on
                // odd frames and 0.6 on even ones.
                if (frame < RUNWAY_SHORT_FRAME) {
                    // Warming up: the lamps by the machine blink on one after another.
                    b = i < 3 && frame >= 1 + 3 * i ? (frame % 2 ? 1 : 0.6) : 0;
                } else {
                    // The run: the front comes down the pitch at an even pace on the screen.
                    const double u = double(frame - RUNWAY_SHORT_FRAME) / (RUNWAY_FRAMES - RUNWAY_SHORT_FRAME);
                    const double farY = ground(0, lampZ(0)).y, nearY = ground(0, lampZ(RUNWAY_LAMPS - 1)).y;
                    // The front moves in screen y and zAt turns that back into a depth to compare
                    // with the lamps. Halfway through the frames, u to the power 1.25 puts it 42%
                    // of the way down.
                    const double frontZ = zAt(farY + (nearY - farY) * std::pow(u, 1.25));
                    // Lamps passed glow on, dimmer the further behind; the front one brightest.
                    const double behind = lampZ(i) - frontZ;
                    // z falls towards us, so a lamp the front has passed has the larger z. One 10
                    // behind shines at 0.65, and the floor of 0.45 is reached at about 15.7. A
                    // lamp less than 1 ahead is already fading in: at 0.4 ahead it has 0.6.
                    if (behind >= 0) b = std::max(0.45, 1 - 0.035 * behind);
                    else if (behind > -1) b = 1 + behind;
                }
                // The lamps use the same offset as pitchLines(), so they sit on the lines.
                for (double side : {-1.0, 1.0}) lamp(g, pitchX + side * LINE_OFFSET, lampZ(i), b);
            }
        },
        {{"short", RUNWAY_SHORT_FRAME}});
}

}  // namespace

// Each call builds a new object, which the caller owns.
std::unique_ptr<DisplayObject> makeStumps() { return stumps(); }
std::unique_ptr<DisplayObject> makePraco() { return praco(); }
std::unique_ptr<DisplayObject> makePitchLines() { return pitchLines(); }
std::unique_ptr<DisplayObject> makePitchLineLights() { return pitchLineLights(); }
