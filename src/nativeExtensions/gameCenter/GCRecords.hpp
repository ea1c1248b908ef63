/*
 * Plain records with default values for players, scores, leaderboards and achievements, plus named
 * integers for the leaderboard scopes. GameCenterExtension copies records out of the native side's
 * answers before handing them on.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records the game-centre native side makes and fills.
struct GCLocalPlayer {
    std::string id{};
    std::string alias{};
};

struct GCPlayer {
    std::string id{};
    std::string alias{};
    bool isFriend = false;
};

struct GCScore {
    std::string category{};
    std::int32_t value = 0;
    std::string formattedValue{};
    std::chrono::system_clock::time_point date{};
    GCPlayer player{};
    std::int32_t rank = 0;
};

struct GCLeaderboard {
    std::int32_t timeScope = 0;
    std::int32_t playerScope = 0;
    std::string category{};
    std::string title{};
    std::int32_t rangeStart = 0;
    std::int32_t rangeLength = 0;
    std::vector<GCScore> scores{};
    // Empty means no score for the local player, which a value of 0 could not tell apart from a
    // real one.
    std::optional<GCScore> localPlayerScore{};
    std::int32_t rangeMax = 0;
};

struct GCAchievement {
    std::string id{};
    double value = 0;
};

// GameCenterExtension::showStandardLeaderboard takes -1, which is none of these, as no time scope
// given.
class GCLeaderboardTimeScope {
public:
    static constexpr std::int32_t today = 0;
    static constexpr std::int32_t week = 1;
    static constexpr std::int32_t allTime = 2;
};

class GCLeaderboardPlayerScope {
public:
    static constexpr std::int32_t global = 0;
    static constexpr std::int32_t friends = 1;
};
