/*
 * Sells level modifiers and an extra life for coins. The constructor lays tiles over the shop
 * picture and wires their clicks; configure then sets each tile's state for the coming over and
 * must be called again for each one. A click leads to buyFeature or addExtraLife, which either
 * book the purchase with its price and update the game, or hand the price label to cantAfford.
 * That starts a blink which updateFlash runs on the tick until its time is up. The MODIFIERS
 * table, indexed by Tile, supplies prices, features, stored bits and labels to all of these.
 */
#include "display/shop/LevelModificationSelection.hpp"

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/Over.hpp"
#include "data/LevelModifierBitMasks.hpp"
#include "data/StoreManager.hpp"
#include "display/shop/CoinsBalanceButton.hpp"
#include "display/GameDisplay.hpp"
#include "display/shop/LevelModifierHighlight.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/events/TickProvider.hpp"
#include "features/FeatureClass.hpp"
#include "features/FeatureManager.hpp"
#include "model/GameState.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "platform/app/Error.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double TILE_X = -138;
constexpr double TILE_TOP = -118;
constexpr double TILE_STEP = 47;
constexpr double FLASH_SECONDS = 1.25;
constexpr std::int32_t MAX_LIVES = 3;

const char* const BOUGHT_EVENT = "Level modifier bought";
const char* const BUY_SOUND = "ChaChing";

// True when the over itself lists the feature, as opposed to one applied temporarily through the
// feature manager.
bool names(const Over& over, FeatureClass featureClass) {
    return std::find(over.features.begin(), over.features.end(), featureClass) != over.features.end();
}

}  // namespace

struct LevelModificationSelection::Modifier {
    std::int32_t price;
    FeatureClass featureClass;  // unused for the extra life
    std::int32_t bit;           // 0 for the extra life
    const char* analyticsId;
    const char* priceLabel;
};

// The rows must stay in the order of the Tile enum, because a Tile value is used directly as the
// index here and in tiles_ and priceLabels_.
const LevelModificationSelection::Modifier LevelModificationSelection::MODIFIERS[TILE_COUNT] = {
    {costRovivideda, FeatureClass::ShowPraco, LevelModifierBitMasks::rovivideda, "rovivideda", "coinsPraco"},
    {costGoldenBalls, FeatureClass::GoldenBalls, LevelModifierBitMasks::goldenBalls, "golden balls",
     "coinsGoldenBalls"},
    {costSuperBat, FeatureClass::SuperBat, LevelModifierBitMasks::superBat, "super bat", "coinsSuperBat"},
    {costNoStumps, FeatureClass::NoStumps, LevelModifierBitMasks::noStumps, "no stumps", "coinsNoStumps"},
    {costExtraLife, FeatureClass::ShowPraco, 0, "extra life", "coinsExtraLife"},
};

LevelModificationSelection::LevelModificationSelection(StoreManager& storeManager, GameState& gameState,
                                                       FeatureManager& featureManager, GameDisplay& display,
                                                       SoundManager& soundManager, TickProvider& tick,
                                                       AnalyticsLogger& analytics)
    : storeManager_(storeManager),
      coinsStore_(*storeManager.coinsStore),
      gameState_(gameState),
      featureManager_(featureManager),
      display_(display),
      soundManager_(soundManager),
      tick_(tick),
      analytics_(analytics) {
    std::unique_ptr<DisplayObject> picture = SymbolLibrary::create("LevelModifiers");
    if (picture->asContainer() == nullptr) throw Error("Symbol \"LevelModifiers\" has no children");
    // Ownership passes to this sprite; picture_ is only a borrowed pointer to the child, used to
    // find the price labels.
    picture_ = addOwnedChild(std::move(picture))->asContainer();
    for (int i = 0; i < TILE_COUNT; ++i)
        priceLabels_[i] = &SymbolKit::child(*picture_, MODIFIERS[i].priceLabel);

    // Added after the picture so that the tiles lie over it, with the balance added last.
    for (int i = 0; i < TILE_COUNT; ++i) createHighlight(static_cast<Tile>(i));
    balance_ = addOwnedChild(std::make_unique<CoinsBalanceButton>());
    balance_->setCoins(static_cast<std::int32_t>(coinsStore_.get()));

    coinsChanged_ = coinsStore_.coinsChanged.connect(this, &LevelModificationSelection::coinsChanged);
    for (int i = 0; i < TILE_COUNT; ++i) {
        const Tile which = static_cast<Tile>(i);
        // The tile is captured by value because the loop variable is gone by the time a click
        // arrives. The extra life needs its own path: its row has no real feature and a bit of 0.
        tileClicks_[i] = tiles_[i]->click.connect([this, which] {
            if (which == extraLife) addExtraLife();
            else buyFeature(which);
        });
    }

    // Laid over the game: nothing beneath hears a press on the screen.
    auto stop = [](MouseEvent& event) { event.stopPropagation(); };
    backdropDown_ = connect(MouseEvent::MOUSE_DOWN, stop);
    backdropUp_ = connect(MouseEvent::MOUSE_UP, stop);
    backdropClick_ = connect(MouseEvent::CLICK, stop);
}

LevelModificationSelection::~LevelModificationSelection() = default;

