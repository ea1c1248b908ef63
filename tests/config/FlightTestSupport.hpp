/*
 * Gives flight tests a parser for key-frame ranges, predicates on single frames, and a lookup of
 * timelines by name that stays usable when the name is unknown.
 */
#pragma once

#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "config/Timelines.hpp"

namespace flighttest {

// "0-5,19" -> {0, 1, 2, 3, 4, 5, 19}; "none" -> {}; "all" is handled by the caller.
inline std::set<int> parseKeys(std::string_view range) {
    std::set<int> out;
    if (range == "none") return out;
    std::size_t pos = 0;
    while (pos < range.size()) {
        std::size_t comma = range.find(',', pos);
        if (comma == std::string_view::npos) comma = range.size();
        const std::string part(range.substr(pos, comma - pos));
        // Without a dash, find gives npos, the first substr keeps the whole part and the range is
        // a single key: "19" gives a = b = 19.
        const std::size_t dash = part.find('-');
        const int a = std::stoi(part.substr(0, dash));
        const int b = dash == std::string::npos ? a : std::stoi(part.substr(dash + 1));
        for (int k = a; k <= b; ++k) out.insert(k);
        pos = comma + 1;
    }
    return out;
}

// Key-frame number of a frame: its time in steps of the flight's grid.
inline int keyOf(const BallFrame& f, double rate) { return static_cast<int>(std::lround(f.time * rate)); }

inline bool ballDrawn(const BallFrame& f) { return !std::isnan(f.ballWidth); }
inline bool shadowDrawn(const BallFrame& f) { return !std::isnan(f.shadowWidth); }

inline const Timelines::Timeline& flight(std::string_view name) {
    // Static, so the reference returned for an unknown name stays valid after the call; callers
    // then see a timeline without frames.
    static const Timelines::Timeline empty;
    const Timelines::Timeline* t = Timelines::find(name);
    return t ? *t : empty;
}

}  // namespace flighttest
