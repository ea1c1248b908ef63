#include "art/stadium/StadiumBackgroundArt.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "art/figures/DedivivizeDrawing.hpp"
#include "art/Palette.hpp"
#include "art/stadium/StadiumFixturesArt.hpp"
#include "art/stadium/StadiumView.hpp"
#include "art/SymbolKit.hpp"

namespace {
using namespace StadiumView;
namespace SP = StadiumPlaces;

// The picture reaches this far past the design area on every side, for the
// screens whose shape shows more than the design area.
constexpr double LEFT = -140, RIGHT = 868, TOP = -130, BOTTOM = 540;
constexpr double CENTRE_X = SP::designCentre.x, CENTRE_Y = SP::designCentre.y;

constexpr std::uint32_t NIGHT_HAZE = 0x3A4A78;
constexpr std::uint32_t GRASS_DEEP = 0x1F5A22;
constexpr std::uint32_t RAIL = 0x8F9AB0;

std::unique_ptr<Shape> layer() { return std::make_unique<Shape>(); }

// The top of the upper tier: high over the middle, stepping down at the
// stadium's corners where the floodlight towers stand.
double roofline(double x) {
    const double d = std::abs(x - CENTRE_X);
    if (d < 270) return SP::upperTierTop;
    if (d > 300) return SP::upperTierTop + 22;
    return SP::upperTierTop + 22 * (d - 270) / 30;
}

// ---------------------------------------------------------------- sky and towers

void drawSky(Graphics& g) {
    GradientFill sky;
    sky.colors = {Palette::SKY_TOP, Palette::SKY_TOP, Palette::SKY_BOTTOM, NIGHT_HAZE};
    sky.alphas = {1, 1, 1, 1};
    sky.ratios = {0, 0.35, 0.8, 1};
    sky.y0 = TOP;
    sky.y1 = 60;
    g.beginGradientFill(sky);
    g.drawRect(LEFT, TOP, RIGHT - LEFT, 60 - TOP);
    g.endFill();
    // Stars, faint where the floodlights wash the sky.
    g.beginFill(0xFFFFFF, 0.55);
    for (int i = 0; i < 170; ++i) {
        double x = LEFT + (RIGHT - LEFT) * Draw::hash01(1000 + i);
        double y = TOP + 125 * Draw::hash01(2000 + i);
        double r = 0.25 + 0.45 * Draw::hash01(3000 + i) * Draw::hash01(4000 + i);
        if (y < roofline(x) - 6) g.drawCircle(x, y, r);
    }
    g.endFill();
}

// The glow the floodlights throw into the night over the stands.
void drawSkyGlow(Graphics& g) {
    GradientFill haze = Draw::vertical(-40, SP::upperTierTop + 24, NIGHT_HAZE, Palette::FLOODLIGHT_GLOW, 0, 0.22);
    g.beginGradientFill(haze);
    g.drawRect(LEFT, -40, RIGHT - LEFT, SP::upperTierTop + 64);
    g.endFill();
}

// A floodlight tower: a lattice mast and a tilted bank of lamps.
void drawTower(Graphics& g, double cx, double headTop, double size, double lean) {
    const double headW = 46 * size, headH = 26 * size;
    const double mastTop = headTop + headH, mastBottom = headTop + 120 * size;
    const double topHalf = 3.2 * size, bottomHalf = 7.5 * size;
    // Mast legs and bracing.
    g.lineStyle(1.1 * size, Palette::METAL, 1);
    g.moveTo(cx - topHalf, mastTop);
    g.lineTo(cx - bottomHalf, mastBottom);
    g.moveTo(cx + topHalf, mastTop);
    g.lineTo(cx + bottomHalf, mastBottom);
    g.lineStyle(0.55 * size, Palette::METAL, 0.9);
    const int braces = 9;
    for (int i = 0; i < braces; ++i) {
        double t0 = double(i) / braces, t1 = double(i + 1) / braces;
        double y0 = mastTop + (mastBottom - mastTop) * t0, y1 = mastTop + (mastBottom - mastTop) * t1;
        double h0 = topHalf + (bottomHalf - topHalf) * t0, h1 = topHalf + (bottomHalf - topHalf) * t1;
        g.moveTo(cx - h0, y0);
        g.lineTo(cx + h1, y1);
        g.moveTo(cx + h0, y0);
        g.lineTo(cx - h1, y1);
    }
    g.lineStyle(0);
    // The head: a frame leaning towards the field, lamps in rows.
    const double l = cx - headW / 2, t = headTop;
    auto corner = [&](double u, double v) { return P{l + u * headW + lean * (1 - v) * headH * 0.35, t + v * headH}; };
    g.beginFill(Palette::METAL_DARK);
    Draw::polygon(g, {corner(-0.04, -0.08), corner(1.04, -0.08), corner(1.04, 1.1), corner(-0.04, 1.1)});
    g.endFill();
    g.beginFill(Palette::METAL, 0.9);
    for (double v : {1.1, 1.18}) {
        P a = corner(0.1, v), b = corner(0.9, v);
        g.drawRect(a.x, a.y, b.x - a.x, 1.1 * size);
    }
    g.endFill();
    const int cols = 6, rows = 4;
    g.beginFill(Palette::FLOODLIGHT);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            P p = corner((c + 0.5) / cols, (r + 0.5) / rows);
            g.drawCircle(p.x, p.y, 2.5 * size);
        }
    g.endFill();
    g.beginFill(0xFFFFFF);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            P p = corner((c + 0.5) / cols, (r + 0.5) / rows);
            g.drawCircle(p.x - 0.4 * size, p.y - 0.4 * size, 1.2 * size);
        }
    g.endFill();
}

