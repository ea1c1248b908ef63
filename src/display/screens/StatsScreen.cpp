/*
 * Builds the statistics screen from symbols and stored figures laid out around the stage's centre,
 * then answers its buttons, counts up the coins of a game and asks for a rating. The functions
 * that return a picture use the same helpers as the constructor, so both lay things out alike. The
 * coin count and the rating request do not begin with construction: they wait for
 * startCountingCoins and showRatingIfAppropriate. The information and rating screens open as
 * children on top; closing one cuts its listeners, takes it off the display and hands it to
 * retired_, as it may still be inside its own click.
 */
#include "display/screens/StatsScreen.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/AppConfig.hpp"
#include "config/Constant.hpp"
#include "config/ScreenSize.hpp"
#include "data/Defaults.hpp"
#include "data/Id.hpp"
#include "data/StoreManager.hpp"
#include "model/GameState.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "platform/app/LocaleNumbers.hpp"
#include "platform/app/Random.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "platform/links/Links.hpp"
#include "sounds/GameSounds.hpp"

namespace {

// One figure of the game just played. The id serves twice: as the key of the value in the game's
// store and as the key of its record in GameState::personalBests.
struct GameRow {
    const char* label;
    const char* id;
    bool starred;  // a star where this game set a personal best
};

// "THIS GAME": the figures of the game just played. "Coins Gained" and
// "Minutes Played" are worked out from the rows they name.
const GameRow GAME_ROWS[] = {
    {"Your Score", Id::gameScore, true},
    {"Level Reached", Id::gameOvers, true},
    {"Coins Gained", Id::gameScore, false},
    {"Longest Sixes Streak", Id::gameMaxSixesStreak, true},
    {"Best Rizor Odevu Dezirod", Id::gameMaxScoreSSS, true},
    {"Lives Gained", Id::gameLivesGained, true},
    {"Perfect Levels", Id::gamePerfectLevels, false},
    {"Sixes Hit", Id::gameSixesHit, true},
    {"   Home Runs Hit", Id::gameHomeRuns, false},
    {"   Golf Ball Sixes", Id::gameGolfBallSixes, false},
    {"   Glow Ball Sixes", Id::gameGlowBallSixes, false},
    {"   Golden Ball Sixes", Id::gameGoldenBallSixes, false},
    {"   Invisi-Ball Sixes", Id::gameInvisiBallSixes, false},
    {"   Super Ball Sixes", Id::gameSuperBallSixes, false},
    {"Fours Hit", Id::gameFoursHit, false},
    {"Threes Hit", Id::gameThreesHit, false},
    {"Twos Hit", Id::gameTwosHit, false},
    {"Head Blows", Id::gameHitInHead, false},
    {"TVs Smashed", Id::gameTvHit, false},
    {"Lives Lost", Id::gameWicketsLost, false},
    {"Minutes Played", Id::gameSecondsPlayed, false},
};

// One figure kept across games, read from the statistics store; these rows carry no star.
struct LifetimeRow {
    const char* label;
    const char* id;
};

// The order here is the order on the screen.
const LifetimeRow BEST_ROWS[] = {
    {"Best Score", Id::statsHighScore},
    {"Level Reached", Id::statsHighLevel},
    {"Most Sixes In One Game", Id::statsSixesOneGame},
    {"Longest Sixes Streak", Id::statsSixesStreak},
    {"Lives Gained In One Game", Id::statsLivesGainedOneGame},
    {"Best Rizor Odevu Dezirod", Id::statsHighScoreSSS},
};

// fillList picks the row to convert by its label: under another label than "Minutes Played" the
// last row would show seconds. The leading spaces set the kinds of six in beneath their total.
const LifetimeRow STATS_ROWS[] = {
    {"Games Played", Id::statsGamesPlayed},
    {"Points Scored", Id::statsPointsScored},
    {"Perfect Levels", Id::statsPerfectLevels},
    {"Sixes Hit", Id::statsSixesHit},
    {"   Home Runs Hit", Id::statsHomeRuns},
    {"   Golf Ball Sixes", Id::statsGolfBallSixes},
    {"   Glow Ball Sixes", Id::statsGlowBallSixes},
    {"   Golden Ball Sixes", Id::statsGoldenBallSixes},
    {"   Invisi-Ball Sixes", Id::statsInvisiBallSixes},
    {"   Super Ball Sixes", Id::statsSuperBallSixes},
    {"Fours Hit", Id::statsFoursHit},
    {"Threes Hit", Id::statsThreesHit},
    {"Twos Hit", Id::statsTwosHit},
    {"Head Blows", Id::statsHitInHead},
    {"TVs Smashed", Id::statsTvHit},
    {"Lives Lost", Id::statsWicketsLost},
    {"Minutes Played", Id::statsSecondsPlayed},
};

// Whole units of a stored count, rounded down; a damaged negative count is none.
std::int32_t whole(std::int32_t value, std::int32_t per) { return value > 0 ? value / per : 0; }

// A decimal setting; text that is not a whole number in range reads as `fallback`.
std::optional<std::int32_t> parseNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12x" stops early, while "", " 5" and "+5" fail at the first
    // character and a number past 32 bits is out of range. Each gives nullopt, and the caller
    // chooses what to use instead.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

// Keeps the child's concrete type, so adoptList gets a StatsList back and not a plain display
// object. The owner takes the child over; the reference is good for as long as the owner holds it.
template <typename T>
T& adoptScaled(Sprite& owner, std::unique_ptr<T> child, double scale) {
    child->setScaleX(scale);
    child->setScaleY(scale);
    return *owner.addOwnedChild(std::move(child));
}

// The name given here is the symbol's own, so the child can be told by it among its siblings.
DisplayObjectContainer& adoptSymbol(Sprite& owner, const std::string& symbol, bool cache, double scale) {
    auto& child = adoptScaled(owner, SymbolLibrary::createAs<DisplayObjectContainer>(symbol), scale);
    child.setName(symbol);
    child.setCacheAsBitmap(cache);
    return child;
}

// The backdrop takes no pointer input, nor do its parts.
DisplayObjectContainer& adoptBackdrop(Sprite& owner, bool showGameStats, double scale) {
    DisplayObjectContainer& background = adoptSymbol(owner, "StatsBackground", true, scale);
    background.setMouseEnabled(false);
    background.setMouseChildren(false);
    // Both TVs stop on the same picture: one for the end of a game, the other for the welcome.
    const std::string& picture = showGameStats ? Constant::TV_GAMEOVER : Constant::TV_WELCOME;
    SymbolKit::child<MovieClip>(background, "TVleft").gotoAndStop(picture);
    SymbolKit::child<MovieClip>(background, "TVright").gotoAndStop(picture);
    return background;
}

// Without a game state, or with an id it has no entry for, there is no star. The lookup uses find,
// so asking adds no entry.
bool personalBest(const GameState* gameState, const char* gameId) {
    if (!gameState) return false;
    auto it = gameState->personalBests.find(gameId);
    return it != gameState->personalBests.end() && it->second;
}

// The list's rows: the score and best, the game's figures on the end-of-game
// screen, then the lifetime bests and statistics.
void fillList(StatsList& list, StoreManager& stores, bool showGameStats, const GameState* gameState) {
    GameStatsStore& game = *stores.gameStatsStore;
    StatsStore& stats = *stores.statsStore;
    if (showGameStats)
        list.addSpecialItem("Your Score", game.retrieve(Id::gameScore), StatsScreen::HEAD_COLOUR,
                            personalBest(gameState, Id::gameScore));
    // Shown on both kinds of screen, and without a star, since the flag is left at its default.
    list.addSpecialItem("Your Best", stats.retrieve(Id::statsHighScore), StatsScreen::HEAD_COLOUR);
    if (showGameStats) {
        list.addTitle("THIS GAME", StatsScreen::GAME_COLOUR);
        for (const GameRow& row : GAME_ROWS) {
            std::int32_t value = game.retrieve(row.id);
            const std::string label = row.label;
            // A score of 257 shows as 25 coins, and 150 seconds as 2 minutes.
            if (label == "Coins Gained") value = whole(value, 10);
            else if (label == "Minutes Played") value = whole(value, 60);
            // Both conditions are needed: "Coins Gained" reads the same id as "Your Score" and
            // would otherwise get a star whenever the score did.
            list.addItem(label, value, StatsScreen::GAME_COLOUR, row.starred && personalBest(gameState, row.id));
        }
    }
    list.addTitle("PERSONAL BEST", StatsScreen::BEST_COLOUR);
    for (const LifetimeRow& row : BEST_ROWS) list.addItem(row.label, stats.retrieve(row.id), StatsScreen::BEST_COLOUR);
    list.addTitle("STATISTICS", StatsScreen::STATS_COLOUR);
    for (const LifetimeRow& row : STATS_ROWS) {
        std::int32_t value = stats.retrieve(row.id);
        // The lifetime figure is stored in seconds as well, so it is converted like the game's
        // own.
        if (std::string(row.label) == "Minutes Played") value = whole(value, 60);
        list.addItem(row.label, value, StatsScreen::STATS_COLOUR);
    }
}

// The list, placed and scaled as the screen shows it.
StatsList& adoptList(Sprite& owner, Signal<double>& tick, double scale) {
    auto list = std::make_unique<StatsList>(tick, StatsScreen::LIST_HEIGHT);
    // The parent is not scaled, so each offset is multiplied here while the list is scaled by
    // itself: at scale 2 it goes to -250, -160.
    list->setX(-125 * scale);
    list->setY(-80 * scale);
    return adoptScaled(owner, std::move(list), scale);
}

DisplayObjectContainer& adoptPlayButton(Sprite& owner, bool showGameStats, double scale) {
    // The symbol depends on the kind of screen, but the place is the same for both.
    DisplayObjectContainer& button = adoptSymbol(owner, showGameStats ? "PlayAgainButton" : "PlayButton", true, scale);
    button.setX(195 * scale);
    button.setY(150 * scale);
    return button;
}

// The information button reaches the stage's top right corner on any aspect ratio.
DisplayObjectContainer& adoptInfoButton(Sprite& owner, const ScreenSize& screen) {
    DisplayObjectContainer& button = adoptSymbol(owner, "InfoButton", true, screen.scale);
    // Half the stage's width is the edge as seen from the centre. It is not multiplied by the
    // scale, unlike the offsets that are given in the symbols' own units.
    button.setX(screen.stageWidth / 2);
    button.setY(-188 * screen.scale);
    return button;
}

DisplayObjectContainer& adoptPromotion(Sprite& owner, const std::string& symbol, double scale) {
    DisplayObjectContainer& promotion = adoptSymbol(owner, symbol, true, scale);
    promotion.setX(-207 * scale);
    promotion.setY(150 * scale);
    return promotion;
}

}  // namespace

