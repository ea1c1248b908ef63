/*
 * Checks LivesLights on small symbols built by hand, then on the registered art. The tests keep a
 * view of the symbol they hand over, so they can read each light's visibility after showLives.
 */
#include "display/hud/LivesLights.hpp"

#include <gtest/gtest.h>

#include <string>

#include "art/Art.hpp"
#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "platform/app/Error.hpp"

namespace {

std::unique_ptr<Sprite> symbolWith(int lights) {
    auto s = std::make_unique<Sprite>();
    for (int k = 1; k <= lights; ++k) SymbolKit::part(*s, "light" + std::to_string(k), std::make_unique<Shape>());
    return s;
}

TEST(LivesLights, LightKShowsExactlyWhenThereAreAtLeastKLives) {
    auto art = symbolWith(3);
    // Taken before the move empties art; it relies on lights keeping the symbol alive.
    Sprite* symbol = art.get();
    LivesLights lights(std::move(art));
    struct Case {
        int lives;
        bool shown[3];
    };
    // One object runs through all the cases, out of order, so lights must come back on as well as
    // go off: after -1 hides all three, 2 must show the first two again.
    for (Case c : {Case{3, {true, true, true}}, Case{-1, {false, false, false}}, Case{2, {true, true, false}},
                   Case{0, {false, false, false}}, Case{5, {true, true, true}}, Case{1, {true, false, false}}}) {
        lights.showLives(c.lives);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(SymbolKit::child(*symbol, "light" + std::to_string(k + 1)).visible(), c.shown[k])
                << c.lives << " lives, light " << k + 1;
    }
}

TEST(LivesLights, ASymbolWithoutALightIsAnErrorNamingIt) {
    try {
        LivesLights lights(symbolWith(2));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"light3\""), std::string::npos) << e.what();
    }
}

TEST(LivesLights, TheGamesOwnSymbolHasTheThreeLights) {
    Art::registerAll();
    LivesLights lights;
    lights.showLives(1);
    EXPECT_EQ(lights.numChildren(), 1);
}

}  // namespace
