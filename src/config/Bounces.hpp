#pragma once

#include <string_view>

// Where a bowled delivery pitches, relative to the delivery origin.
struct BouncePoint {
    double x;
    double y;
};

// The pitching point of every delivery that pitches, named "bounce" + id.
// The baseball deliveries never pitch and have no entry.
class Bounces {
public:
    static constexpr BouncePoint bounce1121{9.7, 42.9};
    static constexpr BouncePoint bounce1122{-6.8, 37.55};
    static constexpr BouncePoint bounce1123{-45.8, 48.4};
    static constexpr BouncePoint bounce1131{27.2, 49.4};
    static constexpr BouncePoint bounce1133{5.2, 40.4};
    static constexpr BouncePoint bounce1221{7.45, 4.7};
    static constexpr BouncePoint bounce1222{0.15, 0.25};
    static constexpr BouncePoint bounce1223{-16.5, -0.3};
    static constexpr BouncePoint bounce1231{28.65, -2.85};
    static constexpr BouncePoint bounce1232{13.65, -0.85};
    static constexpr BouncePoint bounce1233{0.95, 0.95};
    static constexpr BouncePoint bounce2122{-10.65, 51.45};
    static constexpr BouncePoint bounce2132{15.35, 43.95};
    static constexpr BouncePoint bounce2222{1.5, 0.2};
    static constexpr BouncePoint bounce2232{17, -1.3};
    static constexpr BouncePoint bounce3121{-5.8, 41.55};
    static constexpr BouncePoint bounce3122{-8.05, 40.3};
    static constexpr BouncePoint bounce3123{-17.05, 39.3};
    static constexpr BouncePoint bounce3132{21.45, 40.3};
    static constexpr BouncePoint bounce3133{5.45, 44.3};
    static constexpr BouncePoint bounce3221{6.25, 1.05};
    static constexpr BouncePoint bounce3222{-0.15, -1.55};
    static constexpr BouncePoint bounce3223{-13.15, -0.7};
    static constexpr BouncePoint bounce3232{17.1, -0.8};
    static constexpr BouncePoint bounce3233{6.25, 1.05};
    static constexpr BouncePoint bounce3321{7.5, -19.2};
    static constexpr BouncePoint bounce3322{0.9, -19.3};

    struct Entry {
        std::string_view name;
        const BouncePoint* point;
    };

    // The point of that name, or nullptr when there is none.
    static const BouncePoint* get(std::string_view name);
    // The point of "bounce" + the delivery id in decimal, or nullptr.
    static const BouncePoint* forDelivery(int deliveryId);
    // Every entry, sorted by name.
    static const Entry* begin();
    static const Entry* end();
};