// A picture of the buttons with no listener connected, so clicks on it start nothing. The sprite
// is moved to the stage's centre because the helpers measure from there.
std::unique_ptr<Sprite> StatsScreen::buttons(const ScreenSize& screen, bool showGameStats) {
    auto picture = std::make_unique<Sprite>();
    picture->setX(screen.stageCentre.x);
    picture->setY(screen.stageCentre.y);
    adoptPlayButton(*picture, showGameStats, screen.scale);
    adoptInfoButton(*picture, screen);
    // Which promotion a screen shows is drawn when it is made: both, if both may be.
    if (!AppConfig::mardleBatUrl.empty()) adoptPromotion(*picture, "MardleBatPromo", screen.scale);
    if (!AppConfig::mardleServeUrl.empty()) adoptPromotion(*picture, "TennisPromo", screen.scale);
    return picture;
}

// The backdrop alone, placed as in buttons so that the two pictures line up.
std::unique_ptr<Sprite> StatsScreen::backdrop(const ScreenSize& screen, bool showGameStats) {
    auto picture = std::make_unique<Sprite>();
    picture->setX(screen.stageCentre.x);
    picture->setY(screen.stageCentre.y);
    adoptBackdrop(*picture, showGameStats, screen.scale);
    return picture;
}

// Always the end-of-game list, whose rows may then carry stars; a null gameState leaves them out.
// The list keeps a reference to the tick, which must outlive the picture.
std::unique_ptr<Sprite> StatsScreen::figures(Signal<double>& tick, StoreManager& storeManager, const ScreenSize& screen,
                                             const GameState* gameState) {
    auto picture = std::make_unique<Sprite>();
    picture->setX(screen.stageCentre.x);
    picture->setY(screen.stageCentre.y);
    fillList(adoptList(*picture, tick, screen.scale), storeManager, true, gameState);
    return picture;
}

