/*
 * Keeps two kinds of fixed text together: short codes naming an outcome, mostly in success and
 * failure pairs, and full sentences for errors. They are plain character pointers, so == between
 * two of them compares addresses; wrap one side in std::string or std::string_view to compare the
 * text.
 */
#pragma once

// The game-centre status levels and the wrappers' error messages.
class InternalMessages {
public:
    static constexpr const char* localPlayerAuthenticated = "LocalPlayerAuthenticated";
    static constexpr const char* localPlayerNotAuthenticated = "LocalPlayerNotAuthenticated";
    // A different code from LocalPlayerNotAuthenticated, whose ending it matches, so compare whole
    // strings and not suffixes.
    static constexpr const char* notAuthenticated = "NotAuthenticated";
    static constexpr const char* scoreReported = "ScoreReported";
    static constexpr const char* scoreNotReported = "ScoreNotReported";
    static constexpr const char* achievementReported = "AchievementReported";
    static constexpr const char* achievementNotReported = "AchievementNotReported";
    static constexpr const char* loadFriendsComplete = "LoadFriendsComplete";
    static constexpr const char* loadFriendsFailed = "LoadFriendsFailed";
    static constexpr const char* loadLocalPlayerScoreComplete = "LoadLocalPlayerScoreComplete";
    static constexpr const char* loadLocalPlayerScoreFailed = "LoadLocalPlayerScoreFailed";
    static constexpr const char* loadLeaderboardComplete = "LoadLeaderboardComplete";
    static constexpr const char* loadLeaderboardFailed = "LoadLeaderboardFailed";
    static constexpr const char* loadAchievementsComplete = "LoadAchievementsComplete";
    static constexpr const char* loadAchievementsFailed = "LoadAchievementsFailed";
    // Has no failure partner, unlike the report and load codes above.
    static constexpr const char* gameCenterViewRemoved = "GameCenterViewRemoved";

    // The text GameCenterFallback throws for each refused request.
    static constexpr const char* notSupportedError = "Game Kit is not supported on this device.";
    // For a player whose sign-in was never asked for; the next message is for one who is not
    // signed in.
    static constexpr const char* authenticationNotAttempted =
        "You must call authenticateLocalPlayer to get the local player's Game Kit credentials.";
    static constexpr const char* notAuthenticatedError = "The local player is not authenticated on Game Kit.";
};