void LevelModificationSelection::createHighlight(Tile which) {
    LevelModifierHighlight* tile = addOwnedChild(std::make_unique<LevelModifierHighlight>());
    tile->setX(TILE_X);
    // The enum value is the row number: rovivideda sits at -118, and extraLife, value 4, at -118 +
    // 4 * 47 = 70.
    tile->setY(TILE_TOP + TILE_STEP * static_cast<int>(which));
    tiles_[which] = tile;
}

void LevelModificationSelection::configure(const Over& over) {
    setVisible(true);
    balance_->setCoins(static_cast<std::int32_t>(coinsStore_.get()));

    // A modifier counts as in force whether the over brings it or it was applied as a temporary
    // feature, so either way its tile is highlighted.
    auto inForce = [&](FeatureClass featureClass) {
        return names(over, featureClass) || featureManager_.hasTempFeature(featureClass);
    };

    if (gameState_.lives >= MAX_LIVES) tiles_[extraLife]->disable();
    else tiles_[extraLife]->hide();

    // The order matters: an over that names Baseballs disables this tile only if ShowPraco is not
    // already in force.
    if (inForce(FeatureClass::ShowPraco)) tiles_[rovivideda]->highlight();
    else if (names(over, FeatureClass::Baseballs)) tiles_[rovivideda]->disable();
    else tiles_[rovivideda]->hide();

    for (Tile which : {goldenBalls, noStumps, superBat}) {
        if (inForce(MODIFIERS[which].featureClass)) tiles_[which]->highlight();
        else tiles_[which]->hide();
    }
}

void LevelModificationSelection::coinsChanged(std::int32_t coins) { balance_->setCoins(coins); }

void LevelModificationSelection::buyFeature(Tile which) {
    const Modifier& modifier = MODIFIERS[which];
    // A balance equal to the price is enough: with 60 coins rovivideda can be bought, with 59 its
    // label blinks and nothing is booked.
    if (coinsStore_.get() < static_cast<std::uint32_t>(modifier.price)) {
        cantAfford(*priceLabels_[which]);
        return;
    }
    soundManager_.playSound(BUY_SOUND);
    // The modifier and its price are one booking: a stop at any moment
    // leaves both or neither, and the coins are taken once.
    storeManager_.book([&] { storeModifier(modifier.bit); }, -modifier.price);
    featureManager_.applyTempFeature(modifier.featureClass);
    tiles_[which]->highlight();
    balance_->setCoins(static_cast<std::int32_t>(coinsStore_.get()));
    analytics_.logEvent(BOUGHT_EVENT, {{"id", modifier.analyticsId}});
}

void LevelModificationSelection::addExtraLife() {
    const Modifier& modifier = MODIFIERS[extraLife];
    if (coinsStore_.get() < static_cast<std::uint32_t>(modifier.price) || gameState_.lives >= MAX_LIVES) {
        cantAfford(*priceLabels_[extraLife]);
        return;
    }
    soundManager_.playSound(BUY_SOUND);
    // Raised before the booking, because the booked step stores the current value. Going from 2 to
    // 3 lives stores 3, takes 300 coins and then disables the tile.
    gameState_.lives += 1;
    // The stored lives carry the bought life into a resumed game; the life
    // and its price are one booking.
    storeManager_.book([&] { storeManager_.gameStatsStore->store(Id::gameLives, gameState_.lives); },
                       -modifier.price);
    display_.showLives(gameState_.lives);
    if (gameState_.lives >= MAX_LIVES) tiles_[extraLife]->disable();
    balance_->setCoins(static_cast<std::int32_t>(coinsStore_.get()));
    analytics_.logEvent(BOUGHT_EVENT, {{"id", modifier.analyticsId}});
}

void LevelModificationSelection::storeModifier(std::int32_t bit) {
    GameStatsStore& store = *storeManager_.gameStatsStore;
    // The new bit is OR-ed into the stored mask, so modifiers bought earlier are kept and storing
    // the same bit twice changes nothing.
    store.store(Id::gameLevelModifiers, store.retrieve(Id::gameLevelModifiers) | bit);
}

void LevelModificationSelection::cantAfford(DisplayObject& label) {
    // A second refusal can arrive in mid-blink with another label; the earlier one is made opaque
    // first, or it would stay partly faded once flashObject moves on.
    if (flashObject != nullptr) flashObject->setAlpha(1);
    flashCountdown = FLASH_SECONDS;
    flashObject = &label;
    label.setAlpha(0);
    balance_->setAlpha(0);
    // A refusal during a blink only restarts the countdown; a second connection would replace the
    // running one for no gain.
    if (!flash_.connected()) flash_ = tick_.connect(this, &LevelModificationSelection::updateFlash);
}

void LevelModificationSelection::updateFlash(double seconds) {
    flashCountdown -= seconds;
    // Ending before the wave is computed keeps alpha within 0 to 1: at -0.1 s left the formula
    // would give 1.4. The label and balance are left fully opaque, and flashObject keeps pointing
    // at the last label.
    if (flashCountdown <= 0) {
        flashObject->setAlpha(1);
        balance_->setAlpha(1);
        flash_.disconnect();
        return;
    }
    // A triangle wave of half a second: out at 1.25, 0.75 and 0.25 s left, in between.
    const double alpha = std::abs(1 - std::fmod(4 * flashCountdown, 2));
    flashObject->setAlpha(alpha);
    balance_->setAlpha(alpha);
}
