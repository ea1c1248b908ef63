#pragma once

#include <functional>

// The game's source of uniform random numbers in [0, 1). Tests install their own.
class Random {
public:
    static double next();
    // Installs a source; an empty function goes back to the default generator.
    static void install(std::function<double()> source);
};
