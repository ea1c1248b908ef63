/*
 * Looks flights up by binary search in the sorted entries, and passes each one found through the
 * length check before handing it out.
 */
#include "config/Timelines.hpp"

#include <algorithm>
#include <string>

#include "platform/app/Error.hpp"

const Timelines::Timeline* Timelines::find(std::string_view name) {
    const auto all = entries();
    auto it = std::lower_bound(all.begin(), all.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    // lower_bound stops at the first name not below the one sought, so an unknown name lands on a
    // neighbour or the end; hence both tests.
    return it != all.end() && it->name == name ? refuseShort(name, it->timeline) : nullptr;
}

const Timelines::Timeline* Timelines::refuseShort(std::string_view name, const Timeline* timeline) {
    if (timeline && timeline->size() < 2)
        throw Error("Ball flight \"" + std::string(name) + "\" has " + std::to_string(timeline->size()) +
                    " key frames; a flight needs at least two");
    return timeline;
}

std::size_t Timelines::frameCount() {
    std::size_t n = 0;
    for (const Entry& e : entries()) n += e.timeline->size();
    return n;
}
