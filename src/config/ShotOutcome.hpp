#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class Random;

// One entry of a stroke row: the strokes the batsman may play and what the
// stroke does to the ball. Constant: the stroke drawn for a ball is the
// ball's own (its Delivery keeps it), not the entry's.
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

    // Draws one of the strokes uniformly; none when the entry has none.
    std::string_view getRandomShot(Random& random) const;
};
