/*
 * Turns each keychain operation into one named native call and unpacks the answer, as text for get
 * and as a result number for the rest. Everything passes through call, which makes or renews the
 * shared context first, so callers have no set-up step.
 */
#include "nativeExtensions/keychain/KeychainExtension.hpp"

void KeychainExtension::init() {
    // A context of a native side that has gone is made afresh.
    if (!context || !context->current()) context = ExtensionContexts::create(EXTENSION_ID);
}

// Running init each time lets a replaced native side be picked up between two operations. If no
// context can be made, the answer is a default ExtensionValue.
ExtensionValue KeychainExtension::call(const char* method, std::vector<ExtensionValue> arguments) {
    init();
    return context ? context->call(method, arguments) : ExtensionValue{};
}

// An answer of another kind reads as 0.
std::int32_t KeychainExtension::code(const ExtensionValue& answer) {
    auto* value = std::get_if<std::int32_t>(&answer);
    return value ? *value : 0;
}

std::optional<std::string> KeychainExtension::get(const std::string& key) {
    ExtensionValue answer = call(NativeMethods::fetchString, {key});
    // Empty text still counts as found; an answer that is not text becomes nullopt.
    if (auto* text = std::get_if<std::string>(&answer)) return *text;
    return std::nullopt;
}

std::int32_t KeychainExtension::insert(const std::string& key, const std::string& value) {
    return code(call(NativeMethods::insertString, {key, value}));
}

std::int32_t KeychainExtension::update(const std::string& key, const std::string& value) {
    return code(call(NativeMethods::updateString, {key, value}));
}

std::int32_t KeychainExtension::insertOrUpdate(const std::string& key, const std::string& value) {
    return code(call(NativeMethods::insertOrUpdateString, {key, value}));
}

std::int32_t KeychainExtension::remove(const std::string& key) { return code(call(NativeMethods::deleteString, {key})); }