void drawTowerGlow(Graphics& g, double cx, double cy, double radius) {
    g.beginGradientFill(Draw::radial(cx, cy, radius, Palette::FLOODLIGHT_GLOW, Palette::FLOODLIGHT_GLOW, 0.5, 0));
    g.drawCircle(cx, cy, radius);
    g.endFill();
}

// ---------------------------------------------------------------- crowd

struct Tier {
    double top;         // the back row's seat line, over the middle
    double bottom;      // the front row's seat line
    int rows;
    double spacing;     // seat to seat along a row, at the front
    double size;        // a spectator's height, at the front
    double backScale;   // the back row's size against the front's
    double aisleEvery;
    double aisleOffset;
    std::uint32_t seed;
    bool underRoof;     // the upper tier follows the roofline
};

// Shirt colours of a floodlit crowd; the home colours come most often.
constexpr std::uint32_t SHIRTS[] = {0x2F6FD6, 0x2F6FD6, 0x2F6FD6, 0xF2C230, 0xF2C230, 0xE9EDF2, 0xE9EDF2,
                                    0xD23A3A, 0x3BA55C, 0xF08A24, 0x8E5BD6, 0x22252C, 0x6C7A8C};
constexpr std::uint32_t SKINS[] = {0xE8C9A0, 0xC98E62, 0x8D5A3B, 0xF0D2B4};
constexpr std::uint32_t SEAT = 0x34405A;

