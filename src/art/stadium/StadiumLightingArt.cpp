/*
 * Builds six light overlays for the stadium as display trees of vector shapes: two that darken the
 * background and four that add light on top. Each builder starts a Centred, draws in design units
 * on its shapes, then hands the root sprite to the caller. Layers stack in the order they are
 * added, so wide soft glows go in first and bright cores, spikes and rays after them. Positions
 * come from StadiumPlaces, the StadiumView camera and TOWER_HEADS, so the light follows the
 * scenery when those change. Scattered details use seeded hashes, not a running random state, so a
 * rebuilt overlay looks the same.
 */
#include "art/stadium/StadiumLightingArt.hpp"

#include <cmath>
#include <vector>

#include "art/Palette.hpp"
#include "art/stadium/StadiumBackgroundArt.hpp"
#include "art/stadium/StadiumView.hpp"
#include "art/SymbolKit.hpp"

namespace {
using namespace StadiumView;
namespace SP = StadiumPlaces;

// Overlays cover the background and its margins.
constexpr double LEFT = -140, RIGHT = 868, TOP = -130, BOTTOM = 540;
constexpr std::uint32_t NIGHT = 0x03050C;
constexpr std::uint32_t LASER_RED = 0xFF2424;

// The symbols stand at the design centre; their drawings are made in design
// units on a child moved back by the centre.
struct Centred {
    std::unique_ptr<Sprite> root = std::make_unique<Sprite>();
    // Borrowed pointer: root owns the shape, so this stays usable only while root's sprite lives.
    Shape* art;
    Centred() {
        auto shape = std::make_unique<Shape>();
        // The offset cancels the symbol's own placement at the design centre, so a point drawn at
        // design (x, y) lands there once the symbol stands at that centre.
        shape->setX(-SP::designCentre.x);
        shape->setY(-SP::designCentre.y);
        art = root->addOwnedChild(std::move(shape));
    }
    Graphics& g() { return art->graphics(); }
    // Another drawing on top, in design units too.
    Shape& more() {
        // A Graphics reference taken earlier stays valid after this call, because each shape is a
        // separate heap object owned by root.
        auto shape = std::make_unique<Shape>();
        shape->setX(-SP::designCentre.x);
        shape->setY(-SP::designCentre.y);
        return *root->addOwnedChild(std::move(shape));
    }
};

// A round glow squashed into an ellipse: a radial gradient on a scaled child.
void ellipseGlow(Centred& c, double cx, double cy, double rx, double ry, std::uint32_t colour, double alpha,
                 std::vector<double> stops = {0, 1}, std::vector<double> alphas = {}) {
    auto shape = std::make_unique<Shape>();
    GradientFill f;
    f.radial = true;
    f.radius = rx;
    // The single alpha counts only when no list is given, and it yields two entries, matching the
    // default two stops. A caller with its own stops must pass as many alphas.
    if (alphas.empty()) alphas = {alpha, 0};
    f.colors.assign(stops.size(), colour);
    f.alphas = alphas;
    f.ratios = stops;
    shape->graphics().beginGradientFill(f);
    shape->graphics().drawCircle(0, 0, rx);
    shape->graphics().endFill();
    // The circle is drawn round the child's own origin, so the squash leaves its centre in place.
    // With rx 70 and ry 12 the scale is about 0.17. rx must not be zero.
    shape->setScaleY(ry / rx);
    // This child hangs on root, not on the shifted art shape, so it has to subtract the design
    // centre itself.
    shape->setX(cx - SP::designCentre.x);
    shape->setY(cy - SP::designCentre.y);
    c.root->addOwnedChild(std::move(shape));
}

void glow(Graphics& g, double cx, double cy, double r, std::uint32_t colour, double alpha) {
    // Both ends use the same colour and only the alpha falls to 0 at the rim, so the glow fades
    // without changing tint or showing an edge. It opens and closes its own fill, so call it with
    // no other fill open.
    g.beginGradientFill(Draw::radial(cx, cy, r, colour, colour, alpha, 0));
    g.drawCircle(cx, cy, r);
    g.endFill();
}

// A four-pointed glint: thin bright spikes crossing at the lamp.
void glint(Graphics& g, double cx, double cy, double length, double width, std::uint32_t colour, double alpha) {
    g.beginFill(colour, alpha);
    // The level spike has the full length; the upright one below is 0.6 as long and 0.8 as strong.
    // Length 60 gives a glint 120 wide and 72 tall, brightest where the two overlap.
    Draw::polygon(g, {{cx - length, cy}, {cx, cy - width}, {cx + length, cy}, {cx, cy + width}});
    g.endFill();
    g.beginFill(colour, alpha * 0.8);
    Draw::polygon(g, {{cx, cy - length * 0.6}, {cx + width, cy}, {cx, cy + length * 0.6}, {cx - width, cy}});
    g.endFill();
}

P headCentre(const TowerHead& h) { return {h.x + (h.x < SP::designCentre.x ? 4.5 : -4.5) * h.size, h.y}; }

// The region the spotlights keep lit: the pitch and a margin round it, grown by `grow` metres.
std::vector<P> litRegion(double grow) {
    const double half = pitchHalfWidth + 0.5 + grow;
    // The near edge is the ground row 50 units below the overlay's bottom, so the strip runs off
    // the picture instead of ending in view. Only the sides and the far end move with grow, which
    // may be negative to shrink the region.
    const double farZ = machineZ + 1.5 + grow * 1.2, nearZ = zAt(BOTTOM + 50);
    return {ground(pitchX - half, nearZ), ground(pitchX - half, farZ), ground(pitchX + half, farZ),
            ground(pitchX + half, nearZ)};
}

// ---------------------------------------------------------------- overlays on the background

std::unique_ptr<DisplayObject> spotlights() {
    Centred c;
    Graphics& g = c.g();
    // The floodlights are down: a dark veil everywhere but the pitch, its edge
    // softened in steps that close to the lit strip.
    constexpr int STEPS = 22;
    constexpr double VEIL = 0.66;
    // Opacity of one layer such that all 22 stacked give VEIL: light passing is (1 - step)^22 =
    // 0.34, so step is about 0.048. Changing STEPS keeps the final darkness and alters only the
    // softness.
    const double step = 1 - std::pow(1 - VEIL, 1.0 / STEPS);
    for (int i = 0; i < STEPS; ++i) {
        g.beginFill(NIGHT, step);
        g.drawRect(LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP);
        // Sharing the rectangle's fill makes the strip a hole in this layer. The hole widens by
        // 0.18 m a side each step, so ground just outside the first strip is under one layer, and
        // ground beyond the last, 3.78 m further out, is under all 22.
        Draw::polygon(g, litRegion(i * 0.18));
        g.endFill();
    }
    // The spotlights' pools: warm light on the pitch at both ends.
    Graphics& pools = c.more().graphics();
    pools.beginFill(Palette::FLOODLIGHT, 0.06);
    Draw::polygon(pools, litRegion(-0.4));
    pools.endFill();
    ellipseGlow(c, StadiumPlaces::machineFoot.x, StadiumPlaces::machineFoot.y + 1, 70, 12, Palette::FLOODLIGHT, 0.35);
    ellipseGlow(c, stumpsCentreX + 8, 318, 240, 70, Palette::FLOODLIGHT, 0.22);
    return std::move(c.root);
}

std::unique_ptr<DisplayObject> blackout() {
    Centred c;
    Graphics& g = c.g();
    g.beginFill(0x010206, 0.9);
    g.drawRect(LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP);
    g.endFill();
    // Without the floodlights the stars come out.
    g.beginFill(0xFFFFFF, 0.7);
    for (int i = 0; i < 90; ++i) {
        // Separate seed ranges for x, y and radius keep the three unrelated; sharing a seed would
        // line the stars up.
        const double x = LEFT + (RIGHT - LEFT) * Draw::hash01(51000 + i), y = TOP + 120 * Draw::hash01(52000 + i);
        g.drawCircle(x, y, 0.3 + 0.5 * Draw::hash01(53000 + i));
    }
    g.endFill();
    // The crowd hold up their phones.
    Graphics& phones = c.more().graphics();
    std::vector<P> lights;
    for (int i = 0; i < 420; ++i) {
        const bool upper = i % 3 == 0;
        const double x = LEFT + (RIGHT - LEFT) * Draw::hash01(61000 + i);
        const double y = upper ? SP::upperTierTop + 6 + (SP::bannerTop - SP::upperTierTop - 8) * Draw::hash01(62000 + i)
                               : SP::bannerBottom + 4 + (SP::lowerTierBottom - SP::bannerBottom - 6) * Draw::hash01(62000 + i);
        // Every third light belongs to the upper tier, and those more than 280 units from the
        // centre are dropped, so between 280 and 420 lights remain.
        if (upper && std::abs(x - SP::designCentre.x) > 280) continue;
        lights.push_back({x, y});
    }
    // All halos come before all the screens, so no halo washes over a neighbour's bright
    // rectangle.
    for (const P& p : lights) glow(phones, p.x, p.y, 2.4, 0xBFD4FF, 0.35);
    phones.beginFill(0xEEF4FF, 0.95);
    for (const P& p : lights) phones.drawRect(p.x - 0.45, p.y - 0.65, 0.9, 1.3);
    phones.endFill();
    // Exit signs over the aisles.
    phones.beginFill(0x22DD66, 0.9);
    for (double x : {24.0, 232.0, 440.0, 648.0}) phones.drawRect(x, SP::bannerBottom + 2, 6, 2.4);
    phones.endFill();
    return std::move(c.root);
}

// ---------------------------------------------------------------- lighting over everything

// The beam of a spotlight from its lamp down to a pool on the pitch.
void beam(Graphics& g, P from, P to, double spread, double alpha) {
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    // Unit vector across the beam, used to give it width. The two ends must differ, or len is zero
    // and the division fails.
    const double nx = -dy / len, ny = dx / len;
    GradientFill f;
    f.colors = {Palette::FLOODLIGHT, Palette::FLOODLIGHT, Palette::FLOODLIGHT};
    // The light runs out exactly at the target, so the beam's broad end shows no hard edge: alpha
    // 0.09 is 0.054 at 60% of the way and 0 at the end.
    f.alphas = {alpha, alpha * 0.6, 0};
    f.ratios = {0, 0.6, 1};
    f.x0 = from.x;
    f.y0 = from.y;
    f.x1 = to.x;
    f.y1 = to.y;
    g.beginGradientFill(f);
    Draw::polygon(g, {{from.x + nx * 3, from.y + ny * 3}, {to.x + nx * spread, to.y + ny * spread},
                      {to.x - nx * spread, to.y - ny * spread}, {from.x - nx * 3, from.y - ny * 3}});
    g.endFill();
}

std::unique_ptr<DisplayObject> spotlightFlare() {
    Centred c;
    Graphics& g = c.g();
    const P machine{SP::machineFoot.x, SP::machineFoot.y - 10};
    const P crease{stumpsCentreX, 300};
    for (const TowerHead& h : TOWER_HEADS) {
        // Only the two full-size towers throw beams; the smaller outer pair still get flares in
        // the loop below.
        if (h.size < 1) continue;
        const P lamp = headCentre(h);
        beam(g, lamp, machine, 26, 0.07);
        beam(g, lamp, crease, 90, 0.09);
    }
    Graphics& flares = c.more().graphics();
    for (const TowerHead& h : TOWER_HEADS) {
        const P lamp = headCentre(h);
        const double s = h.size;
        glow(flares, lamp.x, lamp.y, 46 * s, Palette::FLOODLIGHT_GLOW, 0.55);
        glow(flares, lamp.x, lamp.y, 14 * s, 0xFFFFFF, 0.95);
        glint(flares, lamp.x, lamp.y, 60 * s, 1.6 * s, 0xFFFFFF, 0.6);
        // Lens ghosts along the line to the middle of the picture.
        for (auto [t, r, a] : {std::tuple{0.35, 5.0, 0.18}, std::tuple{0.55, 9.0, 0.1}, std::tuple{0.8, 3.5, 0.2}}) {
            // t runs from 0 at the lamp to 1 at the design centre, so the ghosts of towers on
            // opposite sides converge on the middle.
            const double gx = lamp.x + (SP::designCentre.x - lamp.x) * t, gy = lamp.y + (SP::designCentre.y - lamp.y) * t;
            glow(flares, gx, gy, r * s, 0xBFD8FF, a);
        }
    }
    return std::move(c.root);
}

std::unique_ptr<DisplayObject> floodlights() {
    Centred c;
    Graphics& g = c.g();
    // A warm haze hangs in the light over the field.
    g.beginGradientFill(Draw::vertical(TOP, 170, Palette::FLOODLIGHT_GLOW, Palette::FLOODLIGHT_GLOW, 0, 0.06));
    g.drawRect(LEFT, TOP, RIGHT - LEFT, 170 - TOP);
    g.endFill();
    for (const TowerHead& h : TOWER_HEADS) {
        const P lamp = headCentre(h);
        const double s = h.size;
        // Each tower adds its haze first and then a fresh shape for its glows and glint, which
        // keeps them above that haze.
        ellipseGlow(c, lamp.x, lamp.y, 150 * s, 26 * s, Palette::FLOODLIGHT_GLOW, 0.28);
        Graphics& l = c.more().graphics();
        glow(l, lamp.x, lamp.y, 70 * s, Palette::FLOODLIGHT_GLOW, 0.5);
        glow(l, lamp.x, lamp.y, 26 * s, Palette::FLOODLIGHT, 0.85);
        glint(l, lamp.x, lamp.y, 42 * s, 1.3 * s, 0xFFFFFF, 0.55);
    }
    return std::move(c.root);
}

std::unique_ptr<DisplayObject> glare() {
    Centred c;
    const P source{SP::machineFoot.x + 2, SP::machineFoot.y - 42};
    // A low light straight behind the machine, in the batsman's eyes.
    ellipseGlow(c, source.x, source.y, 360, 360, 0xFFFFFF, 0, {0, 0.08, 0.2, 0.45, 0.75, 1},
                {0.97, 0.9, 0.62, 0.3, 0.1, 0});
    ellipseGlow(c, source.x, source.y, 520, 30, 0xFFFFFF, 0.6);
    Graphics& g = c.more().graphics();
    for (int i = 0; i < 12; ++i) {
        // Rays stand 30 degrees apart, turned by 0.2 radians so none lies along the glint's level
        // or upright spikes, and alternate between 180 and 260 units long.
        const double a = i * M_PI / 6 + 0.2, len = i % 2 ? 260 : 180;
        g.beginFill(0xFFF8E8, 0.12);
        Draw::polygon(g, {{source.x, source.y},
                          {source.x + len * std::cos(a - 0.03), source.y + len * std::sin(a - 0.03)},
                          {source.x + len * std::cos(a + 0.03), source.y + len * std::sin(a + 0.03)}});
        g.endFill();
    }
    glint(g, source.x, source.y, 300, 3, 0xFFFFFF, 0.5);
    return std::move(c.root);
}

std::unique_ptr<DisplayObject> laser() {
    Centred c;
    Graphics& g = c.g();
    // The same foot-plus-offset sum by which the game layout places the machine's face, so the
    // beams leave from its eye.
    const P eye{SP::machineFoot.x + SP::machineEyeFromFoot.x, SP::machineFoot.y + SP::machineEyeFromFoot.y};
    // The stadium turns red round the edges.
    GradientFill wash;
    wash.radial = true;
    wash.colors = {0x400000, 0x800000, 0xA00000};
    wash.alphas = {0, 0.18, 0.42};
    wash.ratios = {0, 0.55, 1};
    wash.x0 = eye.x;
    wash.y0 = eye.y + 60;
    wash.radius = 560;
    g.beginGradientFill(wash);
    g.drawRect(LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP);
    g.endFill();
    // Beams fanning out from the eye across the ground towards us and up into the stands.
    Graphics& l = c.more().graphics();
    const std::vector<P> targets = {{-60, 470}, {90, 520}, {250, 540}, {560, 540}, {720, 520}, {860, 460},
                                    {-90, 230}, {830, 240}, {120, 60},  {640, 50}};
    for (const P& t : targets) {
        const double dx = t.x - eye.x, dy = t.y - eye.y, len = std::hypot(dx, dy);
        const double nx = -dy / len, ny = dx / len;
        // Three wedges per target, widest and faintest first, so the thin bright core ends up on
        // top of its halo. All start 0.3 units either side of the eye and differ only in their
        // width at the target.
        for (auto [w, a] : {std::pair{5.0, 0.14}, std::pair{2.2, 0.3}, std::pair{0.7, 0.95}}) {
            GradientFill f;
            f.colors = {LASER_RED, LASER_RED};
            f.alphas = {a, a * 0.35};
            f.ratios = {0, 1};
            f.x0 = eye.x;
            f.y0 = eye.y;
            f.x1 = t.x;
            f.y1 = t.y;
            l.beginGradientFill(f);
            Draw::polygon(l, {{eye.x + nx * 0.3, eye.y + ny * 0.3}, {t.x + nx * w, t.y + ny * w},
                              {t.x - nx * w, t.y - ny * w}, {eye.x - nx * 0.3, eye.y - ny * 0.3}});
            l.endFill();
        }
    }
    glow(l, eye.x, eye.y, 48, LASER_RED, 0.55);
    glow(l, eye.x, eye.y, 12, 0xFFB0B0, 0.9);
    glint(l, eye.x, eye.y, 70, 1.6, 0xFF8080, 0.6);
    return std::move(c.root);
}

}  // namespace

// Every call builds a new tree that the caller owns; nothing is cached or shared between calls.
std::unique_ptr<DisplayObject> makeSpotlights() { return spotlights(); }
std::unique_ptr<DisplayObject> makeBlackout() { return blackout(); }
std::unique_ptr<DisplayObject> makeSpotlightFlare() { return spotlightFlare(); }
std::unique_ptr<DisplayObject> makeFloodlights() { return floodlights(); }
std::unique_ptr<DisplayObject> makeGlare() { return glare(); }
std::unique_ptr<DisplayObject> makeLaser() { return laser(); }
