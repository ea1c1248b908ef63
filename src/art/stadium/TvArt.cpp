#include "art/stadium/TvArt.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/figures/DedivivizeDrawing.hpp"
#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"
#include "art/stadium/TvScreens.hpp"

using Draw::P;
using DedivivizeDrawing::Light;
using TvScreens::Glass;

namespace {

double ease(double t) { return t * t * (3 - 2 * t); }

// ---- The Dedivivize on television ----
//
// The outer timeline is the camera: "zoomIn" from a wide shot of the machine
// to a close-up of its eye, "freeze" on the close-up, "zoomOut" back. The
// persistent child `face` is the close-up's eye, which the camera scales and
// places; its own timeline holds the expressions and the blink.
constexpr int ZOOM_IN_FRAMES = 30;
constexpr int ZOOM_OUT_FRAMES = 20;
constexpr int CAMERA_FRAMES = ZOOM_IN_FRAMES + 1 + ZOOM_OUT_FRAMES;
// The face is drawn with this eye radius and scaled by the camera.
constexpr double FACE_RADIUS = 20;

// How shut the eye is on each face frame after the four expressions:
// "closing" from frame 5, "closed" at 10, opening to frame 15.
const std::vector<double> BLINK = {0, 0.3, 0.58, 0.8, 0.94, 1, 0.8, 0.55, 0.3, 0.1, 0};
const std::vector<std::string> EXPRESSIONS = {"straight", "frown", "surprised", "sinister"};

std::unique_ptr<MovieClip> tvFace(Light light) {
    std::vector<FrameLabel> labels = {{"straight", 1}, {"frown", 2}, {"surprised", 3}, {"sinister", 4},
                                      {"closing", 5},  {"closed", 10}};
    auto c = SymbolKit::clip("face", int(EXPRESSIONS.size() + BLINK.size()), {}, labels);
    DedivivizeDrawing::addFaceParts(*c);
    c->setFrameFunction([light](MovieClip& m, int frame) {
        using namespace DedivivizeDrawing;
        Pose p = frame <= int(EXPRESSIONS.size())
                     ? pose(EXPRESSIONS[std::size_t(frame - 1)])
                     : blend(pose("straight"), pose("closed"), BLINK[std::size_t(frame - 1) - EXPRESSIONS.size()]);
        drawFace(m, p, FACE_RADIUS, light);
    });
    return c;
}

// The camera's zoom on each outer frame: 0 the wide shot, 1 the close-up.
double zoomOfFrame(int frame) {
    if (frame <= ZOOM_IN_FRAMES) return ease(double(frame - 1) / (ZOOM_IN_FRAMES - 1));
    if (frame == ZOOM_IN_FRAMES + 1) return 1;
    return 1 - ease(double(frame - ZOOM_IN_FRAMES - 2) / (ZOOM_OUT_FRAMES - 1));
}

struct Camera {
    double k;  // screen units per machine unit
    P centre;  // the machine point at the glass's centre
};

// The wide shot shows the whole machine; the close-up fills the glass with
// its eye. The camera swings onto the eye faster than it zooms, so the eye
// stays on the glass all the way.
Camera cameraAt(double zoom) {
    const double wide = 0.55, close = 21.0 / DedivivizeDrawing::EYE_RADIUS;
    const P wideCentre{0, -32}, closeCentre{DedivivizeDrawing::EYE.x, DedivivizeDrawing::EYE.y - 2.6};
    double k = wide * std::pow(close / wide, zoom);
    double swing = std::sqrt((k / wide - 1) / (close / wide - 1));
    return {k, {wideCentre.x + (closeCentre.x - wideCentre.x) * swing,
                wideCentre.y + (closeCentre.y - wideCentre.y) * swing}};
}

void drawScene(Graphics& g, const Glass& glass, const Camera& cam, bool blackout) {
    auto T = [&](double x, double y) {
        return P{glass.cx() + cam.k * (x - cam.centre.x), glass.cy() + cam.k * (y - cam.centre.y)};
    };
    g.clear();
    // Night sky, the stands and the floodlights' haze behind the machine.
    g.beginGradientFill(Draw::vertical(glass.y, glass.y + glass.h, Palette::SKY_TOP, Palette::SKY_BOTTOM));
    g.drawRect(glass.x, glass.y, glass.w, glass.h);
    g.endFill();
    P standTop = T(0, -100), standBottom = T(0, -14);
    g.beginGradientFill(Draw::vertical(standTop.y, standBottom.y, Palette::STAND_DARK, Palette::STAND_MID));
    g.drawRect(glass.x, standTop.y, glass.w, standBottom.y - standTop.y);
    g.endFill();
    // Crowd: rows of light dots, drawn where the glass shows them; out of
    // focus behind the close-up. No two dots meet, so each colour's dots are
    // one fill: a fill a dot made the zoom's pictures slow to draw.
    const double dot = 1.3 * std::min(cam.k, 1.0);
    const double crowdAlpha = 0.55 * std::clamp((2.2 - cam.k) / 1.4, 0.2, 1.0);
    std::vector<P> warmDots, lightDots;
    for (int row = 0; row < 18; ++row) {
        double wy = -96 + row * 4.6;
        P rowAt = T(0, wy);
        if (rowAt.y < glass.y - dot || rowAt.y > glass.y + glass.h + dot) continue;
        double left = cam.centre.x + (glass.x - glass.cx()) / cam.k, right = cam.centre.x + (glass.x + glass.w - glass.cx()) / cam.k;
        int first = int(std::floor(left / 4.2)) - 1, last = int(std::ceil(right / 4.2)) + 1;
        if (last - first > 80) continue;
        for (int col = first; col <= last; ++col) {
            double jitter = Draw::hash01(std::uint32_t(row * 977 + col * 131 + 7)) - 0.5;
            P q = T(col * 4.2 + (row % 2) * 2.1 + jitter, wy + jitter * 0.8);
            bool warm = Draw::hash01(std::uint32_t(row * 31 + col * 17)) > 0.6;
            (warm ? warmDots : lightDots).push_back(q);
        }
    }
    for (const auto& [colour, dots] : {std::pair{Palette::CROWD_WARM, &warmDots}, std::pair{Palette::CROWD_LIGHT, &lightDots}}) {
        if (dots->empty()) continue;
        g.beginFill(colour, crowdAlpha);
        for (const P& q : *dots) g.drawCircle(q.x, q.y, dot);
        g.endFill();
    }
    // Boundary boards, the grass and the pitch the machine stands at.
    P boards = T(0, -14), grass = T(0, -10);
    g.beginFill(0x1C3C8C);
    g.drawRect(glass.x, boards.y, glass.w, grass.y - boards.y);
    g.beginGradientFill(Draw::vertical(grass.y, glass.y + glass.h + 1, Palette::GRASS_DARK, Palette::GRASS_LIGHT));
    g.drawRect(glass.x, grass.y, glass.w, std::max(0.0, glass.y + glass.h - grass.y));
    g.endFill();
    g.beginFill(Palette::PITCH_SAND);
    P a = T(-20, -4), b = T(20, -4), c = T(34, 40), d = T(-34, 40);
    Draw::polygon(g, {a, b, c, d});
    g.endFill();
    DedivivizeDrawing::drawBody(g, T(0, 0), cam.k);
    if (blackout) {
        g.beginFill(0x000000, 0.86);
        g.drawRect(glass.x, glass.y, glass.w, glass.h);
        g.endFill();
    }
}

std::unique_ptr<DisplayObject> dedivivizeOnTv(const std::string& name, const Glass& glass, Light light) {
    auto c = SymbolKit::clip(name, CAMERA_FRAMES, {},
                             {{"zoomIn", 1}, {"freeze", ZOOM_IN_FRAMES + 1}, {"zoomOut", ZOOM_IN_FRAMES + 2}});
    Sprite& picture = TvScreens::clippedToGlass(*c, "picture", glass);
    // The scene is drawn on a glass of its own at the glass's corner: both
    // televisions then draw the same commands, and one picture serves both.
    auto& scene = SymbolKit::part(picture, "scene", std::make_unique<Shape>());
    scene.setX(glass.x);
    scene.setY(glass.y);
    const Glass sceneGlass{0, 0, glass.w, glass.h};
    MovieClip& face = SymbolKit::part(*c, "face", tvFace(light));
    Sprite& top = TvScreens::clippedToGlass(*c, "overlay", glass);
    TvScreens::drawGlassSheen(top.graphics(), glass);
    top.graphics().beginFill(0xE02020);
    top.graphics().drawCircle(glass.x + 6, glass.y + 6, 1.8);
    top.graphics().endFill();
    TvScreens::Caption live = TvScreens::addCaption(top, "live");
    live.set("LIVE", 5, 0xFFFFFF, glass.x + 14, glass.y + 6);
    const bool blackout = light == Light::BLACKOUT;
    c->setFrameFunction([glass, sceneGlass, blackout, &scene, &face](MovieClip&, int frame) {
        Camera cam = cameraAt(zoomOfFrame(frame));
        drawScene(scene.graphics(), sceneGlass, cam, blackout);
        // The eye over the body's socket. The face shows only on the glass:
        // its window is the glass in its own units, so its position is the
        // glass's corner (see DisplayObject::transformMatrix).
        const double s = cam.k * DedivivizeDrawing::EYE_RADIUS / FACE_RADIUS;
        const P eye{glass.cx() + cam.k * (DedivivizeDrawing::EYE.x - cam.centre.x),
                    glass.cy() + cam.k * (DedivivizeDrawing::EYE.y - cam.centre.y)};
        face.setScaleX(s);
        face.setScaleY(s);
        face.setScrollRect(Rectangle{(glass.x - eye.x) / s, (glass.y - eye.y) / s, glass.w / s, glass.h / s});
        face.setX(glass.x);
        face.setY(glass.y);
    });
    return c;
}

// ---- Shot results ----

constexpr int SCORE_FRAMES = 45;
constexpr int SCORE_STATIC_FRAME = 12;
constexpr double OVERSHOOT = 1.1;
const std::vector<std::pair<std::string, std::string>> RESULTS = {
    {"two", "2"}, {"three", "3"}, {"four", "4"}, {"six", "6"}, {"out", "OUT"}};

struct NumberLook {
    std::uint32_t fill, outline, shine;
};

// The result's picture: one frame per result, the words in big bold type
// with an outline and a drop shadow, centred on the holder's origin.
std::unique_ptr<MovieClip> scoreHolder(const NumberLook& look) {
    std::vector<FrameLabel> labels;
    for (std::size_t i = 0; i < RESULTS.size(); ++i) labels.push_back({RESULTS[i].first, int(i) + 1});
    auto c = SymbolKit::clip("scoreHolder", int(RESULTS.size()), {}, labels);
    std::vector<TextField*> fields;
    const std::vector<P> outline = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -1.3}, {0, 1.3}, {-1.3, 0}, {1.3, 0}};
    auto field = [&](const std::string& n) {
        auto t = std::make_unique<TextField>();
        t->setBold(true);
        fields.push_back(&SymbolKit::part(*c, n, std::move(t)));
    };
    field("shadow");
    for (std::size_t i = 0; i < outline.size(); ++i) field("outline" + std::to_string(i));
    field("shine");
    field("number");
    c->setFrameFunction([fields, outline, look](MovieClip&, int frame) {
        const std::string& words = RESULTS[std::size_t(frame - 1)].second;
        const double size = words.size() > 1 ? 32 : 48;
        const double edge = size * 0.05;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            TextField* t = fields[i];
            t->setText(words);
            t->setSize(size);
            double dx = 0, dy = 0;
            std::uint32_t colour = look.fill;
            if (i == 0) {
                dx = edge * 1.6;
                dy = edge * 2.2;
                colour = 0x000000;
                t->setAlpha(0.6);
            } else if (i <= outline.size()) {
                dx = outline[i - 1].x * edge;
                dy = outline[i - 1].y * edge;
                colour = look.outline;
            } else if (i == fields.size() - 2) {
                dx = -edge * 0.5;
                dy = -edge * 0.5;
                colour = look.shine;
            }
            t->setTextColor(colour);
            t->setX(-t->textWidth() / 2 + dx);
            t->setY(-0.56 * size + dy);
        }
    });
    return c;
}

