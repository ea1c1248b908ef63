/*
 * Draws the machine's body, face, hopper rim and swelling shell as vector shapes whose coordinates
 * are computed at each call. A Pose holds the look of the eye in eye radii; pose gives the named
 * ones, blend mixes two, and paintFace turns the result into shapes. drawFace and drawEye both end
 * in paintFace: the first spreads the face over four separate layers that it clears beforehand,
 * the second puts everything into one Graphics. drawBody and drawHopperRim place design points by
 * a foot position and a scale, with y negative upwards, and drawMachine lays the eye over the
 * body. Only drawFace and drawBulge clear what they draw on; the others add to what is there.
 */
#include "art/figures/DedivivizeDrawing.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"
#include "platform/app/Error.hpp"

using Draw::P;

namespace DedivivizeDrawing {
namespace {

// The machine's own shades, beside the palette's metals.
constexpr std::uint32_t STEEL_HIGHLIGHT = 0xC3CBD8;
constexpr std::uint32_t STEEL = 0x8A94A4;
constexpr std::uint32_t PLATE = 0x161A23;
constexpr std::uint32_t PLATE_EDGE = 0x2B3140;
constexpr std::uint32_t SOCKET = 0x0B0D12;
constexpr std::uint32_t SEAM = 0x161920;
constexpr std::uint32_t AMBER_DEEP = 0xB06A00;

// Leaving out the alphas makes the gradient opaque at each stop.
GradientFill linear(double x0, double y0, double x1, double y1, std::vector<std::uint32_t> colours,
                    std::vector<double> ratios, std::vector<double> alphas = {}) {
    GradientFill f;
    f.x0 = x0;
    f.y0 = y0;
    f.x1 = x1;
    f.y1 = y1;
    // This must run before colours is moved from below, since the number of alphas is taken from
    // its size.
    if (alphas.empty()) alphas.assign(colours.size(), 1.0);
    f.colors = std::move(colours);
    f.ratios = std::move(ratios);
    f.alphas = std::move(alphas);
    return f;
}

GradientFill radialStops(double cx, double cy, double radius, std::vector<std::uint32_t> colours,
                         std::vector<double> ratios, std::vector<double> alphas) {
    GradientFill f;
    f.radial = true;
    f.x0 = cx;
    f.y0 = cy;
    f.radius = radius;
    f.colors = std::move(colours);
    f.ratios = std::move(ratios);
    f.alphas = std::move(alphas);
    return f;
}

// Both lid edges take x from the eye's centre in eye radii and return y in the same units, down
// being positive. The |x| term puts a kink at the centre, which the top lid alone has: "frown"
// gives -0.24 at x = 0 and -0.24 - 0.42 = -0.66 at x = 1 or -1, so its lid hangs lowest in the
// middle.
double topEdge(const Pose& p, double x) { return p.topC0 + p.topC1 * x + p.topC2 * x * x + p.topV * std::abs(x); }
double bottomEdge(const Pose& p, double x) { return p.botC0 + p.botC1 * x + p.botC2 * x * x; }

// Samples across the disc, shared by the three helpers below so that a lid's fill, its edge line
// and the test for showing it agree on the same x positions. With r = 9 a step is 18 / 48 = 0.375.
constexpr int LID_STEPS = 48;

// The part of the eye's disc (radius r, centre c) above (top) or below an
// edge given from the centre.
void lidRegion(Graphics& g, P c, double r, const std::function<double(double)>& edge, bool top) {
    // The outline runs left to right along the disc's rim, then back right to left along the lid's
    // edge.
    std::vector<P> points;
    for (int i = 0; i <= LID_STEPS; ++i) {
        double x = -r + 2 * r * i / LID_STEPS;
        // Half the disc's height at this x. The max keeps a tiny negative rounding result near the
        // rim from turning the square root into NaN.
        double h = std::sqrt(std::max(0.0, r * r - x * x));
        points.push_back({c.x + x, c.y + (top ? -h : h)});
    }
    for (int i = LID_STEPS; i >= 0; --i) {
        double x = -r + 2 * r * i / LID_STEPS;
        double h = std::sqrt(std::max(0.0, r * r - x * x));
        // Clamping keeps the edge inside the disc. Where a top lid's edge lies above the rim, both
        // walks give the same point and the region has no thickness there.
        points.push_back({c.x + x, c.y + std::clamp(edge(x), -h, h)});
    }
    Draw::polygon(g, points);
}

// A stroke along an edge where it lies inside the disc.
void edgeLine(Graphics& g, P c, double r, const std::function<double(double)>& edge) {
    // The caller sets the line style. Each time the edge comes back into the disc a new moveTo
    // starts, so no stroke is drawn across the gap. At the disc's two ends h is 0 and the strict
    // test fails, so the line starts and stops short of them.
    bool drawing = false;
    for (int i = 0; i <= LID_STEPS; ++i) {
        double x = -r + 2 * r * i / LID_STEPS;
        double h = std::sqrt(std::max(0.0, r * r - x * x));
        double y = edge(x);
        bool inside = y > -h && y < h;
        if (inside && !drawing) g.moveTo(c.x + x, c.y + y);
        else if (inside) g.lineTo(c.x + x, c.y + y);
        drawing = inside;
    }
}

// Tells whether a lid reaches into the disc at one of the sampled positions, so that paintFace can
// skip lids that are fully open. For "surprised" the top edge is at -1.3 radii and the lid's disc
// reaches only to -1.02, so the answer is false.
bool coversSomething(const std::function<double(double)>& edge, double r, bool top) {
    for (int i = 0; i <= LID_STEPS; ++i) {
        double x = -r + 2 * r * i / LID_STEPS;
        double h = std::sqrt(std::max(0.0, r * r - x * x));
        if (top ? edge(x) > -h : edge(x) < h) return true;
    }
    return false;
}

// The outline of the body's barrel, through a mapping of design points.
void barrel(Graphics& g, const std::function<P(double, double)>& T) {
    auto moveTo = [&](double x, double y) { P q = T(x, y); g.moveTo(q.x, q.y); };
    auto lineTo = [&](double x, double y) { P q = T(x, y); g.lineTo(q.x, q.y); };
    auto cubic = [&](double ax, double ay, double bx, double by, double cx, double cy) {
        P a = T(ax, ay), b = T(bx, by), c = T(cx, cy);
        g.cubicCurveTo(a.x, a.y, b.x, b.y, c.x, c.y);
    };
    moveTo(-23.5, -9);
    cubic(-28.5, -15, -29, -30, -27.4, -40);
    cubic(-25.6, -54.5, -17, -64, 0, -64.5);
    cubic(17, -64, 25.6, -54.5, 27.4, -40);
    cubic(29, -30, 28.5, -15, 23.5, -9);
    lineTo(-23.5, -9);
}

}  // namespace

// The values are given by position, so they must follow the order of the fields in Pose; a field
// put in the middle of the struct shifts each value after it in all five rows.
Pose pose(const std::string& expression) {
    //                       top lid                  bottom lid          gaze      iris pupil   brow                          shut
    if (expression == "straight") return {-0.52, 0, 0, 0, 0.80, 0, -0.12, 0, 0.04, 1, 1, -1.24, 0, 0, 0.04, 0.40, 0};
    if (expression == "frown") return {-0.24, 0, 0, -0.42, 0.62, 0, -0.16, 0, 0.12, 1, 1.12, -0.88, 0, -0.42, 0, 0.46, 0};
    if (expression == "surprised") return {-1.3, 0, 0, 0, 1.3, 0, 0, 0, 0, 0.9, 0.6, -1.5, 0, 0, 0.26, 0.36, 0};
    if (expression == "sinister")
        return {-0.08, 0.32, 0, 0, 0.40, -0.10, -0.24, 0.32, -0.02, 0.95, 0.8, -1.02, 0.30, 0, 0, 0.42, 0};
    // Both lids have the same curve, 0.2 - 0.2 x^2, so they meet in one line that sags to 0.2 at
    // the centre and reaches 0 at the eye's corners.
    if (expression == "closed") return {0.2, 0, -0.2, 0, 0.2, 0, -0.2, 0, 0.1, 1, 1, -1.2, 0, 0, 0.04, 0.40, 1};
    throw Error("The Dedivivize has no expression \"" + expression + "\"");
}

// Mixes each field linearly, in field order; t is not clamped. The lid edges are linear in their
// coefficients, so each point of a lid moves straight from one look to the other. Halfway from
// "straight" to "closed" the top lid's centre is at -0.52 + 0.72 * 0.5 = -0.16 and shut is 0.5.
Pose blend(const Pose& a, const Pose& b, double t) {
    auto m = [t](double u, double v) { return u + (v - u) * t; };
    return {m(a.topC0, b.topC0),         m(a.topC1, b.topC1),           m(a.topC2, b.topC2),
            m(a.topV, b.topV),           m(a.botC0, b.botC0),           m(a.botC1, b.botC1),
            m(a.botC2, b.botC2),         m(a.gazeX, b.gazeX),           m(a.gazeY, b.gazeY),
            m(a.irisScale, b.irisScale), m(a.pupilScale, b.pupilScale), m(a.browY, b.browY),
            m(a.browTilt, b.browTilt),   m(a.browV, b.browV),           m(a.browArch, b.browArch),
            m(a.browThickness, b.browThickness), m(a.shut, b.shut)};
}

// Has to run before drawFace, which looks the parts up by these same names. They are added from
// the lowest to the topmost, so the detail lies over the tinted iris and the lids over both.
void addFaceParts(MovieClip& face) {
    SymbolKit::part(face, "eyeColour", std::make_unique<Shape>());
    SymbolKit::part(face, "irisDetail", std::make_unique<Shape>());
    SymbolKit::part(face, "lids", std::make_unique<Shape>());
}

namespace {

// Where the face's parts are drawn: the socket and the white under the iris,
// the iris, its detail over it and the lids over everything.
struct FaceLayers {
    // The four may refer to one and the same Graphics, as in drawEye. paintFace therefore has to
    // draw strictly from back to front and must not clear any of them.
    Graphics& socket;
    Graphics& iris;
    Graphics& detail;
    Graphics& lids;
};

// The face around `c`. With no `irisColour` the iris is drawn white, for the
// code's flat tint; with one it is painted that colour, as the tint would.
void paintFace(const FaceLayers& out, P c, const Pose& p, double r, Light light,
               std::optional<std::uint32_t> irisColour) {
    const bool lit = light == Light::LIT;
    // The glow and the flat iris differ slightly only when no colour is given; a given colour is
    // used unchanged for both.
    const std::uint32_t irisLight = irisColour.value_or(0xFFFFFF), irisFlat = irisColour.value_or(0xF2F2F2);

    // The socket and the white of the eye.
    Graphics& g = out.socket;
    g.beginFill(SOCKET);
    g.drawCircle(c.x, c.y, 1.2 * r);
    g.beginGradientFill(lit ? radialStops(c.x - 0.25 * r, c.y - 0.3 * r, 1.35 * r, {0xFFFFFF, 0xE9EDF3, 0xB9C2D0},
                                          {0, 0.5, 1}, {1, 1, 1})
                            : radialStops(c.x - 0.25 * r, c.y - 0.3 * r, 1.35 * r, {0x262A33, 0x14171D, 0x08090C},
                                          {0, 0.5, 1}, {1, 1, 1}));
    g.drawCircle(c.x, c.y, r);
    g.endFill();

    // The gaze is scaled by the eye's radius, the iris by the pose as well. With r = 9, "sinister"
    // has an iris of 0.6 * 9 * 0.95 = 5.13, shifted 0.32 * 9 = 2.88 to the right.
    const double ir = 0.6 * r * p.irisScale;
    const double cx = c.x + p.gazeX * r, cy = c.y + p.gazeY * r;

    // The iris: one flat light shape, so the code's flat tint shows fully.
    // In the blackout it glows into the dark around it.
    Graphics& iris = out.iris;
    if (!lit && p.shut < 1) {
        // A shut eye gives no glow.
        const double g = 1 - p.shut;
        // Here g is the strength of the glow and hides the Graphics of the same name above. It
        // scales each stop, so the glow fades evenly as the lids close.
        iris.beginGradientFill(radialStops(cx, cy, 2.0 * r, {irisLight, irisLight, irisLight, irisLight},
                                           {0, 0.3, 0.6, 1}, {0.55 * g, 0.4 * g, 0.14 * g, 0}));
        iris.drawCircle(cx, cy, 2.0 * r);
    }
    iris.beginFill(irisFlat);
    iris.drawCircle(cx, cy, ir);
    iris.endFill();

    // Shading, the lens rings, the pupil and the glints over the tint.
    Graphics& detail = out.detail;
    // Clear out to 74% of the iris, then darkening towards its rim, so the tint stays untouched
    // over most of the radius.
    detail.beginGradientFill(radialStops(cx, cy, ir, {0, 0, 0}, {0, 0.74, 1}, {0, 0, lit ? 0.45 : 0.25}));
    detail.drawCircle(cx, cy, ir);
    detail.endFill();
    detail.lineStyle(0.05 * r, 0xFFFFFF, lit ? 0.28 : 0.35);
    Draw::arc(detail, cx, cy, 0.8 * ir, 0, 2 * M_PI);
    detail.lineStyle(0.035 * r, 0x000000, 0.15);
    // Eight spokes, 45 degrees apart. The outer end is turned 0.35 radians further than the inner
    // one, which slants them like the blades of a shutter.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4 + 0.3;
        detail.moveTo(cx + 0.44 * ir * std::cos(a), cy + 0.44 * ir * std::sin(a));
        detail.lineTo(cx + 0.7 * ir * std::cos(a + 0.35), cy + 0.7 * ir * std::sin(a + 0.35));
    }
    detail.lineStyle(0);
    // Painted after the spokes, because a wide pupil reaches their inner ends: "frown" gives 0.4 *
    // 1.12 = 0.448 of the iris's radius, and the spokes start at 0.44.
    const double pr = 0.4 * ir * p.pupilScale;
    detail.beginGradientFill(radialStops(cx, cy, pr, {0x000000, 0x05070C, 0x1A2130}, {0, 0.75, 1}, {1, 1, 1}));
    detail.drawCircle(cx, cy, pr);
    detail.beginFill(0xFFFFFF, lit ? 0.92 : 0.6);
    // The ellipse is given by the top left corner of its box, so this glint is centred at -0.37
    // and -0.45 iris radii, up and to the left.
    detail.drawEllipse(cx - 0.58 * ir, cy - 0.6 * ir, 0.42 * ir, 0.3 * ir);
    detail.beginFill(0xFFFFFF, lit ? 0.65 : 0.4);
    detail.drawCircle(cx + 0.34 * ir, cy + 0.36 * ir, 0.1 * ir);
    detail.endFill();

