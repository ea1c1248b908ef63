/*
 * Picks a random delivery id for an over, from its ordinary list or its sixth-ball list, through
 * one shared draw.
 */
#include "config/Over.hpp"

#include "platform/app/Random.hpp"

#include <cstddef>

namespace {

// An empty list gives 0, without using up a random number. With four ids, 0.6 scales to 2.4 and
// picks index 2.
std::int32_t draw(std::span<const std::int32_t> ids, Random& random) {
    if (ids.empty()) return 0;
    const double scaled = static_cast<double>(ids.size()) * random.next();
    // A source that strays out of [0, 1) still picks an id that exists.
    std::size_t index = 0;
    if (scaled >= static_cast<double>(ids.size())) index = ids.size() - 1;
    else if (scaled > 0) index = static_cast<std::size_t>(scaled);
    return ids[index];
}

}  // namespace

std::int32_t Over::getRandomDelivery(Random& random) const { return draw(deliveries, random); }

std::int32_t Over::getRandomSuperSixthDelivery(Random& random) const { return draw(sixthBallDeliveries, random); }
