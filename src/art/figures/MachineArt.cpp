#include "art/figures/MachineArt.hpp"

#include <algorithm>
#include <cmath>

#include "art/figures/DedivivizeDrawing.hpp"
#include "art/SymbolKit.hpp"

namespace {
using DedivivizeDrawing::Light;
using DedivivizeDrawing::Pose;

// The machine is drawn around its foot; its face around the eye's centre.
const std::vector<std::string> EXPRESSIONS = {"straight", "frown", "surprised", "sinister", "closed"};

// Meter and bulge end together at the release: 40 frames at 30 a second
// release the ball 1.3 s after the meter starts.
constexpr int METER_FRAMES = 40;
constexpr int BULGE_FRAMES = 40;
constexpr int FUNNEL_FRAMES = 36;

double easeInOut(double t) { return t * t * (3 - 2 * t); }

std::unique_ptr<DisplayObject> faceWithExpressions(const std::string& name, Light light) {
    std::vector<FrameLabel> labels;
    for (std::size_t i = 0; i < EXPRESSIONS.size(); ++i) labels.push_back({EXPRESSIONS[i], int(i) + 1});
    auto c = SymbolKit::clip(name, int(EXPRESSIONS.size()), {}, labels);
    DedivivizeDrawing::addFaceParts(*c);
    c->setFrameFunction([light](MovieClip& m, int frame) {
        DedivivizeDrawing::drawFace(m, DedivivizeDrawing::pose(EXPRESSIONS[std::size_t(frame - 1)]),
                                    DedivivizeDrawing::EYE_RADIUS, light);
    });
    return c;
}

// How shut the eye is on each frame of a blink. It shuts in 5 frames: the lit
// face's "closed" is its 5th frame too, so "closed" falls on the closing
// face's last-frame time.
const std::vector<double> CLOSING = {0, 0.32, 0.62, 0.86, 1};
const std::vector<double> OPENING = {1, 0.8, 0.55, 0.3, 0.1, 0};

std::unique_ptr<DisplayObject> blinkFace(const std::string& name, const std::vector<double>& shut) {
    auto c = SymbolKit::clip(name, int(shut.size()), {});
    DedivivizeDrawing::addFaceParts(*c);
    c->setFrameFunction([shut](MovieClip& m, int frame) {
        Pose p = DedivivizeDrawing::blend(DedivivizeDrawing::pose("straight"), DedivivizeDrawing::pose("closed"),
                                          shut[std::size_t(frame - 1)]);
        DedivivizeDrawing::drawFace(m, p, DedivivizeDrawing::EYE_RADIUS, Light::LIT);
    });
    return c;
}

std::unique_ptr<DisplayObject> body() {
    auto root = SymbolKit::clip("Dedivivize", 1, {});
    auto inner = std::make_unique<Sprite>();
    DedivivizeDrawing::drawBody(inner->graphics(), {0, 0}, 1);
    Sprite& dedivivize = SymbolKit::part(*root, "dedivivize", std::move(inner));
    DisplayObject& face = SymbolKit::instance(dedivivize, "DedivivizeFace", "face");
    face.setX(DedivivizeDrawing::EYE.x);
    face.setY(DedivivizeDrawing::EYE.y);
    return root;
}

// The power meter: both flank windows fill segment by segment, then the
// whole meter and the mouth flash as the ball goes. Drawn in one light
// colour: the code paints it in the speed's colour.
std::unique_ptr<DisplayObject> meter() {
    return SymbolKit::clip("DedivivizeMeter", METER_FRAMES, [](MovieClip& m, int frame) {
        Graphics& g = m.graphics();
        g.clear();
        using namespace DedivivizeDrawing;
        constexpr int SEGMENTS = 8;
        constexpr double GAP = 0.6, TOP = METER_TOP + 0.7, BOTTOM = METER_BOTTOM - 0.7;
        constexpr double INNER = METER_WIDTH - 1.4;
        const double segment = (BOTTOM - TOP - (SEGMENTS - 1) * GAP) / SEGMENTS;
        const int fillFrames = METER_FRAMES - 4;
        const double level = std::min(1.0, double(frame - 1) / (fillFrames - 1)) * SEGMENTS;
        const bool full = frame > fillFrames;
        const double flash = full ? 0.75 + 0.25 * ((frame - fillFrames) % 2) : 0;
        for (double x0 : {-METER_X - METER_WIDTH + 0.7, METER_X + 0.7}) {
            for (int i = 0; i < SEGMENTS; ++i) {
                double y = BOTTOM - (i + 1) * segment - i * GAP;
                double on = full ? flash : std::clamp(level - i, 0.0, 1.0);
                if (on > 0.05) {
                    g.beginFill(0xFFFFFF, 0.3 * on);
                    g.drawRoundRect(x0 - 0.8, y - 0.8, INNER + 1.6, segment + 1.6, 2);
                }
                g.beginFill(0xFFFFFF, 0.2 + 0.8 * on);
                g.drawRoundRect(x0, y, INNER, segment, 1);
            }
        }
        // The mouth charges up over the last frames.
        const double charge = std::clamp((frame - (METER_FRAMES - 10)) / 9.0, 0.0, 1.0);
        if (charge > 0) {
            const Draw::P mouth = MOUTH;
            g.beginGradientFill(Draw::radial(mouth.x, mouth.y, 3.2 + 3.5 * charge, 0xFFFFFF, 0xFFFFFF, 0.9 * charge, 0));
            g.drawCircle(mouth.x, mouth.y, 3.2 + 3.5 * charge);
            g.drawCircle(mouth.x, mouth.y, 2.2);
            g.endFill();
        }
        g.endFill();
    });
}

// The body swells behind itself through the charge, well wider than the
// machine by its end, strains and shudders, and snaps back at the throw.
std::unique_ptr<DisplayObject> bulge() {
    return SymbolKit::clip("DedivivizeBulge", BULGE_FRAMES, [](MovieClip& m, int frame) {
        constexpr double MOST = 0.35;
        const int peak = BULGE_FRAMES - 6, shudder = peak - 8;
        double swell, strain, shake = 0;
        if (frame <= peak) {
            const double t = double(frame - 1) / (peak - 1);
            swell = MOST * easeInOut(t);
            strain = t;
            if (frame > shudder) {
                const double side = (frame % 2) ? 1 : -1;
                shake = 0.9 * side;
                swell += 0.012 * side;
            }
        } else {
            const double t = double(frame - peak) / (BULGE_FRAMES - peak);
            swell = MOST * (1 - t) * (1 - t);
            strain = (1 - t) * (1 - t);
        }
        DedivivizeDrawing::drawBulge(m.graphics(), std::max(0.0, swell), strain, shake);
    });
}

// The hopper's rim gulps as the throw builds and its lights run. No ball of
// its own falls in from above: the one ball a player sees is the flight's,
// first drawn at the mouth as it leaves.
std::unique_ptr<DisplayObject> funnel() {
    return SymbolKit::clip("DedivivizeFunnel", FUNNEL_FRAMES, [](MovieClip& m, int frame) {
        Graphics& g = m.graphics();
        g.clear();
        double widen = 1;
        if (frame >= 10 && frame <= 18) widen = 1 + 0.1 * std::sin(M_PI * (frame - 10) / 8.0);
        const double lights = frame >= 12 ? (frame - 11) : 0;
        DedivivizeDrawing::drawHopperRim(g, {0, 0}, 1, widen, lights);
    });
}
}  // namespace

void registerMachineSymbols() {
    SymbolLibrary::registerSymbol("Dedivivize", body);
    SymbolLibrary::registerSymbol("DedivivizeFace", [] { return faceWithExpressions("DedivivizeFace", Light::LIT); });
    SymbolLibrary::registerSymbol("DedivivizeFaceBlackout",
                                  [] { return faceWithExpressions("DedivivizeFaceBlackout", Light::BLACKOUT); });
    SymbolLibrary::registerSymbol("DedivivizeFaceClosing", [] { return blinkFace("DedivivizeFaceClosing", CLOSING); });
    SymbolLibrary::registerSymbol("DedivivizeFaceOpening", [] { return blinkFace("DedivivizeFaceOpening", OPENING); });
    SymbolLibrary::registerSymbol("DedivivizeMeter", meter);
    SymbolLibrary::registerSymbol("DedivivizeBulge", bulge);
    SymbolLibrary::registerSymbol("DedivivizeFunnel", funnel);
}
