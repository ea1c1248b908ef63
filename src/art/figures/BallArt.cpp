/*
 * Draws five balls and a shadow as Sprites and registers a builder for each. For most balls, body
 * lays the shaded disc, the ball's own markings go over it, and shine comes last so the highlight
 * lies on top. superBall lays two discs of its own in place of body, and ballShadow uses neither
 * helper. Here y runs down, so the negative offsets in the shading and the shine put the light at
 * the upper left.
 */
#include "art/figures/BallArt.hpp"

#include <cmath>

#include "art/Draw.hpp"
#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"

// Every ball picture, and the shadow, fills a circle of BALL_SIZE units
// centred on its registration point and nothing outside it, so the ball
// animator can stretch each to a flight frame's width and height.
namespace {

constexpr double R = BALL_SIZE / 2;

// With R at 10 the gradient is centred on (-3.2, -3.6) and is 13.8 in radius. The far rim lies
// about 14.8 from that centre, so the lower right edge reaches the full dark colour.
GradientFill ballShading(std::uint32_t light, std::uint32_t mid, std::uint32_t dark) {
    GradientFill f;
    f.radial = true;
    f.colors = {light, mid, dark};
    f.alphas = {1, 1, 1};
    f.ratios = {0, 0.55, 1};
    f.x0 = -0.32 * R;
    f.y0 = -0.36 * R;
    f.radius = 1.38 * R;
    return f;
}

void body(Graphics& g, std::uint32_t light, std::uint32_t mid, std::uint32_t dark) {
    g.beginGradientFill(ballShading(light, mid, dark));
    g.drawCircle(0, 0, R);
    g.endFill();
}

void shine(Graphics& g, double alpha = 0.55) {
    // The highlight reaches about 5.7 + 3.4 = 9.1 units from the ball's centre, which keeps it
    // inside the radius of 10.
    g.beginGradientFill(Draw::radial(-0.38 * R, -0.42 * R, 0.34 * R, 0xFFFFFF, 0xFFFFFF, alpha, 0));
    g.drawCircle(-0.38 * R, -0.42 * R, 0.34 * R);
    g.endFill();
}

// A point of the seam: a great circle seen tilted, as an ellipse across the ball.
struct Seam {
    double tilt;   // radians
    double squash; // minor axis over major
    // The offset is added before the tilt, so it moves a point across the seam whatever the angle.
    // With tilt -0.45, squash 0.42, t = pi/2 and no offset, (0, 3.95) turns to about (1.72, 3.56).
    // Using R - 0.6 leaves room for the line's width at the rim.
    Draw::P at(double t, double offset = 0) const {
        const double x = (R - 0.6) * std::cos(t), y = (R - 0.6) * squash * std::sin(t) + offset;
        return {x * std::cos(tilt) - y * std::sin(tilt), x * std::sin(tilt) + y * std::cos(tilt)};
    }
};

// The cricket ball's seam: two rows of stitching along the near half of the great circle.
void seam(Graphics& g, std::uint32_t stitch, std::uint32_t shadow) {
    const Seam s{-0.45, 0.42};
    const int n = 24;
    for (double offset : {-0.9, 0.9}) {
        g.lineStyle(0.55, shadow, 0.8);
        for (int i = 0; i <= n; ++i) {
            const Draw::P p = s.at(M_PI * i / n, offset);
            if (i == 0) g.moveTo(p.x, p.y);
            else g.lineTo(p.x, p.y);
        }
    }
    g.lineStyle(0);
    g.lineStyle(0.45, stitch, 0.95);
    // Both end points are skipped, so no stitch starts at the tips of the seam. Each runs from 0.5
    // to 1.8 off the middle line, crossing its row at 0.9, and the extra 0.05 in t makes it slant.
    for (int i = 1; i < n; ++i) {
        const double t = M_PI * i / n;
        for (double side : {-1.0, 1.0}) {
            const Draw::P a = s.at(t, side * 0.5), b = s.at(t + 0.05, side * 1.8);
            g.moveTo(a.x, a.y);
            g.lineTo(b.x, b.y);
        }
    }
    g.lineStyle(0);
}

std::unique_ptr<DisplayObject> cricketBall(std::uint32_t light, std::uint32_t mid, std::uint32_t dark,
                                           std::uint32_t stitch, std::uint32_t seamShadow) {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    body(g, light, mid, dark);
    seam(g, stitch, seamShadow);
    shine(g);
    return s;
}

std::unique_ptr<DisplayObject> ball() { return cricketBall(0xE0474B, Palette::BALL_RED, 0x5E080B, 0xF3E6C8, 0x4A0608); }

std::unique_ptr<DisplayObject> goldenBall() {
    // cricketBall builds a Sprite, which is what makes the static_cast below valid.
    auto s = cricketBall(0xFFF1A6, Palette::GOLD, Palette::GOLD_DEEP, 0xFFFBE6, 0x8A6208);
    // A glint.
    Graphics& g = static_cast<Sprite&>(*s).graphics();
    g.lineStyle(0.7, 0xFFFFFF, 0.9);
    g.moveTo(0.35 * R, -0.75 * R);
    g.lineTo(0.35 * R, -0.25 * R);
    g.moveTo(0.1 * R, -0.5 * R);
    g.lineTo(0.6 * R, -0.5 * R);
    g.lineStyle(0);
    return s;
}

std::unique_ptr<DisplayObject> golfBall() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    body(g, 0xFFFFFF, 0xE9ECEF, 0x9CA3AD);
    // Dimples: small shaded cups, flatter towards the rim.
    for (int row = -4; row <= 4; ++row)
        for (int col = -4; col <= 4; ++col) {
            // Odd rows shift by half a column. A negative odd row gives -1 for row % 2, which
            // still counts as true, so rows above and below the middle shift alike.
            const double x = (col + (row % 2 ? 0.5 : 0)) * 2.3, y = row * 2.05;
            const double d = std::hypot(x, y);
            if (d > R - 1.4) continue;
            // k is 1 at the centre and falls towards 0 at the rim, shrinking and fading the
            // dimples: at d = 0 the radius is 0.85, at d = 6.9 about 0.53.
            const double k = 1 - d / R;
            const double rx = 0.85 * (0.45 + 0.55 * k), ry = 0.85 * (0.45 + 0.55 * k);
            g.beginFill(0x8B939E, 0.28 + 0.12 * k);
            g.drawEllipse(x - rx + 0.2, y - ry + 0.2, 2 * rx, 2 * ry);
            g.endFill();
            g.beginFill(0xFFFFFF, 0.5 * k);
            g.drawEllipse(x - rx * 0.6 - 0.15, y - ry * 0.6 - 0.15, rx * 1.1, ry * 1.1);
            g.endFill();
        }
    shine(g, 0.7);
    return s;
}

