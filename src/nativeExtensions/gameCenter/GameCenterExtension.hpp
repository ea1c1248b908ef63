#pragma once

#include "nativeExtensions/gameCenter/GameCenterSignals.hpp"
#include "platform/extensions/ExtensionContexts.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class AnalyticsLogger;

// Signs the local player in to the platform's game centre and reports scores,
// through the game-centre extension. Requests return at once; their outcomes
// arrive later as status events, turned into the Signals. Like the native
// service it wraps, it is one per process: its state is static, the logger its
// failures go to included, which `init` is given and keeps until `dispose`.
class GameCenterExtension : public GameCenterSignals<GameCenterExtension> {
public:
    static constexpr const char* EXTENSION_ID = "com.tarnwick.nativeExtensions.GameCenter";

    // True from `authenticateLocalPlayer` until an answer arrives.
    static inline bool isAuthenticating = false;

    // Keeps `analytics` (which must outlive the use, or a `dispose`) and opens
    // the native side; never throws.
    static void init(AnalyticsLogger& analytics);
    // Asks the native side once per run; never throws (a failure is reported
    // and answers false; before any init, to no one).
    static bool isSupported();
    static void authenticateLocalPlayer();
    static bool isAuthenticated();
    static std::optional<GCLocalPlayer> localPlayer();

    static void reportScore(const std::string& category, std::int32_t value);
    static void reportAchievement(const std::string& category, double value, bool banner = false);
    static void showStandardLeaderboard(const std::string& category = "", std::int32_t timeScope = -1);
    static void showStandardAchievements();
    static void getLocalPlayerFriends();
    static void getLocalPlayerScore(const std::string& category, std::int32_t playerScope = GCLeaderboardPlayerScope::global,
                                    std::int32_t timeScope = GCLeaderboardTimeScope::allTime);
    static void getLeaderboard(const std::string& category, std::int32_t playerScope = GCLeaderboardPlayerScope::global,
                               std::int32_t timeScope = GCLeaderboardTimeScope::allTime, std::int32_t rangeStart = 1,
                               std::int32_t rangeLength = 25);
    static void getAchievements();
    static void dispose();

private:
    struct NativeMethods {
        static constexpr const char* isSupported = "GC_isSupported";
        static constexpr const char* authenticateLocalPlayer = "GC_authenticateLocalPlayer";
        static constexpr const char* getLocalPlayer = "GC_getLocalPlayer";
        static constexpr const char* reportScore = "GC_reportScore";
        static constexpr const char* reportAchievement = "GC_reportAchievement";
        static constexpr const char* showStandardLeaderboard = "GC_showStandardLeaderboard";
        static constexpr const char* showStandardLeaderboardWithCategory = "GC_showStandardLeaderboardWithCategory";
        static constexpr const char* showStandardLeaderboardWithTimescope = "GC_showStandardLeaderboardWithTimescope";
        static constexpr const char* showStandardLeaderboardWithCategoryAndTimescope =
            "GC_showStandardLeaderboardWithCategoryAndTimescope";
        static constexpr const char* showStandardAchievements = "GC_showStandardAchievements";
        static constexpr const char* getLocalPlayerFriends = "GC_getLocalPlayerFriends";
        static constexpr const char* getLocalPlayerScore = "GC_getLocalPlayerScore";
        static constexpr const char* getLeaderboard = "GC_getLeaderboard";
        static constexpr const char* getAchievements = "GC_getAchievements";
        static constexpr const char* getStoredPlayers = "GC_getStoredPlayers";
        static constexpr const char* getStoredLocalPlayerScore = "GC_getStoredLocalPlayerScore";
        static constexpr const char* getStoredLeaderboard = "GC_getStoredLeaderboard";
        static constexpr const char* getStoredAchievements = "GC_getStoredAchievements";
    };

    static void open();
    static void reportFailure(const std::string& id, const std::string& message);
    static ExtensionValue call(const char* method, std::vector<ExtensionValue> arguments = {});
    static void assertIsSupported();
    static void assertIsAuthenticatedTested();
    static void assertIsAuthenticated();
    // The authenticated guard, then the player; false when there is none.
    static bool readyForRequest();
    static void handleStatusEvent(const StatusEvent& event);
    // Forgets what an earlier native side answered once another factory is
    // installed (a test's fake and the next one), as a new run would.
    static void followNativeSide();

    static std::optional<std::vector<GCPlayer>> getReturnedPlayers(const std::string& key);
    static std::optional<GCLeaderboard> getReturnedLocalPlayerScore(const std::string& key);
    static std::optional<GCLeaderboard> getStoredLeaderboard(const std::string& key);
    static std::optional<std::vector<GCAchievement>> getStoredAchievements(const std::string& key);

    static inline bool _isSupported = false;
    static inline bool _isSupportedTested = false;
    static inline bool _isAuthenticated = false;
    static inline bool _isAuthenticatedTested = false;
    static inline std::optional<GCLocalPlayer> _localPlayer;
    static inline bool _localPlayerTested = false;
    static inline std::unique_ptr<ExtensionContext> context;
    static inline bool initialised = false;
    static inline AnalyticsLogger* analytics_ = nullptr;
    static inline std::uint64_t nativeSide_ = ExtensionContexts::generation();
};
