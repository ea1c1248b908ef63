#pragma once

#include "config/AppConfig.hpp"
#include "config/Strokes.hpp"
#include "data/GameStatsStore.hpp"
#include "data/Id.hpp"
#include "platform/events/Signal.hpp"
#include "model/BallType.hpp"

#include <cstdint>
#include <limits>
#include <map>
#include <string>

class AnalyticsLogger;
class Delivery;
class Over;
class StatsStore;
class StoreManager;

// The game in progress: the figures and flags that the states, features and
// screens read and set directly, and the rules that book a finished ball.
// Everything that must survive a stop of the application is written through
// to the game-in-progress store the moment it changes.
class GameState {
public:
    // The store manager, the tick and the analytics logger outlive the model.
    GameState(StoreManager& storeManager, Signal<double>& fixedTick, AnalyticsLogger& analytics);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    void reset(bool saveToStore = true);
    void startGame();
    void processDelivery(const Delivery& delivery);
    void sixtySecsComplete();
    void smashTv();
    void hitInHead();
    void updateTimer(double seconds);
    void pauseTimer();
    void resumeTimer();
    void cancelGame();
    void endGame();

    bool playing = false;
    std::int32_t overs = 0;
    std::int32_t balls = 0;
    std::int32_t lives = 0;
    std::int32_t runs = 0;
    const Over* currentOver = nullptr;
    const Strokes::HitResultArray* hitResultArray = nullptr;
    const Strokes::HitScoreArray* hitScoreArray = nullptr;
    double gameDuration = std::numeric_limits<double>::quiet_NaN();
    bool glowBall = false;
    bool noStumps = false;
    bool sixtySecs = false;
    bool superSixthBall = false;
    bool showPraco = false;
    bool headBlow = false;
    bool batsmanDown = false;
    double runMultiplier = std::numeric_limits<double>::quiet_NaN();
    BallType ballType;
    bool bigStumps = false;
    bool playSixtySecs = false;
    std::int32_t showHitTutorialCount = 0;
    bool perfectLevel = false;
    std::map<std::string, bool> personalBests;

private:
    void startTimer();
    void bookDelivery(const Delivery& delivery);
    void bookEnd(GameStatsStore& game, StatsStore& stats);

    StoreManager& storeManager_;
    GameStatsStore& gameStatsStore_;
    Signal<double>& fixedTick_;
    AnalyticsLogger& analytics_;
    Connection timer_;
};

// The game-centre reports at the end of a game, sent only while the game
// centre is supported and the player signed in; their answers are not awaited.
template <class GameCentre>
void reportGameCentreScores(const GameStatsStore& store) {
    if (!GameCentre::isSupported() || !GameCentre::isAuthenticated()) return;
    GameCentre::reportScore(AppConfig::gkScore, store.retrieve(Id::gameScore));
    GameCentre::reportScore(AppConfig::gkLevel, store.retrieve(Id::gameOvers));
    const std::int32_t bestBonus = store.retrieve(Id::gameMaxScoreSSS);
    if (bestBonus > 0) GameCentre::reportScore(AppConfig::gkSixtySecs, bestBonus);
}
