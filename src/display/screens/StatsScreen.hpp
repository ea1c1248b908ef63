#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/screens/InfoScreen.hpp"
#include "display/hud/PressedLook.hpp"
#include "display/screens/RatingScreen.hpp"
#include "display/screens/StatsList.hpp"
#include "platform/events/Signal.hpp"
#include "platform/app/DeferredDestruction.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Connection.hpp"

class AnalyticsLogger;
class GameState;
class GameStatsStore;
class Links;
class Random;
class ScreenSize;
class SettingsStore;
class SoundChannel;
class StatsStore;
class StoreManager;
class TextField;

// The main menu and the end-of-game screen in one: a backdrop with two
// television pictures of its own, the statistics list, a play button, an
// information button, the coin balance and a promotion of one of the studio's
// other games. Its mode is fixed when it is built.
//
// The owner (a game-flow state) places it at the stage centre, listens to
// `playGame`, and takes it down: `dispose` at once, the destruction after the
// dispatch that closed it. The tick, the stores, the screen's figures, the
// links, the analytics logger and the random source must outlive the screen.
class StatsScreen : public Sprite {
public:
    static constexpr std::uint32_t HEAD_COLOUR = 0xD70000;
    static constexpr std::uint32_t GAME_COLOUR = 0xFFFFFF;
    static constexpr std::uint32_t BEST_COLOUR = 0xFFCC00;
    static constexpr std::uint32_t STATS_COLOUR = 0xCCCCCC;
    static constexpr double LIST_HEIGHT = 198;

    StatsScreen(Signal<double>& tick, StoreManager& storeManager, const ScreenSize& screen, Links& links,
                AnalyticsLogger& analytics, Random& random, bool showGameStats = false,
                const GameState* gameState = nullptr);
    ~StatsScreen() override;

    // Dispatched once, on the first click of the play button.
    Signal<> playGame;

    // Starts the count-up of the coins the game earned; nothing when there are none.
    void startCountingCoins();
    // Shows the rating prompt when the rating rule says so.
    void showRatingIfAppropriate();

    // The screen's backdrop as the screen shows it at the stage's centre
    // (with the game's figures or the welcome), alone: for drawing ahead.
    static std::unique_ptr<Sprite> backdrop(const ScreenSize& screen, bool showGameStats);
    // The end-of-game screen's list of figures as the screen shows it, alone:
    // for drawing ahead once the game's figures are booked.
    static std::unique_ptr<Sprite> figures(Signal<double>& tick, StoreManager& storeManager, const ScreenSize& screen,
                                           const GameState* gameState);
    // The play and information buttons and every promotion the screen may
    // show, placed as the screen places them, alone: for drawing ahead.
    static std::unique_ptr<Sprite> buttons(const ScreenSize& screen, bool showGameStats);
    // The promotion a screen shows for the two store links: "MardleBatPromo",
    // "TennisPromo", or empty for none. With both links set it draws a random
    // number in [0, 1): above 0.5 is the tennis game.
    static std::string promotionFor(const std::string& mardleBatUrl, const std::string& mardleServeUrl,
                                    Random& random);

    // Stops the count-up, the list's scrolling, the screens over it and every
    // listener at once: nothing of the screen runs after this.
    void dispose();

    bool counting() const { return countStep_.connected(); }
    InfoScreen* infoScreen() const { return infoScreen_.get(); }
    RatingScreen* ratingScreen() const { return ratingScreen_.get(); }
    // The play of the coins sound, when one was started.
    const std::shared_ptr<SoundChannel>& coinsSoundChannel() const { return coinsChannel_; }

    Signal<double>& tick;
    StoreManager& storeManager;
    const ScreenSize& screen;
    SettingsStore& settingsStore;
    StatsStore& statsStore;
    GameStatsStore& gameStatsStore;
    const bool showGameStats;
    const GameState* const gameState;
    std::int32_t coinsDisplayed = 0;
    std::int32_t coinsToAdd = 0;

    // The children, bottom to top; `promotion` is null when no store link is set.
    DisplayObjectContainer* background = nullptr;
    DisplayObjectContainer* promotion = nullptr;
    DisplayObjectContainer* playButton = nullptr;
    DisplayObjectContainer* infoButton = nullptr;
    DisplayObjectContainer* coinsDisplay = nullptr;
    TextField* coinsText = nullptr;
    StatsList* statsList = nullptr;

private:
    void addPromotion();
    std::int32_t settingNumber(const char* id) const;

    void getMardleBat();
    void getMardleServe();
    void newGame();
    void showInfo();
    void removeInfoScreen();
    void updateCoins();
    void showCoinsEarned();
    void showCoins(std::int64_t coins);
    void addOneCoin(double seconds);
    void playCoinsSound();
    void closeRating();
    void showingRating();

    Links& links_;
    AnalyticsLogger& analytics_;
    Random& random_;
    std::unique_ptr<InfoScreen> infoScreen_;
    std::unique_ptr<RatingScreen> ratingScreen_;
    // The information page and the prompt close from their own clicks: taken
    // down at once, destroyed at the next opening or with this screen, never
    // inside the dispatch that closed them.
    DeferredDestruction retired_;
    std::shared_ptr<SoundChannel> coinsChannel_;

    Connection playClick_, infoClick_, promoClick_;
    std::optional<PressedLook> playLook_, infoLook_, promoLook_;
    Connection coinsChanged_;
    Connection countStep_;
    Connection infoClose_, ratingDone_, ratingCancel_;
};