// Sets no position of its own, though the parts are laid out with the origin as the stage's
// centre. The services are kept by reference and gameState by pointer, so they have to stay alive
// while the screen uses them.
StatsScreen::StatsScreen(Signal<double>& tick, StoreManager& storeManager, const ScreenSize& screen, Links& links,
                         AnalyticsLogger& analytics, Random& random, bool showGameStats, const GameState* gameState)
    : tick(tick),
      storeManager(storeManager),
      screen(screen),
      settingsStore(*storeManager.settingsStore),
      statsStore(*storeManager.statsStore),
      gameStatsStore(*storeManager.gameStatsStore),
      showGameStats(showGameStats),
      gameState(gameState),
      links_(links),
      analytics_(analytics),
      random_(random) {
    const double scale = screen.scale;

    background = &adoptBackdrop(*this, showGameStats, scale);

    // Added after the backdrop so that it lies over it, and before the list and the buttons.
    addPromotion();

    playButton = &adoptPlayButton(*this, showGameStats, scale);
    playClick_ = playButton->connect(MouseEvent::CLICK, [this](MouseEvent&) { newGame(); });
    playLook_.emplace(*playButton);
    playButton->setButtonMode(true);

    infoButton = &adoptInfoButton(*this, screen);
    infoClick_ = infoButton->connect(MouseEvent::CLICK, [this](MouseEvent&) { showInfo(); });
    infoLook_.emplace(*infoButton);
    infoButton->setButtonMode(true);

    // The coins reach the stage's top left corner on any aspect ratio.
    coinsDisplay = &adoptSymbol(*this, "CoinsButton", true, scale);
    coinsDisplay->setX(-screen.stageWidth / 2);
    coinsDisplay->setY(-188 * scale);
    coinsText = &SymbolKit::child<TextField>(*coinsDisplay, "coins");
    // From here on a change of the balance reaches the text by itself, through the same showCoins
    // that the count uses.
    coinsChanged_ = storeManager.coinsStore->coinsChanged.connect([this](std::int32_t coins) { showCoins(coins); });
    // After a game the text holds the balance from before it until the count is started; otherwise
    // it shows the balance as it is.
    if (showGameStats) showCoinsEarned();
    else updateCoins();

    statsList = &adoptList(*this, tick, scale);
    fillList(*statsList, storeManager, showGameStats, gameState);
}

