/*
 * Builds the pictures of the level-modifier shop out of vector shapes and text fields, and
 * registers a builder for each under a symbol name. Both buttons share one drawing of the coin
 * balance and one pressed overlay. The shop panel, its rows and the overlay for a single row take
 * their measurements from ShopLayout, so a row and its overlay match only while both keep to those
 * constants. The parts get string names as they are added, and those names are the handle by which
 * a part can be found and changed later.
 */
#include "art/shop/ShopArt.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "art/Draw.hpp"
#include "art/help/HelpKit.hpp"
#include "art/Icons.hpp"
#include "art/Palette.hpp"
#include "art/shop/ShopLayout.hpp"
#include "art/SymbolKit.hpp"
#include "config/AppConfig.hpp"

namespace {
// The widest balance a face is drawn for.
constexpr double COINS_SIZE = 15;

// A balance: a coin and the text field "coins" beside it, in `r`.
void balanceInset(DisplayObjectContainer& parent, Graphics& g, const Rectangle& r) {
    // A corner size equal to the height rounds the ends fully, so the inset is a pill at any size.
    g.beginFill(0x05070C, 0.8);
    g.drawRoundRect(r.x, r.y, r.width, r.height, r.height);
    g.endFill();
    g.beginFill(Palette::GOLD, 0.35);
    g.drawRoundRect(r.x, r.y, r.width, r.height, r.height);
    // The second outline in the same fill cuts a hole in the first, which leaves a gold rim 1.5
    // units wide. The corner size shrinks by the same 3 units as the height, so the rim keeps its
    // width round the ends.
    g.drawRoundRect(r.x + 1.5, r.y + 1.5, r.width - 3, r.height - 3, r.height - 3);
    g.endFill();
    double cr = r.height * 0.32;
    Icons::coin(g, r.x + r.height / 2 + 1, r.y + r.height / 2, cr);
    // The text starts past the coin and stops short of the curved right end. For
    // ShopLayout::BALANCE (x 52, width 140, height 34) it starts at 52 + 34 + 4 = 90 and may be
    // 192 - 11.9 - 90 = 90.1 wide.
    double left = r.x + r.height + 4;
    TextField& coins = SymbolKit::part(parent, "coins",
                                       SymbolKit::text("250", COINS_SIZE, Palette::TEXT_WHITE, TextAlign::LEFT, true,
                                                       r.right() - r.height * 0.35 - left));
    coins.setX(left);
    coins.setY(r.y + (r.height - coins.textHeight()) / 2);
}

// The pressed look: a light wash over the whole face, shown by the code.
void pressedLook(DisplayObjectContainer& parent, const Rectangle& r) {
    // Callers add this part last, so that it lies over the face and its text. It starts hidden and
    // is found by the name "highlight".
    auto& h = SymbolKit::part(parent, "highlight", std::make_unique<Shape>());
    h.graphics().beginFill(0xFFFFFF, 0.32);
    h.graphics().drawRoundRect(r.x, r.y, r.width, r.height, r.height);
    h.graphics().endFill();
    h.graphics().lineStyle(2, 0xFFFFFF, 0.9);
    h.graphics().drawRoundRect(r.x, r.y, r.width, r.height, r.height);
    h.graphics().lineStyle(0);
    h.setVisible(false);
}

// The button under an over's help that opens the shop, with the coin balance.
std::unique_ptr<DisplayObject> modifyLevelButton() {
    auto c = SymbolKit::clip("ModifyLevelBtn", 1, {});
    // Mouse events go to the button itself and not to the text or the highlight inside it.
    c->setMouseChildren(false);
    const Rectangle r = HelpKit::MOD_BUTTON;
    Graphics& g = c->graphics();
    // The shadow is the same pill 3 units lower, so only its bottom edge shows under the face.
    g.beginFill(0x000000, 0.4);
    g.drawRoundRect(r.x, r.y + 3, r.width, r.height, r.height);
    g.endFill();
    g.beginGradientFill(Draw::vertical(r.y, r.bottom(), 0xFFD45A, 0xD98200));
    g.drawRoundRect(r.x, r.y, r.width, r.height, r.height);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.3);
    g.drawRoundRect(r.x + 5, r.y + 3, r.width - 10, r.height * 0.42, r.height * 0.4);
    g.endFill();
    TextField& label = HelpKit::text(*c, "label", "MODIFIERS", 15, Palette::STAND_DARK, r.x + 18, 0);
    label.setY(r.y + (r.height - label.textHeight()) / 2);
    // The inset starts after the measured label, so a longer label makes the inset narrower and
    // does not run into it.
    const double insetLeft = r.x + 18 + label.textWidth() + 10;
    balanceInset(*c, g, {insetLeft, r.y + 5, r.right() - 5 - insetLeft, r.height - 10});
    pressedLook(*c, r);
    return c;
}

