#pragma once

// Bits of the game-in-progress value "levelModifiers": the modifiers bought
// for the level under way, re-applied on resume in this order.
class LevelModifierBitMasks {
public:
    static constexpr int rovivideda = 1;
    static constexpr int goldenBalls = 2;
    static constexpr int superBat = 4;
    static constexpr int noStumps = 8;
};