    // Lids, the bezel over their ends and the brow.
    Graphics& lids = out.lids;
    // Slightly larger than the eye, so that no sliver of white shows between lid and rim. The
    // bezel covers from 0.99 to 1.22 radii and hides the overhang.
    const double lr = 1.02 * r;
    // The pose's edges work in eye radii, the drawing helpers in drawing units: x is divided by r
    // on the way in and the result multiplied by r on the way out. "Straight" with r = 9 gives
    // top(0) = -4.68.
    auto top = [&](double x) { return topEdge(p, x / r) * r; };
    auto bottom = [&](double x) { return bottomEdge(p, x / r) * r; };
    const std::uint32_t lidLight = lit ? Palette::METAL_LIGHT : 0x1E222A;
    const std::uint32_t lidDark = lit ? 0x5E6777 : 0x111318;
    const bool topShows = coversSomething(top, lr, true), bottomShows = coversSomething(bottom, lr, false);
    if (topShows) {
        lids.beginGradientFill(linear(c.x, c.y - r, c.x, c.y + 0.3 * r, {lidLight, lidDark}, {0, 1}));
        lidRegion(lids, c, lr, top, true);
        lids.endFill();
    }
    if (bottomShows) {
        lids.beginGradientFill(linear(c.x, c.y + r, c.x, c.y, {lidLight, lidDark}, {0, 1}));
        lidRegion(lids, c, lr, bottom, false);
        lids.endFill();
    }
    // The top lid's shadow on the eye, then the lids' edges.
    if (topShows && p.shut < 1) {
        double e = c.y + top(0);
        lids.beginGradientFill(linear(c.x, e, c.x, e + 0.22 * r, {0, 0}, {0, 1}, {lit ? 0.25 : 0.4, 0}));
        // The shadow's lower edge follows the lid 0.22 radii further down, but stops at the bottom
        // lid's edge so as not to fall on that lid.
        lidRegion(lids, c, r, [&](double x) { return std::min(top(x) + 0.22 * r, bottom(x)); }, true);
        lids.endFill();
    }
    lids.lineStyle(0.1 * r, SEAM, 1);
    if (topShows) edgeLine(lids, c, lr, top);
    if (bottomShows) edgeLine(lids, c, lr, bottom);
    // The threshold lets a blended value just under 1 count as shut. The thicker line is laid over
    // the thinner edges already drawn.
    if (p.shut >= 0.999) {
        lids.lineStyle(0.14 * r, SEAM, 1);
        edgeLine(lids, c, lr, top);
    }
    lids.lineStyle(0);

