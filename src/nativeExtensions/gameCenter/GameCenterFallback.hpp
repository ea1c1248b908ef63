/*
 * Offers the same static calls, parameters and defaults as the extension class, so calling code
 * compiles against either one. The two yes-or-no queries answer false, while the requests and
 * localPlayer go through one private helper that throws. No method here emits a Signal: listeners
 * can be attached, and dispose drops them again.
 */
#pragma once

#include "nativeExtensions/gameCenter/GameCenterSignals.hpp"

#include <cstdint>
#include <optional>
#include <string>

class AnalyticsLogger;

// The game centre of a platform without one: nothing is supported, nothing is
// called, and every request throws the not-supported error.
class GameCenterFallback : public GameCenterSignals<GameCenterFallback> {
public:
    static constexpr bool isAuthenticating = false;

    // The logger is ignored and no reference to it is kept, so it need not outlive this call.
    static void init(AnalyticsLogger&) {}
    static bool isSupported() { return false; }
    static bool isAuthenticated() { return false; }
    // Throws instead of answering nullopt, so ask isSupported first.
    static std::optional<GCLocalPlayer> localPlayer() { throwNotSupportedError(); }
    static void authenticateLocalPlayer() { throwNotSupportedError(); }
    static void reportScore(const std::string&, std::int32_t) { throwNotSupportedError(); }
    static void reportAchievement(const std::string&, double, bool = false) { throwNotSupportedError(); }
    static void showStandardLeaderboard(const std::string& = "", std::int32_t = -1) { throwNotSupportedError(); }
    static void showStandardAchievements() { throwNotSupportedError(); }
    static void getLocalPlayerFriends() { throwNotSupportedError(); }
    static void getLocalPlayerScore(const std::string&, std::int32_t = GCLeaderboardPlayerScope::global,
                                    std::int32_t = GCLeaderboardTimeScope::allTime) {
        throwNotSupportedError();
    }
    static void getLeaderboard(const std::string&, std::int32_t = GCLeaderboardPlayerScope::global,
                               std::int32_t = GCLeaderboardTimeScope::allTime, std::int32_t = 1, std::int32_t = 25) {
        throwNotSupportedError();
    }
    static void getAchievements() { throwNotSupportedError(); }
    static void dispose() { removeAllListeners(); }

private:
    // [[noreturn]] is what lets localPlayer, which has a return type, end without a return
    // statement.
    [[noreturn]] static void throwNotSupportedError();
};
