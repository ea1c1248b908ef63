#include "art/hud/NoticeArt.hpp"

#include <algorithm>
#include <memory>

#include "art/Draw.hpp"
#include "art/help/HelpKit.hpp"
#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"

namespace {
// In design units, from the top left corner: the panel's height, where the
// words begin, and the room kept right of them.
constexpr double HEIGHT = 52;
constexpr double TEXT_LEFT = 40;
constexpr double TEXT_RIGHT_MARGIN = 12;

// A warning sign: an amber triangle with a dark mark in it, centred on (cx, cy).
void warningSign(Graphics& g, double cx, double cy, double size) {
    const double h = size * 0.87;
    g.beginFill(Palette::ACCENT);
    Draw::polygon(g, {{cx, cy - h / 2}, {cx + size / 2, cy + h / 2}, {cx - size / 2, cy + h / 2}});
    g.endFill();
    g.beginFill(Palette::PANEL_DARK);
    g.drawRoundRect(cx - size * 0.055, cy - h * 0.18, size * 0.11, h * 0.42, size * 0.1);
    g.drawCircle(cx, cy + h * 0.34, size * 0.065);
    g.endFill();
}

// The notice that the game cannot be saved: a small dark strip, its own words.
std::unique_ptr<DisplayObject> cannotSaveNotice() {
    auto c = SymbolKit::clip("CannotSaveNotice", 1, {});
    c->setMouseChildren(false);
    const TextField& title = HelpKit::text(*c, "title", "GAME NOT SAVED", 13, Palette::ACCENT, TEXT_LEFT, 6);
    const TextField& reason =
        HelpKit::text(*c, "reason", "The disk may be full.", 9, Palette::TEXT_WHITE, TEXT_LEFT, 23);
    const TextField& playOn =
        HelpKit::text(*c, "playOn", "Play on: it saves once it can.", 9, Palette::TEXT_WHITE, TEXT_LEFT, 35);
    // As wide as its words, clear of the scoreboard.
    const double width =
        TEXT_LEFT + std::max({title.textWidth(), reason.textWidth(), playOn.textWidth()}) + TEXT_RIGHT_MARGIN;
    Graphics& g = c->graphics();
    HelpKit::panel(g, {0, 0, width, HEIGHT}, 8);
    warningSign(g, 21, HEIGHT / 2, 22);
    return c;
}
}  // namespace

void registerNoticeSymbols() { SymbolLibrary::registerSymbol("CannotSaveNotice", cannotSaveNotice); }
