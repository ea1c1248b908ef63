/*
 * Holds the over table as compile-time data and maps a count of completed overs to a row. Each row
 * joins a pace code (3, 2, 1, or 0 for mixed) to an ordinary delivery list, a sixth-ball list and
 * its features. Rows store only spans, so the lists must be static, and they are declared before
 * the rows that name them. Copying a row into the table keeps its spans on the same arrays, so
 * comparing lists by identity still works.
 */
#pragma once

#include "config/Over.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The level table: 48 overs, then the last 15 again for as long as the game
// lasts; and the two overs of the Rizor Odevu Dezirod bonus.
class Overs {
public:
    // Must equal the length of the closing cycle, or the repeat would start partway through it or
    // before it.
    static constexpr int OVER_REPEAT_BACK = 15;

    static constexpr std::array<std::int32_t, 12> DELIVERIES_FAST{3121, 3122, 3123, 3132, 3133, 3221,
                                                                  3222, 3223, 3232, 3233, 3321, 3322};
    static constexpr std::array<std::int32_t, 5> DELIVERIES_FAST_STRAIGHT{3122, 3132, 3222, 3232, 3322};
    // Repeats act as weights: the last five ids are listed twice, so each has 2 chances in 13
    // against 1 in 13 for 3121, 3123 and 3133.
    static constexpr std::array<std::int32_t, 13> DELIVERIES_FAST_DIFFICULT{
        3121, 3123, 3133, 3221, 3223, 3233, 3321, 3322, 3221, 3223, 3233, 3321, 3322};
    static constexpr std::array<std::int32_t, 4> DELIVERIES_MEDIUM{2122, 2132, 2222, 2232};
    // 2122 and 2222 are listed twice, so each comes up one time in three and the other two one
    // time in six.
    static constexpr std::array<std::int32_t, 6> DELIVERIES_MEDIUM_DIFFICULT{2122, 2132, 2222, 2232, 2222, 2122};
    static constexpr std::array<std::int32_t, 11> DELIVERIES_SLOW{1121, 1122, 1123, 1131, 1133, 1221,
                                                                  1222, 1223, 1231, 1232, 1233};
    static constexpr std::array<std::int32_t, 3> DELIVERIES_SLOW_STRAIGHT{1122, 1222, 1232};
    // Leaves out the three straight ids and doubles the 12xx ones: 1221 has 2 chances in 12, 1121
    // has 1.
    static constexpr std::array<std::int32_t, 12> DELIVERIES_SLOW_DIFFICULT{1121, 1123, 1131, 1133, 1221, 1223,
                                                                            1231, 1233, 1221, 1223, 1231, 1233};
    // The draw is even over ids, not over paces: 11 slow, 4 medium and 12 fast, so a medium ball
    // comes only 4 times in 27. The same 27 ids have an entry in Bounces, so an id added here
    // needs a pitching point there too.
    static constexpr std::array<std::int32_t, 27> DELIVERIES_ALL{
        1121, 1122, 1123, 1131, 1133, 1221, 1222, 1223, 1231, 1232, 1233, 2122, 2132, 2222,
        2232, 3121, 3122, 3123, 3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322};
    // The slow and fast straight sets together with the whole medium set, which has no straight
    // subset of its own.
    static constexpr std::array<std::int32_t, 12> DELIVERIES_ALL_STRAIGHT{1122, 1222, 1232, 2122, 2132, 2222,
                                                                          2232, 3122, 3132, 3222, 3232, 3322};
    // Neither id has a pitching point, so Bounces::forDelivery gives nullptr for both.
    static constexpr std::array<std::int32_t, 2> DELIVERIES_BASEBALL{3022, 3032};

private:
    using F = FeatureClass;
    // Feature lists for the rows below; only the first two levels switch on two features at once.
    static constexpr std::array<F, 2> PRACO_EASY{F::ShowPraco, F::EasyShots};
    static constexpr std::array<F, 2> NO_STUMPS_EASY{F::NoStumps, F::EasyShots};
    static constexpr std::array<F, 1> GOLDEN{F::GoldenBalls};
    // Falls on every third row of a cycle: levels 4, 7, 10, 13 and 16 the first time round.
    static constexpr std::array<F, 1> SUPER_SIXTH{F::SuperSixthBall};
    static constexpr std::array<F, 1> BASEBALLS{F::Baseballs};
    static constexpr std::array<F, 1> EVIL_EYE{F::EvilEye};
    static constexpr std::array<F, 1> GLOW{F::GlowBalls};
    // Goes with both pace 0 rows of a cycle, the ones that draw from all deliveries.
    static constexpr std::array<F, 1> HIDDEN_SPEED{F::HiddenSpeedIndicators};
    static constexpr std::array<F, 1> GLARE{F::GlareLighting};
    static constexpr std::array<F, 1> GOLF{F::GolfBalls};
    static constexpr std::array<F, 1> INVISI{F::InvisiBalls};
    static constexpr std::array<F, 1> BIG_STUMPS{F::BigStumps};
    static constexpr std::array<F, 1> SIXTY_SECONDS{F::SixtySeconds};

