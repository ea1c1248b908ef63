/*
 * Keeps the embedded sounds in one map, where define adds a class's synthesiser and data runs it
 * on first request, then hands later callers the same samples.
 */
#include "platform/audio/SoundLibrary.hpp"

#include "platform/app/Error.hpp"

#include <map>

namespace {
struct Entry {
    SoundLibrary::Synthesiser synthesiser;
    std::shared_ptr<const SoundData> data;
};

std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> map;  // made on first use: definitions may run at static start-up
    return map;
}
}  // namespace

void SoundLibrary::define(const std::string& className, Synthesiser synthesiser) {
    // try_emplace leaves an existing entry alone, including samples already made.
    entries().try_emplace(className, Entry{std::move(synthesiser), nullptr});
}

bool SoundLibrary::has(const std::string& className) { return entries().count(className) != 0; }

std::shared_ptr<const SoundData> SoundLibrary::data(const std::string& className) {
    auto it = entries().find(className);
    if (it == entries().end()) throw Error("No sound of class \"" + className + "\"");
    Entry& e = it->second;
    // A synthesiser that throws leaves data null, so the next request runs it again.
    if (!e.data) e.data = std::make_shared<const SoundData>(e.synthesiser());
    return e.data;
}

std::vector<std::string> SoundLibrary::classNames() {
    std::vector<std::string> names;
    // The map is sorted, so the names come out in ascending order.
    for (auto& [name, e] : entries()) names.push_back(name);
    return names;
}