// The rays turn by this much a frame. Their pictures are a moving drawing's,
// let go soon after: a turn that repeated would keep a cycle of them in the
// store, in the place of screens a game shows again.
constexpr double RAY_TURN = 0.035;
// The rays reach the glass's edges by this frame.
constexpr int RAYS_GROWN_FRAME = 6;

// The result bursts onto the screen over rays, holds with a pulse, and
// swells away on the last frames (the screen takes it off on the last one).
// The burst is drawn on a glass of its own at the glass's corner, so both
// televisions draw the same pictures; its fading is the layers' alpha, not
// their drawings, so the shade behind the result is one picture throughout.
std::unique_ptr<DisplayObject> shotScore(const std::string& name, const Glass& glass, bool golden) {
    const NumberLook look = golden ? NumberLook{Palette::GOLD, 0x6A4300, 0xFFF4C0} : NumberLook{0xE8262B, 0xFFFFFF, 0xFF9A9A};
    auto c = SymbolKit::clip(name, SCORE_FRAMES, {}, {{"static", SCORE_STATIC_FRAME}});
    Sprite& burstWindow = TvScreens::clippedToGlass(*c, "burstWindow", glass);
    const auto layer = [&](const char* part) -> Shape& {
        auto& shape = SymbolKit::part(burstWindow, part, std::make_unique<Shape>());
        shape.setX(glass.x);
        shape.setY(glass.y);
        return shape;
    };
    Shape& rays = layer("rays");
    Shape& shade = layer("shade");
    Shape* sparkles = golden ? &layer("sparkles") : nullptr;
    const P centre{glass.w / 2, glass.h / 2 - 2.5};
    shade.graphics().beginGradientFill(Draw::radial(centre.x, centre.y, 34, 0x000000, 0x000000, 0.45, 0));
    shade.graphics().drawCircle(centre.x, centre.y, 34);
    shade.graphics().endFill();
    MovieClip& holder = SymbolKit::part(*c, "scoreHolder", scoreHolder(look));
    holder.setX(glass.cx());
    holder.setY(glass.cy() - 2.5);
    c->setFrameFunction([glass, golden, centre, &rays, &shade, sparkles, &holder](MovieClip&, int frame) {
        double scale = 1, alpha = 1;
        if (frame <= 7) {
            double t = double(frame - 1) / 6;
            scale = 0.25 + (OVERSHOOT - 0.25) * std::sin(t * M_PI / 2);
        } else if (frame <= 10) {
            scale = OVERSHOOT - (OVERSHOOT - 1) * double(frame - 7) / 3;
        } else if (frame <= SCORE_FRAMES - 9) {
            scale = 1 + 0.035 * std::sin((frame - SCORE_STATIC_FRAME) * M_PI / 6);
        } else {
            // A last swell, then it shrinks away (a fade would show the
            // outline under the letters).
            double t = double(frame - (SCORE_FRAMES - 9)) / 9;
            scale = t < 0.3 ? 1 + 0.4 * t : 1.12 * (1 - (t - 0.3) / 0.7);
            alpha = 1 - t;
        }
        holder.setScaleX(std::max(scale, 0.001));
        holder.setScaleY(std::max(scale, 0.001));
        holder.setVisible(scale > 0.01);
        for (Shape* s : {&rays, &shade, sparkles})
            if (s) s->setAlpha(alpha);

        Graphics& g = rays.graphics();
        g.clear();
        const double reach = glass.w * 0.8 * std::min(1.0, double(frame) / RAYS_GROWN_FRAME);
        const std::uint32_t ray = golden ? 0xFFE080 : 0xFFFFFF;
        const double turn = frame * RAY_TURN;
        for (int i = 0; i < 12; ++i) {
            double a = turn + i * M_PI / 6;
            g.beginFill(ray, golden ? 0.3 : 0.16);
            Draw::polygon(g, {centre, {centre.x + reach * std::cos(a - 0.12), centre.y + reach * std::sin(a - 0.12)},
                              {centre.x + reach * std::cos(a + 0.12), centre.y + reach * std::sin(a + 0.12)}});
        }
        g.endFill();
        if (sparkles) {
            Graphics& sg = sparkles->graphics();
            sg.clear();
            for (int i = 0; i < 6; ++i) {
                double a = i * 1.047 + frame * 0.11;
                double d = 24 + 8 * std::sin(frame * 0.3 + i);
                double tw = 0.5 + 0.5 * std::sin(frame * 0.5 + i * 1.7);
                P q{centre.x + 1.6 * d * std::cos(a), centre.y + 0.8 * d * std::sin(a)};
                sg.beginFill(0xFFFFFF, 0.9 * tw);
                Draw::polygon(sg, {{q.x, q.y - 3}, {q.x + 0.8, q.y - 0.8}, {q.x + 3, q.y}, {q.x + 0.8, q.y + 0.8},
                                   {q.x, q.y + 3}, {q.x - 0.8, q.y + 0.8}, {q.x - 3, q.y}, {q.x - 0.8, q.y - 0.8}});
            }
            sg.endFill();
        }
    });
    return c;
}

