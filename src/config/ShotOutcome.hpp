#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// One entry of a stroke row: the strokes the batsman may play and what the
// stroke does to the ball. Shared by every ball of its delivery id.
class ShotOutcome {
public:
    static constexpr std::int32_t BALL_MISSES = 0;
    static constexpr std::int32_t BALL_HITS_BAT = 1;
    static constexpr std::int32_t BALL_HITS_BODY = 2;
    static constexpr std::int32_t BALL_HITS_HEAD = 3;

    constexpr ShotOutcome(std::span<const std::string_view> strokes, std::int32_t outcome)
        : shots(strokes), outcome(outcome) {}

    std::span<const std::string_view> shots;
    std::int32_t outcome;
    std::string_view selectedShot;

    // Draws one of the strokes uniformly, remembers it and returns it.
    std::string_view getRandomShot();
};
