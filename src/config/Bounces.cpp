/*
 * Finds where a delivery pitches by turning its id into a name and searching a table sorted by
 * that name. The pointers handed out lead to constants of the class, so callers never free them.
 * For example, 1121 becomes "bounce1121" and gives {9.7, 42.9}, while 3022 has no entry and gives
 * nullptr.
 */
#include "config/Bounces.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace {
// Sorted by name for the binary search.
constexpr std::array<Bounces::Entry, 27> ENTRIES{{
    {"bounce1121", &Bounces::bounce1121}, {"bounce1122", &Bounces::bounce1122},
    {"bounce1123", &Bounces::bounce1123}, {"bounce1131", &Bounces::bounce1131},
    {"bounce1133", &Bounces::bounce1133}, {"bounce1221", &Bounces::bounce1221},
    {"bounce1222", &Bounces::bounce1222}, {"bounce1223", &Bounces::bounce1223},
    {"bounce1231", &Bounces::bounce1231}, {"bounce1232", &Bounces::bounce1232},
    {"bounce1233", &Bounces::bounce1233}, {"bounce2122", &Bounces::bounce2122},
    {"bounce2132", &Bounces::bounce2132}, {"bounce2222", &Bounces::bounce2222},
    {"bounce2232", &Bounces::bounce2232}, {"bounce3121", &Bounces::bounce3121},
    {"bounce3122", &Bounces::bounce3122}, {"bounce3123", &Bounces::bounce3123},
    {"bounce3132", &Bounces::bounce3132}, {"bounce3133", &Bounces::bounce3133},
    {"bounce3221", &Bounces::bounce3221}, {"bounce3222", &Bounces::bounce3222},
    {"bounce3223", &Bounces::bounce3223}, {"bounce3232", &Bounces::bounce3232},
    {"bounce3233", &Bounces::bounce3233}, {"bounce3321", &Bounces::bounce3321},
    {"bounce3322", &Bounces::bounce3322},
}};

// An entry added out of order stops the build here; a repeated name would pass.
static_assert(std::is_sorted(ENTRIES.begin(), ENTRIES.end(),
                             [](const Bounces::Entry& a, const Bounces::Entry& b) { return a.name < b.name; }));
}  // namespace

const BouncePoint* Bounces::get(std::string_view name) {
    // This stops at the first name not below the one sought, which may be a neighbour:
    // "bounce1132" lands on "bounce1133", so the name is compared again before its point is
    // returned.
    auto it = std::lower_bound(ENTRIES.begin(), ENTRIES.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    return it != ENTRIES.end() && it->name == name ? it->point : nullptr;
}

const BouncePoint* Bounces::forDelivery(int deliveryId) {
    return get("bounce" + std::to_string(deliveryId));
}

const Bounces::Entry* Bounces::begin() { return ENTRIES.data(); }
const Bounces::Entry* Bounces::end() { return ENTRIES.data() + ENTRIES.size(); }
