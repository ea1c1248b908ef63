/*
 * Builds two clips of still cards for the stadium screens, one for each glass rectangle, with one
 * frame per entry in a shared picture table. Registration stores a factory per screen; a factory
 * assembles the clipped card, its captions and its sheen, then installs a frame function. That
 * function looks up the entry for the current frame, repaints the art shape from background to
 * picture, and sets both captions. The table is built once and shared by both clips, so a frame
 * number means the same picture on either. The clipping, sheen and caption helpers sit outside the
 * anonymous namespace and can be used elsewhere.
 */
#include "art/stadium/TvScreens.hpp"

#include <cmath>
#include <functional>
#include <vector>

#include "art/figures/DedivivizeDrawing.hpp"
#include "art/Draw.hpp"
#include "art/Icons.hpp"
#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"

using Draw::P;

namespace TvScreens {

// The glass corner serves as both the sprite's position and the scroll rectangle's origin. The two
// offsets cancel, so children are placed in the parent's coordinates and merely get cut off at the
// glass edge. The parent takes ownership; the returned reference is valid only while the sprite
// lives.
Sprite& clippedToGlass(DisplayObjectContainer& parent, const std::string& name, const Glass& glass) {
    auto s = std::make_unique<Sprite>();
    s->setX(glass.x);
    s->setY(glass.y);
    s->setScrollRect(Rectangle{glass.x, glass.y, glass.w, glass.h});
    return SymbolKit::part(parent, name, std::move(s));
}

void drawGlassSheen(Graphics& g, const Glass& glass) {
    g.lineStyle(0.45, 0x000000, 0.09);
    // Scan lines start 1 unit below the top edge and stop short of the bottom. A glass 10 units
    // high gets six, at offsets 1, 2.6, 4.2, 5.8, 7.4 and 9.
    for (double y = glass.y + 1; y < glass.y + glass.h; y += 1.6) {
        g.moveTo(glass.x, y);
        g.lineTo(glass.x + glass.w, y);
    }
    g.lineStyle(0);
    GradientFill sheen;
    // The gradient runs diagonally from the top left corner to the middle of the bottom edge and
    // fades to zero alpha there, which keeps the slanted right side of the polygon below soft.
    sheen.x0 = glass.x;
    sheen.y0 = glass.y;
    sheen.x1 = glass.x + glass.w * 0.5;
    sheen.y1 = glass.y + glass.h;
    sheen.colors = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    sheen.alphas = {0.16, 0.05, 0};
    sheen.ratios = {0, 0.5, 1};
    g.beginGradientFill(sheen);
    Draw::polygon(g, {{glass.x, glass.y},
                      {glass.x + glass.w * 0.62, glass.y},
                      {glass.x + glass.w * 0.3, glass.y + glass.h},
                      {glass.x, glass.y + glass.h}});
    g.endFill();
}

// Centres the words on centreX and puts the top of the field 0.56 of the size above centreY: size
// 10 at centreY 50 gives y 44.4. Both field pointers are used unchecked, so the caption must come
// from addCaption or be filled in likewise.
void Caption::set(const std::string& words, double size, std::uint32_t colour, double centreX, double centreY) {
    for (TextField* t : {shadow, text}) {
        t->setText(words);
        t->setSize(size);
        t->setBold(true);
        t->setWidth(0);
    }
    text->setTextColor(colour);
    shadow->setTextColor(0x000000);
    // The words, size and weight must be set before this, because the measured width depends on
    // them.
    text->setX(centreX - text->textWidth() / 2);
    text->setY(centreY - 0.56 * size);
    // The shadow takes its place from the text, so the text has to be positioned first. Scaling
    // the offset by size keeps the look constant: at size 10 it falls 0.8 right and 1 down.
    shadow->setX(text->x() + size * 0.08);
    shadow->setY(text->y() + size * 0.1);
    shadow->setAlpha(0.7);
}

// The shadow is added before the text so that it lies underneath. The parent owns both fields and
// the Caption only points at them, so it may be copied freely but must not be used after the
// parent is gone.
Caption addCaption(DisplayObjectContainer& parent, const std::string& name) {
    Caption c;
    c.shadow = &SymbolKit::part(parent, name + "Shadow", std::make_unique<TextField>());
    c.text = &SymbolKit::part(parent, name, std::make_unique<TextField>());
    return c;
}

namespace {

// One card of the table. The label names the frame and also picks the caption size; draw paints
// around centre, with lengths multiplied by unit so a picture can be scaled as a whole.
struct Picture {
    std::string label;
    std::string title;
    std::string subtitle;
    std::function<void(Graphics&, P centre, double unit)> draw;
};

// Colours, ratios and alphas describe the same stops, so the three lists need equal lengths and
// the same order.
GradientFill radial(P c, double r, std::vector<std::uint32_t> colours, std::vector<double> ratios,
                    std::vector<double> alphas) {
    GradientFill f;
    f.radial = true;
    f.x0 = c.x;
    f.y0 = c.y;
    f.radius = r;
    f.colors = std::move(colours);
    f.ratios = std::move(ratios);
    f.alphas = std::move(alphas);
    return f;
}

GradientFill linear(P a, P b, std::vector<std::uint32_t> colours, std::vector<double> ratios) {
    GradientFill f;
    f.x0 = a.x;
    f.y0 = a.y;
    f.x1 = b.x;
    f.y1 = b.y;
    // The opaque alphas must be sized before colours is moved from on the next line; afterwards
    // its size can no longer be relied on.
    f.alphas.assign(colours.size(), 1.0);
    f.colors = std::move(colours);
    f.ratios = std::move(ratios);
    return f;
}

// Alpha drops from full at the centre to 40 percent of it at 0.4 of the radius and to zero at the
// rim, so no edge shows. An alpha of 0.5 gives 0.5, 0.2 and 0.
void glow(Graphics& g, P c, double r, std::uint32_t colour, double alpha) {
    g.beginGradientFill(radial(c, r, {colour, colour, colour}, {0, 0.4, 1}, {alpha, alpha * 0.4, 0}));
    g.drawCircle(c.x, c.y, r);
    g.endFill();
}

// A cricket ball: red leather, a seam and a shine.
void cricketBall(Graphics& g, P c, double r, std::uint32_t leather = Palette::BALL_RED, std::uint32_t dark = 0x5E0A0D,
                 std::uint32_t seam = 0xF3E6D0) {
    // The highlight sits up and to the left, about 0.53r from the ball's centre. The far rim is
    // then about 1.53r from it, just past the gradient's 1.5r, so the lower right edge reaches the
    // full dark colour.
    g.beginGradientFill(radial({c.x - 0.35 * r, c.y - 0.4 * r}, 1.5 * r, {0xFFFFFF, leather, dark}, {0, 0.25, 1},
                               {1, 1, 1}));
    g.drawCircle(c.x, c.y, r);
    g.endFill();
    g.lineStyle(0.12 * r, seam, 0.95);
    g.moveTo(c.x - 0.95 * r, c.y - 0.3 * r);
    g.cubicCurveTo(c.x - 0.3 * r, c.y + 0.05 * r, c.x + 0.3 * r, c.y + 0.05 * r, c.x + 0.95 * r, c.y - 0.3 * r);
    g.lineStyle(0.06 * r, seam, 0.7);
    for (int i = -3; i <= 3; ++i) {
        double x = c.x + i * 0.24 * r, y = c.y - 0.08 * r + 0.02 * r * i * i;
        g.moveTo(x - 0.05 * r, y - 0.12 * r);
        g.lineTo(x + 0.05 * r, y + 0.12 * r);
    }
    g.lineStyle(0);
}

// Three stumps with bails, `h` tall, from their base centre.
void stumps(Graphics& g, P base, double h, double spread, double bailTilt = 0) {
    // Stump width follows height, while spread is the distance between stump centres and is given
    // separately. Height 26 gives stumps 1.82 wide.
    const double w = 0.07 * h;
    for (int i = -1; i <= 1; ++i) {
        double x = base.x + i * spread;
        g.beginGradientFill(linear({x - w, 0}, {x + w, 0}, {Palette::WOOD_SHADE, Palette::WOOD, 0xF6E2AE, Palette::WOOD_SHADE},
                                   {0, 0.4, 0.6, 1}));
        g.drawRoundRect(x - w / 2, base.y - h, w, h, w * 0.6);
        g.endFill();
    }
    g.beginFill(Palette::WOOD_SHADE);
    // Each bail runs from the outer edge of an end stump to 0.1w short of the centre line, leaving
    // a gap of 0.2w between them. Their undersides clear the stump tops by 0.01h. A positive
    // bailTilt lowers the left bail and raises the right one by the same amount.
    g.drawRoundRect(base.x - spread - w / 2, base.y - h - 0.06 * h + bailTilt, spread + w * 0.4, 0.05 * h, 0.05 * h);
    g.drawRoundRect(base.x + w * 0.1, base.y - h - 0.06 * h - bailTilt, spread + w * 0.4, 0.05 * h, 0.05 * h);
    g.endFill();
}

// Eight points alternate between the full radius and 0.28 of it, starting straight up, which gives
// four long spikes at top, right, bottom and left.
void star(Graphics& g, P c, double r, std::uint32_t colour, double alpha) {
    g.beginFill(colour, alpha);
    std::vector<P> pts;
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4 - M_PI / 2;
        double rr = i % 2 ? 0.28 * r : r;
        pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    Draw::polygon(g, pts);
    g.endFill();
}

// A cricket bat from the end of its handle to its toe.
void bat(Graphics& g, P handleEnd, P toe) {
    // The two ends must differ: the direction is divided by this length, and a zero length would
    // spoil every corner.
    const double dx = toe.x - handleEnd.x, dy = toe.y - handleEnd.y, length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length, nx = -uy, ny = ux;
    // Maps bat coordinates to the drawing: along runs from 0 at the handle end to 1 at the toe,
    // and across is measured sideways. Both are fractions of the length, so the bat keeps its
    // proportions at any size or angle.
    auto at = [&](double along, double across) {
        return P{handleEnd.x + ux * along * length + nx * across * length,
                 handleEnd.y + uy * along * length + ny * across * length};
    };
    g.beginFill(0x1E1E24);
    Draw::polygon(g, {at(0, -0.03), at(0, 0.03), at(0.32, 0.03), at(0.32, -0.03)});
    g.beginGradientFill(linear(at(0.5, -0.07), at(0.5, 0.07), {Palette::WOOD_SHADE, 0xF3DDA4, Palette::WOOD}, {0, 0.45, 1}));
    // The blade starts at 0.3, before the grip ends at 0.32, and is drawn later, so the overlap
    // hides the joint.
    Draw::polygon(g, {at(0.3, -0.045), at(0.3, 0.045), at(0.38, 0.075), at(0.97, 0.075), at(1, 0.03), at(1, -0.03),
                      at(0.97, -0.075), at(0.38, -0.075)});
    g.endFill();
}

void noSign(Graphics& g, P c, double r) {
    g.beginFill(0xE02020);
    g.drawCircle(c.x, c.y, r);
    g.drawCircle(c.x, c.y, 0.8 * r);
    g.endFill();
    // The bar gets a fill of its own because its corners reach about 0.81r and overlap the ring,
    // whose inner edge is at 0.8r. It runs from top left to bottom right and is about 0.28r thick,
    // or 4.5 for a radius of 16.
    g.beginFill(0xE02020);
    const double a = M_PI / 4, w = 0.1 * r;
    Draw::polygon(g, {{c.x - 0.8 * r * std::cos(a) - w, c.y - 0.8 * r * std::sin(a) + w},
                      {c.x - 0.8 * r * std::cos(a) + w, c.y - 0.8 * r * std::sin(a) - w},
                      {c.x + 0.8 * r * std::cos(a) + w, c.y + 0.8 * r * std::sin(a) - w},
                      {c.x + 0.8 * r * std::cos(a) - w, c.y + 0.8 * r * std::sin(a) + w}});
    g.endFill();
}

// The table is built on the first call and kept from then on. Its order sets the frame numbers,
// entry 0 being frame 1, so inserting or moving an entry renumbers those after it. Within an
// entry, later drawing covers earlier drawing.
const std::vector<Picture>& pictures() {
    static const std::vector<Picture> all = {
        {"welcome", "LOFTWHACK", "WELCOME TO THE STADIUM",
         [](Graphics& g, P c, double u) {
             glow(g, c, 26 * u, Palette::FLOODLIGHT_GLOW, 0.5);
             bat(g, {c.x - 20 * u, c.y - 20 * u}, {c.x + 2 * u, c.y + 12 * u});
             cricketBall(g, {c.x + 12 * u, c.y - 4 * u}, 7 * u);
             star(g, {c.x + 20 * u, c.y - 12 * u}, 4 * u, 0xFFFFFF, 0.9);
             star(g, {c.x - 22 * u, c.y + 6 * u}, 2.5 * u, 0xFFFFFF, 0.7);
         }},
        {"gameover", "GAME OVER", "THANKS FOR PLAYING",
         [](Graphics& g, P c, double u) {
             glow(g, c, 24 * u, 0xFF5040, 0.35);
             // The stumps scattered: one standing, two knocked over, the bails flying.
             const double h = 24 * u, w = 1.8 * u, base = c.y + 12 * u;
             // Turns a stump about the middle of its base, with lean in radians and positive to
             // the right. The last one, at 1.05, has its top about 20.8u to the right of its base
             // and 11.9u above it.
             auto stump = [&](double x, double lean) {
                 const double sx = std::sin(lean), cy = std::cos(lean);
                 g.beginGradientFill(linear({x - w, 0}, {x + w, 0}, {Palette::WOOD_SHADE, 0xF6E2AE}, {0, 1}));
                 Draw::polygon(g, {{x - w / 2 * cy, base - w / 2 * sx},
                                   {x + w / 2 * cy, base + w / 2 * sx},
                                   {x + w / 2 * cy + h * sx, base + w / 2 * sx - h * cy},
                                   {x - w / 2 * cy + h * sx, base - w / 2 * sx - h * cy}});
                 g.endFill();
             };
             stump(c.x - 9 * u, 0);
             stump(c.x - 3 * u, 0.45);
             stump(c.x + 3 * u, 1.05);
             g.beginFill(Palette::WOOD_SHADE);
             g.drawRoundRect(c.x - 17 * u, c.y - 18 * u, 5.5 * u, 1.4 * u, 1.4 * u);
             g.drawRoundRect(c.x + 10 * u, c.y - 20 * u, 5.5 * u, 1.4 * u, 1.4 * u);
             g.endFill();
             g.lineStyle(0.6 * u, 0xFFFFFF, 0.6);
             Draw::arc(g, c.x - 12 * u, c.y - 12 * u, 5 * u, -2.6, -1.9);
             Draw::arc(g, c.x + 11 * u, c.y - 14 * u, 5 * u, -1.2, -0.5);
             g.lineStyle(0);
             cricketBall(g, {c.x - 20 * u, c.y + 8 * u}, 4.5 * u);
         }},
        {"glowball", "GLOW BALL", "IT BURNS BRIGHT",
         [](Graphics& g, P c, double u) {
             // Both glows go down before the ball, the smaller white one over the yellow, so the
             // ball stays sharp on top.
             glow(g, c, 26 * u, 0xFFD040, 0.9);
             glow(g, c, 14 * u, 0xFFFFFF, 0.8);
             cricketBall(g, c, 7 * u, 0xFFB030, 0xC05000, 0xFFFFFF);
         }},
        {"golfball", "GOLF BALLS", "SMALL AND FAST",
         [](Graphics& g, P c, double u) {
             g.beginFill(Palette::GRASS_LIGHT);
             g.drawEllipse(c.x - 30 * u, c.y + 9 * u, 60 * u, 10 * u);
             g.beginFill(0xF0F0F0);
             Draw::polygon(g, {{c.x - 4 * u, c.y + 2 * u}, {c.x + 4 * u, c.y + 2 * u}, {c.x + 1 * u, c.y + 6 * u},
                               {c.x + 1 * u, c.y + 13 * u}, {c.x - 1 * u, c.y + 13 * u}, {c.x - 1 * u, c.y + 6 * u}});
             g.endFill();
             // With a radius of 9u the ball's lowest point is at c.y + 2u, exactly the top of the
             // tee. Moving or resizing one means adjusting the other.
             P b{c.x, c.y - 7 * u};
             const double r = 9 * u;
             g.beginGradientFill(radial({b.x - 3 * u, b.y - 3 * u}, 1.4 * r, {0xFFFFFF, 0xE8ECF0, 0x9AA2AE}, {0, 0.5, 1},
                                        {1, 1, 1}));
             g.drawCircle(b.x, b.y, r);
             g.endFill();
             for (int i = 0; i < 26; ++i) {
                 // Each dimple turns by the golden angle from the last, and the square root
                 // spreads them evenly over the area. Distances run from about 1.06u to 7.58u, so
                 // with a dimple radius of 0.75u even the outermost stays inside the 9u ball.
                 double a = i * 2.39996, d = r * 0.85 * std::sqrt((i + 0.5) / 26);
                 P q{b.x + d * std::cos(a), b.y + d * std::sin(a)};
                 g.beginFill(0x7A8290, 0.45);
                 g.drawCircle(q.x, q.y, 0.75 * u);
             }
             g.endFill();
         }},
        {"invisiball", "INVISIBALL", "NOW YOU SEE IT...",
         [](Graphics& g, P c, double u) {
             const double r = 10 * u;
             g.lineStyle(1.1 * u, 0xFFFFFF, 0.85);
             for (int i = 0; i < 12; ++i) {
                 // Steps of 30 degrees with arcs of 18 degrees leave gaps of 12, making the
                 // outline dashed.
                 double a0 = i * M_PI / 6, a1 = a0 + M_PI / 10;
                 Draw::arc(g, c.x, c.y, r, a0, a1);
             }
             g.lineStyle(0.6 * u, 0xFFFFFF, 0.4);
             g.moveTo(c.x - 0.9 * r, c.y - 0.2 * r);
             g.cubicCurveTo(c.x - 0.3 * r, c.y + 0.1 * r, c.x + 0.3 * r, c.y + 0.1 * r, c.x + 0.9 * r, c.y - 0.2 * r);
             g.lineStyle(0);
             g.beginFill(0xFFFFFF, 0.12);
             g.drawCircle(c.x, c.y, r);
             g.endFill();
             // The trail shrinks and fades away from the ball: the first dot is 4u beyond the rim
             // with radius 1.4u and alpha 0.5, the third 14u beyond with radius 0.8u and alpha
             // 0.2.
             for (int i = 0; i < 3; ++i) {
                 g.beginFill(0xFFFFFF, 0.5 - 0.15 * i);
                 g.drawCircle(c.x - r - (4 + 5 * i) * u, c.y + (1 + i) * u, (1.4 - 0.3 * i) * u);
             }
             g.endFill();
         }},
        {"goldenball", "GOLDEN BALLS", "RUNS x 6",
         [](Graphics& g, P c, double u) {
             glow(g, c, 24 * u, Palette::GOLD, 0.6);
             cricketBall(g, c, 10 * u, Palette::GOLD, Palette::GOLD_DEEP, 0xFFF6D0);
             star(g, {c.x + 12 * u, c.y - 9 * u}, 4.5 * u, 0xFFFFFF, 0.95);
             star(g, {c.x - 13 * u, c.y + 6 * u}, 3 * u, 0xFFF2B0, 0.9);
             star(g, {c.x - 9 * u, c.y - 11 * u}, 2 * u, 0xFFFFFF, 0.8);
         }},
        {"glare", "GLARE", "MIND YOUR EYES",
         [](Graphics& g, P c, double u) {
             for (int i = 0; i < 16; ++i) {
                 double a = i * M_PI / 8;
                 // Long and short rays alternate. The glow drawn afterwards has a radius of 30u,
                 // so only the long rays, at 34u, reach beyond it.
                 double len = (i % 2 ? 22 : 34) * u;
                 g.beginFill(0xFFF6DA, 0.5);
                 Draw::polygon(g, {{c.x + 3 * u * std::cos(a + 1.4), c.y + 3 * u * std::sin(a + 1.4)},
                                   {c.x + len * std::cos(a), c.y + len * std::sin(a)},
                                   {c.x + 3 * u * std::cos(a - 1.4), c.y + 3 * u * std::sin(a - 1.4)}});
             }
             g.endFill();
             glow(g, c, 30 * u, 0xFFF4D6, 1);
             g.beginFill(0xFFFFFF);
             g.drawCircle(c.x, c.y, 7 * u);
             g.endFill();
         }},
        {"nostumps", "NO STUMPS", "HIT EVERY BALL",
         [](Graphics& g, P c, double u) {
             stumps(g, {c.x, c.y + 12 * u}, 26 * u, 5 * u);
             // The stumps span from 12u below the centre to 14u above, so their middle is 1u above
             // it, where the sign is centred. It is drawn second to lie across them.
             noSign(g, {c.x, c.y - 1 * u}, 16 * u);
         }},
        {"bigstumps", "BIG STUMPS", "A BIGGER TARGET",
         [](Graphics& g, P c, double u) {
             stumps(g, {c.x - 4 * u, c.y + 13 * u}, 34 * u, 9 * u);
             // The small bat gives the scale: it is about 15u long beside stumps of 34u, and the
             // arrow next to it marks their height.
             bat(g, {c.x + 24 * u, c.y - 2 * u}, {c.x + 26 * u, c.y + 13 * u});
             g.lineStyle(1.2 * u, 0xFFFFFF, 0.9);
             g.moveTo(c.x + 17 * u, c.y - 20 * u);
             g.lineTo(c.x + 17 * u, c.y + 12 * u);
             g.moveTo(c.x + 15 * u, c.y - 17 * u);
             g.lineTo(c.x + 17 * u, c.y - 20 * u);
             g.lineTo(c.x + 19 * u, c.y - 17 * u);
             g.lineStyle(0);
         }},
        {"superbat", "BASEBALLS", "HIT A HOME RUN",
         [](Graphics& g, P c, double u) {
             // A baseball bat across a baseball.
             const double ax = c.x - 24 * u, ay = c.y + 12 * u, bx = c.x + 20 * u, by = c.y - 16 * u;
             const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy), nx = -dy / len, ny = dx / len;
             // Here t is a fraction of the bat's length but w is a real distance across it, unlike
             // in bat(), where both are fractions. Widths must therefore carry the factor u.
             auto pt = [&](double t, double w) { return P{ax + dx * t + nx * w, ay + dy * t + ny * w}; };
             g.beginGradientFill(linear(pt(0.5, -4 * u), pt(0.5, 4 * u), {0x8A5A2A, 0xD9A860, 0x9C6A34}, {0, 0.45, 1}));
             Draw::polygon(g, {pt(0, -1.2 * u), pt(0.45, -1.6 * u), pt(0.8, -3.6 * u), pt(1, -3.4 * u),
                               pt(1.02, 0), pt(1, 3.4 * u), pt(0.8, 3.6 * u), pt(0.45, 1.6 * u), pt(0, 1.2 * u)});
             g.beginFill(0x3A2A1A);
             g.drawCircle(ax, ay, 2.2 * u);
             g.endFill();
             P b{c.x + 6 * u, c.y + 4 * u};
             const double r = 9 * u;
             g.beginGradientFill(radial({b.x - 3 * u, b.y - 3 * u}, 1.4 * r, {0xFFFFFF, 0xF2EEE4, 0xA8A294}, {0, 0.5, 1},
                                        {1, 1, 1}));
             g.drawCircle(b.x, b.y, r);
             g.endFill();
             g.lineStyle(0.7 * u, 0xD02828, 1);
             // The seam ends at 0.55r and 0.83r from the centre, which is about 0.996r out, so the
             // stitching meets the rim without crossing it.
             g.moveTo(b.x - 0.55 * r, b.y - 0.83 * r);
             g.cubicCurveTo(b.x - 0.2 * r, b.y - 0.3 * r, b.x - 0.2 * r, b.y + 0.3 * r, b.x - 0.55 * r, b.y + 0.83 * r);
             g.moveTo(b.x + 0.55 * r, b.y - 0.83 * r);
             g.cubicCurveTo(b.x + 0.2 * r, b.y - 0.3 * r, b.x + 0.2 * r, b.y + 0.3 * r, b.x + 0.55 * r, b.y + 0.83 * r);
             g.lineStyle(0);
         }},
        {"hidden", "HIDDEN SPEED", "WATCH THE BALL",
         [](Graphics& g, P c, double u) {
             // The machine's eye kept shut: its pace is not shown.
             c.x -= 6 * u;
             DedivivizeDrawing::drawEye(g, c, 11 * u, DedivivizeDrawing::pose("closed"), Icons::EYE_HIDDEN,
                                        DedivivizeDrawing::Light::LIT);
             // A question mark beside it: which speed is coming?
             const P q{c.x + 21 * u, c.y - 4 * u};
             g.lineStyle(3.2 * u, Palette::ACCENT, 1);
             Draw::arc(g, q.x, q.y - 6 * u, 5 * u, -M_PI * 1.05, M_PI * 0.45);
             // The stem carries on from where the arc ends, so the arc must come immediately
             // before it and finish at the lower end of the hook.
             g.lineTo(q.x, q.y + 3 * u);
             g.lineStyle(0);
             g.beginFill(Palette::ACCENT);
             g.drawCircle(q.x, q.y + 8.5 * u, 2 * u);
             g.endFill();
         }},
        {"evileye", "EVIL EYE", "DON'T LOOK AWAY",
         [](Graphics& g, P c, double u) {
             // The beams are drawn before the glow and the eye, which then cover the point where
             // they start. Each ends 30u down and about 19u to its side, 4u wide.
             for (double a : {-0.5, 0.5}) {
                 g.beginFill(0xFF2020, 0.55);
                 Draw::polygon(g, {{c.x, c.y}, {c.x + 40 * u * std::sin(a) - 2 * u, c.y + 30 * u},
                                   {c.x + 40 * u * std::sin(a) + 2 * u, c.y + 30 * u}});
             }
             g.endFill();
             glow(g, c, 22 * u, 0xFF2020, 0.8);
             // The machine's own eye in its sinister look.
             DedivivizeDrawing::drawEye(g, c, 11 * u, DedivivizeDrawing::pose("sinister"), Icons::EYE_FAST,
                                        DedivivizeDrawing::Light::LIT);
         }},
        {"superball", "SUPER BALL", "HIT IT FOR SIX!",
         [](Graphics& g, P c, double u) {
             glow(g, c, 26 * u, 0x80E0FF, 0.6);
             const double r = 10 * u;
             const std::uint32_t bands[] = {0xFF3B6B, 0xFFC23B, 0x3BE07A, 0x3BA8FF, 0xB05BFF};
             for (int i = 0; i < 5; ++i) {
                 g.beginFill(bands[i]);
                 std::vector<P> pts{{c.x, c.y}};
                 for (int k = 0; k <= 8; ++k) {
                     // Each band covers a fifth of the circle in eight short chords. Its last
                     // point, at k = 8, has the same angle as the next band's first, so no gap
                     // shows between them. Dividing by 8.0 keeps the fraction that integer
                     // division would drop.
                     double a = (i + k / 8.0) * 2 * M_PI / 5;
                     pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
                 }
                 Draw::polygon(g, pts);
             }
             g.endFill();
             // Shading laid over the bands: a white highlight that is gone by 0.3 of the radius,
             // then black growing towards the edge. The middle stop has zero alpha so that the
             // colours show through.
             g.beginGradientFill(radial({c.x - 3 * u, c.y - 4 * u}, 1.4 * r, {0xFFFFFF, 0xFFFFFF, 0x000000}, {0, 0.3, 1},
                                        {0.75, 0, 0.35}));
             g.drawCircle(c.x, c.y, r);
             g.endFill();
             star(g, {c.x + 13 * u, c.y - 10 * u}, 4 * u, 0xFFFFFF, 0.95);
             star(g, {c.x - 14 * u, c.y + 8 * u}, 3 * u, 0xFFFFFF, 0.85);
         }},
    };
    return all;
}

// Every still picture for one screen: a broadcast card with a picture and
// its caption, one frame per label.
std::unique_ptr<DisplayObject> tvImages(const std::string& name, const Glass& glass) {
    const auto& all = pictures();
    std::vector<FrameLabel> labels;
    // Frames count from 1 and the table from 0, hence the added one. The frame function takes it
    // off again.
    for (std::size_t i = 0; i < all.size(); ++i) labels.push_back({all[i].label, int(i) + 1});
    auto c = SymbolKit::clip(name, int(all.size()), {}, labels);
    Sprite& card = clippedToGlass(*c, "card", glass);
    // Parts are added from back to front: art, title, subtitle and sheen. Adding the sheen last
    // lays the scan lines over the captions too.
    auto& art = SymbolKit::part(card, "art", std::make_unique<Shape>());
    Caption title = addCaption(card, "title");
    Caption subtitle = addCaption(card, "subtitle");
    auto& sheen = SymbolKit::part(card, "sheen", std::make_unique<Shape>());
    // Drawn once here, since it is the same on every frame; the frame function clears only the art
    // shape.
    drawGlassSheen(sheen.graphics(), glass);
    // The glass and captions are copied into the closure because the locals end with this call.
    // The art reference names the shape held by the card, not a local. The lambda is mutable
    // because Caption::set is not const.
    c->setFrameFunction([glass, title, subtitle, &art](MovieClip&, int frame) mutable {
        // The index is not checked, so the frame must lie between 1 and the table's size.
        const Picture& p = pictures()[std::size_t(frame - 1)];
        Graphics& g = art.graphics();
        // The same shape is reused on each frame, so without this the new card would pile up on
        // the old one.
        g.clear();
        g.beginGradientFill(radial({glass.cx(), glass.cy() - 8}, glass.w * 0.75, {0x24407A, 0x142448, 0x070C1C},
                                   {0, 0.55, 1}, {1, 1, 1}));
        g.drawRect(glass.x, glass.y, glass.w, glass.h);
        g.endFill();
        // A band behind the caption.
        g.beginFill(0x000000, 0.35);
        g.drawRect(glass.x, glass.y + glass.h - 22, glass.w, 22);
        g.beginFill(Palette::ACCENT);
        g.drawRect(glass.x, glass.y + glass.h - 22, glass.w, 0.8);
        g.endFill();
        // Raised 10 above the middle of the glass to keep the picture clear of the 22-unit caption
        // band.
        p.draw(g, {glass.cx(), glass.cy() - 10}, 1.0);
        const bool big = p.label == "welcome";
        // The larger size barely fits the band: 13 puts the title's top 14.5 + 7.28 = 21.78 above
        // the bottom edge, against a band of 22. At 11.5 it is 20.94.
        title.set(p.title, big ? 13 : 11.5, 0xFFFFFF, glass.cx(), glass.y + glass.h - 14.5);
        subtitle.set(p.subtitle, 5.6, Palette::ACCENT, glass.cx(), glass.y + glass.h - 5);
    });
    return c;
}

}  // namespace

// Stores factories rather than clips, so each run of one builds a separate clip with its own card
// and captions. Only the name and the glass rectangle differ between the two.
void registerTvPictures() {
    SymbolLibrary::registerSymbol("TVImagesRight", [] { return tvImages("TVImagesRight", RIGHT); });
    SymbolLibrary::registerSymbol("TVImagesLeft", [] { return tvImages("TVImagesLeft", LEFT); });
}

}  // namespace TvScreens
