/*
 * Passes game-centre requests to a native extension and turns its status events into signals.
 * Requests go through a chain of checks (supported, sign-in answered, signed in, player known)
 * before the native call is made. Answers arrive later in handleStatusEvent, which updates the
 * cached sign-in state or fetches a stored result by key and dispatches it. The state is shared by
 * the whole class and belongs to one generation of the native side; when the generation changes,
 * followNativeSide drops it all.
 */
#include "nativeExtensions/gameCenter/GameCenterExtension.hpp"

#include "debug/shortenStackTrace.hpp"
#include "nativeExtensions/gameCenter/InternalMessages.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "platform/app/Error.hpp"

// Must run before any cached flag is read, or an answer from an earlier native side would be taken
// as current. After a change of generation, support is tested afresh and the player has to sign in
// again.
void GameCenterExtension::followNativeSide() {
    if (nativeSide_ == ExtensionContexts::generation()) return;
    nativeSide_ = ExtensionContexts::generation();
    if (context) ExtensionContexts::release(std::move(context));
    context.reset();
    initialised = false;
    isAuthenticating = false;
    _isSupported = _isSupportedTested = false;
    _isAuthenticated = _isAuthenticatedTested = false;
    _localPlayer.reset();
    _localPlayerTested = false;
}

void GameCenterExtension::init(AnalyticsLogger& analytics) {
    // Only the address is kept, so the logger must live until dispose clears it.
    analytics_ = &analytics;
    // A native side that cannot be opened does not stop the start: the
    // support check tries again and reports it.
    try {
        open();
    } catch (...) {
        initialised = false;
    }
}

void GameCenterExtension::open() {
    followNativeSide();
    if (initialised) return;
    // Set before the attempt: if create throws, init lowers it again so that the support check can
    // retry. If create gives no context, it stays set, and isSupported reports the missing
    // extension.
    initialised = true;
    context = ExtensionContexts::create(EXTENSION_ID);
    // The listener is added before any native call goes through this context, so no answer to one
    // is missed.
    if (context) context->status.add([](const StatusEvent& event) { handleStatusEvent(event); });
}

// After `dispose`, with no new `init`, calls go nowhere.
ExtensionValue GameCenterExtension::call(const char* method, std::vector<ExtensionValue> arguments) {
    return context ? context->call(method, arguments) : ExtensionValue{};
}

// Reads the cached answer without asking the native side, and gives false rather than throwing
// when sign-in was never tried.
bool GameCenterExtension::isAuthenticated() {
    followNativeSide();
    return _isAuthenticated;
}

bool GameCenterExtension::isSupported() {
    followNativeSide();
    if (!_isSupportedTested) {
        // Marked before the attempt, so a failure is remembered too: it is logged once and later
        // calls return false without trying again.
        _isSupportedTested = true;
        try {
            open();
            // Caught just below, so a missing extension ends as a logged error and a false answer.
            if (!context) throw Error(std::string("No native extension ") + EXTENSION_ID + " on this platform");
            ExtensionValue answer = call(NativeMethods::isSupported);
            // An answer that is not a bool counts as unsupported.
            auto* flag = std::get_if<bool>(&answer);
            _isSupported = flag && *flag;
        } catch (const Error& e) {
            _isSupported = false;
            reportFailure(std::to_string(e.errorID), e.stackTrace.empty() ? e.message() : shortenStackTrace(e.stackTrace));
        } catch (...) {
            _isSupported = false;
            reportFailure("0", "Unknown Error");
        }
    }
    return _isSupported;
}

void GameCenterExtension::reportFailure(const std::string& id, const std::string& message) {
    // Before init and after dispose there is no logger, and the failure is dropped.
    if (analytics_) analytics_->logError(id, message);
}

void GameCenterExtension::assertIsSupported() {
    if (!isSupported()) throw Error(InternalMessages::notSupportedError);
}

void GameCenterExtension::assertIsAuthenticatedTested() {
    assertIsSupported();
    // The flag is raised by the answer to a sign-in, not by the request, so this still throws
    // while the answer is awaited.
    if (!_isAuthenticatedTested) throw Error(InternalMessages::authenticationNotAttempted);
}

