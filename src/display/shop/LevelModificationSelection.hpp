#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Connection.hpp"

#include <array>
#include <cstdint>

class AnalyticsLogger;
class CoinsBalanceButton;
class CoinsStore;
class FeatureManager;
class GameDisplay;
class GameState;
class LevelModifierHighlight;
class Over;
class SoundManager;
class StoreManager;
class TickProvider;
enum class FeatureClass;

// The level-modifier shop, opened from an over's help: five modifiers for the
// level about to be played, bought with coins, each on a tile over the shop's
// picture of it, and the balance, which blinks with a price the player cannot
// pay. Built once and shown for every level; drawn around its origin.
class LevelModificationSelection : public Sprite {
public:
    static constexpr std::int32_t costRovivideda = 60;
    static constexpr std::int32_t costGoldenBalls = 100;
    static constexpr std::int32_t costSuperBat = 30;
    static constexpr std::int32_t costNoStumps = 300;
    static constexpr std::int32_t costExtraLife = 300;

    // The tiles, top to bottom.
    enum Tile { rovivideda, goldenBalls, superBat, noStumps, extraLife, TILE_COUNT };

    // Everything given outlives the screen.
    LevelModificationSelection(StoreManager& storeManager, GameState& gameState, FeatureManager& featureManager,
                               GameDisplay& display, SoundManager& soundManager, TickProvider& tick,
                               AnalyticsLogger& analytics);
    ~LevelModificationSelection() override;

    // Shows the screen for the level about to be played.
    void configure(const Over& over);

    LevelModifierHighlight& tile(Tile which) const { return *tiles_[which]; }
    CoinsBalanceButton& balance() const { return *balance_; }
    // The price label of a tile in the shop's picture.
    DisplayObject& priceLabel(Tile which) const { return *priceLabels_[which]; }

    // Seconds left of the too-poor blink, and the label that blinks or blinked last.
    double flashCountdown = 0;
    DisplayObject* flashObject = nullptr;

private:
    struct Modifier;
    static const Modifier MODIFIERS[TILE_COUNT];

    void createHighlight(Tile which);
    void coinsChanged(std::int32_t coins);
    void buyFeature(Tile which);
    void addExtraLife();
    void storeModifier(std::int32_t bit);
    void cantAfford(DisplayObject& label);
    void updateFlash(double seconds);

    StoreManager& storeManager_;
    CoinsStore& coinsStore_;
    GameState& gameState_;
    FeatureManager& featureManager_;
    GameDisplay& display_;
    SoundManager& soundManager_;
    TickProvider& tick_;
    AnalyticsLogger& analytics_;

    DisplayObjectContainer* picture_ = nullptr;
    std::array<LevelModifierHighlight*, TILE_COUNT> tiles_{};
    std::array<DisplayObject*, TILE_COUNT> priceLabels_{};
    CoinsBalanceButton* balance_ = nullptr;

    Connection coinsChanged_;
    std::array<Connection, TILE_COUNT> tileClicks_;
    Connection flash_;
    Connection backdropDown_;
    Connection backdropUp_;
    Connection backdropClick_;
};
