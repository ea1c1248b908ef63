/*
 * Lays out the text, panel and prompt that the help pictures share. Text goes through one function
 * that adds a named field to its parent; the centred form and the prompt build on it, measuring a
 * field before they move it.
 */
#include "art/help/HelpKit.hpp"

#include <memory>

#include "art/Draw.hpp"
#include "art/Icons.hpp"
#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"

namespace HelpKit {

TextField& text(DisplayObjectContainer& parent, const std::string& name, const std::string& content, double size,
                std::uint32_t colour, double x, double top) {
    TextField& t = SymbolKit::part(parent, name, SymbolKit::text(content, size, colour, TextAlign::LEFT, true));
    t.setX(x);
    t.setY(top);
    return t;
}

TextField& centredText(DisplayObjectContainer& parent, const std::string& name, const std::string& content, double size,
                       std::uint32_t colour, double cx, double top) {
    TextField& t = text(parent, name, content, size, colour, 0, top);
    // Centred once, for the present width: a caller that changes the size later must centre again,
    // as the title loop in build does.
    t.setX(cx - t.textWidth() / 2);
    return t;
}

void panel(Graphics& g, const Rectangle& r, double cornerRadius, double alpha) {
    const double d = 2 * cornerRadius;
    g.beginFill(0x000000, 0.35);
    // The shadow reaches 4 past each side, 2 above and 8 below, so it seems to fall downwards.
    g.drawRoundRect(r.x - 4, r.y - 2, r.width + 8, r.height + 10, d + 8);
    g.endFill();
    g.beginGradientFill(Draw::vertical(r.y, r.bottom(), 0x1A2340, Palette::PANEL_DARK, alpha, alpha));
    g.drawRoundRect(r.x, r.y, r.width, r.height, d);
    g.endFill();
    // A thin floodlit rim: bright at the top, fading down the sides.
    g.beginGradientFill(Draw::vertical(r.y, r.bottom(), Palette::ACCENT, Palette::ACCENT, 0.9, 0.25));
    g.drawRoundRect(r.x, r.y, r.width, r.height, d);
    // Nested inside the first outline within one fill, so only the 2-unit band between them is
    // painted.
    g.drawRoundRect(r.x + 2, r.y + 2, r.width - 4, r.height - 4, d - 4);
    g.endFill();
}

void pressToPlay(DisplayObjectContainer& parent, double cx, double cy, double size, bool touch,
                 const std::string& verb) {
    if (touch) {
        // The buttons themselves show the play sign meanwhile.
        TextField& tap = centredText(parent, "tap", "TAP A BUTTON TO " + verb, size, Palette::TEXT_WHITE, cx, 0);
        tap.setY(cy - tap.textHeight() / 2);
        return;
    }
    const double key = size * 1.55, gap = size * 0.45;
    auto& keys = SymbolKit::part(parent, "keys", std::make_unique<Shape>());
    TextField& press = text(parent, "press", "PRESS", size, Palette::TEXT_WHITE, 0, 0);
    TextField& orWord = text(parent, "or", "OR", size, Palette::TEXT_WHITE, 0, 0);
    TextField& toPlay = text(parent, "toPlay", "TO " + verb, size, Palette::TEXT_WHITE, 0, 0);
    // Three words, two keys and the four gaps between these five pieces. At size 15 a key is 23.25
    // wide and a gap 6.75.
    double total = press.textWidth() + orWord.textWidth() + toPlay.textWidth() + 2 * key + 4 * gap;
    // From here `x` is the left edge of the next piece; keys are drawn by their centre, hence the
    // half key added.
    double x = cx - total / 2;
    double top = cy - press.textHeight() / 2;
    press.setX(x);
    press.setY(top);
    x += press.textWidth() + gap;
    Icons::arrowKey(keys.graphics(), x + key / 2, cy, key, true);
    x += key + gap;
    orWord.setX(x);
    orWord.setY(top);
    x += orWord.textWidth() + gap;
    Icons::arrowKey(keys.graphics(), x + key / 2, cy, key, false);
    x += key + gap;
    toPlay.setX(x);
    toPlay.setY(top);
}

}  // namespace HelpKit