void GameCenterExtension::assertIsAuthenticated() {
    assertIsAuthenticatedTested();
    if (!_isAuthenticated) throw Error(InternalMessages::notAuthenticatedError);
}

void GameCenterExtension::authenticateLocalPlayer() {
    assertIsSupported();
    // Set before the call, so that an answer arriving during it can lower the flag for good.
    isAuthenticating = true;
    call(NativeMethods::authenticateLocalPlayer);
}

std::optional<GCLocalPlayer> GameCenterExtension::localPlayer() {
    assertIsAuthenticatedTested();
    if (_isAuthenticated && !_localPlayerTested) {
        // Asks the native side once per sign-in answer; an empty reply is remembered as well and
        // is not asked for again.
        _localPlayerTested = true;
        ExtensionValue answer = call(NativeMethods::getLocalPlayer);
        auto* player = extensionObject<GCLocalPlayer>(answer);
        _localPlayer = player ? std::optional<GCLocalPlayer>(*player) : std::nullopt;
    }
    return _localPlayer;
}

// Throws when the game centre is unsupported or the player is not signed in. It returns false only
// when signed in without a known player, and the request methods then do nothing and dispatch no
// signal.
bool GameCenterExtension::readyForRequest() {
    assertIsAuthenticated();
    return localPlayer().has_value();
}

void GameCenterExtension::reportScore(const std::string& category, std::int32_t value) {
    if (readyForRequest()) call(NativeMethods::reportScore, {category, value});
}

void GameCenterExtension::reportAchievement(const std::string& category, double value, bool banner) {
    if (readyForRequest()) call(NativeMethods::reportAchievement, {category, value, banner});
}

void GameCenterExtension::showStandardLeaderboard(const std::string& category, std::int32_t timeScope) {
    if (!readyForRequest()) return;
    const bool hasCategory = !category.empty();
    // The marker is -1 because 0 is a real scope, today. An empty category with scope 2, for
    // example, picks the call that takes the time scope alone.
    const bool hasTimeScope = timeScope != -1;
    if (hasCategory && hasTimeScope)
        call(NativeMethods::showStandardLeaderboardWithCategoryAndTimescope, {category, timeScope});
    else if (hasCategory)
        call(NativeMethods::showStandardLeaderboardWithCategory, {category});
    else if (hasTimeScope)
        call(NativeMethods::showStandardLeaderboardWithTimescope, {timeScope});
    else
        call(NativeMethods::showStandardLeaderboard);
}

void GameCenterExtension::showStandardAchievements() {
    if (readyForRequest()) call(NativeMethods::showStandardAchievements);
}

void GameCenterExtension::getLocalPlayerFriends() {
    if (readyForRequest()) call(NativeMethods::getLocalPlayerFriends);
}

void GameCenterExtension::getLocalPlayerScore(const std::string& category, std::int32_t playerScope,
                                              std::int32_t timeScope) {
    if (readyForRequest()) call(NativeMethods::getLocalPlayerScore, {category, playerScope, timeScope});
}

void GameCenterExtension::getLeaderboard(const std::string& category, std::int32_t playerScope,
                                         std::int32_t timeScope, std::int32_t rangeStart, std::int32_t rangeLength) {
    if (readyForRequest())
        call(NativeMethods::getLeaderboard, {category, playerScope, timeScope, rangeStart, rangeLength});
}

void GameCenterExtension::getAchievements() {
    if (readyForRequest()) call(NativeMethods::getAchievements);
}

// The cached support and sign-in answers outlive this call; only a new generation of the native
// side clears them.
void GameCenterExtension::dispose() {
    if (context) ExtensionContexts::release(std::move(context));
    context.reset();
    removeAllListeners();
    initialised = false;
    analytics_ = nullptr;
}

namespace {
// Gives the caller a copy of its own, so nothing depends on the ExtensionValue, which is a
// temporary in the calls below. An answer of another type gives an empty result.
template <typename T>
std::optional<T> storedResult(const ExtensionValue& answer) {
    auto* result = extensionObject<T>(answer);
    return result ? std::optional<T>(*result) : std::nullopt;
}
}  // namespace

