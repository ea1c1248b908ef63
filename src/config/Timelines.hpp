#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "config/BallFrame.hpp"

// Hidden parts of a flight are NaN; -ffast-math would let the compiler assume
// there are none.
#if defined(__FAST_MATH__)
#error "the ball flights need IEEE NaN: build without -ffast-math"
#endif

// Every ball flight the game plays: the approach of each delivery ("C_" + id)
// and the flights after the bat. The key frames are constant data, so a
// playing flight holds a span onto them and copies nothing.
class Timelines {
public:
    using Timeline = std::span<const BallFrame>;

    // Frame rates of the flights: the 48-frame animations played at 0.6
    // (fast deliveries) and 0.7 (everything else) of their speed.
    static constexpr double FAST_FRAME_RATE = 48 * 0.6;
    static constexpr double SLOW_FRAME_RATE = 48 * 0.7;

#include "config/TimelinesMembers.inc"

    struct Entry {
        std::string_view name;
        const Timeline* timeline;
    };

    // The flight of that name, or nullptr when there is none. A flight of
    // fewer than two key frames cannot be played: it is refused here, with
    // an Error naming it.
    static const Timeline* find(std::string_view name);
    // The check `find` makes of each flight it gives.
    static const Timeline* refuseShort(std::string_view name, const Timeline* timeline);
    // All flights, sorted by name.
    static std::span<const Entry> entries();
    static std::size_t frameCount();
};
