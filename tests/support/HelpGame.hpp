#pragma once

#include "support/StoreFiles.hpp"
#include "display/shop/LevelModificationSelection.hpp"
#include "display/shop/LevelModifierHighlight.hpp"
#include "display/shop/ModifyLevelButton.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "services/HelpScreens.hpp"
#include "support/LevelModifierGame.hpp"
#include "support/RecordingShotControl.hpp"

#include <cstdint>
#include <functional>
#include <string>

// The level-modifier game with the help overlay in the game's container on a
// stage, pressed by the pointer where a test wants.
class HelpGame : public LevelModifierGame {
public:
    explicit HelpGame(const std::string& folder = "help",
                      const std::function<void(const std::filesystem::path&)>& prepare = {})
        : LevelModifierGame(folder, prepare) {
        stage.addChild(&container);
    }

    // Opens the shop from the help of the over after `overs` completed ones.
    LevelModificationSelection& openShop(int overs) {
        startOver(overs);
        help.showHelpForCurrentOver();
        scaledTicks(16);
        clickOn(help.modButton());
        return help.modifiers();
    }
    void setCoins(std::uint32_t coins) {
        CoinsStore& store = *stores.coinsStore;
        if (store.get() > coins) store.remove(store.get() - coins);
        else if (store.get() < coins) store.add(coins - store.get());
    }
    std::int64_t storedGameValue(const std::string& id) {
        return toInteger(tableRows(dir / "loftwhack.db", "currentGame")[id]);
    }

    // A press and release of the pointer over the middle of what `target` draws.
    void clickOn(const DisplayObject& target) {
        const Rectangle r = target.getBounds(&stage);
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        stage.handlePointerDown(x, y);
        stage.handlePointerUp(x, y);
    }
    bool helpUp() const { return help.overlay().parent() == &container; }
    std::string pictureShown() const {
        auto* clip = dynamic_cast<const MovieClip*>(help.helpPicture());
        return clip ? clip->symbolName : std::string();
    }
    bool buttonShown() const { return help.overlay().contains(&help.modButton()); }
    bool shopShown() { return help.overlay().contains(&help.modifiers()); }

    Stage stage{1280, 720};
    Sprite container;
    RecordingShotControl shotControl;
    HelpScreens help{stores, container, *gameState, featureManager, display, shotControl, ticks, sounds, screen, analytics};
};
