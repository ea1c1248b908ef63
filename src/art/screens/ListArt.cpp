#include <cmath>

#include "art/screens/MenusKit.hpp"
#include "art/screens/MenusParts.hpp"

using namespace MenusKit;

namespace {

// Every row is 240 wide and 18 high, from its top-left corner. Labels sit at
// the left, values end at x 216, and the column beyond is the personal-best
// star's (it stands at x 220).
constexpr double ROW_W = 240;
constexpr double ROW_H = 18;
constexpr double VALUE_RIGHT = 216;

std::unique_ptr<TextField> rowText(const std::string& sample, double size, bool value) {
    const double width = value ? 110 : 0;
    auto t = textAt(sample, size, Palette::TEXT_WHITE, value ? VALUE_RIGHT - width : 6, 0, true, width,
                    value ? TextAlign::RIGHT : TextAlign::LEFT);
    t->setY(ROW_H / 2 - t->textHeight() / 2);
    return t;
}

std::unique_ptr<DisplayObject> listTitle() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    gradientRoundRect(g, 0, 1.5, ROW_W, ROW_H - 2, 5, 0x27407E, 0x142453);
    g.beginFill(0xFFFFFF, 0.18);
    g.drawRect(5, 1.5, ROW_W - 10, 1);
    g.endFill();
    // Small gold bars either side of the words mark a section's start.
    for (double x : {10.0, ROW_W - 34}) {
        g.beginFill(Palette::GOLD, 0.85);
        g.drawRoundRect(x, 8.5, 24, 2, 2);
        g.endFill();
    }
    auto title = centredText("PERSONAL BEST", 11.5, Palette::TEXT_WHITE, ROW_W / 2, ROW_H / 2 + 0.5, 170);
    addText(*s, "title", std::move(title));
    return s;
}

std::unique_ptr<DisplayObject> listSpecialItem() {
    // A headline row: a cream plate like a scoreboard's, its words in the
    // colour the code gives (deep red). The plate stops short of the star's
    // column, so a star beneath the row shows beside it.
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    const double plate = VALUE_RIGHT + 4;
    roundRect(g, 1, 1.5, plate, ROW_H - 1.5, 4, 0x000000, 0.35);
    gradientRoundRect(g, 0, 0.5, plate, ROW_H - 2, 4, CREAM, CREAM_SHADE);
    g.beginFill(0xFFFFFF, 0.6);
    g.drawRect(4, 1, plate - 8, 1);
    g.endFill();
    addText(*s, "description", rowText("Your Best", 12, false));
    addText(*s, "value", rowText("1,234", 12.5, true));
    return s;
}

std::unique_ptr<DisplayObject> listItem() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    // A faint rule under each row guides the eye from label to value.
    g.beginFill(0xFFFFFF, 0.07);
    g.drawRect(4, ROW_H - 1, ROW_W - 8, 1);
    g.endFill();
    addText(*s, "description", rowText("Sixes Hit", 11, false));
    addText(*s, "value", rowText("567", 11, true));
    return s;
}

std::unique_ptr<DisplayObject> personalBestStar() {
    // A gold star in the row's last column, centred at (8, 9) of its origin.
    auto s = std::make_unique<Shape>();
    Graphics& g = s->graphics();
    const double cx = 8, cy = 9;
    glow(g, cx, cy, 7.9, Palette::GOLD, 0.6);
    g.beginFill(Palette::GOLD_DEEP);
    star(g, cx, cy + 0.6, 7.6, 3.4);
    g.endFill();
    g.beginGradientFill(Draw::vertical(cy - 7, cy + 6, 0xFFF2A0, Palette::GOLD));
    star(g, cx, cy, 7.2, 3.1);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.55);
    g.drawCircle(cx - 1.3, cy - 2.2, 1.2);
    g.endFill();
    return s;
}

}  // namespace

void registerStatsListSymbols() {
    SymbolLibrary::registerSymbol("ListTitle", listTitle);
    SymbolLibrary::registerSymbol("ListSpecialItem", listSpecialItem);
    SymbolLibrary::registerSymbol("ListItem", listItem);
    SymbolLibrary::registerSymbol("PersonalBestStar", personalBestStar);
}
