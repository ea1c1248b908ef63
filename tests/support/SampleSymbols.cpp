/*
 * Builds three small symbols from vector drawing and registers them by name: a two-frame button
 * with a child that comes and goes, a twelve-frame spinner and a static gradient badge. The two
 * clips redraw themselves through a frame function, while the badge is drawn once.
 */
#include "support/SampleSymbols.hpp"

#include <cmath>

#include "art/SymbolKit.hpp"

namespace {
constexpr std::uint32_t NIGHT = 0x14213D;
constexpr std::uint32_t FLOODLIGHT = 0xFCE38A;
constexpr std::uint32_t PITCH = 0x3A7D44;

std::unique_ptr<DisplayObject> sampleButton() {
    // Frames "off" and "on"; the child "highlight" shows on "on".
    auto c = SymbolKit::clip("SampleButton", 2, {}, {{"off", 1}, {"on", 2}});
    auto glow = std::make_unique<Shape>();
    glow->graphics().beginFill(FLOODLIGHT, 0.6);
    // Reaches 4 units beyond the button's 60 by 20 body on every side, so the glow shows as a rim.
    glow->graphics().drawRoundRect(-34, -14, 68, 28, 14);
    SymbolKit::part(*c, "highlight", std::move(glow));
    auto label = SymbolKit::text("PLAY", 12, 0xFFFFFF, TextAlign::CENTER, true, 60);
    label->setX(-30);
    label->setY(-8);
    SymbolKit::part(*c, "label", std::move(label));
    c->setFrameFunction([](MovieClip& m, int frame) {
        Graphics& g = m.graphics();
        // Without clearing, each frame's drawing would pile up on the one before.
        g.clear();
        g.lineStyle(2, FLOODLIGHT);
        g.beginFill(frame == 1 ? NIGHT : PITCH);
        g.drawRoundRect(-30, -10, 60, 20, 10);
        g.endFill();
        // Looks the child up by name, so "highlight" must already be attached when this runs.
        SymbolKit::child(m, "highlight").setVisible(frame == 2);
    });
    return c;
}

std::unique_ptr<DisplayObject> sampleSpinner() {
    // Twelve frames of a bar turning about the registration point.
    return SymbolKit::clip(
        "SampleSpinner", 12,
        [](MovieClip& m, int frame) {
            Graphics& g = m.graphics();
            g.clear();
            // Frames count from 1 and each adds 30 degrees: frame 1 is 0, frame 4 is 90 and frame
            // 7, labelled "half", is 180.
            double a = (frame - 1) * M_PI / 6;
            g.beginFill(NIGHT);
            g.drawCircle(0, 0, 22);
            g.endFill();
            g.lineStyle(5, FLOODLIGHT);
            g.moveTo(-18 * std::cos(a), -18 * std::sin(a));
            g.lineTo(18 * std::cos(a), 18 * std::sin(a));
            g.lineStyle(0);
            g.beginFill(0xE4572E);
            // The dot marks one end of the bar; without it, frames half a turn apart, such as 1
            // and 7, would look alike.
            g.drawCircle(18 * std::cos(a), 18 * std::sin(a), 4);
        },
        {{"start", 1}, {"half", 7}});
}

std::unique_ptr<DisplayObject> sampleBadge() {
    auto s = std::make_unique<Sprite>();
    GradientFill fill;
    fill.radial = true;
    fill.colors = {FLOODLIGHT, 0xE4572E};
    fill.alphas = {1, 1};
    fill.ratios = {0, 1};
    // Matches the circle's radius, so the last colour is reached at its edge.
    fill.radius = 20;
    s->graphics().beginGradientFill(fill);
    s->graphics().drawCircle(0, 0, 20);
    s->graphics().endFill();
    auto label = SymbolKit::text("6", 20, NIGHT, TextAlign::CENTER, true, 40);
    label->setX(-20);
    label->setY(-13);
    SymbolKit::part(*s, "label", std::move(label));
    return s;
}
}  // namespace

void registerSampleSymbols() {
    // Hands over the builder function itself; nothing is built here.
    SymbolLibrary::registerSymbol("SampleButton", sampleButton);
    SymbolLibrary::registerSymbol("SampleSpinner", sampleSpinner);
    SymbolLibrary::registerSymbol("SampleBadge", sampleBadge);
}
