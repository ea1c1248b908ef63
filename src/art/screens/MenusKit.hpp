#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "art/Draw.hpp"
#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"

// Shapes, labels and buttons the menu screens share, so the statistics screen,
// the information page and the rating prompt read as one set.
namespace MenusKit {

// Colours of the menus beside the stadium palette.
inline constexpr std::uint32_t PANEL = 0x0B1228;
inline constexpr std::uint32_t PANEL_EDGE = 0x34508A;
inline constexpr std::uint32_t STRIP_BLUE = 0x1D3A8A;
inline constexpr std::uint32_t STRIP_BLUE_DEEP = 0x0F2260;
inline constexpr std::uint32_t GO_GREEN = 0x38B548;
inline constexpr std::uint32_t GO_GREEN_DEEP = 0x1B7A2C;
inline constexpr std::uint32_t CREAM = 0xF7F1DC;
inline constexpr std::uint32_t CREAM_SHADE = 0xE6DCBB;
inline constexpr std::uint32_t STOP_RED = 0xC62828;
inline constexpr std::uint32_t STOP_RED_DEEP = 0x7F1414;
inline constexpr std::uint32_t GREY_BUTTON = 0x59647A;
inline constexpr std::uint32_t GREY_BUTTON_DEEP = 0x343B4C;

inline void roundRect(Graphics& g, double x, double y, double w, double h, double r, std::uint32_t colour,
                      double alpha = 1) {
    g.beginFill(colour, alpha);
    g.drawRoundRect(x, y, w, h, 2 * r);
    g.endFill();
}

inline void gradientRoundRect(Graphics& g, double x, double y, double w, double h, double r, std::uint32_t top,
                              std::uint32_t bottom, double topAlpha = 1, double bottomAlpha = 1) {
    g.beginGradientFill(Draw::vertical(y, y + h, top, bottom, topAlpha, bottomAlpha));
    g.drawRoundRect(x, y, w, h, 2 * r);
    g.endFill();
}

// A rounded outline `t` thick, as one even-odd fill of two rounded rectangles.
inline void roundFrame(Graphics& g, double x, double y, double w, double h, double r, double t, std::uint32_t colour,
                       double alpha = 1) {
    g.beginFill(colour, alpha);
    g.drawRoundRect(x, y, w, h, 2 * r);
    g.drawRoundRect(x + t, y + t, w - 2 * t, h - 2 * t, 2 * std::max(0.0, r - t));
    g.endFill();
}

// A soft round glow, strongest at its centre.
inline void glow(Graphics& g, double cx, double cy, double radius, std::uint32_t colour, double alpha) {
    g.beginGradientFill(Draw::radial(cx, cy, radius, colour, colour, alpha, 0));
    g.drawCircle(cx, cy, radius);
    g.endFill();
}

// A five-pointed star around (cx, cy), first point up.
inline void star(Graphics& g, double cx, double cy, double outer, double inner) {
    std::vector<Draw::P> points;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5;
        double r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Draw::polygon(g, points);
}

// A bold text centred on (cx, cy) in a box `width` wide.
inline std::unique_ptr<TextField> centredText(const std::string& content, double size, std::uint32_t colour, double cx,
                                              double cy, double width) {
    auto t = SymbolKit::text(content, size, colour, TextAlign::CENTER, true, width);
    t->setX(cx - width / 2);
    t->setY(cy - t->textHeight() / 2);
    return t;
}

// A text placed with its top-left at (x, y); `width` 0 keeps it on one line.
inline std::unique_ptr<TextField> textAt(const std::string& content, double size, std::uint32_t colour, double x,
                                         double y, bool bold = true, double width = 0,
                                         TextAlign align = TextAlign::LEFT) {
    auto t = SymbolKit::text(content, size, colour, align, bold, width);
    t->setX(x);
    t->setY(y);
    return t;
}

// Adds a child text that takes no pointer input: the symbol answers as a whole.
inline TextField& addText(DisplayObjectContainer& parent, const std::string& instanceName,
                          std::unique_ptr<TextField> text) {
    text->setMouseEnabled(false);
    return SymbolKit::part(parent, instanceName, std::move(text));
}

// The pressed look of a button: a light wash over its face, hidden at rest.
inline void addHighlight(DisplayObjectContainer& button, double x, double y, double w, double h, double r) {
    auto wash = std::make_unique<Shape>();
    wash->graphics().beginFill(Palette::FLOODLIGHT, 0.35);
    wash->graphics().drawRoundRect(x, y, w, h, 2 * r);
    wash->graphics().endFill();
    wash->setVisible(false);
    SymbolKit::part(button, "highlight", std::move(wash));
}

// The face of a pill button: a drop shadow, a rim, a two-tone body and a
// glossy top half, in the box (x, y, w, h).
inline void buttonFace(Graphics& g, double x, double y, double w, double h, double r, std::uint32_t top,
                       std::uint32_t bottom, std::uint32_t rim) {
    roundRect(g, x + 1.5, y + 3, w, h, r, 0x000000, 0.45);
    roundRect(g, x - 2, y - 2, w + 4, h + 4, r + 2, rim);
    gradientRoundRect(g, x, y, w, h, r, top, bottom);
    gradientRoundRect(g, x + 3, y + 2, w - 6, h * 0.46, std::max(1.0, r - 3), 0xFFFFFF, 0xFFFFFF, 0.38, 0.06);
}

// A soft glow around a button, as a part of its own that takes no pointer
// input: the glow lights the stadium around the button without widening the
// place a press counts.
inline Shape& addGlow(DisplayObjectContainer& button, const std::string& instanceName, double cx, double cy,
                      double radius, std::uint32_t colour, double alpha) {
    auto halo = std::make_unique<Shape>();
    glow(halo->graphics(), cx, cy, radius, colour, alpha);
    halo->setMouseEnabled(false);
    return SymbolKit::part(button, instanceName, std::move(halo));
}

// A sprite that answers the pointer as a whole (its parts take no input).
inline std::unique_ptr<Sprite> buttonSprite() {
    auto s = std::make_unique<Sprite>();
    s->setMouseChildren(false);
    return s;
}

}  // namespace MenusKit
