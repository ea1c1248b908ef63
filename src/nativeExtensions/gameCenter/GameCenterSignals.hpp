/*
 * Gives a game-centre class its outcome Signals as inherited static members. The Owner parameter
 * is never used inside; it only makes each instantiation a separate type with separate statics, so
 * listeners on one class hear nothing from another. Being static, the Signals need no object and
 * are shared by all code in the process that names the same Owner.
 */
#pragma once

#include "platform/events/Signal.hpp"
#include "nativeExtensions/gameCenter/GCRecords.hpp"

#include <vector>

// The fifteen Signals of a game-centre class; each class has its own set.
template <typename Owner>
class GameCenterSignals {
public:
    static inline Signal<> localPlayerAuthenticated;
    static inline Signal<> localPlayerNotAuthenticated;
    static inline Signal<> localPlayerScoreReported;
    static inline Signal<> localPlayerScoreReportFailed;
    static inline Signal<> localPlayerAchievementReported;
    static inline Signal<> localPlayerAchievementReportFailed;
    // The list arrives by reference, so a listener that needs it after the call should take a
    // copy.
    static inline Signal<const std::vector<GCPlayer>&> localPlayerFriendsLoadComplete;
    static inline Signal<> localPlayerFriendsLoadFailed;
    static inline Signal<const GCLeaderboard&> localPlayerScoreLoadComplete;
    static inline Signal<> localPlayerScoreLoadFailed;
    static inline Signal<const GCLeaderboard&> leaderboardLoadComplete;
    static inline Signal<> leaderboardLoadFailed;
    static inline Signal<const std::vector<GCAchievement>&> achievementsLoadComplete;
    static inline Signal<> achievementsLoadFailed;
    static inline Signal<> gameCenterViewRemoved;

protected:
    // Clears the listeners of every caller, not just one. The list is written by hand: a Signal
    // added above must be added here too, or its listeners survive a dispose.
    static void removeAllListeners() {
        localPlayerAuthenticated.removeAll();
        localPlayerNotAuthenticated.removeAll();
        localPlayerScoreReported.removeAll();
        localPlayerScoreReportFailed.removeAll();
        localPlayerAchievementReported.removeAll();
        localPlayerAchievementReportFailed.removeAll();
        localPlayerFriendsLoadComplete.removeAll();
        localPlayerFriendsLoadFailed.removeAll();
        localPlayerScoreLoadComplete.removeAll();
        localPlayerScoreLoadFailed.removeAll();
        leaderboardLoadComplete.removeAll();
        leaderboardLoadFailed.removeAll();
        achievementsLoadComplete.removeAll();
        achievementsLoadFailed.removeAll();
        gameCenterViewRemoved.removeAll();
    }
};