std::unique_ptr<DisplayObject> superBall() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    // A glowing rim, then the ball inside it.
    GradientFill halo;
    halo.radial = true;
    halo.colors = {0xFFFFFF, 0x7FF6FF, 0xC04BFF, 0x7A1FD6};
    // The last alpha is 0, so the glow fades out exactly at R and shows no hard edge.
    halo.alphas = {1, 1, 1, 0.0};
    halo.ratios = {0, 0.35, 0.78, 1};
    halo.x0 = 0;
    halo.y0 = 0;
    halo.radius = R;
    g.beginGradientFill(halo);
    g.drawCircle(0, 0, R);
    g.endFill();
    GradientFill core = ballShading(0xFFFFFF, 0x3EE6FF, 0x6A2BD9);
    // The core is only 8 units in radius, and its furthest point is about 12.8 from the gradient's
    // centre. The default 13.8 would never reach the darkest colour; 11 does.
    core.radius = 1.1 * R;
    g.beginGradientFill(core);
    g.drawCircle(0, 0, 0.8 * R);
    g.endFill();
    // A swirl of colour round the ball.
    g.lineStyle(1.3, 0xFF4FD8, 0.9);
    Draw::arc(g, 0, 0, 0.55 * R, -0.3, 2.1);
    g.lineStyle(1.0, 0xFFF27A, 0.9);
    Draw::arc(g, 0, 0, 0.32 * R, 2.6, 4.9);
    g.lineStyle(0);
    shine(g, 0.8);
    return s;
}

std::unique_ptr<DisplayObject> baseBall() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    body(g, 0xFFFFFF, 0xF1ECE1, 0xA59C8C);
    // Two seams curving in from either side, stitched in red.
    for (double side : {-1.0, 1.0}) {
        // Each seam is an arc of a circle centred outside the ball, at 13.5 with radius 9.5, so it
        // comes no nearer the middle than 4 units. The angles pick the part that faces the ball.
        const double cx = side * 1.35 * R, r = 0.95 * R;
        const double a0 = side < 0 ? -0.78 : M_PI - 0.78, a1 = side < 0 ? 0.78 : M_PI + 0.78;
        g.lineStyle(0.5, 0xC9BFAE, 0.9);
        Draw::arc(g, cx, 0, r, a0, a1);
        g.lineStyle(0.55, 0xD21F26, 1);
        const int n = 8;
        for (int i = 0; i <= n; ++i) {
            const double a = a0 + (a1 - a0) * i / n;
            const double px = cx + r * std::cos(a), py = r * std::sin(a);
            const double nx = std::cos(a), ny = std::sin(a);
            const double tx = -ny, ty = nx;
            // Each stitch is a V across the seam, with its tip 0.3 along the direction of rising
            // angle. That direction is downwards on the left seam and upwards on the right one.
            g.moveTo(px - nx * 1.1 - tx * 0.5, py - ny * 1.1 - ty * 0.5);
            g.lineTo(px + tx * 0.3, py + ty * 0.3);
            g.lineTo(px + nx * 1.1 - tx * 0.5, py + ny * 1.1 - ty * 0.5);
        }
        g.lineStyle(0);
    }
    shine(g, 0.6);
    return s;
}

std::unique_ptr<DisplayObject> ballShadow() {
    auto s = std::make_unique<Sprite>();
    GradientFill f;
    f.radial = true;
    // All three colours are black, so the alphas alone shape the shadow, and it vanishes at the
    // rim.
    f.colors = {0x000000, 0x000000, 0x000000};
    f.alphas = {0.6, 0.38, 0};
    f.ratios = {0, 0.55, 1};
    f.radius = R;
    s->graphics().beginGradientFill(f);
    s->graphics().drawCircle(0, 0, R);
    s->graphics().endFill();
    return s;
}

}  // namespace

// The builders are stored, not run, so nothing is drawn until a symbol is created. They make plain
// Sprites: fetch them with create, as createClip would throw.
void registerBallSymbols() {
    SymbolLibrary::registerSymbol("Ball", ball);
    SymbolLibrary::registerSymbol("GoldenBall", goldenBall);
    SymbolLibrary::registerSymbol("GolfBall", golfBall);
    SymbolLibrary::registerSymbol("SuperBall", superBall);
    SymbolLibrary::registerSymbol("BaseBall", baseBall);
    SymbolLibrary::registerSymbol("BallShadow", ballShadow);
}
