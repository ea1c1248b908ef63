#include "art/stadium/TiersArt.hpp"

#include <cmath>
#include <string>

#include "art/SymbolKit.hpp"
#include "config/StadiumPlaces.hpp"

// The banner on the LED ribbon between the two tiers, drawn round the design
// centre. The strip is drawn in white: the code paints it one colour and
// keeps its transparency, so the lamps' texture is made of alpha alone.
namespace {
namespace SP = StadiumPlaces;

constexpr double TOP = SP::bannerTop - SP::designCentre.y;
constexpr double BOTTOM = SP::bannerBottom - SP::designCentre.y;
constexpr double MIDDLE = (TOP + BOTTOM) / 2;
// The strip runs past the design area, for the screens that show more.
constexpr double HALF_LENGTH = 2 * TIERS_SPACING;

std::unique_ptr<DisplayObject> base() {
    return SymbolKit::clip("AnimatedTiersBase", 1, [](MovieClip& m, int) {
        Graphics& g = m.graphics();
        g.clear();
        g.beginFill(0xFFFFFF, 0.72);
        g.drawRect(-HALF_LENGTH, TOP, 2 * HALF_LENGTH, BOTTOM - TOP);
        g.endFill();
        // Lamps in rows, brighter than the board between them.
        g.beginFill(0xFFFFFF, 0.5);
        for (double y = TOP + 2.2; y < BOTTOM - 1.5; y += 2.6)
            for (double x = -HALF_LENGTH + 0.6; x < HALF_LENGTH; x += 2.6) g.drawRect(x, y, 1.5, 1.5);
        g.endFill();
        // Bright edges along the top and the bottom.
        g.beginFill(0xFFFFFF, 1);
        g.drawRect(-HALF_LENGTH, TOP, 2 * HALF_LENGTH, 1);
        g.drawRect(-HALF_LENGTH, BOTTOM - 1, 2 * HALF_LENGTH, 1);
        g.endFill();
    });
}

// A holder with the text field the code writes, centred on the holder's origin.
std::unique_ptr<Sprite> textHolder() {
    auto holder = std::make_unique<Sprite>();
    auto text = SymbolKit::text("LOFTWHACK", TIERS_TEXT_SIZE, 0xFFFFFF, TextAlign::CENTER, true, TIERS_TEXT_WIDTH);
    text->setX(-TIERS_TEXT_WIDTH / 2);
    text->setY(MIDDLE - text->textHeight() / 2);
    SymbolKit::part(*holder, "textField", std::move(text));
    return holder;
}

std::unique_ptr<DisplayObject> animation() {
    auto c = SymbolKit::clip("AnimatedTiersAnimation", TIERS_SCROLL_FRAMES, {});
    for (int i = 1; i <= 4; ++i) SymbolKit::part(*c, "textField" + std::to_string(i), textHolder());
    c->setFrameFunction([](MovieClip& m, int frame) {
        // The four texts stand one spacing apart round a loop of four spacings and
        // move left by one spacing from the first frame to the last, which so
        // looks like the first: the loop shows no seam.
        const double offset = TIERS_SPACING * (frame - 1) / (TIERS_SCROLL_FRAMES - 1);
        const double loop = 4 * TIERS_SPACING;
        for (int i = 0; i < 4; ++i) {
            double x = std::fmod(-1.5 * TIERS_SPACING + i * TIERS_SPACING - offset + 2 * loop, loop);
            if (x >= loop / 2) x -= loop;
            SymbolKit::child(m, "textField" + std::to_string(i + 1)).setX(x);
        }
    });
    c->gotoAndStop(1);
    return c;
}

std::unique_ptr<DisplayObject> still() {
    auto c = SymbolKit::clip("AnimatedTiersStatic", 1, {});
    auto left = textHolder(), right = textHolder();
    left->setX(-TIERS_STILL_X);
    right->setX(TIERS_STILL_X);
    SymbolKit::part(*c, "textField1", std::move(left));
    SymbolKit::part(*c, "textField2", std::move(right));
    return c;
}
}  // namespace

void registerTiersSymbols() {
    SymbolLibrary::registerSymbol("AnimatedTiersBase", base);
    SymbolLibrary::registerSymbol("AnimatedTiersAnimation", animation);
    SymbolLibrary::registerSymbol("AnimatedTiersStatic", still);
}
