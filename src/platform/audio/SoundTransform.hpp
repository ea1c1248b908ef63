#pragma once

// The settings applied to one play of a sound.
struct SoundTransform {
    double volume = 1.0;  // 0 (silent) to 1 (full)
};
