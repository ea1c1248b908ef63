#include "config/Timelines.hpp"

#include <algorithm>

const Timelines::Timeline* Timelines::find(std::string_view name) {
    const auto all = entries();
    auto it = std::lower_bound(all.begin(), all.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    return it != all.end() && it->name == name ? it->timeline : nullptr;
}

std::size_t Timelines::frameCount() {
    std::size_t n = 0;
    for (const Entry& e : entries()) n += e.timeline->size();
    return n;
}
