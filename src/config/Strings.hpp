/*
 * Keeps fixed display texts as inline class members, so the sources that include the header share
 * one object per text and need no separate definition. They are std::string objects, not
 * compile-time constants like the string_view names of the batting rules.
 */
#pragma once

#include <string>

// The texts of the scoreboard and the crowd-tier banner.
class Strings {
public:
    static inline const std::string SCOREBOARD_SCORE = "SCORE";
    static inline const std::string SCOREBOARD_LEVEL = "LEVEL";
    // Plural and singular are two whole words; neither is built from the other, so a change of
    // wording touches both.
    static inline const std::string SCOREBOARD_SECONDS = "SECONDS";
    static inline const std::string SCOREBOARD_SECOND = "SECOND";

    static inline const std::string TIER_LOFTWHACK = "LOFTWHACK";
    static inline const std::string TIER_SUPER_SIXTY_SECS = "RIZOR ODEVU DEZIROD";
    static inline const std::string TIER_OUT = "OUT!";
    static inline const std::string TIER_SIX = "GREAT SHOT!";
    static inline const std::string TIER_SIX_BASEBALL = "HOME RUN!";
    static inline const std::string TIER_EXTRA_LIFE = "EXTRA LIFE";
    static inline const std::string TIER_PERFECT_LEVEL = "PERFECT LEVEL";
    static inline const std::string TIER_TOO_EARLY = "HIT TOO EARLY";
    static inline const std::string TIER_TOO_LATE = "HIT TOO LATE";
    static inline const std::string TIER_WRONG_SHOT = "WRONG SHOT";
    static inline const std::string TIER_PERSONAL_BEST = "PERSONAL BEST";
    static inline const std::string TIER_WELL_PLAYED = "WELL PLAYED";
};