    // The bezel: a steel ring round the eye.
    using Colours = std::vector<std::uint32_t>;
    const Colours bezel =
        lit ? Colours{STEEL_HIGHLIGHT, STEEL, Palette::METAL_DARK} : Colours{0x2A2E36, 0x181B21, 0x0B0C10};
    lids.beginGradientFill(linear(c.x - r, c.y - r, c.x + r, c.y + r, bezel, {0, 0.45, 1}));
    // Both circles belong to one fill, so the inner one cuts a hole and leaves a ring. In separate
    // fills the second would cover the eye.
    lids.drawCircle(c.x, c.y, 1.22 * r);
    lids.drawCircle(c.x, c.y, 0.99 * r);
    lids.endFill();
    lids.lineStyle(0.05 * r, 0x000000, 0.6);
    Draw::arc(lids, c.x, c.y, 0.99 * r, 0, 2 * M_PI);
    lids.lineStyle(0);

    // The brow: a heavy steel visor that tilts with the mood.
    const double w = 1.4;
    std::vector<P> brow;
    const int steps = 24;
    // The brow's lower edge; u runs from -w to w. With y down, a positive arch lowers the ends:
    // "surprised" is at -1.5 in the middle and at -1.5 + 0.26 * 1.96 = -0.99 at the ends.
    auto lower = [&](double u) { return p.browY + p.browTilt * u + p.browV * std::abs(u) + p.browArch * u * u; };
    // Full thickness in the middle, tapering to 45% at the ends: 0.40 becomes 0.18 for "straight".
    auto thick = [&](double u) { return p.browThickness * (1 - 0.55 * std::pow(std::abs(u / w), 2.5)); };
    for (int i = 0; i <= steps; ++i) {
        double u = -w + 2 * w * i / steps;
        brow.push_back({c.x + u * r, c.y + lower(u) * r});
    }
    for (int i = steps; i >= 0; --i) {
        double u = -w + 2 * w * i / steps;
        brow.push_back({c.x + u * r, c.y + (lower(u) - thick(u)) * r});
    }
    // Finds about how high the brow reaches, to start its gradient there; the smallest y is the
    // highest point. The loop samples u at -1.4, -0.7, 0, 0.7 and 1.4. For "straight" the middle
    // wins with -1.24 - 0.40 = -1.64.
    double browTop = std::min(lower(-w), lower(w)) - p.browThickness;
    for (int i = 0; i <= 4; ++i) browTop = std::min(browTop, lower(-w + w * i / 2) - thick(-w + w * i / 2));
    const Colours visor = lit ? Colours{0x5B6474, 0x2A2F39} : Colours{0x1A1D23, 0x0C0D11};
    lids.beginGradientFill(linear(c.x, c.y + browTop * r, c.x, c.y + (browTop + 0.7) * r, visor, {0, 1}));
    Draw::polygon(lids, brow);
    lids.endFill();
    lids.lineStyle(0.05 * r, 0xFFFFFF, lit ? 0.3 : 0.08);
    // The highlight leaves out two steps at each end and lies 0.04 radii below the top edge, so it
    // stays on the metal.
    for (int i = 2; i <= steps - 2; ++i) {
        double u = -w + 2 * w * i / steps;
        double y = c.y + (lower(u) - thick(u)) * r + 0.04 * r;
        if (i == 2) lids.moveTo(c.x + u * r, y);
        else lids.lineTo(c.x + u * r, y);
    }
    lids.lineStyle(0);
}

}  // namespace