// ---- The smash ----
//
// Drawn on the right screen; the left screen shows it mirrored about the
// design centre, so it keeps to the part of the glass both screens share.
constexpr int SMASH_FRAMES = 60;

std::unique_ptr<DisplayObject> tvSmashed() {
    const Glass r = TvScreens::RIGHT;
    const Glass l = TvScreens::LEFT;
    // The right glass and the mirrored left glass overlap here.
    const double x0 = std::max(r.x, -(l.x + l.w)), x1 = std::min(r.x + r.w, -l.x);
    const double y0 = std::max(r.y, l.y), y1 = std::min(r.y + r.h, l.y + l.h);
    const Glass shared{x0, y0, x1 - x0, y1 - y0};
    const P hit{(StadiumPlaces::flightToDesign(StadiumPlaces::tvHitRight).x - StadiumPlaces::designCentre.x -
                 (StadiumPlaces::flightToDesign(StadiumPlaces::tvHitLeft).x - StadiumPlaces::designCentre.x)) / 2,
                (StadiumPlaces::flightToDesign(StadiumPlaces::tvHitRight).y +
                 StadiumPlaces::flightToDesign(StadiumPlaces::tvHitLeft).y) / 2 - StadiumPlaces::designCentre.y};
    return SymbolKit::clip("TVSmashed", SMASH_FRAMES, [shared, hit](MovieClip& m, int frame) {
        Graphics& g = m.graphics();
        g.clear();
        const double fade = frame > SMASH_FRAMES - 15 ? double(SMASH_FRAMES - frame) / 15 : 1;
        const double grow = std::min(1.0, frame / 5.0);
        // Cracks end at the glass's edge, their strokes' width inside it.
        const double margin = 0.6;
        auto inside = [&](P p) {
            return P{std::clamp(p.x, shared.x + margin, shared.x + shared.w - margin),
                     std::clamp(p.y, shared.y + margin, shared.y + shared.h - margin)};
        };
        // The picture goes: a flash, then the dead screen's static. Both fade
        // out well inside the glass, whichever screen shows them.
        const double reach = std::min({hit.x - shared.x, shared.x + shared.w - hit.x, hit.y - shared.y,
                                       shared.y + shared.h - hit.y});
        if (frame <= 3) {
            double a = 0.95 - 0.25 * (frame - 1);
            g.beginGradientFill(Draw::radial(hit.x, hit.y, reach, 0xFFFFFF, 0xFFFFFF, a, 0));
            g.drawCircle(hit.x, hit.y, reach);
        } else {
            g.beginGradientFill(Draw::radial(hit.x, hit.y, reach, 0x05070C, 0x05070C, 0.75 * fade, 0));
            g.drawCircle(hit.x, hit.y, reach);
            for (std::uint32_t i = 0; i < 90; ++i) {
                const std::uint32_t f = std::uint32_t(frame);
                double u = Draw::hash01(f * 7919u + i * 104729u);
                double v = Draw::hash01(f * 15485863u + i * 32452843u + 1u);
                double w = Draw::hash01(f * 3u + i * 7u + 2u);
                g.beginFill(0xFFFFFF, (0.15 + 0.35 * w) * fade);
                g.drawRect(shared.x + u * (shared.w - 3), shared.y + v * (shared.h - 1), 1 + 2 * w, 0.6);
            }
        }
        g.endFill();
        // Shards between the cracks, lighter and darker.
        const int rays = 11;
        std::vector<std::vector<P>> cracks(rays);
        for (int i = 0; i < rays; ++i) {
            double a = i * 2 * M_PI / rays + 0.25 * (Draw::hash01(std::uint32_t(i * 13 + 1)) - 0.5);
            double len = (50 + 25 * Draw::hash01(std::uint32_t(i * 29 + 3))) * grow;
            cracks[i].push_back(hit);
            for (int s = 1; s <= 5; ++s) {
                double d = len * s / 5;
                double wob = (Draw::hash01(std::uint32_t(i * 71 + s * 5)) - 0.5) * 0.35;
                cracks[i].push_back(inside({hit.x + d * std::cos(a + wob), hit.y + d * std::sin(a + wob)}));
            }
        }
        for (int i = 0; i < rays; ++i) {
            const auto& a = cracks[i];
            const auto& b = cracks[(i + 1) % rays];
            double shade = Draw::hash01(std::uint32_t(i * 5 + 11));
            g.beginFill(shade > 0.5 ? 0xFFFFFF : 0x9FB8D8, (0.08 + 0.14 * shade) * fade);
            Draw::polygon(g, {a[1], a[3], a[5], b[5], b[3], b[1]});
        }
        g.endFill();
        // The hole where the ball went in.
        g.beginFill(0x000000, 0.9 * fade);
        std::vector<P> hole;
        for (int i = 0; i < 14; ++i) {
            double a = i * 2 * M_PI / 14;
            double rr = (4 + 3 * Draw::hash01(std::uint32_t(i * 37 + 2))) * grow;
            hole.push_back({hit.x + rr * std::cos(a), hit.y + rr * std::sin(a)});
        }
        Draw::polygon(g, hole);
        g.endFill();
        // The cracks: bright edges over dark lines, and rings round the hole.
        for (int pass = 0; pass < 2; ++pass) {
            g.lineStyle(pass == 0 ? 1.1 : 0.45, pass == 0 ? 0x000000 : 0xFFFFFF, (pass == 0 ? 0.5 : 0.9) * fade);
            for (const auto& crack : cracks) {
                g.moveTo(crack[0].x, crack[0].y);
                for (std::size_t s = 1; s < crack.size(); ++s) g.lineTo(crack[s].x, crack[s].y);
            }
            for (int ring = 1; ring <= 2; ++ring) {
                if (frame < 2 + 2 * ring) continue;
                for (int i = 0; i < rays; ++i) {
                    const P& p = cracks[i][std::size_t(ring * 2)];
                    const P& q = cracks[(i + 1) % rays][std::size_t(ring * 2)];
                    g.moveTo(p.x, p.y);
                    g.lineTo((p.x + q.x) / 2 + (Draw::hash01(std::uint32_t(i + ring * 50)) - 0.5) * 4, (p.y + q.y) / 2);
                    g.lineTo(q.x, q.y);
                }
            }
        }
        g.lineStyle(0);
    });
}

}  // namespace