StatsScreen::~StatsScreen() { dispose(); }

// The destructor runs this again after an owner has called it. The checks are needed because a
// promotion, an information screen or a rating screen may not be there. The sub-screens' signals
// are cut before the sub-screens themselves are disposed of.
void StatsScreen::dispose() {
    playClick_.disconnect();
    infoClick_.disconnect();
    promoClick_.disconnect();
    for (auto* look : {&playLook_, &infoLook_, &promoLook_})
        if (*look) (*look)->reset();
    coinsChanged_.disconnect();
    countStep_.disconnect();
    if (statsList) statsList->dispose();
    infoClose_.disconnect();
    ratingDone_.disconnect();
    ratingCancel_.disconnect();
    if (infoScreen_) infoScreen_->dispose();
    if (ratingScreen_) ratingScreen_->dispose();
}

// ---- Construction ----

std::string StatsScreen::promotionFor(const std::string& mardleBatUrl, const std::string& mardleServeUrl,
                                      Random& random) {
    // A game can be promoted only if it has a link. With one link that game is taken without
    // drawing a random number; with none the result is empty and addPromotion adds nothing.
    const bool bat = !mardleBatUrl.empty();
    const bool serve = !mardleServeUrl.empty();
    if (!bat && !serve) return {};
    // With both games to promote, each screen draws anew which one it shows.
    const bool tennis = bat && serve ? random.next() > 0.5 : serve;
    return tennis ? "TennisPromo" : "MardleBatPromo";
}