void drawFace(MovieClip& face, const Pose& p, double r, Light light) {
    Graphics& iris = SymbolKit::child<Shape>(face, "eyeColour").graphics();
    Graphics& detail = SymbolKit::child<Shape>(face, "irisDetail").graphics();
    Graphics& lids = SymbolKit::child<Shape>(face, "lids").graphics();
    // The clip is redrawn for each look, so all four layers are emptied first; otherwise the old
    // face would remain under the new one.
    for (Graphics* g : {&face.graphics(), &iris, &detail, &lids}) g->clear();
    paintFace({face.graphics(), iris, detail, lids}, {0, 0}, p, r, light, std::nullopt);
}

// Does not clear g, so the eye lands on whatever is already drawn. With one Graphics for the four
// layers, the order of drawing in paintFace alone decides what covers what.
void drawEye(Graphics& g, P centre, double radius, const Pose& p, std::uint32_t iris, Light light) {
    paintFace({g, g, g, g}, centre, p, radius, light, iris);
}

void drawMachine(Graphics& g, P foot, double k, const Pose& p, std::uint32_t iris) {
    // The body has to come first: its dark plate fills the whole place of the eye and would hide
    // it.
    drawBody(g, foot, k);
    drawEye(g, {foot.x + k * EYE.x, foot.y + k * EYE.y}, k * EYE_RADIUS, p, iris, Light::LIT);
}

