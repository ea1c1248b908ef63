#pragma once

#include <string_view>

// Names carried by key frames of the ball flights; compared by plain equality.
struct EventNames {
    static constexpr std::string_view ANIMATION_COMPLETE = "animationComplete";
    static constexpr std::string_view BOUNCE = "bounce";
    static constexpr std::string_view HIT_WICKET = "hitStumps";
    static constexpr std::string_view REACT_TO_SHOT = "reactToShot";
    static constexpr std::string_view SMASH_TV_RIGHT = "smashTvRight";
    static constexpr std::string_view SMASH_TV_LEFT = "smashTvLeft";
};
