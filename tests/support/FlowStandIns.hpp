/*
 * Registers simple drawn symbols for as long as one object lives. The constructor passes each name
 * with a builder function to add, which skips names already taken and records the rest, and the
 * destructor unregisters just the recorded ones. The builders are static and touch no member, so
 * they depend only on their arguments and the screen constants.
 */
#pragma once

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/ScreenSize.hpp"

#include <memory>
#include <string>
#include <vector>

// Small stand-ins for the help pictures and the shop's symbols, under their
// names and with the children the code reads, registered only where the art
// library has no symbol of that name, and taken out again afterwards, so the
// real art is used wherever it is registered.
class FlowStandIns {
public:
    // A name added here gets a panel from the constructor's loop, with the name itself as its
    // title text.
    static inline const std::vector<std::string> HELP_PICTURES = {
        "HelpIntro",        "HelpHitting",        "HelpLifeLost",       "HelpLifeGained",  "HelpSuperBallLife",
        "HelpSuperBallSSS", "HelpSuperSixtySecs", "HelpSlow",           "HelpMedium",      "HelpFast",
        "HelpPraco",        "HelpNoStumps",       "HelpGoldenBalls",    "HelpBaseball",    "HelpEvilEye",
        "HelpGlow",         "HelpHiddenRandom",   "HelpGlare",          "HelpGolfBalls",   "HelpInvisiBalls",
        "HelpBigStumps",    "OverPrefix"};

    FlowStandIns() {
        for (const std::string& name : HELP_PICTURES) add(name, [name] { return picture(name); });
        add("ModifyLevelBtn", [] { return coinsFace("ModifyLevelBtn", -100, 140, 200, 40); });
        add("CoinsBalanceBtn", [] { return coinsFace("CoinsBalanceBtn", 50, -190, 140, 34); });
        add("LevelModifiers", levelModifiers);
        add("LevelModHighlight", levelModHighlight);
    }
    ~FlowStandIns() {
        for (const std::string& name : added_) SymbolLibrary::unregister(name);
    }
    // A copy would carry the same recorded names and unregister them a second time.
    FlowStandIns(const FlowStandIns&) = delete;
    FlowStandIns& operator=(const FlowStandIns&) = delete;

private:
    void add(const std::string& name, SymbolLibrary::Builder builder) {
        // Returning before the name is recorded is what keeps the destructor from removing a
        // symbol registered by someone else.
        if (SymbolLibrary::has(name)) return;
        SymbolLibrary::registerSymbol(name, std::move(builder));
        added_.push_back(name);
    }

    // A panel over the whole design area, so that it lies over anything beneath.
    static std::unique_ptr<DisplayObject> picture(const std::string& name) {
        auto clip = SymbolKit::clip(name, 1, {});
        clip->graphics().beginFill(0x101828, 0.9);
        // The rectangle runs from minus half to plus half the native size, so the clip's origin is
        // the panel's centre.
        clip->graphics().drawRect(-ScreenSize::nativeWidth / 2, -ScreenSize::nativeHeight / 2,
                                  ScreenSize::nativeWidth, ScreenSize::nativeHeight);
        clip->graphics().endFill();
        SymbolKit::part(*clip, "title", SymbolKit::text(name, 20, 0xFFFFFF));
        return clip;
    }

    // x and y are the face's top left corner in the clip's own coordinates. ModifyLevelBtn, at
    // -100, 140 and 200 by 40, spans -100 to 100 across and 140 to 180 down, with its coins text
    // at -60, 148.
    static std::unique_ptr<DisplayObject> coinsFace(const std::string& name, double x, double y, double w, double h) {
        auto clip = SymbolKit::clip(name, 1, {});
        // Pointer events go to the clip as a whole, not to the text or highlight inside it.
        clip->setMouseChildren(false);
        clip->graphics().beginFill(0xD98200);
        clip->graphics().drawRect(x, y, w, h);
        clip->graphics().endFill();
        auto& coins = SymbolKit::part(*clip, "coins", SymbolKit::text("250", 15, 0xFFFFFF));
        coins.setX(x + 40);
        coins.setY(y + 8);
        auto& highlight = SymbolKit::part(*clip, "highlight", std::make_unique<Shape>());
        highlight.graphics().beginFill(0xFFFFFF, 0.3);
        highlight.graphics().drawRect(x, y, w, h);
        highlight.graphics().endFill();
        return clip;
    }

    static std::unique_ptr<DisplayObject> levelModifiers() {
        auto clip = SymbolKit::clip("LevelModifiers", 1, {});
        clip->graphics().beginFill(0x101828, 0.9);
        clip->graphics().drawRect(-200, -198, 400, 356);
        clip->graphics().endFill();
        const char* labels[] = {"coinsPraco", "coinsGoldenBalls", "coinsSuperBat", "coinsNoStumps", "coinsExtraLife"};
        const char* prices[] = {"60", "100", "30", "300", "300"};
        // Labels and prices pair up by index, so both arrays need an entry for every pass of this
        // loop.
        for (int i = 0; i < 5; ++i) {
            auto& label = SymbolKit::part(*clip, labels[i], SymbolKit::text(prices[i], 17, 0xFFD45A));
            label.setX(84);
            // Rows are 47 apart, at -110, -63, -16, 31 and 78, inside the panel's -198 to 158.
            label.setY(-110 + 47 * i);
        }
        return clip;
    }

    static std::unique_ptr<DisplayObject> levelModHighlight() {
        auto clip = SymbolKit::clip("LevelModHighlight", 1, {});
        clip->setMouseChildren(false);
        // With alpha 0 the fill shows nothing, yet it gives the clip a 276 by 42 shape.
        clip->graphics().beginFill(0xFFFFFF, 0);
        clip->graphics().drawRect(0, 0, 276, 42);
        clip->graphics().endFill();
        for (const char* name : {"dim", "light"}) {
            auto& overlay = SymbolKit::part(*clip, name, std::make_unique<Shape>());
            overlay.graphics().beginFill(0x000000, 0.7);
            overlay.graphics().drawRect(0, 0, 276, 42);
            overlay.graphics().endFill();
            // Both overlays start hidden; raising this alpha to 1 shows the fill at its own 0.7.
            overlay.setAlpha(0);
        }
        return clip;
    }

    std::vector<std::string> added_;
};
