#pragma once

#include <functional>

// The game's source of uniform random numbers in [0, 1). Tests install their
// own with a Guard.
class Random {
public:
    using Source = std::function<double()>;

    static double next();
    // Installs a source; an empty function goes back to the default generator.
    static void install(Source source);
    static bool installed();

    // Installs a source for the guard's life, then puts back the one before.
    class Guard {
    public:
        explicit Guard(Source source);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        Source previous_;
    };
};