// The balance face of the shop.
std::unique_ptr<DisplayObject> coinsBalanceButton() {
    auto c = SymbolKit::clip("CoinsBalanceBtn", 1, {});
    c->setMouseChildren(false);
    // BALANCE is measured from the shop's origin, so the clip has to be placed at that origin for
    // the face to land at the panel's top right.
    const Rectangle r = ShopLayout::BALANCE;
    balanceInset(*c, c->graphics(), r);
    pressedLook(*c, r);
    return c;
}

// One row of the shop. The price is only turned into text here, and priceLabel is the name its
// text field gets. The table below is sized by TILE_COUNT, so raising that count without adding an
// entry would leave null strings in the last row.
struct Modifier {
    const char* name;
    const char* line;
    const char* priceLabel;
    int price;
};
// In the order of the tiles.
constexpr Modifier MODIFIERS[ShopLayout::TILE_COUNT] = {
    {"ROVIVIDEDA", "Shows each bounce", "coinsPraco", 60},
    {"GOLDEN BALLS", "Every run counts six", "coinsGoldenBalls", 100},
    {"SUPER BAT", "More sixes, no misses", "coinsSuperBat", 30},
    {"NO STUMPS", "You can't be out", "coinsNoStumps", 300},
    {"EXTRA LIFE", "Win back a lost life", "coinsExtraLife", 300},
};

// The index follows the order of MODIFIERS, so reordering the table means reordering these cases
// too. The last entry is drawn by the default case.
void modifierIcon(Graphics& g, int i, double cx, double cy) {
    switch (i) {
        case 0:
            Icons::bounceMarker(g, cx, cy + 4, 12);
            Icons::ball(g, cx + 1, cy - 7, 5);
            break;
        case 1:
            Icons::goldenBall(g, cx, cy, 11);
            break;
        case 2:
            Icons::bat(g, cx - 12, cy + 13, 34, -0.85);
            Icons::star(g, cx + 9, cy - 11, 6, 2.4, Palette::ACCENT);
            break;
        case 3:
            Icons::stumps(g, cx, cy + 12, 15, 24);
            Icons::noSign(g, cx, cy, 15);
            break;
        default:
            Icons::lifeLight(g, cx, cy, 12, true, false);
            break;
    }
}

// The shop: a title, the balance's place, a row for each modifier under its
// tile with its picture, what it does and its price.
std::unique_ptr<DisplayObject> levelModifiers() {
    auto c = SymbolKit::clip("LevelModifiers", 1, {});
    Graphics& g = c->graphics();
    HelpKit::panel(g, ShopLayout::PANEL, 18, 0.92);
    const Rectangle& pr = ShopLayout::PANEL;
    HelpKit::text(*c, "title", "LEVEL MODIFIERS", 22, Palette::ACCENT, pr.x + 18, -189);
    TextField& sub = HelpKit::centredText(*c, "subtitle", "For this level only. Click one to buy it.", 12.5,
                                          Palette::CROWD_LIGHT, 0, -146);
    (void)sub;
    g.beginFill(Palette::ACCENT, 0.5);
    g.drawRect(pr.x + 18, -153, pr.width - 36, 1.5);
    g.endFill();
    for (int i = 0; i < ShopLayout::TILE_COUNT; ++i) {
        // Tile 2, for example, starts at y -118 + 47 * 2 = -24.
        const Rectangle t = ShopLayout::tile(i);
        const Modifier& m = MODIFIERS[i];
        auto& row = SymbolKit::part(*c, "tile" + std::to_string(i), std::make_unique<Sprite>());
        // The row sits at the tile's corner, so everything drawn into it below is measured from
        // (0, 0).
        row.setX(t.x);
        row.setY(t.y);
        Graphics& rg = row.graphics();
        rg.beginGradientFill(Draw::vertical(0, t.height, 0x26314F, 0x161D33));
        rg.drawRoundRect(0, 0, t.width, t.height, 14);
        rg.endFill();
        rg.beginFill(Palette::STAND_EDGE, 0.9);
        rg.drawRoundRect(0, 0, t.width, t.height, 14);
        rg.drawRoundRect(1.2, 1.2, t.width - 2.4, t.height - 2.4, 12);
        rg.endFill();
        rg.beginFill(0x000000, 0.3);
        // The dark box behind the price runs from x 200 to 272 in a tile 276 wide, leaving 4 units
        // at the right. The ACTIVE plate in levelModHighlight uses the same sums to cover it.
        rg.drawRoundRect(ShopLayout::PRICE_LEFT - 4, 4, t.width - ShopLayout::PRICE_LEFT, t.height - 8, 10);
        rg.endFill();
        modifierIcon(rg, i, 23, t.height / 2);
        HelpKit::text(row, "name", m.name, 14, Palette::TEXT_WHITE, 46, 5);
        HelpKit::text(row, "line", m.line, 10.5, Palette::CROWD_LIGHT, 46, 24);
        Icons::coin(rg, ShopLayout::PRICE_LEFT + 8, t.height / 2, 8);
        // The price label is a child of the shop itself: the code blinks it by name.
        TextField& price = SymbolKit::part(*c, m.priceLabel,
                                           SymbolKit::text(std::to_string(m.price), 17, Palette::GOLD, TextAlign::LEFT,
                                                           true, ShopLayout::PRICE_TEXT_WIDTH));
        // Being outside the row, the label needs the tile's offset added: in tile 0 it starts at
        // -138 + 222 = 84.
        price.setX(t.x + ShopLayout::PRICE_TEXT_LEFT);
        price.setY(t.y + (t.height - price.textHeight()) / 2);
    }
    // The last tile ends at y 112 and the panel at 158, so the prompt at 136 falls in the gap
    // between them.
    auto& prompt = SymbolKit::part(*c, "prompt", std::make_unique<Sprite>());
    HelpKit::pressToPlay(prompt, 0, 136, 14, AppConfig::touchControls, "PLAY");
    return c;
}

