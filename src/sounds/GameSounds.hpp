#pragma once

#include "platform/audio/SoundData.hpp"

#include <string>
#include <vector>

// Every sound class the game plays, each made from code on first use.
class GameSounds {
public:
    // Puts every game sound into the SoundLibrary (once; later calls do nothing).
    static void define();
    // Makes the samples of a class afresh (the library keeps its own first
    // ones); throws Error for an unknown class.
    static SoundData make(const std::string& className);
    // The class names, in alphabetical order.
    static const std::vector<std::string>& classNames();
};
