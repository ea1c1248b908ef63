/*
 * Keeps one shared map from class name to builder and makes each new symbol by running the stored
 * builder. A name must be registered before it is created; an unknown name or a builder that
 * returns null ends in an Error, not a null pointer. createClip goes through create and so shares
 * those checks.
 */
#include "art/SymbolLibrary.hpp"

#include <map>

namespace {
std::map<std::string, SymbolLibrary::Builder>& registry() {
    // Built on the first call, so registration works even from another file's static initialiser.
    static std::map<std::string, SymbolLibrary::Builder> r;
    return r;
}
}  // namespace

void SymbolLibrary::registerSymbol(const std::string& className, Builder builder) {
    registry()[className] = std::move(builder);
}

bool SymbolLibrary::has(const std::string& className) { return registry().count(className) != 0; }

std::unique_ptr<DisplayObject> SymbolLibrary::create(const std::string& className) {
    auto it = registry().find(className);
    if (it == registry().end()) throw Error("Symbol \"" + className + "\" is not in the art library");
    std::unique_ptr<DisplayObject> o = it->second();
    if (!o) throw Error("Symbol \"" + className + "\" built nothing");
    if (auto* clip = dynamic_cast<MovieClip*>(o.get()); clip && clip->symbolName.empty()) clip->symbolName = className;
    return o;
}

std::unique_ptr<MovieClip> SymbolLibrary::createClip(const std::string& className) {
    std::unique_ptr<DisplayObject> o = create(className);
    if (auto* clip = dynamic_cast<MovieClip*>(o.get())) {
        // The cast has succeeded, so ownership moves to the typed pointer; without release both
        // would delete the object.
        o.release();
        return std::unique_ptr<MovieClip>(clip);
    }
    throw Error("Symbol \"" + className + "\" is not a clip");
}

std::vector<std::string> SymbolLibrary::names() {
    std::vector<std::string> v;
    for (auto& [name, builder] : registry()) v.push_back(name);
    return v;
}

void SymbolLibrary::unregister(const std::string& className) { registry().erase(className); }
