#pragma once

#include "platform/display/ColorTransform.hpp"

#include <cstdint>
#include <string>

// Shared codes, colours and labels of the rules, the states and the display.
class Constant {
public:
    // Pace codes: the thousands digit of a delivery id and the pace of an over.
    static constexpr std::int32_t SPEED_FAST = 3;
    static constexpr std::int32_t SPEED_MEDIUM = 2;
    static constexpr std::int32_t SPEED_SLOW = 1;
    static constexpr std::int32_t SPEED_RANDOM = 0;

    // Display colour transforms: channel × multiplier + offset. All three colour
    // multipliers 0: the picture is painted in one solid colour.
    static constexpr ColorTransform COLOR_TRANSFORM_STANDARD{1, 1, 1, 1, 0, 0, 0, 0};
    static constexpr ColorTransform COLOR_TRANSFORM_RED{0, 0, 0, 1, 255, 0, 0, 0};
    static constexpr ColorTransform COLOR_TRANSFORM_GREEN{0, 0, 0, 1, 0, 204, 0, 0};
    static constexpr ColorTransform COLOR_TRANSFORM_BLUE{0, 0, 0, 1, 51, 51, 255, 0};
    static constexpr ColorTransform COLOR_TRANSFORM_GREY{0, 0, 0, 1, 102, 102, 102, 0};
    static constexpr ColorTransform COLOR_TRANSFORM_BOWLO_RED{0, 0, 0, 1, 255, 51, 51, 0};
    static constexpr ColorTransform COLOR_TRANSFORM_BOWLO_GREEN{0, 0, 0, 1, 0, 255, 0, 0};
    static constexpr ColorTransform COLOR_TRANSFORM_BOWLO_BLUE{0, 0, 0, 1, 102, 102, 255, 0};
    static constexpr ColorTransform COLOR_TRANSFORM_BOWLO_GREY{0, 0, 0, 1, 153, 153, 153, 0};
    static constexpr ColorTransform COLOR_TRANSFORM_DIM{0.2, 0.2, 0.2, 1, 0, 0, 0, 0};

    // Crowd-tier banner backgrounds behind the white text of a ball's result.
    static constexpr std::uint32_t TIER_BACKGROUND_FAST = 0xFF0000;
    static constexpr std::uint32_t TIER_BACKGROUND_MEDIUM = 0x00CC00;
    static constexpr std::uint32_t TIER_BACKGROUND_SLOW = 0x6666FF;
    static constexpr std::uint32_t TIER_BACKGROUND_RANDOM = 0x999999;

    // Frame labels of the Dedivivize's face.
    static inline const std::string BOWLO_FRAME_STRAIGHT = "straight";
    static inline const std::string BOWLO_FRAME_FROWN = "frown";
    static inline const std::string BOWLO_FRAME_SURPRISED = "surprised";
    static inline const std::string BOWLO_FRAME_SINISTER = "sinister";
    static inline const std::string BOWLO_FRAME_CLOSED = "closed";
    // The television close-up's blink (the machine's own face has no such frame).
    static inline const std::string BOWLO_FRAME_CLOSING = "closing";

    // Still pictures of the stadium televisions.
    static inline const std::string TV_GLOWBALL = "glowball";
    static inline const std::string TV_GOLFBALL = "golfball";
    static inline const std::string TV_INVISIBALL = "invisiball";
    static inline const std::string TV_GOLDENBALL = "goldenball";
    static inline const std::string TV_GLARE = "glare";
    static inline const std::string TV_NOSTUMPS = "nostumps";
    static inline const std::string TV_BIGSTUMPS = "bigstumps";
    // The baseballs modifier shows the picture labelled "superbat".
    static inline const std::string TV_BASEBALL = "superbat";
    static inline const std::string TV_HIDDEN = "hidden";
    static inline const std::string TV_EVILEYE = "evileye";
    static inline const std::string TV_SUPERBALL = "superball";
    static inline const std::string TV_GAMEOVER = "gameover";
    static inline const std::string TV_WELCOME = "welcome";

    // Stadium lighting states.
    static inline const std::string STADIUM_BRIGHT = "bright";
    static inline const std::string STADIUM_SPOTLIGHTS = "spotlights";
    static inline const std::string STADIUM_BLACKOUT = "blackout";
    static inline const std::string STADIUM_GLARE = "glare";
    static inline const std::string STADIUM_EVILEYE = "evileye";
};
