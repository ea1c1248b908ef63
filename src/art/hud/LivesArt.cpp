/*
 * Builds one symbol, a metal housing with a row of three sockets and a lamp over each. The housing
 * and sockets are painted once into the sprite's own graphics, while the lamps are added as named
 * children on top. Sockets and lamps take their x from the same formula, so hiding a lamp uncovers
 * the socket exactly behind it.
 */
#include "art/hud/LivesArt.hpp"

#include "art/Draw.hpp"
#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"

// Three lamps in a dark housing beside the scoreboard, one per life. The code
// shows and hides the lamps; an unlit socket stays dark glass.
namespace {

constexpr double SPACING = 20;
constexpr double LAMP = 7;

std::unique_ptr<DisplayObject> lamp() {
    auto s = std::make_unique<Shape>();
    Graphics& g = s->graphics();
    GradientFill glow;
    glow.radial = true;
    glow.colors = {Palette::FLOODLIGHT_GLOW, Palette::ACCENT};
    glow.alphas = {0.55, 0};
    glow.ratios = {0, 1};
    glow.radius = LAMP + 4;
    g.beginGradientFill(glow);
    g.drawCircle(0, 0, LAMP + 4);
    g.endFill();
    GradientFill bulb;
    bulb.radial = true;
    bulb.colors = {0xFFFFFF, Palette::FLOODLIGHT_GLOW, 0xE07A00};
    bulb.alphas = {1, 1, 1};
    bulb.ratios = {0, 0.45, 1};
    // The highlight sits up and left of the middle. The gradient's radius of 9.1 still covers the
    // disc, whose farthest point is 6.2 + 2.5 = 8.7 away.
    bulb.x0 = -1.5;
    bulb.y0 = -2;
    bulb.radius = LAMP * 1.3;
    g.beginGradientFill(bulb);
    g.drawCircle(0, 0, LAMP - 0.8);
    g.endFill();
    return s;
}

std::unique_ptr<DisplayObject> lives() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    // Comes to 64 by 22: 5 units beyond the outer lamps' sides and 4 above and below.
    const double w = 2 * SPACING + 2 * LAMP + 10, h = 2 * LAMP + 8;
    g.lineStyle(1.5, Palette::METAL_LIGHT, 0.9);
    g.beginGradientFill(Draw::vertical(-h / 2, h / 2, Palette::METAL, Palette::METAL_DARK));
    g.drawRoundRect(-w / 2, -h / 2, w, h, h);
    g.endFill();
    g.lineStyle(0);
    for (int k = 0; k < 3; ++k) {
        const double x = (k - 1) * SPACING;
        g.beginGradientFill(Draw::radial(x - 1.5, -2, LAMP * 1.4, 0x3A2A20, 0x0A0606, 1, 1));
        g.drawCircle(x, 0, LAMP);
        g.endFill();
    }
    for (int k = 0; k < 3; ++k) {
        auto light = lamp();
        light->setX((k - 1) * SPACING);
        SymbolKit::part(*s, "light" + std::to_string(k + 1), std::move(light));
    }
    return s;
}

}  // namespace

void registerLivesSymbols() { SymbolLibrary::registerSymbol("Lives", lives); }
