#include "config/ShotOutcome.hpp"

#include "platform/app/Random.hpp"

#include <cstddef>

std::string_view ShotOutcome::getRandomShot(Random& random) const {
    if (shots.empty()) return {};
    const double scaled = static_cast<double>(shots.size()) * random.next();
    // A source that strays out of [0, 1) still picks an entry that exists.
    std::size_t index = 0;
    if (scaled >= static_cast<double>(shots.size())) index = shots.size() - 1;
    else if (scaled > 0) index = static_cast<std::size_t>(scaled);
    return shots[index];
}