// The look of a tile over its row: dimmed when it cannot be bought, lit when in force.
std::unique_ptr<DisplayObject> levelModHighlight() {
    // Drawn from its own top-left corner, unlike the other symbols here, so one clip goes at each
    // tile's corner.
    auto c = SymbolKit::clip("LevelModHighlight", 1, {});
    c->setMouseChildren(false);
    const double w = ShopLayout::TILE_WIDTH, h = ShopLayout::TILE_HEIGHT;
    // The whole row answers a click, also where the picture beneath is transparent.
    c->graphics().beginFill(0xFFFFFF, 0);
    c->graphics().drawRoundRect(0, 0, w, h, 14);
    c->graphics().endFill();

    auto& dim = SymbolKit::part(*c, "dim", std::make_unique<Shape>());
    dim.graphics().beginFill(0x05070C, 0.72);
    dim.graphics().drawRoundRect(0, 0, w, h, 14);
    dim.graphics().endFill();
    // Both looks start at alpha 0, so the row shows unchanged until one of them is raised.
    dim.setAlpha(0);

    // A Sprite and not a Shape, because it holds the "active" text as a child.
    auto& light = SymbolKit::part(*c, "light", std::make_unique<Sprite>());
    Graphics& g = light.graphics();
    g.beginFill(Palette::ACCENT, 0.16);
    g.drawRoundRect(0, 0, w, h, 14);
    g.endFill();
    g.beginFill(Palette::ACCENT);
    // The rim reaches 1 unit outside the tile and 1.5 inside it.
    g.drawRoundRect(-1, -1, w + 2, h + 2, 16);
    g.drawRoundRect(1.5, 1.5, w - 3, h - 3, 12);
    g.endFill();
    // Over the price: the modifier is already in force.
    const double bx = ShopLayout::PRICE_LEFT - 4, bw = w - ShopLayout::PRICE_LEFT;
    g.beginGradientFill(Draw::vertical(4, h - 4, 0xFFD45A, 0xD98200));
    g.drawRoundRect(bx, 4, bw, h - 8, 10);
    g.endFill();
    TextField& on = HelpKit::text(light, "active", "ACTIVE", 11.5, Palette::STAND_DARK, 0, 0);
    // The tick and the word are centred as one piece. With a word 45 wide the total is 60, so the
    // tick starts at 200 + (72 - 60) / 2 = 206 and the word at 221.
    double tick = 10, total = tick + 5 + on.textWidth();
    double x = bx + (bw - total) / 2;
    g.lineStyle(2.4, Palette::STAND_DARK);
    g.moveTo(x, h / 2);
    g.lineTo(x + 3.5, h / 2 + 4);
    g.lineTo(x + tick, h / 2 - 4.5);
    g.lineStyle(0);
    on.setX(x + tick + 5);
    on.setY((h - on.textHeight()) / 2);
    light.setAlpha(0);
    return c;
}
}  // namespace

// Passes the builder functions themselves, so nothing is drawn here. The names match those given
// to the clips and have to be registered before a symbol is asked for by name.
void registerShopSymbols() {
    SymbolLibrary::registerSymbol("ModifyLevelBtn", modifyLevelButton);
    SymbolLibrary::registerSymbol("CoinsBalanceBtn", coinsBalanceButton);
    SymbolLibrary::registerSymbol("LevelModifiers", levelModifiers);
    SymbolLibrary::registerSymbol("LevelModHighlight", levelModHighlight);
}