void registerTvSymbols() {
    TvScreens::registerTvPictures();
    using TvScreens::LEFT;
    using TvScreens::RIGHT;
    SymbolLibrary::registerSymbol("DedivivizeTVRight", [] { return dedivivizeOnTv("DedivivizeTVRight", RIGHT, Light::LIT); });
    SymbolLibrary::registerSymbol("DedivivizeTVLeft", [] { return dedivivizeOnTv("DedivivizeTVLeft", LEFT, Light::LIT); });
    SymbolLibrary::registerSymbol("DedivivizeTVRightBlackout",
                                  [] { return dedivivizeOnTv("DedivivizeTVRightBlackout", RIGHT, Light::BLACKOUT); });
    SymbolLibrary::registerSymbol("DedivivizeTVLeftBlackout",
                                  [] { return dedivivizeOnTv("DedivivizeTVLeftBlackout", LEFT, Light::BLACKOUT); });
    SymbolLibrary::registerSymbol("ShotScoreRight", [] { return shotScore("ShotScoreRight", RIGHT, false); });
    SymbolLibrary::registerSymbol("ShotScoreLeft", [] { return shotScore("ShotScoreLeft", LEFT, false); });
    SymbolLibrary::registerSymbol("ShotScoreGoldenRight", [] { return shotScore("ShotScoreGoldenRight", RIGHT, true); });
    SymbolLibrary::registerSymbol("ShotScoreGoldenLeft", [] { return shotScore("ShotScoreGoldenLeft", LEFT, true); });
    SymbolLibrary::registerSymbol("TVSmashed", tvSmashed);
}
