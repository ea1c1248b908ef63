/*
 * Measures the shop's symbols against the rectangles and limits in ShopLayout. Each test builds
 * fresh clips through SymbolLibrary, finds their children by name with SymbolKit and compares
 * bounds, texts or hit targets with the expected values. The fixture registers the art before each
 * test, ahead of the createClip calls. Bounds are mostly taken in the space of the clip under
 * test, so they compare directly with the layout's numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/Art.hpp"
#include "art/help/HelpKit.hpp"
#include "art/shop/ShopLayout.hpp"
#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "platform/display/Stage.hpp"

namespace {
// True when no edge of inner passes outer's by more than slack; touching edges count as inside.
// With the default 0.5, a left edge at -138.4 passes against -138, and one at -138.6 fails.
bool inside(const Rectangle& inner, const Rectangle& outer, double slack = 0.5) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
           inner.bottom() <= outer.bottom() + slack;
}
std::string describe(const Rectangle& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// The tiles in their order, with the price label over each and its price.
struct Tile {
    const char* priceLabel;
    int price;
};
// The index ties each entry to ShopLayout::tile(i), so reordering the entries would check prices
// on the wrong rows. The loops count to a literal 5 and must change along with the number of
// entries.
constexpr Tile TILES[] = {{"coinsPraco", 60}, {"coinsGoldenBalls", 100}, {"coinsSuperBat", 30},
                          {"coinsNoStumps", 300}, {"coinsExtraLife", 300}};

class ShopArt : public ::testing::Test {
protected:
    void SetUp() override { Art::registerAll(); }
};

TEST_F(ShopArt, ButtonsHaveAHiddenPressedLookAndACoinText) {
    for (const char* name : {"ModifyLevelBtn", "CoinsBalanceBtn"}) {
        auto button = SymbolLibrary::createClip(name);
        EXPECT_FALSE(SymbolKit::child(*button, "highlight").visible()) << name;
        // The result is dropped because the lookup itself is the check that the text field exists.
        SymbolKit::child<TextField>(*button, "coins");
    }
}

TEST_F(ShopArt, ABigBalanceFitsOnBothCoinFaces) {
    for (const char* name : {"ModifyLevelBtn", "CoinsBalanceBtn"}) {
        auto button = SymbolLibrary::createClip(name);
        auto& coins = SymbolKit::child<TextField>(*button, "coins");
        // Measured before setText, so the clip's initial text serves as the one-line reference and
        // must itself stand on one line.
        const double oneLine = coins.textHeight();
        coins.setText("1,000,000");
        EXPECT_LE(coins.textWidth(), coins.width()) << name;
        EXPECT_DOUBLE_EQ(coins.textHeight(), oneLine) << name << ": the balance wraps";
        // Takes only the button's own drawing: bounds of the whole button would include the text
        // and let it pass against itself.
        Rectangle face = button->graphics().bounds();
        EXPECT_TRUE(inside(coins.getBounds(button.get()), face)) << name;
    }
}

TEST_F(ShopArt, TheFiveTilesStandWhereTheScreenPutsThem) {
    auto shop = SymbolLibrary::createClip("LevelModifiers");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The screen puts tile i at (-138, -118 + 47 i).
        const Rectangle place = ShopLayout::tile(i);
        EXPECT_DOUBLE_EQ(place.x, -138);
        // Tile 4, for example, belongs at -118 + 188 = 70.
        EXPECT_DOUBLE_EQ(place.y, -118 + 47.0 * i);
        auto& row = SymbolKit::child<Sprite>(*shop, "tile" + std::to_string(i));
        Rectangle drawn = row.getBounds(shop.get());
        EXPECT_NEAR(drawn.x, place.x, 1.5) << describe(drawn);
        EXPECT_NEAR(drawn.y, place.y, 1.5) << describe(drawn);
        EXPECT_NEAR(drawn.right(), place.right(), 1.5) << describe(drawn);
        EXPECT_NEAR(drawn.bottom(), place.bottom(), 1.5) << describe(drawn);
        // Rows do not overlap: each tile answers for its own modifier.
        if (i > 0) {
            // Strictly greater, so rows may not even touch: at a pitch of 47 a tile must be less
            // than 47 high.
            EXPECT_GT(place.y, ShopLayout::tile(i - 1).bottom());
        }
    }
}

TEST_F(ShopArt, EachPriceLabelShowsItsPriceOnItsTile) {
    auto shop = SymbolLibrary::createClip("LevelModifiers");
    for (int i = 0; i < 5; ++i) {
        auto& label = SymbolKit::child<TextField>(*shop, TILES[i].priceLabel);
        // The label holds the bare number, such as "60", with no sign or unit.
        EXPECT_EQ(label.text(), std::to_string(TILES[i].price)) << TILES[i].priceLabel;
        Rectangle b = label.getBounds(shop.get());
        EXPECT_TRUE(inside(b, ShopLayout::tile(i))) << TILES[i].priceLabel << " at " << describe(b);
        // The bounds check covers the field's box; this one catches text wider than that box.
        EXPECT_LE(label.textWidth(), label.width()) << TILES[i].priceLabel;
    }
}

TEST_F(ShopArt, TileWordsStayClearOfThePrice) {
    auto shop = SymbolLibrary::createClip("LevelModifiers");
    for (int i = 0; i < 5; ++i) {
        auto& row = SymbolKit::child<Sprite>(*shop, "tile" + std::to_string(i));
        for (const char* part : {"name", "line"}) {
            auto& t = SymbolKit::child<TextField>(row, part);
            // Measured in the row's own space, so the same limits hold for each tile wherever it
            // stands in the shop.
            Rectangle b = t.getBounds(&row);
            EXPECT_LE(b.right(), ShopLayout::PRICE_LEFT - 6) << "tile " << i << ": \"" << t.text() << "\"";
            EXPECT_GE(b.y, 0.0) << "tile " << i << ": \"" << t.text() << "\"";
            EXPECT_LE(b.bottom(), ShopLayout::TILE_HEIGHT) << "tile " << i << ": \"" << t.text() << "\"";
        }
    }
    for (const char* part : {"title", "subtitle"}) {
        Rectangle b = SymbolKit::child(*shop, part).getBounds(shop.get());
        EXPECT_TRUE(inside(b, ShopLayout::PANEL)) << part << " at " << describe(b);
        // Text that reaches past the balance's left edge fails only if it also shares some of its
        // height; above or below the balance it may run on.
        EXPECT_FALSE(b.right() > ShopLayout::BALANCE.x && b.bottom() > ShopLayout::BALANCE.y &&
                     b.y < ShopLayout::BALANCE.bottom())
            << part << " runs under the balance";
    }
}

TEST_F(ShopArt, ATileOverlayCoversItsRowAndTakesItsClicksInEveryLook) {
    auto tile = SymbolLibrary::createClip("LevelModHighlight");
    const Rectangle row{0, 0, ShopLayout::TILE_WIDTH, ShopLayout::TILE_HEIGHT};
    for (const char* look : {"dim", "light"}) {
        DisplayObject& overlay = SymbolKit::child(*tile, look);
        Rectangle b = overlay.getBounds(tile.get());
        // Containment is tested both ways: the overlay may fall short of the row by at most 0.01
        // and stick out by at most 2.
        EXPECT_TRUE(inside(row, b, 0.01) && inside(b, row, 2)) << look << " covers " << describe(b);
    }
    Stage stage(1280, 720);
    tile->setX(300);
    tile->setY(200);
    // The stage gets a raw pointer while tile keeps ownership. Being declared later, stage is
    // destroyed first, so the clip outlives it.
    stage.addChild(tile.get());
    // Offered (both overlays hidden), dimmed and lit: the tile itself is hit.
    for (auto [dim, light] : {std::pair{0.0, 0.0}, std::pair{1.0, 0.0}, std::pair{0.0, 1.0}}) {
        SymbolKit::child(*tile, "dim").setAlpha(dim);
        SymbolKit::child(*tile, "light").setAlpha(light);
        // With the tile at (300, 200), these points lie 20, 138 and 260 across the row and 21
        // down. The target must be the tile, not an overlay inside it, even when both alphas are
        // 0.
        for (double x : {300.0 + 20, 300.0 + 138, 300.0 + 260})
            EXPECT_EQ(stage.hitTarget(x, 221), tile.get()) << "dim " << dim << ", light " << light << ", x " << x;
    }
}

TEST_F(ShopArt, TheBalanceFaceSitsInTheShopsTitleRowClearOfTheTiles) {
    auto face = SymbolLibrary::createClip("CoinsBalanceBtn");
    Rectangle b = face->getBounds(face.get());
    EXPECT_TRUE(inside(b, ShopLayout::PANEL)) << describe(b);
    EXPECT_LT(b.bottom(), ShopLayout::tile(0).y) << describe(b);
}

TEST_F(ShopArt, TheShopLeavesTheLowerCornersToTheShotButtons) {
    auto shop = SymbolLibrary::createClip("LevelModifiers");
    Rectangle b = shop->getBounds(shop.get());
    // Its panel and shadow stay within the middle of the screen.
    EXPECT_GE(b.x, -215.0) << describe(b);
    EXPECT_LE(b.right(), 215.0) << describe(b);
    EXPECT_GE(b.y, -205.0) << describe(b);
    EXPECT_LE(b.bottom(), 205.0) << describe(b);
}
}  // namespace