void StatsScreen::addPromotion() {
    const std::string symbol = promotionFor(AppConfig::mardleBatUrl, AppConfig::mardleServeUrl, random_);
    if (symbol.empty()) return;
    const bool tennis = symbol == "TennisPromo";
    promotion = &adoptPromotion(*this, symbol, screen.scale);
    // `tennis` is captured by value, as it is a local that is gone by the time of a click. The
    // click therefore opens the game whose symbol was drawn.
    promoClick_ = promotion->connect(MouseEvent::CLICK, [this, tennis](MouseEvent&) {
        if (tennis) getMardleServe();
        else getMardleBat();
    });
    promoLook_.emplace(*promotion);
    promotion->setButtonMode(true);
}

// ---- Clicks ----

void StatsScreen::getMardleBat() {
    analytics_.logEvent("Main - Cricket Promotional");
    links_.open(AppConfig::mardleBatUrl);
}

void StatsScreen::getMardleServe() {
    analytics_.logEvent("Main - Tennis Promotional");
    links_.open(AppConfig::mardleServeUrl);
}

void StatsScreen::newGame() {
    // None of the buttons answers again.
    playClick_.disconnect();
    promoClick_.disconnect();
    infoClick_.disconnect();
    // The promotion's look is empty when no promotion was added, hence the check.
    for (auto* look : {&playLook_, &infoLook_, &promoLook_})
        if (*look) (*look)->reset();
    analytics_.logEvent("Main - Play");
    // Dispatched last, so nothing in this method touches the screen after a listener has acted on
    // it.
    playGame.dispatch();
}

void StatsScreen::showInfo() {
    // A screen closed earlier may still be waiting in retired_; it is cleared before the next one
    // is made.
    retired_.destroyPending();
    infoScreen_ = std::make_unique<InfoScreen>(tick, screen, links_, analytics_);
    infoClose_ = infoScreen_->close.connect([this] { removeInfoScreen(); });
    // infoScreen_ keeps the ownership, so the screen goes in as a plain child and must be taken
    // off the display before the pointer is handed on.
    addChild(infoScreen_.get());
}

// Does nothing when no information screen is open. The parent is checked because the screen may
// have been taken off already.
void StatsScreen::removeInfoScreen() {
    if (!infoScreen_) return;
    infoClose_.disconnect();
    infoScreen_->dispose();
    if (infoScreen_->parent() == this) removeChild(infoScreen_.get());
    // Closed from its own click: it dies after that dispatch, not inside it.
    retired_.destroyLater(std::move(infoScreen_));
}

// ---- Coins ----

void StatsScreen::showCoins(std::int64_t coins) { coinsText->setText(LocaleNumbers::format(coins)); }

void StatsScreen::updateCoins() { showCoins(storeManager.coinsStore->get()); }

// A score of 257 earns 25 coins: with a balance of 100 the text starts at 75 and 25 are left to
// count. With a balance of only 10, 10 are counted up from 0.
void StatsScreen::showCoinsEarned() {
    const std::int64_t balance = storeManager.coinsStore->get();
    // The game's coins are in the balance already: the display starts from the
    // balance before the game (never below nothing).
    coinsToAdd = static_cast<std::int32_t>(
        std::min<std::int64_t>(whole(gameStatsStore.retrieve(Id::gameScore), 10), balance));
    coinsDisplayed = static_cast<std::int32_t>(
        std::min<std::int64_t>(balance - coinsToAdd, std::numeric_limits<std::int32_t>::max()));
    showCoins(coinsDisplayed);
}

// Without coins to add, or with a count under way, nothing happens, so the sound plays once for
// each count.
void StatsScreen::startCountingCoins() {
    if (coinsToAdd <= 0 || countStep_.connected()) return;
    countStep_ = tick.connect([this](double seconds) { addOneCoin(seconds); });
    playCoinsSound();
}

