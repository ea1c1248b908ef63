/*
 * Each draw calls the caller's function when one is set, otherwise the seeded 64-bit Mersenne
 * Twister.
 */
#include "platform/app/Random.hpp"

#include <utility>

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(Source source) : source_(std::move(source)) {
    if (!source_) engine_.seed(std::random_device{}());
}

double Random::next() { return source_ ? source_() : uniform_(engine_); }
