#pragma once

#include "features/FeatureClass.hpp"

#include <cstdint>
#include <span>

class Random;

// One level of the over table. The lists are shared with other rows and with
// the named sets of Overs; some users compare them by identity (data()).
class Over {
public:
    constexpr Over(std::int32_t pace, std::span<const std::int32_t> deliveries,
                   std::span<const std::int32_t> sixthBallDeliveries, std::span<const FeatureClass> features)
        : pace(pace), deliveries(deliveries), sixthBallDeliveries(sixthBallDeliveries), features(features) {}

    std::int32_t pace;
    std::span<const std::int32_t> deliveries;
    std::span<const std::int32_t> sixthBallDeliveries;
    std::span<const FeatureClass> features;

    // Uniform draws; an id listed twice is twice as likely.
    std::int32_t getRandomDelivery(Random& random) const;
    std::int32_t getRandomSuperSixthDelivery(Random& random) const;
};