    // The 15 levels that repeat (levels 4 to 18).
    static constexpr std::array<Over, 15> CYCLE{{
        {2, DELIVERIES_MEDIUM, DELIVERIES_MEDIUM, SUPER_SIXTH},
        {3, DELIVERIES_BASEBALL, DELIVERIES_BASEBALL, BASEBALLS},
        {2, DELIVERIES_MEDIUM, DELIVERIES_MEDIUM, EVIL_EYE},
        {1, DELIVERIES_SLOW, DELIVERIES_SLOW_STRAIGHT, SUPER_SIXTH},
        {3, DELIVERIES_FAST, DELIVERIES_FAST_STRAIGHT, GLOW},
        {0, DELIVERIES_ALL, DELIVERIES_ALL_STRAIGHT, HIDDEN_SPEED},
        {3, DELIVERIES_FAST, DELIVERIES_FAST_STRAIGHT, SUPER_SIXTH},
        {1, DELIVERIES_SLOW, DELIVERIES_SLOW_STRAIGHT, GLARE},
        {2, DELIVERIES_MEDIUM, DELIVERIES_MEDIUM, GOLF},
        {1, DELIVERIES_SLOW, DELIVERIES_SLOW_STRAIGHT, SUPER_SIXTH},
        {2, DELIVERIES_MEDIUM, DELIVERIES_MEDIUM, INVISI},
        {0, DELIVERIES_ALL, DELIVERIES_ALL_STRAIGHT, HIDDEN_SPEED},
        {2, DELIVERIES_MEDIUM, DELIVERIES_MEDIUM, SUPER_SIXTH},
        {1, DELIVERIES_SLOW, DELIVERIES_SLOW_STRAIGHT, BIG_STUMPS},
        {3, DELIVERIES_FAST, DELIVERIES_FAST_STRAIGHT, GOLDEN},
    }};

