#include "platform/app/Random.hpp"

#include <random>

namespace {
Random::Source& installedSource() {
    static Random::Source source;
    return source;
}
}  // namespace

double Random::next() {
    if (auto& source = installedSource()) return source();
    static std::mt19937_64 engine{std::random_device{}()};
    static std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return uniform(engine);
}

void Random::install(Source source) { installedSource() = std::move(source); }

bool Random::installed() { return static_cast<bool>(installedSource()); }

Random::Guard::Guard(Source source) : previous_(std::move(installedSource())) { installedSource() = std::move(source); }

Random::Guard::~Guard() { installedSource() = std::move(previous_); }