std::optional<std::vector<GCPlayer>> GameCenterExtension::getReturnedPlayers(const std::string& key) {
    return storedResult<std::vector<GCPlayer>>(call(NativeMethods::getStoredPlayers, {key}));
}

std::optional<GCLeaderboard> GameCenterExtension::getReturnedLocalPlayerScore(const std::string& key) {
    return storedResult<GCLeaderboard>(call(NativeMethods::getStoredLocalPlayerScore, {key}));
}

std::optional<GCLeaderboard> GameCenterExtension::getStoredLeaderboard(const std::string& key) {
    return storedResult<GCLeaderboard>(call(NativeMethods::getStoredLeaderboard, {key}));
}

std::optional<std::vector<GCAchievement>> GameCenterExtension::getStoredAchievements(const std::string& key) {
    return storedResult<std::vector<GCAchievement>>(call(NativeMethods::getStoredAchievements, {key}));
}

void GameCenterExtension::handleStatusEvent(const StatusEvent& event) {
    using M = InternalMessages;
    // The level names the kind of event, and for finished loads the code is the key of the stored
    // result. Unknown levels are ignored.
    const std::string& level = event.level;
    if (level == M::localPlayerAuthenticated) {
        isAuthenticating = false;
        _isAuthenticated = true;
        _isAuthenticatedTested = true;
        // Makes the next localPlayer call ask again, as a different player may have signed in. The
        // flags are set before the dispatch, so listeners already see the new state.
        _localPlayerTested = false;
        localPlayerAuthenticated.dispatch();
    } else if (level == M::localPlayerNotAuthenticated) {
        isAuthenticating = false;
        _isAuthenticated = false;
        _isAuthenticatedTested = true;
        _localPlayerTested = false;
        localPlayerNotAuthenticated.dispatch();
    } else if (level == M::notAuthenticated) {
        // No signal is sent for this one: the error is thrown out of the status listener to
        // whatever raised the event.
        throw Error(M::notAuthenticatedError);
    } else if (level == M::scoreReported) {
        localPlayerScoreReported.dispatch();
    } else if (level == M::scoreNotReported) {
        localPlayerScoreReportFailed.dispatch();
    } else if (level == M::achievementReported) {
        localPlayerAchievementReported.dispatch();
    } else if (level == M::achievementNotReported) {
        localPlayerAchievementReportFailed.dispatch();
    } else if (level == M::loadFriendsComplete) {
        // A load reported as complete whose result cannot be fetched is announced as failed, so
        // listeners still hear one of the two signals. The other loads below work the same way.
        if (auto players = getReturnedPlayers(event.code)) localPlayerFriendsLoadComplete.dispatch(*players);
        else localPlayerFriendsLoadFailed.dispatch();
    } else if (level == M::loadFriendsFailed) {
        localPlayerFriendsLoadFailed.dispatch();
    } else if (level == M::loadLocalPlayerScoreComplete) {
        if (auto board = getReturnedLocalPlayerScore(event.code)) localPlayerScoreLoadComplete.dispatch(*board);
        else localPlayerScoreLoadFailed.dispatch();
    } else if (level == M::loadLocalPlayerScoreFailed) {
        localPlayerScoreLoadFailed.dispatch();
    } else if (level == M::loadLeaderboardComplete) {
        if (auto board = getStoredLeaderboard(event.code)) leaderboardLoadComplete.dispatch(*board);
        else leaderboardLoadFailed.dispatch();
    } else if (level == M::loadLeaderboardFailed) {
        leaderboardLoadFailed.dispatch();
    } else if (level == M::loadAchievementsComplete) {
        if (auto achievements = getStoredAchievements(event.code)) achievementsLoadComplete.dispatch(*achievements);
        else achievementsLoadFailed.dispatch();
    } else if (level == M::loadAchievementsFailed) {
        achievementsLoadFailed.dispatch();
    } else if (level == M::gameCenterViewRemoved) {
        gameCenterViewRemoved.dispatch();
    }
}
