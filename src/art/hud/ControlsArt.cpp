#include "art/hud/ControlsArt.hpp"

#include <cmath>

#include "art/Draw.hpp"
#include "art/hud/LivesArt.hpp"
#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"

// The two shot buttons, their press glow and the play prompt: round pictures
// centred on their registration point. The glow reaches past the face, so a
// press anywhere on the button lands on one of its pictures.
namespace {

constexpr double FACE = 36;  // radius of a button's face
constexpr double GLOW = 46;  // radius of the press glow

void disc(Graphics& g) {
    // A dark glassy face with a lit rim.
    g.beginGradientFill(Draw::radial(0, -FACE * 0.35, FACE * 1.35, 0x2A3A66, Palette::PANEL_DARK, 0.92, 0.92));
    g.drawCircle(0, 0, FACE);
    g.endFill();
    g.lineStyle(3, Palette::FLOODLIGHT, 0.9);
    g.drawCircle(0, 0, FACE - 1.5);
    g.lineStyle(0);
    g.lineStyle(1, 0xFFFFFF, 0.25);
    Draw::arc(g, 0, 0, FACE - 5, M_PI * 1.1, M_PI * 1.9);
    g.lineStyle(0);
}

// The wooden bat of the icon, handle up, tipped towards `side` (-1 left, 1 right).
void bat(Graphics& g, double side) {
    const double a = (90 - side * 40) * M_PI / 180;  // from the handle towards the toe
    const Draw::P u{std::cos(a), std::sin(a)}, n{-u.y, u.x};
    const Draw::P top{-side * 12, -26};
    auto at = [&](double s, double t) { return Draw::P{top.x + u.x * s + n.x * t, top.y + u.y * s + n.y * t}; };
    g.lineStyle(3.4, 0x8E1B22);
    const Draw::P h0 = at(0, 0), h1 = at(14, 0);
    g.moveTo(h0.x, h0.y);
    g.lineTo(h1.x, h1.y);
    g.lineStyle(0);
    g.lineStyle(1.2, 0x3A2A12, 0.9);
    g.beginGradientFill(Draw::vertical(-10, 20, 0xF2D994, Palette::WOOD_SHADE));
    Draw::polygon(g, {at(13, -2.6), at(16, -4.6), at(42, -4.6), at(44, -3), at(44, 3), at(42, 4.6), at(16, 4.6),
                      at(13, 2.6)});
    g.endFill();
    g.lineStyle(0);
}

// A bold arrow pointing to `side`, under the bat.
void arrow(Graphics& g, double side) {
    const double y = 17;
    g.lineStyle(1.2, 0x0B1020, 0.6);
    g.beginFill(Palette::ACCENT);
    Draw::polygon(g, {{side * 26, y}, {side * 10, y - 12}, {side * 10, y - 5}, {-side * 20, y - 5}, {-side * 20, y + 5},
                      {side * 10, y + 5}, {side * 10, y + 12}});
    g.endFill();
    g.lineStyle(0);
}

std::unique_ptr<DisplayObject> shotButton(double side) {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    disc(g);
    arrow(g, side);
    bat(g, side);
    return s;
}

std::unique_ptr<DisplayObject> pressedGlow() {
    auto s = std::make_unique<Sprite>();
    GradientFill f;
    f.radial = true;
    f.colors = {0xFFFFFF, Palette::FLOODLIGHT_GLOW, Palette::ACCENT, Palette::ACCENT};
    f.alphas = {0.95, 0.85, 0.5, 0};
    f.ratios = {0, 0.6, 0.82, 1};
    f.radius = GLOW;
    s->graphics().beginGradientFill(f);
    s->graphics().drawCircle(0, 0, GLOW);
    s->graphics().endFill();
    return s;
}

std::unique_ptr<DisplayObject> playPrompt() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    g.beginGradientFill(Draw::radial(0, -FACE * 0.35, FACE * 1.35, 0x4CD964, 0x11702A, 1, 1));
    g.drawCircle(0, 0, FACE);
    g.endFill();
    g.lineStyle(3, 0xFFFFFF, 0.95);
    g.drawCircle(0, 0, FACE - 1.5);
    g.lineStyle(0);
    g.beginFill(0xFFFFFF);
    Draw::polygon(g, {{-9, -22}, {15, -9}, {-9, 4}});
    g.endFill();
    auto label = SymbolKit::text("PLAY", 13, Palette::TEXT_WHITE, TextAlign::CENTER, true, 2 * FACE);
    label->setX(-FACE);
    label->setY(7);
    SymbolKit::part(*s, "label", std::move(label));
    return s;
}

}  // namespace

void registerControlsSymbols() {
    SymbolLibrary::registerSymbol("TouchControlButtonLeft", [] { return shotButton(-1); });
    SymbolLibrary::registerSymbol("TouchControlButtonRight", [] { return shotButton(1); });
    SymbolLibrary::registerSymbol("TouchControlButtonPressed", pressedGlow);
    SymbolLibrary::registerSymbol("TouchControlButtonPlay", playPrompt);
    registerLivesSymbols();
}
