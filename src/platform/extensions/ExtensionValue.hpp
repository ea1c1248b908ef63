#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <variant>

// A record made by a native side (a player, a score, a list of them). The
// wrappers check its type on the way out; a record of another type reads as null.
struct ExtensionObject {
    std::any value;

    // Records have no equality of their own: only two empty ones compare equal.
    friend bool operator==(const ExtensionObject& a, const ExtensionObject& b) {
        return !a.value.has_value() && !b.value.has_value();
    }
};

// An argument to, or the answer of, a native method. `std::monostate` is no answer.
using ExtensionValue = std::variant<std::monostate, bool, std::int32_t, double, std::string, ExtensionObject>;

template <typename T>
const T* extensionObject(const ExtensionValue& value) {
    auto* object = std::get_if<ExtensionObject>(&value);
    return object ? std::any_cast<T>(&object->value) : nullptr;
}