void StatsScreen::addOneCoin(double) {
    // One coin a tick, whatever the frame time.
    if (coinsToAdd > 0) {
        ++coinsDisplayed;
        --coinsToAdd;
        showCoins(coinsDisplayed);
        return;
    }
    // Reached on the tick after the last coin: 25 coins take 25 ticks, and the 26th ends the
    // count. The text is then set from the store, so it ends on the true balance even if that
    // changed during the count.
    countStep_.disconnect();
    updateCoins();
    coinsToAdd = 0;
}

// Plays only when the volume setting reads exactly "1"; a missing setting counts as off.
void StatsScreen::playCoinsSound() {
    // Straight through the platform at full volume: the sound manager's volume
    // and fades do not touch it.
    if (settingsStore.retrieve(Id::settingsVolume).value_or("") != "1") return;
    // The sounds are defined before one is asked for by name.
    GameSounds::define();
    SoundTransform full;
    full.volume = 1;
    coinsChannel_ = Sound("ChaChing").play(0, full);
}

// ---- Rating ----

std::int32_t StatsScreen::settingNumber(const char* id) const {
    // The default is read even when the store has a value, so each id passed in needs an entry in
    // Defaults::settings. A default that is not a number counts as 0.
    const std::int32_t fallback = parseNumber(Defaults::settings.at(id)).value_or(0);
    auto text = settingsStore.retrieve(id);
    // Stored text wins if it is a number: "12" gives 12, while "abc" or no text at all gives the
    // default.
    return text ? parseNumber(*text).value_or(fallback) : fallback;
}

// Asks at most three times, further apart each time. If the first request comes at game 10, the
// next is due at game 15 and the third at game 25, which also marks the rating as done. The checks
// come before any request is counted, so a visit that is too early uses none up.
void StatsScreen::showRatingIfAppropriate() {
    // A second call while the request is open would otherwise count as another one.
    if (ratingScreen_) return;
    if (statsStore.retrieve(Id::statsHighScoreSSS) <= 0) return;
    if (settingNumber(Id::settingsRatingDone) == 1) return;
    const std::int64_t requests = settingNumber(Id::settingsRatingRequests);
    // The third request sets the done flag itself; this covers settings that hold the count
    // without the flag.
    if (requests >= 3) {
        settingsStore.store(Id::settingsRatingDone, "1");
        return;
    }
    // Held in 64 bits so that adding 5 or 10 cannot overflow a 32-bit count.
    const std::int64_t games = statsStore.retrieve(Id::statsGamesPlayed);
    if (games < settingNumber(Id::settingsRatingAtGame)) return;
    if (requests == 0) settingsStore.store(Id::settingsRatingAtGame, std::to_string(games + 5));
    else if (requests == 1) settingsStore.store(Id::settingsRatingAtGame, std::to_string(games + 10));
    else settingsStore.store(Id::settingsRatingDone, "1");
    // Counted before the screen is built, so a request uses up its turn whatever the player
    // answers.
    settingsStore.store(Id::settingsRatingRequests, std::to_string(requests + 1));

    retired_.destroyPending();
    ratingScreen_ = std::make_unique<RatingScreen>(links_);
    // Scaled from outside, unlike the information screen, which takes its scale from the
    // ScreenSize it is given.
    ratingScreen_->setScaleX(screen.scale);
    ratingScreen_->setScaleY(screen.scale);
    ratingCancel_ = ratingScreen_->cancelClicked.connect([this] { closeRating(); });
    ratingDone_ = ratingScreen_->ratingClicked.connect([this] { showingRating(); });
    addChild(ratingScreen_.get());
}

// Following the link settles the matter for good, as the flag stops later requests. Cancelling
// goes straight to closeRating and leaves the next request due.
void StatsScreen::showingRating() {
    settingsStore.store(Id::settingsRatingDone, "1");
    closeRating();
}

// Both answers end here. The signals are cut first, so the closing screen cannot call back, and
// the parent is checked in case it is off the display already.
void StatsScreen::closeRating() {
    if (!ratingScreen_) return;
    ratingCancel_.disconnect();
    ratingDone_.disconnect();
    ratingScreen_->dispose();
    if (ratingScreen_->parent() == this) removeChild(ratingScreen_.get());
    // Closed from its own click: it dies after that dispatch, not inside it.
    retired_.destroyLater(std::move(ratingScreen_));
}