void drawTier(DisplayObjectContainer& parent, const Tier& tier, double left, double right) {
    auto stand = layer();
    Graphics& g = stand->graphics();
    // Steps of the stand, one riser per row.
    const double firstSeat = tier.top;
    auto rowY = [&](int r) {
        double t = double(r) / std::max(1, tier.rows - 1);
        // Rows come apart towards the front: nearer and larger.
        return firstSeat + (tier.bottom - firstSeat) * (t * (0.8 + 0.2 * t));
    };
    auto rowScale = [&](int r) { return tier.backScale + (1 - tier.backScale) * double(r) / std::max(1, tier.rows - 1); };
    auto rowTop = [&](double x) { return tier.underRoof ? std::max(roofline(x), tier.top - 4) : tier.top - 4; };

    GradientFill concrete = Draw::vertical(tier.top - 6, tier.bottom + 2, Palette::STAND_DARK, Palette::STAND_MID);
    g.beginGradientFill(concrete);
    if (tier.underRoof) {
        std::vector<P> outline;
        for (double x = left; x <= right + 0.1; x += 5) outline.push_back({x, rowTop(x) - 2});
        outline.push_back({right, tier.bottom + 3});
        outline.push_back({left, tier.bottom + 3});
        Draw::polygon(g, outline);
    } else {
        g.drawRect(left, tier.top - 6, right - left, tier.bottom - tier.top + 9);
    }
    g.endFill();
    g.beginFill(Palette::STAND_EDGE, 0.55);
    for (int r = 0; r < tier.rows; ++r) {
        double y = rowY(r) + 0.6 * rowScale(r);
        g.drawRect(left, y, right - left, 0.45 + 0.35 * rowScale(r));
    }
    g.endFill();
    parent.addOwnedChild(std::move(stand));

    // Spectators, gathered by colour so each colour is one fill.
    std::map<std::uint32_t, std::vector<double>> bodies, heads, seats;
    for (int r = 0; r < tier.rows; ++r) {
        const double s = rowScale(r), y = rowY(r);
        const double h = tier.size * s, w = tier.spacing * s * 0.78;
        const double step = tier.spacing * s;
        // The back rows sit in the floodlights' shadow.
        const double light = 0.55 + 0.45 * double(r) / std::max(1, tier.rows - 1);
        const double stagger = (r % 2) * step * 0.5;
        for (double x = left + stagger; x < right; x += step) {
            const double aislePos = std::fmod(x - tier.aisleOffset + 10 * tier.aisleEvery, tier.aisleEvery);
            if (aislePos < 6 * s) continue;
            if (y - h < rowTop(x)) continue;
            const std::uint32_t key = tier.seed + std::uint32_t(r * 977 + int((x - left) * 7.3));
            const double jitter = (Draw::hash01(key * 3 + 1) - 0.5) * step * 0.3;
            const double px = x + jitter;
            if (Draw::hash01(key * 5 + 2) < 0.07) {
                // An empty seat.
                auto& v = seats[mix(SEAT, Palette::STAND_DARK, 1 - light)];
                v.insert(v.end(), {px - w * 0.45, y - h * 0.45, w * 0.9, h * 0.45});
                continue;
            }
            const std::uint32_t shirt = SHIRTS[std::size_t(Draw::hash01(key * 7 + 3) * std::size(SHIRTS))];
            const std::uint32_t skin = SKINS[std::size_t(Draw::hash01(key * 11 + 4) * std::size(SKINS))];
            const double lit = std::round((0.15 + 0.85 * light) * 4) / 4;  // a few levels, so few fills
            const double stand = Draw::hash01(key * 13 + 5) < 0.12 ? 0.35 * h : 0;  // a few are on their feet
            auto& b = bodies[mix(Palette::STAND_DARK, mix(shirt, 0x8890A0, 0.3), lit * 0.85)];
            b.insert(b.end(), {px - w / 2, y - h * 0.62 - stand, w, h * 0.62 + stand});
            auto& hd = heads[mix(Palette::STAND_DARK, skin, lit)];
            hd.insert(hd.end(), {px, y - h * 0.62 - stand - h * 0.22, h * 0.22});
        }
    }
    auto people = layer();
    Graphics& p = people->graphics();
    for (auto& [colour, v] : seats) {
        p.beginFill(colour);
        for (std::size_t i = 0; i + 3 < v.size(); i += 4) p.drawRect(v[i], v[i + 1], v[i + 2], v[i + 3]);
        p.endFill();
    }
    for (auto& [colour, v] : bodies) {
        p.beginFill(colour);
        for (std::size_t i = 0; i + 3 < v.size(); i += 4)
            p.drawRoundRect(v[i], v[i + 1], v[i + 2], v[i + 3], v[i + 2] * 0.7, v[i + 2] * 0.6);
        p.endFill();
    }
    for (auto& [colour, v] : heads) {
        p.beginFill(colour);
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) p.drawCircle(v[i], v[i + 1], v[i + 2]);
        p.endFill();
    }
    parent.addOwnedChild(std::move(people));

    // Aisles: steps with a hand rail, running down through the rows.
    auto aisles = layer();
    Graphics& a = aisles->graphics();
    double first = tier.aisleOffset - std::ceil((tier.aisleOffset - left) / tier.aisleEvery) * tier.aisleEvery;
    for (double x = first; x < right; x += tier.aisleEvery) {
        if (x < left) continue;
        const double top = rowTop(x) + 1;
        a.beginGradientFill(Draw::vertical(top, tier.bottom, Palette::STAND_MID, Palette::STAND_EDGE));
        a.drawRect(x + 0.3, top, 4.4, tier.bottom - top + 1.5);
        a.endFill();
        a.lineStyle(0.5, RAIL, 0.8);
        a.moveTo(x + 2.5, top);
        a.lineTo(x + 2.5, tier.bottom + 1.5);
        a.lineStyle(0);
    }
    parent.addOwnedChild(std::move(aisles));
}