void drawBody(Graphics& g, P foot, double k) {
    // Maps a design point, measured from the foot, to the drawing. With the foot at (100, 200) and
    // k = 2, the barrel's top at (0, -64.5) lands at (100, 71). The helpers below send positions
    // through T and multiply plain sizes by k alone.
    auto T = [&](double x, double y) { return P{foot.x + k * x, foot.y + k * y}; };
    auto moveTo = [&](double x, double y) { P q = T(x, y); g.moveTo(q.x, q.y); };
    auto lineTo = [&](double x, double y) { P q = T(x, y); g.lineTo(q.x, q.y); };
    auto cubic = [&](double ax, double ay, double bx, double by, double cx, double cy) {
        P a = T(ax, ay), b = T(bx, by), c = T(cx, cy);
        g.cubicCurveTo(a.x, a.y, b.x, b.y, c.x, c.y);
    };
    auto circle = [&](double x, double y, double r) { P q = T(x, y); g.drawCircle(q.x, q.y, k * r); };
    auto ellipse = [&](double x, double y, double w, double h) { P q = T(x, y); g.drawEllipse(q.x, q.y, k * w, k * h); };
    auto roundRect = [&](double x, double y, double w, double h, double c) {
        P q = T(x, y);
        g.drawRoundRect(q.x, q.y, k * w, k * h, k * c);
    };
    auto grad = [&](double x0, double y0, double x1, double y1, std::vector<std::uint32_t> c, std::vector<double> r,
                    std::vector<double> a = {}) {
        P p0 = T(x0, y0), p1 = T(x1, y1);
        return linear(p0.x, p0.y, p1.x, p1.y, std::move(c), std::move(r), std::move(a));
    };

    // Its shadow on the grass.
    g.beginFill(0x000000, 0.22);
    ellipse(-34, -3.6, 68, 7.2);
    g.beginFill(0x000000, 0.3);
    ellipse(-28, -2.6, 56, 5.2);

    // Wheels peeping under the skirt, and the skirt.
    for (double x : {-17.0, 17.0}) {
        g.beginFill(0x111318);
        circle(x, -3.2, 3.3);
        g.beginFill(Palette::METAL_LIGHT);
        circle(x, -3.2, 1.2);
    }
    g.beginGradientFill(grad(-26, 0, 26, 0, {0x1C2027, Palette::METAL, 0x1C2027}, {0, 0.4, 1}));
    moveTo(-22.5, -11.5);
    lineTo(22.5, -11.5);
    lineTo(26, -3.6);
    lineTo(-26, -3.6);
    lineTo(-22.5, -11.5);
    g.endFill();

    // The barrel of the body, lit from the upper left.
    auto bodyPath = [&] { barrel(g, T); };
    g.beginGradientFill(grad(-29, 0, 29, 0, {0x3A404B, STEEL, STEEL_HIGHLIGHT, STEEL, Palette::METAL, 0x2E333C},
                             {0, 0.16, 0.36, 0.6, 0.82, 1}));
    bodyPath();
    // A second pass over the same outline adds light from above and shade below. Between 30% and
    // 70% of the height it is transparent and leaves the metal's colours as they are.
    g.beginGradientFill(grad(0, -64.5, 0, -9, {0xFFFFFF, 0x000000, 0x000000, 0x000000}, {0, 0.3, 0.7, 1},
                             {0.16, 0, 0, 0.4}));
    bodyPath();
    g.endFill();
    g.lineStyle(k * 0.7, 0x14171C, 0.8);
    bodyPath();
    g.lineStyle(0);

    // The amber waistband.
    g.beginGradientFill(grad(-28, 0, 28, 0, {AMBER_DEEP, Palette::ACCENT, 0xFFD060, Palette::ACCENT, AMBER_DEEP},
                             {0, 0.22, 0.4, 0.7, 1}));
    moveTo(-28.6, -27.6);
    cubic(-12, -25.8, 12, -25.8, 28.6, -27.6);
    lineTo(28.4, -23.2);
    cubic(12, -21.4, -12, -21.4, -28.4, -23.2);
    lineTo(-28.6, -27.6);
    g.endFill();
    g.lineStyle(k * 0.35, 0x5A3A00, 0.8);
    // Only the two long edges are stroked; the moveTo between them avoids lines down the band's
    // ends.
    moveTo(-28.6, -27.6);
    cubic(-12, -25.8, 12, -25.8, 28.6, -27.6);
    moveTo(28.4, -23.2);
    cubic(12, -21.4, -12, -21.4, -28.4, -23.2);
    g.lineStyle(0);

    // Vents and bolts on the lower front.
    for (int i = 0; i < 3; ++i) {
        g.beginFill(0x14171D);
        roundRect(-10, -19 + 2.6 * i, 20, 1.2, 1.2);
        g.beginFill(0xFFFFFF, 0.18);
        roundRect(-10, -17.9 + 2.6 * i, 20, 0.35, 0.35);
    }
    for (double x : {-14.5, 14.5}) {
        for (double y : {-33.0, -16.0}) {
            g.beginFill(0x23272F);
            circle(x, y, 0.95);
            g.beginFill(STEEL_HIGHLIGHT);
            circle(x - 0.2, y - 0.2, 0.45);
        }
    }

    // The windows of the power meter on both flanks.
    for (double side : {-1.0, 1.0}) {
        // The left window is the right one mirrored: its left side is at -19.4 - 3.8 = -23.2, so
        // that it ends at -19.4.
        double x0 = side < 0 ? -METER_X - METER_WIDTH : METER_X;
        g.beginFill(0x0A0C10);
        roundRect(x0, METER_TOP, METER_WIDTH, METER_BOTTOM - METER_TOP, 3);
        g.endFill();
        g.lineStyle(k * 0.45, 0x3E4450, 1);
        roundRect(x0, METER_TOP, METER_WIDTH, METER_BOTTOM - METER_TOP, 3);
        g.lineStyle(0);
    }

    // The plate the eye sits in.
    P eye = T(EYE.x, EYE.y);
    // 12.42 design units, against 10.98 for the bezel's outer edge, so a dark margin of 1.44 stays
    // visible round the eye.
    const double plate = 1.38 * EYE_RADIUS;
    g.beginGradientFill(radialStops(eye.x, eye.y - 3 * k, plate * 1.15 * k, {0x262B37, PLATE, 0x0E1117}, {0, 0.6, 1}, {1, 1, 1}));
    circle(EYE.x, EYE.y, plate);
    g.endFill();
    g.lineStyle(k * 0.6, PLATE_EDGE, 1);
    Draw::arc(g, eye.x, eye.y, plate * k, 0, 2 * M_PI);
    g.lineStyle(0);

    // The mouth the ball is fired from.
    const double mx = MOUTH.x, my = MOUTH.y;
    g.beginFill(0x000000, 0.45);
    circle(mx, my + 0.5, 4.2);
    g.beginGradientFill(grad(0, my - 3.6, 0, my + 3.6, {STEEL_HIGHLIGHT, STEEL, 0x30353F}, {0, 0.45, 1}));
    circle(mx, my, 3.6);
    // The gradient runs from dark to light, opposite to the ring around it, which makes the mouth
    // look sunk in.
    g.beginGradientFill(grad(0, my - 3, 0, my + 3, {0x22262E, Palette::METAL}, {0, 1}));
    circle(mx, my, 3.0);
    P m = T(mx, my);
    g.beginGradientFill(radialStops(m.x, m.y + 0.6 * k, 2.2 * k, {0x000000, 0x05060A, 0x1E222A}, {0, 0.7, 1}, {1, 1, 1}));
    circle(mx, my, 2.2);
    g.endFill();

    // The hopper the balls are fed into.
    g.beginGradientFill(grad(-6, 0, 6, 0, {0x2A2E36, STEEL, 0x2A2E36}, {0, 0.4, 1}));
    moveTo(-4.6, -62.5);
    lineTo(4.6, -62.5);
    lineTo(5.2, -65);
    lineTo(-5.2, -65);
    lineTo(-4.6, -62.5);
    g.beginGradientFill(grad(-11, 0, 11, 0, {0x30353F, STEEL, STEEL_HIGHLIGHT, STEEL, 0x2A2E36}, {0, 0.25, 0.4, 0.65, 1}));
    moveTo(-5.6, -64.6);
    lineTo(5.6, -64.6);
    lineTo(10.6, HOPPER_RIM_Y);
    lineTo(-10.6, HOPPER_RIM_Y);
    lineTo(-5.6, -64.6);
    g.endFill();
    // Drawn last so that the rim, 11.25 to each side at rest, covers the hopper's upper edge at
    // 10.6. The 1 and 0 mean unstretched and without lights.
    drawHopperRim(g, foot, k, 1, 0);
}

