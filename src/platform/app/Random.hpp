#pragma once

#include <functional>
#include <random>

// The game's source of uniform random numbers in [0, 1). The composition
// root's owner makes the one the game draws from and hands it by reference
// to what draws; tests give one of their own source.
class Random {
public:
    using Source = std::function<double()>;

    // A generator seeded from the device.
    Random();
    // Draws from `source` instead; an empty function is the seeded generator.
    explicit Random(Source source);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    double next();

private:
    Source source_;
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};