    // Levels 34 to 48: the same paces and features with the difficult sets.
    static constexpr std::array<Over, 15> DIFFICULT_CYCLE{{
        {2, DELIVERIES_MEDIUM_DIFFICULT, DELIVERIES_MEDIUM_DIFFICULT, SUPER_SIXTH},
        {3, DELIVERIES_BASEBALL, DELIVERIES_BASEBALL, BASEBALLS},
        {2, DELIVERIES_MEDIUM_DIFFICULT, DELIVERIES_MEDIUM_DIFFICULT, EVIL_EYE},
        {1, DELIVERIES_SLOW_DIFFICULT, DELIVERIES_SLOW_DIFFICULT, SUPER_SIXTH},
        {3, DELIVERIES_FAST_DIFFICULT, DELIVERIES_FAST_DIFFICULT, GLOW},
        {0, DELIVERIES_ALL, DELIVERIES_ALL, HIDDEN_SPEED},
        {3, DELIVERIES_FAST_DIFFICULT, DELIVERIES_FAST_DIFFICULT, SUPER_SIXTH},
        {1, DELIVERIES_SLOW_DIFFICULT, DELIVERIES_SLOW_DIFFICULT, GLARE},
        {2, DELIVERIES_MEDIUM_DIFFICULT, DELIVERIES_MEDIUM_DIFFICULT, GOLF},
        {1, DELIVERIES_SLOW_DIFFICULT, DELIVERIES_SLOW_DIFFICULT, SUPER_SIXTH},
        {2, DELIVERIES_MEDIUM_DIFFICULT, DELIVERIES_MEDIUM_DIFFICULT, INVISI},
        {0, DELIVERIES_ALL, DELIVERIES_ALL, HIDDEN_SPEED},
        {2, DELIVERIES_MEDIUM_DIFFICULT, DELIVERIES_MEDIUM_DIFFICULT, SUPER_SIXTH},
        {1, DELIVERIES_SLOW_DIFFICULT, DELIVERIES_SLOW_DIFFICULT, BIG_STUMPS},
        {3, DELIVERIES_FAST_DIFFICULT, DELIVERIES_FAST_DIFFICULT, GOLDEN},
    }};

public:
    // Row i is level i + 1: three lead-in levels, the cycle twice (levels 19 to
    // 33 the very same rows as 4 to 18), then the difficult cycle.
    static constexpr std::array<Over, 48> OVERS{{
        {2, DELIVERIES_MEDIUM, DELIVERIES_MEDIUM, PRACO_EASY},
        {3, DELIVERIES_FAST_STRAIGHT, DELIVERIES_FAST_STRAIGHT, NO_STUMPS_EASY},
        {1, DELIVERIES_SLOW_STRAIGHT, DELIVERIES_SLOW_STRAIGHT, GOLDEN},
        CYCLE[0], CYCLE[1], CYCLE[2], CYCLE[3], CYCLE[4], CYCLE[5], CYCLE[6], CYCLE[7],
        CYCLE[8], CYCLE[9], CYCLE[10], CYCLE[11], CYCLE[12], CYCLE[13], CYCLE[14],
        CYCLE[0], CYCLE[1], CYCLE[2], CYCLE[3], CYCLE[4], CYCLE[5], CYCLE[6], CYCLE[7],
        CYCLE[8], CYCLE[9], CYCLE[10], CYCLE[11], CYCLE[12], CYCLE[13], CYCLE[14],
        DIFFICULT_CYCLE[0], DIFFICULT_CYCLE[1], DIFFICULT_CYCLE[2], DIFFICULT_CYCLE[3],
        DIFFICULT_CYCLE[4], DIFFICULT_CYCLE[5], DIFFICULT_CYCLE[6], DIFFICULT_CYCLE[7],
        DIFFICULT_CYCLE[8], DIFFICULT_CYCLE[9], DIFFICULT_CYCLE[10], DIFFICULT_CYCLE[11],
        DIFFICULT_CYCLE[12], DIFFICULT_CYCLE[13], DIFFICULT_CYCLE[14],
    }};

    // The bonus overs stand outside the level table, so overIndex never leads to them. The first
    // draws from the five straight fast ids, the hard one from all twelve.
    static constexpr Over SUPER_SIXTY_SECS{3, DELIVERIES_FAST_STRAIGHT, DELIVERIES_FAST_STRAIGHT, SIXTY_SECONDS};
    static constexpr Over SUPER_SIXTY_SECS_HARD{3, DELIVERIES_FAST, DELIVERIES_FAST, SIXTY_SECONDS};

    // Index into OVERS of the level played when `overs` overs are complete.
    static constexpr int overIndex(int overs) {
        // A negative count plays level 1.
        if (overs < 0) return 0;
        const int count = static_cast<int>(OVERS.size());
        if (overs < count) return overs;
        // Past the table only its last 15 rows come round: 48 overs give 33 + 0, row 33 (level
        // 34); 62 give 33 + 14, row 47 (level 48); 63 give row 33 again.
        return count - OVER_REPEAT_BACK + (overs - count) % OVER_REPEAT_BACK;
    }
    // The index always falls inside the table, so no further check is needed, and the reference
    // stays valid for the whole run.
    static const Over& getOver(int overs) { return OVERS[static_cast<std::size_t>(overIndex(overs))]; }
};