void drawBulge(Graphics& g, double swell, double strain, double shake) {
    // Swells out and up from low on the body, most at the flanks; only what
    // stands out past the body shows, so the outline and the rings carry it.
    const double pivot = -10;
    // Makes the mapping for one size of shell. Height grows a third as much as width, measured
    // from the pivot: a swell of 0.35 takes the half width from 29 to 39.15 and the top from -64.5
    // to about -70.8.
    auto shell = [&](double grow) {
        const double sx = 1 + grow, sy = 1 + 0.33 * grow;
        // Captures by copy, because sx and sy are gone once shell returns while the mapping is
        // still in use.
        return [=](double x, double y) { return P{shake + x * sx, pivot + (y - pivot) * sy}; };
    };
    const auto T = shell(swell);
    g.clear();
    // The heat of the charge, a haze round the swollen shell.
    if (strain > 0) {
        // The wider, fainter haze goes first and the narrower one over it, so the glow is densest
        // next to the shell.
        for (auto [grow, alpha] : {std::pair{0.16, 0.16}, std::pair{0.08, 0.3}}) {
            g.beginFill(Palette::ACCENT, alpha * strain);
            barrel(g, shell(swell + grow));
            g.endFill();
        }
    }
    // The gradient's ends pass through T as well, so the shading stretches and shakes with the
    // shell.
    g.beginGradientFill(linear(T(-29, 0).x, 0, T(29, 0).x, 0, {0x2A2F38, 0x6C7686, 0x97A1B0, 0x6C7686, 0x262A32},
                               {0, 0.1, 0.4, 0.9, 1}));
    barrel(g, T);
    g.endFill();
    // Rings where the plates have slid apart, a third and two thirds of the way out.
    g.lineStyle(0.7, 0x101217, 0.8);
    // These smaller outlines go over the fill, which would otherwise hide them.
    for (double part : {1.0 / 3, 2.0 / 3}) barrel(g, shell(swell * part));
    g.lineStyle(0.8, 0x101217, 0.9);
    barrel(g, T);
    // Its edge glows as the charge builds.
    if (strain > 0) {
        g.lineStyle(1.1, 0xFFE6A0, 0.9 * strain);
        barrel(g, T);
    }
    g.lineStyle(0);
}

