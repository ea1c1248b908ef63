#pragma once

#include <cstddef>

// The identity of a level-modifier class: the over table, the level-modifier
// screen and the resume logic name features by it.
enum class FeatureClass {
    SuperSixthBall,
    Baseballs,
    NoStumps,
    ShowPraco,
    GoldenBalls,
    GlareLighting,
    GolfBalls,
    InvisiBalls,
    HiddenSpeedIndicators,
    BigStumps,
    GlowBalls,
    EvilEye,
    EasyShots,
    SuperBat,
    SixtySeconds,
    IncreaseDifficulty,
};

inline constexpr std::size_t FEATURE_CLASS_COUNT = 16;
static_assert(FEATURE_CLASS_COUNT == static_cast<std::size_t>(FeatureClass::IncreaseDifficulty) + 1,
              "the count of feature classes is the last one's number plus one");
