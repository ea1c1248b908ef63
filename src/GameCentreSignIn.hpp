#pragma once

#include "config/AppConfig.hpp"
#include "data/Id.hpp"
#include "data/SettingsStore.hpp"
#include "data/StatsStore.hpp"
#include "platform/events/Connection.hpp"

// The game-centre sign-in at start-up, and the one-time report of the stored
// bests at the first sign-in that succeeds (so that the bests of games played
// before the game centre was known reach it). `GameCentre` is the game-centre
// class of the build; tests give the extension itself.
template <class GameCentre>
class GameCentreSignIn {
public:
    // The stores outlive this.
    GameCentreSignIn(SettingsStore& settingsStore, StatsStore& statsStore)
        : settingsStore_(settingsStore), statsStore_(statsStore) {}

    void initGameKit() {
        if (!GameCentre::isSupported()) return;
        GameCentre::authenticateLocalPlayer();
        if (settingsStore_.retrieve(Id::settingsGameCentreSubmitted) == "0") {
            signedIn_ = GameCentre::localPlayerAuthenticated.connect(this, &GameCentreSignIn::submitHighScoreToGameCentre);
        }
    }

    // Every sign-in until one finds the game centre ready; then once only.
    void submitHighScoreToGameCentre() {
        if (!GameCentre::isSupported() || !GameCentre::isAuthenticated()) return;
        if (settingsStore_.retrieve(Id::settingsGameCentreSubmitted) != "0") return;
        if (statsStore_.retrieve(Id::statsGamesPlayed) > 0) {
            GameCentre::reportScore(AppConfig::gkScore, statsStore_.retrieve(Id::statsHighScore));
            GameCentre::reportScore(AppConfig::gkLevel, statsStore_.retrieve(Id::statsHighLevel));
            GameCentre::reportScore(AppConfig::gkSixtySecs, statsStore_.retrieve(Id::statsHighScoreSSS));
        }
        settingsStore_.store(Id::settingsGameCentreSubmitted, "1");
        signedIn_.disconnect();
    }

    bool waitingForSignIn() const { return signedIn_.connected(); }

private:
    SettingsStore& settingsStore_;
    StatsStore& statsStore_;
    Connection signedIn_;
};
