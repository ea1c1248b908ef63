#pragma once

#include <array>
#include <string>

class Random;

// Draws the ballpark tunes of a baseball over at random, each once in a cycle
// of five, so the crowd never hears the same tune twice running within a cycle.
// The random source outlives the provider.
class BaseballSoundProvider {
public:
    explicit BaseballSoundProvider(Random& random);

    // The sound class to play once.
    std::string getSound();

    // The sounds not yet drawn in this cycle stand in front of `length`.
    std::array<std::string, 5> sounds;
    int length = 5;

private:
    Random& random_;
};
