/*
 * Looks up three children of a symbol once, on construction, and keeps pointers to them, so that a
 * change of lives only switches their visibility.
 */
#include "display/hud/LivesLights.hpp"

#include <string>

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "platform/app/Error.hpp"

LivesLights::LivesLights() : LivesLights(SymbolLibrary::create("Lives")) {}

LivesLights::LivesLights(std::unique_ptr<DisplayObject> symbol) : art(std::move(symbol)) {
    auto* container = art ? art->asContainer() : nullptr;
    if (!container) throw Error("The lives lights need a symbol with children light1 to light3");
    for (int k = 0; k < 3; ++k) lights[k] = &SymbolKit::child(*container, "light" + std::to_string(k + 1));
    addChild(art.get());
}

// Two lives show light1 and light2; zero or fewer show none, and more than three show all.
void LivesLights::showLives(int lives) {
    for (int k = 0; k < 3; ++k) lights[k]->setVisible(lives >= k + 1);
}
