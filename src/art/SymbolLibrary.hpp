#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Error.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"

// The art library: every symbol the game names, found by class name. Each
// symbol is registered once with a builder that makes a fresh instance.
class SymbolLibrary {
public:
    using Builder = std::function<std::unique_ptr<DisplayObject>()>;

    // A class name registered again replaces the old builder.
    static void registerSymbol(const std::string& className, Builder builder);
    static bool has(const std::string& className);
    // A new instance; throws an Error naming the symbol when it is unknown.
    static std::unique_ptr<DisplayObject> create(const std::string& className);
    // A new instance of a clip symbol; throws when unknown or not a clip.
    static std::unique_ptr<MovieClip> createClip(const std::string& className);
    // A new instance of a symbol of the given kind; throws when unknown or of another kind.
    template <typename T>
    static std::unique_ptr<T> createAs(const std::string& className) {
        std::unique_ptr<DisplayObject> o = create(className);
        if (auto* t = dynamic_cast<T*>(o.get())) {
            o.release();
            return std::unique_ptr<T>(t);
        }
        throw Error("Symbol \"" + className + "\" is not of the kind the code asks for");
    }
    // Every registered class name, sorted.
    static std::vector<std::string> names();
    static void unregister(const std::string& className);
};
