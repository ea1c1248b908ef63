#include "platform/app/Random.hpp"

#include <random>

namespace {
std::function<double()>& installed() {
    static std::function<double()> source;
    return source;
}
}  // namespace

double Random::next() {
    if (auto& source = installed()) return source();
    static std::mt19937_64 engine{std::random_device{}()};
    static std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return uniform(engine);
}

void Random::install(std::function<double()> source) { installed() = std::move(source); }
