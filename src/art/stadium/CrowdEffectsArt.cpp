#include "art/stadium/CrowdEffectsArt.hpp"

#include <cmath>
#include <string>

#include "art/Palette.hpp"
#include "art/stadium/StadiumView.hpp"
#include "art/SymbolKit.hpp"

namespace {
namespace SP = StadiumPlaces;
using Draw::P;

constexpr std::uint32_t BEAM = 0xE6EEFF;

P centred(double x, double y) { return {x - SP::designCentre.x, y - SP::designCentre.y}; }

bool inside(const SP::Rect& r, double x, double y, double margin) {
    return x > r.x - margin && x < r.x + r.width + margin && y > r.y - margin && y < r.y + r.height + margin;
}

// ---------------------------------------------------------------- camera flashes

struct Flash {
    P at;
    int start;
};

std::vector<Flash> flashes() {
    std::vector<Flash> out;
    for (int i = 0; out.size() < 64 && i < 400; ++i) {
        const double x = 8 + 712 * Draw::hash01(71000 + i);
        const bool upper = Draw::hash01(72000 + i) < 0.4;
        const double y = upper ? SP::upperTierTop + 8 + (SP::bannerTop - SP::upperTierTop - 12) * Draw::hash01(73000 + i)
                               : SP::bannerBottom + 5 + (SP::lowerTierBottom - SP::bannerBottom - 9) * Draw::hash01(73000 + i);
        // Not over the screens or the scoreboard.
        if (inside(SP::tvScreenLeft, x, y, 8) || inside(SP::tvScreenRight, x, y, 8)) continue;
        if (std::abs(x - SP::scoreboard.x) < 86 && std::abs(y - SP::scoreboard.y) < 28) continue;
        // Most go off early, as the crowd catch the moment.
        const double when = Draw::hash01(74000 + i);
        out.push_back({centred(x, y), 1 + int(when * when * (CAMERAS_FRAMES - 6))});
    }
    return out;
}

void flash(Graphics& g, P at, double strength) {
    g.beginGradientFill(Draw::radial(at.x, at.y, 8, 0xFFFFFF, 0xDDE8FF, 0.75 * strength, 0));
    g.drawCircle(at.x, at.y, 8);
    g.endFill();
    g.beginFill(0xFFFFFF, strength);
    Draw::polygon(g, {{at.x - 10 * strength, at.y}, {at.x, at.y - 0.7}, {at.x + 10 * strength, at.y}, {at.x, at.y + 0.7}});
    Draw::polygon(g, {{at.x, at.y - 6 * strength}, {at.x + 0.6, at.y}, {at.x, at.y + 6 * strength}, {at.x - 0.6, at.y}});
    g.endFill();
    g.beginFill(0xFFFFFF, std::min(1.0, strength * 1.2));
    g.drawCircle(at.x, at.y, 1.3);
    g.endFill();
}

// Each flash is a child of its own drawn about its origin, so every flash at
// one strength is the same small drawing: the renderer keeps three pictures
// for all of them, where one drawing of the whole stand was a new picture
// the width of the stadium every frame.
std::unique_ptr<DisplayObject> cameras() {
    const std::vector<Flash> all = flashes();
    auto clip = SymbolKit::clip("Cameras", CAMERAS_FRAMES, {});
    std::vector<Shape*> shapes;
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto& shape = SymbolKit::part(*clip, "flash" + std::to_string(i), std::make_unique<Shape>());
        shape.setX(all[i].at.x);
        shape.setY(all[i].at.y);
        shape.setVisible(false);
        shapes.push_back(&shape);
    }
    clip->setFrameFunction([all, shapes](MovieClip&, int frame) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            const int age = frame - all[i].start;
            // The last frame is dark: the animation holds it when it ends.
            const bool lit = frame != CAMERAS_FRAMES && age >= 0 && age < 3;
            Shape& shape = *shapes[i];
            shape.setVisible(lit);
            shape.graphics().clear();
            if (lit) flash(shape.graphics(), {0, 0}, age == 0 ? 1 : age == 1 ? 0.55 : 0.2);
        }
    });
    return clip;
}

// ---------------------------------------------------------------- searchlights

// The glow of a lamp at `at`.
void lampGlow(Graphics& g, P at) {
    g.beginGradientFill(Draw::radial(at.x, at.y, 9, 0xFFFFFF, BEAM, 0.9, 0));
    g.drawCircle(at.x, at.y, 9);
    g.endFill();
}

// The light of a beam from a lamp at `base`, pointing `angle` radians from straight up.
void beamLight(Graphics& g, P base, double angle, double length, double spread, double alpha);

// A beam from a lamp at `base`, pointing `angle` radians from straight up.
void beam(Graphics& g, P base, double angle, double length, double spread, double alpha) {
    beamLight(g, base, angle, length, spread, alpha);
    lampGlow(g, base);
}

void beamLight(Graphics& g, P base, double angle, double length, double spread, double alpha) {
    const double dx = std::sin(angle), dy = -std::cos(angle);
    const P end{base.x + dx * length, base.y + dy * length};
    GradientFill f;
    f.colors = {BEAM, BEAM, BEAM};
    f.alphas = {alpha, alpha * 0.45, 0};
    f.ratios = {0, 0.5, 1};
    f.x0 = base.x;
    f.y0 = base.y;
    f.x1 = end.x;
    f.y1 = end.y;
    g.beginGradientFill(f);
    Draw::polygon(g, {{base.x - dy * 1.5, base.y + dx * 1.5}, {end.x - dy * spread, end.y + dx * spread},
                      {end.x + dy * spread, end.y - dx * spread}, {base.x + dy * 1.5, base.y - dx * 1.5}});
    g.endFill();
}