// The front of each tier: a lit rail.
void drawTierFront(Graphics& g, double y, double left, double right) {
    g.beginFill(Palette::STAND_EDGE);
    g.drawRect(left, y, right - left, 2.2);
    g.endFill();
    g.beginFill(RAIL, 0.9);
    g.drawRect(left, y, right - left, 0.6);
    g.endFill();
}

// The LED ribbon between the tiers, dark until the banner lights it.
void drawRibbon(Graphics& g) {
    const double top = SP::bannerTop, bottom = SP::bannerBottom;
    g.beginGradientFill(Draw::vertical(top, bottom, 0x161B28, 0x0B0E16));
    g.drawRect(LEFT, top, RIGHT - LEFT, bottom - top);
    g.endFill();
    g.beginFill(0x3A4460, 0.55);
    for (double y = top + 2.5; y < bottom - 1.5; y += 2.6)
        for (double x = LEFT + 1; x < RIGHT; x += 2.6) g.drawRect(x, y, 1.2, 1.2);
    g.endFill();
    g.beginFill(RAIL);
    g.drawRect(LEFT, top - 1, RIGHT - LEFT, 1.2);
    g.drawRect(LEFT, bottom - 0.4, RIGHT - LEFT, 1.4);
    g.endFill();
}

// ---------------------------------------------------------------- boundary

// A point of the boundary at angle a (radians from straight ahead), `height` above the ground.
P boundaryPoint(double a, double height, double inset = 0) {
    const double r = boundaryRadius - inset;
    return above(pitchX + r * std::sin(a), height, boundaryCentreZ + r * std::cos(a));
}