// Must not clear g, since drawBody calls it in the middle of its own drawing. The stretch works
// about the rim's centre, in width and height alike.
void drawHopperRim(Graphics& g, P foot, double k, double widen, double lights) {
    auto T = [&](double x, double y) { return P{foot.x + k * x, foot.y + k * y}; };
    const double w = 22.5 * widen, h = 4.2 * widen;
    const double cy = HOPPER_RIM_Y;
    P c = T(0, cy);
    g.beginGradientFill(linear(c.x, c.y - k * h / 2, c.x, c.y + k * h / 2, {STEEL_HIGHLIGHT, STEEL, 0x3A404B}, {0, 0.5, 1}));
    g.drawEllipse(c.x - k * w / 2, c.y - k * h / 2, k * w, k * h);
    g.beginGradientFill(linear(c.x, c.y - k * h / 3, c.x, c.y + k * h / 3, {0x000000, 0x1A1E25}, {0, 1}));
    g.drawEllipse(c.x - k * w * 0.4, c.y - k * h * 0.3, k * w * 0.8, k * h * 0.56);
    g.endFill();
    // Two balls waiting their turn.
    for (double bx : {-3.0, 2.6}) {
        // The balls move apart with the stretch but keep their size.
        P b = T(bx * widen, cy + 0.2);
        g.beginFill(Palette::BALL_RED);
        g.drawEllipse(b.x - 1.5 * k, b.y - 0.9 * k, 3 * k, 1.5 * k);
        g.beginFill(0xFFFFFF, 0.35);
        g.drawEllipse(b.x - 0.9 * k, b.y - 0.75 * k, 1 * k, 0.45 * k);
    }
    g.endFill();
    if (lights > 0) {
        // Running lights round the rim's front edge.
        for (int i = 0; i < 7; ++i) {
            // Seven lights from 18 to 162 degrees; with y down these angles lie on the rim's near
            // side.
            double a = M_PI * (0.1 + 0.8 * i / 6.0);
            P q = T(std::cos(a) * w * 0.47, cy + std::sin(a) * h * 0.44);
            // Each light lags its neighbour by 0.9 radians, so the bright spot travels along the
            // row as the phase grows. The result stays between 0 and 1, which keeps the alpha
            // below between 0.25 and 1.
            double on = 0.5 + 0.5 * std::cos(lights * 2.2 - i * 0.9);
            g.beginFill(0xFFF4D6, 0.25 + 0.75 * on);
            g.drawCircle(q.x, q.y, k * (0.55 + 0.25 * on));
        }
        g.endFill();
    }
}

}  // namespace DedivivizeDrawing