struct Sweep {
    double x;      // design x of the lamp, at the boundary
    double centre; // the middle of its sweep, radians from straight up
    double swing;  // half the sweep
    double phase;
};

constexpr Sweep SWEEPS[4] = {{96, -0.28, 0.42, 0}, {282, 0.1, 0.5, 1.9}, {470, -0.12, 0.5, 3.6}, {640, 0.3, 0.42, 5.0}};

std::unique_ptr<MovieClip> light(int index) {
    const Sweep s = SWEEPS[index];
    return SymbolKit::clip("Searchlights light" + std::to_string(index + 1), SEARCHLIGHT_FRAMES,
                           [s](MovieClip& m, int frame) {
                               Graphics& g = m.graphics();
                               g.clear();
                               // One full swing from frame 1 to the last, which repeats the first.
                               const double t = double(frame - 1) / (SEARCHLIGHT_FRAMES - 1);
                               const double a = s.centre + s.swing * std::sin(2 * M_PI * t + s.phase);
                               beam(g, centred(s.x, SP::lowerTierBottom + 6), a, 460, 30, 0.34);
                           });
}

std::unique_ptr<DisplayObject> searchlights() {
    auto s = std::make_unique<Sprite>();
    for (int i = 0; i < 4; ++i) SymbolKit::part(*s, "light" + std::to_string(i + 1), light(i));
    return s;
}

// ---------------------------------------------------------------- searchlights on the lives lights

// The beams, the lamps' glows and the pool are layers of their own, faded
// and pulsed by their alpha and scale: once the beams settle on the lights
// every layer keeps its picture, where one drawing of the whole was a new
// picture a third of the screen large every frame.
std::unique_ptr<DisplayObject> searchlightsOnLives() {
    const P target = centred(SP::lives.x, SP::lives.y);
    const P lamps[2] = {centred(250, SP::lowerTierBottom + 8), centred(700, SP::lowerTierBottom + 8)};
    auto clip = SymbolKit::clip("SearchlightsOnLives", SEARCHLIGHTS_ON_LIVES_FRAMES, {});
    std::vector<Shape*> beams, glows;
    for (int i = 0; i < 2; ++i) {
        beams.push_back(&SymbolKit::part(*clip, "beam" + std::to_string(i + 1), std::make_unique<Shape>()));
        Shape& glow = SymbolKit::part(*clip, "glow" + std::to_string(i + 1), std::make_unique<Shape>());
        lampGlow(glow.graphics(), {0, 0});
        glow.setX(lamps[i].x);
        glow.setY(lamps[i].y);
        glows.push_back(&glow);
    }
    Shape& pool = SymbolKit::part(*clip, "pool", std::make_unique<Shape>());
    pool.graphics().beginGradientFill(Draw::radial(0, 0, 44, 0xFFFFFF, BEAM, 0.55, 0));
    pool.graphics().drawCircle(0, 0, 44);
    pool.graphics().endFill();
    pool.setX(target.x);
    pool.setY(target.y);
    clip->setFrameFunction([target, lamps, beams, glows, &pool](MovieClip&, int frame) {
        constexpr int ARRIVE = 18, LEAVE = 48;
        const double fade = SymbolKit::between(frame, LEAVE, SEARCHLIGHTS_ON_LIVES_FRAMES, 1, 0);
        const double rise = SymbolKit::between(frame, 1, 6, 0, 1);
        const bool on = fade * rise > 0;
        for (int i = 0; i < 2; ++i) {
            const P base = lamps[i];
            const double onTarget = std::atan2(target.x - base.x, base.y - target.y);
            // Swinging in from wide, settling on the lights with a little overshoot.
            const double u = SymbolKit::between(frame, 1, ARRIVE, 0, 1);
            const double settle = 1 - std::cos(u * M_PI * 1.25) * (1 - u);
            const double start = onTarget + (i == 0 ? -0.9 : 0.9);
            const double a = start + (onTarget - start) * std::min(1.2, settle);
            const double length = std::hypot(target.x - base.x, target.y - base.y) + 30;
            Graphics& g = beams[std::size_t(i)]->graphics();
            g.clear();
            if (on) beamLight(g, base, a, length, 16, 0.38);
            beams[std::size_t(i)]->setAlpha(fade * rise);
            beams[std::size_t(i)]->setVisible(on);
            glows[std::size_t(i)]->setVisible(on);
        }
        // A bright pool on the lives lights once both beams are on them.
        const double shown = SymbolKit::between(frame, ARRIVE - 4, ARRIVE + 2, 0, 1) * fade;
        const double pulse = 1 + 0.08 * std::sin((frame - ARRIVE) * 2 * M_PI / 10);
        pool.setVisible(on && shown > 0);
        pool.setAlpha(shown);
        pool.setScaleX(pulse);
        pool.setScaleY(pulse);
    });
    return clip;
}

}  // namespace

std::unique_ptr<DisplayObject> makeCameras() { return cameras(); }
std::unique_ptr<DisplayObject> makeSearchlights() { return searchlights(); }
std::unique_ptr<DisplayObject> makeSearchlightsOnLives() { return searchlightsOnLives(); }