// The angle of the boundary whose foot stands at design x.
double boundaryAngleAt(double x) {
    double lo = -1.7, hi = 1.7;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (boundaryPoint(mid, 0).x < x ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// A run of boards between two design x's at their foot: panels that carry
// words, one plain panel, or the black sight screen.
enum class Run { WORDS, PLAIN, SIGHT_SCREEN };
struct Stretch {
    double left, right;
    Run run;
};

// The batsman's helmet in his stance stands before the boards from about
// x 339 to 361: no word goes behind it.
constexpr double HELMET_LEFT = 335;

// The boards are cut where the fixed things in front of them stand: the two
// screens' sets, the batsman's helmet and the machine, which has the sight
// screen behind it; and at the design area's edges, where a screen of the
// common shape ends. Only the stretches between carry words, so every word
// stands whole.
std::vector<Stretch> boardStretches() {
    const double tvMargin = TV_BEZEL + TV_SHADOW;
    const double sight = DedivivizeDrawing::BODY_HALF_WIDTH + 4;
    const SP::Rect& l = SP::tvScreenLeft;
    const SP::Rect& r = SP::tvScreenRight;
    const std::pair<double, Run> cuts[] = {{LEFT, Run::WORDS},
                                           {0, Run::WORDS},
                                           {l.x - tvMargin, Run::PLAIN},
                                           {l.x + l.width + tvMargin, Run::WORDS},
                                           {HELMET_LEFT, Run::PLAIN},
                                           {SP::machineFoot.x - sight, Run::SIGHT_SCREEN},
                                           {SP::machineFoot.x + sight, Run::WORDS},
                                           {r.x - tvMargin, Run::PLAIN},
                                           {r.x + r.width + tvMargin, Run::WORDS},
                                           {728, Run::WORDS},
                                           {RIGHT, Run::WORDS}};
    std::vector<Stretch> all;
    for (std::size_t i = 0; i + 1 < std::size(cuts); ++i)
        all.push_back({cuts[i].first, cuts[i + 1].first, cuts[i].second});
    return all;
}

void drawBoards(DisplayObjectContainer& parent) {
    auto boards = std::make_unique<Sprite>();
    boards->setName("boards");
    Graphics& g = boards->graphics();
    constexpr double HEIGHT = 2.85;
    // Panels of advertising round the far boundary.
    struct Panel {
        std::uint32_t colour;
        std::uint32_t ink;
        const char* word;
    };
    const Panel panels[] = {{0x1D4FB8, 0xFFFFFF, "LOFTWHACK"}, {0xE0B020, 0x14213D, "SIXES!"},
                            {0xC62828, 0xFFFFFF, "DEDIVIVIZE"}, {0x128C4A, 0xFFFFFF, "FOUR!"},
                            {0x1B1F2A, 0xFFB000, "LOFTWHACK"},  {0xF4F4EE, 0xC62828, "HOWZAT"}};
    const Panel sightScreen{0x07090E, 0x07090E, ""};
    const auto panel = [&](double a0, double a1, const Panel& panel, bool shaded) {
        P bl = boundaryPoint(a0, 0), br = boundaryPoint(a1, 0);
        P tl = boundaryPoint(a0, HEIGHT), tr = boundaryPoint(a1, HEIGHT);
        const std::uint32_t top = shaded ? mix(panel.colour, 0xFFFFFF, 0.15) : panel.colour;
        const std::uint32_t bottom = shaded ? mix(panel.colour, 0x000000, 0.3) : panel.colour;
        g.beginGradientFill(Draw::vertical(std::min(tl.y, tr.y), std::max(bl.y, br.y), top, bottom));
        Draw::polygon(g, {tl, tr, br, bl});
        g.endFill();
        g.beginFill(0x000000, 0.5);
        Draw::polygon(g, {tr, {tr.x + 0.5, tr.y}, {br.x + 0.5, br.y}, br});
        g.endFill();
        if (!*panel.word) return;
        const double h = (bl.y + br.y - tl.y - tr.y) / 2, w = br.x - bl.x;
        auto word = SymbolKit::text(panel.word, h * 0.6, panel.ink, TextAlign::LEFT, true);
        // Fitted to the panel, which is narrow far away and wide at the sides.
        if (word->textWidth() > w * 0.84) word->setSize(word->size() * w * 0.84 / word->textWidth());
        word->setX((bl.x + br.x) / 2 - word->textWidth() / 2);
        word->setY((tl.y + tr.y + bl.y + br.y) / 4 - word->textHeight() / 2);
        boards->addOwnedChild(std::move(word));
    };
    // A plain stretch carries on the board before it, without a word.
    const auto plain = [&](std::size_t next) {
        const Panel& before = panels[(next + std::size(panels) - 1) % std::size(panels)];
        return Panel{before.colour, before.ink, ""};
    };
    // Past the picture's edges the boards run on, plain, to the ends of the boundary.
    constexpr double END = 1.625;
    panel(-END, boundaryAngleAt(LEFT), plain(0), true);
    std::size_t next = 0;
    for (const Stretch& s : boardStretches()) {
        const double a0 = boundaryAngleAt(s.left), a1 = boundaryAngleAt(s.right);
        if (s.run == Run::SIGHT_SCREEN) panel(a0, a1, sightScreen, false);
        if (s.run == Run::PLAIN) panel(a0, a1, plain(next), true);
        if (s.run != Run::WORDS) continue;
        // As many panels as fit about four board heights each.
        const double middle = boundaryAngleAt((s.left + s.right) / 2);
        const double height = boundaryPoint(middle, 0).y - boundaryPoint(middle, HEIGHT).y;
        const int count = std::max(1, int(std::lround((s.right - s.left) / (4 * height))));
        for (int i = 0; i < count; ++i) {
            const double step = (s.right - s.left) / count;
            panel(boundaryAngleAt(s.left + i * step), boundaryAngleAt(s.left + (i + 1) * step),
                  panels[next++ % std::size(panels)], true);
        }
    }
    panel(boundaryAngleAt(RIGHT), END, plain(next), true);
    // The rope, just inside the boards.
    g.lineStyle(0.9, Palette::LINE_WHITE, 0.85);
    bool first = true;
    for (double a = -1.6; a <= 1.6; a += 0.02) {
        P p = boundaryPoint(a, 0, 2.5);
        if (first) g.moveTo(p.x, p.y);
        else g.lineTo(p.x, p.y);
        first = false;
    }
    g.lineStyle(0);
    parent.addOwnedChild(std::move(boards));
}

// ---------------------------------------------------------------- field

void drawField(Graphics& g) {
    const double fieldTop = SP::lowerTierBottom;
    g.beginFill(GRASS_DEEP);
    g.drawRect(LEFT, fieldTop, RIGHT - LEFT, BOTTOM - fieldTop);
    g.endFill();
    // Mown stripes across the field, 2.5 m wide, closing up towards the boundary.
    const double stripe = 2.5;
    for (int k = 0;; ++k) {
        const double zNear = 0.5 + k * stripe, zFar = zNear + stripe;
        if (zNear > boundaryCentreZ + boundaryRadius + stripe) break;
        const double yNear = std::min(BOTTOM, ground(0, zNear).y), yFar = ground(0, zFar).y;
        if (yNear <= fieldTop) break;
        g.beginFill(k % 2 ? Palette::GRASS_DARK : Palette::GRASS_LIGHT);
        g.drawRect(LEFT, yFar, RIGHT - LEFT, yNear - yFar);
        g.endFill();
    }
    // The floodlights pool on the square and fall away to the edges.
    GradientFill pool;
    pool.radial = true;
    pool.colors = {Palette::FLOODLIGHT_GLOW, Palette::FLOODLIGHT_GLOW, 0x000000, 0x000000};
    pool.alphas = {0.16, 0.05, 0.25, 0.55};
    pool.ratios = {0, 0.35, 0.75, 1};
    pool.x0 = vanishingX - 10;
    pool.y0 = 250;
    pool.radius = 560;
    g.beginGradientFill(pool);
    g.drawRect(LEFT, fieldTop, RIGHT - LEFT, BOTTOM - fieldTop);
    g.endFill();
    // The faint far grass, where the stripes blur together.
    g.beginGradientFill(Draw::vertical(fieldTop, fieldTop + 20, 0x10301A, 0x10301A, 0.55, 0));
    g.drawRect(LEFT, fieldTop, RIGHT - LEFT, 20);
    g.endFill();
}

// The inner circle, white discs 27 m round the middle of the pitch.
void drawInnerCircle(Graphics& g) {
    const double radius = 27.4;
    g.beginFill(Palette::LINE_WHITE, 0.75);
    for (int i = 0; i < 64; ++i) {
        const double a = 2 * M_PI * i / 64;
        const double x = pitchX + radius * std::sin(a), z = boundaryCentreZ + radius * std::cos(a);
        if (z < 2) continue;
        P c = ground(x, z);
        if (c.y > BOTTOM || c.x < LEFT || c.x > RIGHT) continue;
        const double w = unitsPerMetre(z) * 0.35, h = std::max(0.5, w * (c.y - horizonY) / focal * 1.6);
        g.drawEllipse(c.x - w / 2, c.y - h / 2, w, h);
    }
    g.endFill();
}

// A quadrilateral on the ground between two distances and two sideways offsets.
void groundQuad(Graphics& g, double x0, double x1, double z0, double z1, double minThickness = 0) {
    P a = ground(x0, z0), b = ground(x1, z0), c = ground(x1, z1), d = ground(x0, z1);
    if (minThickness > 0 && a.y - d.y < minThickness) {
        const double mid = (a.y + d.y) / 2;
        a.y = b.y = mid + minThickness / 2;
        c.y = d.y = mid - minThickness / 2;
    }
    Draw::polygon(g, {a, b, c, d});
}

// A crease across the pitch at distance z.
void crossLine(Graphics& g, double halfLength, double z) {
    const double thick = 0.07;
    groundQuad(g, pitchX - halfLength, pitchX + halfLength, z - thick / 2, z + thick / 2, 0.8);
}

// A crease along the pitch at sideways offset x.
void longLine(Graphics& g, double x, double z0, double z1) {
    const double thick = 0.07;
    const double z = std::max(z0, 0.8);
    P a = ground(x - thick / 2, z), b = ground(x + thick / 2, z), c = ground(x + thick / 2, z1), d = ground(x - thick / 2, z1);
    const double minHalf = 0.35;
    if (c.x - d.x < 2 * minHalf) {
        const double m = (c.x + d.x) / 2;
        c.x = m + minHalf;
        d.x = m - minHalf;
    }
    Draw::polygon(g, {a, b, c, d});
}

void drawPitch(Graphics& g) {
    const double zNear = pitchNearZ, zFar = pitchFarZ;
    const double l = pitchX - pitchHalfWidth, r = pitchX + pitchHalfWidth;
    // A soft darker fringe where the square's grass is cut shorter.
    g.beginFill(0x2C6A2A, 0.55);
    groundQuad(g, l - 0.9, r + 0.9, zNear, zFar + 2.5);
    g.endFill();
    const P farLeft = ground(l, zFar), nearLeft = ground(l, zNear);
    GradientFill sand = Draw::vertical(farLeft.y, std::min(BOTTOM, nearLeft.y), Palette::PITCH_SHADE, Palette::PITCH_SAND);
    sand.colors = {mix(Palette::PITCH_SHADE, 0x000000, 0.18), Palette::PITCH_SHADE, Palette::PITCH_SAND,
                   mix(Palette::PITCH_SAND, 0xFFFFFF, 0.22)};
    sand.alphas = {1, 1, 1, 1};
    sand.ratios = {0, 0.12, 0.5, 1};
    g.beginGradientFill(sand);
    groundQuad(g, l, r, zNear, zFar);
    g.endFill();
    // Rolled bands down the strip.
    g.beginFill(0xFFFFFF, 0.05);
    for (int i = 0; i < 4; ++i) {
        const double x0 = l + (2 * i + 0.5) * (2 * pitchHalfWidth) / 8;
        groundQuad(g, x0, x0 + pitchHalfWidth / 4, zNear, zFar);
    }
    g.endFill();
    // Wear where the batsman stands and where the ball pitches.
    for (auto [z, alpha] : {std::pair{stumpsZ + creaseGap * 0.7, 0.07}, std::pair{machineZ - 4.5, 0.1}}) {
        P c = ground(pitchX, z);
        const double w = unitsPerMetre(z) * 1.1, h = w * (c.y - horizonY) / focal * 0.9;
        g.beginFill(0x7A5E2E, alpha);
        g.drawEllipse(c.x - w / 2, c.y - h / 2, w, h);
        g.endFill();
    }
    // Creases at both ends.
    g.beginFill(Palette::LINE_WHITE, 0.95);
    for (double base : {stumpsZ, machineZ}) {
        const double popping = base == stumpsZ ? base + creaseGap : base - creaseGap;
        crossLine(g, returnCreaseX + 0.1, base);
        crossLine(g, poppingHalfLength, popping);
        const double back = base == stumpsZ ? base - 2.6 : base + 1.4;
        for (double side : {-returnCreaseX, returnCreaseX})
            longLine(g, pitchX + side, std::min(back, popping), std::max(back, popping));
    }
    g.endFill();
}

// ---------------------------------------------------------------- the whole

void drawStands(DisplayObjectContainer& root) {
    // Upper tier, then the towers standing at the corners behind it.
    auto back = layer();
    drawSky(back->graphics());
    drawSkyGlow(back->graphics());
    Graphics& t = back->graphics();
    for (const TowerHead& head : TOWER_HEADS) {
        const double headTop = head.y - 13 * head.size;
        drawTowerGlow(t, head.x, head.y, 70 * head.size);
        drawTower(t, head.x, headTop, head.size, head.x < CENTRE_X ? 1 : -1);
    }
    root.addOwnedChild(std::move(back));

    const Tier upper{SP::upperTierTop + 5, SP::bannerTop - 2.5, 13, 3.0, 3.3, 0.82, 92, 40, 7001, true};
    drawTier(root, upper, LEFT, RIGHT);
    auto upperFront = layer();
    drawTierFront(upperFront->graphics(), SP::bannerTop - 2.2, LEFT, RIGHT);
    root.addOwnedChild(std::move(upperFront));

    auto ribbon = layer();
    drawRibbon(ribbon->graphics());
    root.addOwnedChild(std::move(ribbon));

    const Tier lower{SP::bannerBottom + 6, SP::lowerTierBottom + 0.5, 16, 3.6, 4.1, 0.8, 104, 60, 9001, false};
    drawTier(root, lower, LEFT, RIGHT);
}

std::unique_ptr<DisplayObject> background() {
    auto root = std::make_unique<Sprite>();
    drawStands(*root);
    auto field = layer();
    drawField(field->graphics());
    drawInnerCircle(field->graphics());
    drawPitch(field->graphics());
    // The field is drawn under the boards, so it starts behind them.
    root->addOwnedChild(std::move(field));
    drawBoards(*root);
    // Everything below the boards is field; move the field beneath the stands' front.
    return root;
}

}  // namespace

std::unique_ptr<DisplayObject> makeBackground() { return background(); }

