#pragma once

#include "config/ShotOutcome.hpp"
#include "config/Timelines.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>

// The batting rules: hit-window times per pace, the timing tables, the stroke
// row of every delivery id and the flights after the bat.
class Strokes {
public:
    // The approach flights' key-frame rates: the hit windows are timed by the
    // very same numbers, so both agree to the last bit.
    static constexpr double SLOW_FRAME_RATE = Timelines::SLOW_FRAME_RATE;
    static constexpr double FAST_FRAME_RATE = Timelines::FAST_FRAME_RATE;

    // Per pace digit (row 0 unused): release to window, window to bat, bat to stumps.
    static constexpr std::array<std::array<double, 3>, 4> HIT_START_ARRAY{{
        {0, 0, 0},
        {26 / SLOW_FRAME_RATE, 13 / SLOW_FRAME_RATE, 9 / SLOW_FRAME_RATE + 13 / SLOW_FRAME_RATE - 13 / FAST_FRAME_RATE},
        {18 / SLOW_FRAME_RATE, 13 / SLOW_FRAME_RATE, 8 / SLOW_FRAME_RATE + 13 / SLOW_FRAME_RATE - 13 / FAST_FRAME_RATE},
        {11 / FAST_FRAME_RATE, 13 / FAST_FRAME_RATE, 5 / FAST_FRAME_RATE},
    }};

    // From the start of a stroke animation to the frame where the bat meets the ball.
    static constexpr double ANIMATION_TIME_TO_HIT = 11.0 / 48;

    static constexpr std::string_view RESULT_MISS = "Miss";
    static constexpr std::string_view RESULT_EDGE = "Edge";
    static constexpr std::string_view RESULT_TWO = "Two";
    static constexpr std::string_view RESULT_THREE = "Three";
    static constexpr std::string_view RESULT_FOUR = "Four";
    static constexpr std::string_view RESULT_SIX = "Six";
    static constexpr std::int32_t RESULT_OUT_CODE = 5;

    // Index into a stroke row.
    static constexpr int SHOT_LEFT = 0;
    static constexpr int SHOT_RIGHT = 1;
    static constexpr int SHOT_NONE = 2;

    using HitResultArray = std::array<std::string_view, 11>;
    using HitScoreArray = std::array<std::int32_t, 11>;
    using StrokeRow = std::array<ShotOutcome, 3>;
    // Flight names per runs scored, cell 0 for an edge; cells 1 and 5 stay empty.
    using ShotResultCells = std::array<std::span<const std::string_view>, 7>;

private:
    static constexpr auto M = RESULT_MISS;
    static constexpr auto E = RESULT_EDGE;
    static constexpr auto T2 = RESULT_TWO;
    static constexpr auto T3 = RESULT_THREE;
    static constexpr auto F4 = RESULT_FOUR;
    static constexpr auto S6 = RESULT_SIX;

public:
    // The timing tables. Pairs with equal values are still separate objects: the
    // modifiers tell the pair in force by identity.
    static constexpr HitResultArray HIT_RESULT_ARRAY{M, E, T2, T3, F4, S6, F4, T3, T2, E, M};
    static constexpr HitScoreArray HIT_SCORE_ARRAY{0, 0, 2, 3, 4, 6, 4, 3, 2, 0, 0};
    static constexpr HitResultArray EASY_HIT_RESULT_ARRAY{E, T2, T3, F4, S6, S6, S6, F4, T3, T2, E};
    static constexpr HitScoreArray EASY_HIT_SCORE_ARRAY{0, 2, 3, 4, 6, 6, 6, 4, 3, 2, 0};
    static constexpr HitResultArray NOSTUMPS_HIT_RESULT_ARRAY{M, E, T2, T3, F4, S6, F4, T3, T2, E, M};
    static constexpr HitScoreArray NOSTUMPS_HIT_SCORE_ARRAY{0, 2, 2, 3, 4, 6, 4, 3, 2, 2, 0};
    static constexpr HitResultArray NOSTUMPS_EASY_HIT_RESULT_ARRAY{E, T2, T3, F4, S6, S6, S6, F4, T3, T2, E};
    static constexpr HitScoreArray NOSTUMPS_EASY_HIT_SCORE_ARRAY{2, 2, 3, 4, 6, 6, 6, 4, 3, 2, 2};
    static constexpr HitResultArray GOLF_HIT_RESULT_ARRAY{M, M, E, F4, S6, S6, S6, F4, E, M, M};
    static constexpr HitScoreArray GOLF_HIT_SCORE_ARRAY{0, 0, 0, 4, 6, 6, 6, 4, 0, 0, 0};
    static constexpr HitResultArray SUPERBAT_HIT_RESULT_ARRAY{E, T2, T3, F4, S6, S6, S6, F4, T3, T2, E};
    static constexpr HitScoreArray SUPERBAT_HIT_SCORE_ARRAY{0, 2, 3, 4, 6, 6, 6, 4, 3, 2, 0};
    static constexpr HitResultArray SUPERBAT_EASY_HIT_RESULT_ARRAY{T2, T3, F4, S6, S6, S6, S6, S6, F4, T3, T2};
    static constexpr HitScoreArray SUPERBAT_EASY_HIT_SCORE_ARRAY{2, 3, 4, 6, 6, 6, 6, 6, 4, 3, 2};

    // The timing slot of a press: FAST_FRAME_RATE × (ball time − window time),
    // to the nearest whole number, halves up. Out-of-range times give a slot
    // outside every table.
    static std::int32_t timingSlot(double ballTimePassed, double ballEntersHitWindow);
    // Result and runs of a slot in a table; a slot outside 0 to 10 misses.
    static std::string_view resultOfSlot(const HitResultArray& results, std::int32_t slot);
    static std::int32_t scoreOfSlot(const HitScoreArray& scores, std::int32_t slot);

    // Stroke rows by shot side.
    static const StrokeRow hit_1121;
    static const StrokeRow hit_1122;
    static const StrokeRow hit_1123;
    static const StrokeRow hit_1131;
    static const StrokeRow hit_1133;
    static const StrokeRow hit_1221;
    static const StrokeRow hit_1222;
    static const StrokeRow hit_1223;
    static const StrokeRow hit_1231;
    static const StrokeRow hit_1232;
    static const StrokeRow hit_1233;
    static const StrokeRow hit_2122;
    static const StrokeRow hit_2132;
    static const StrokeRow hit_2222;
    static const StrokeRow hit_2232;
    static const StrokeRow hit_3022;
    static const StrokeRow hit_3032;
    static const StrokeRow hit_3121;
    static const StrokeRow hit_3122;
    static const StrokeRow hit_3123;
    static const StrokeRow hit_3132;
    static const StrokeRow hit_3133;
    static const StrokeRow hit_3221;
    static const StrokeRow hit_3222;
    static const StrokeRow hit_3223;
    static const StrokeRow hit_3232;
    static const StrokeRow hit_3233;
    static const StrokeRow hit_3321;
    static const StrokeRow hit_3322;

    // The stroke row named "hit_" + delivery id, or none for any other name.
    static const StrokeRow* hitRow(std::string_view name);
    static const StrokeRow* hitRow(std::int32_t deliveryId);

    // Flights after the bat by stroke name ("Cut0", ...).
    static const std::unordered_map<std::string_view, ShotResultCells> shotResults;
};
