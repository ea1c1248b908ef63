/*
 * Has the same operations as the extension, so the Keychain alias can name either class without
 * changes in calling code.
 */
#pragma once

#include "nativeExtensions/keychain/KeychainErrors.hpp"

#include <cstdint>
#include <optional>
#include <string>

// The keychain of a platform without the extension: keeps nothing.
class KeychainFallback {
public:
    static std::optional<std::string> get(const std::string&) { return std::nullopt; }
    // Answers -4 and stores nothing, so a later get of the same key still gives nullopt.
    static std::int32_t insert(const std::string&, const std::string&) { return KeychainErrors::unimplemented; }
    static std::int32_t update(const std::string&, const std::string&) { return KeychainErrors::unimplemented; }
    static std::int32_t insertOrUpdate(const std::string&, const std::string&) { return KeychainErrors::unimplemented; }
    static std::int32_t remove(const std::string&) { return KeychainErrors::unimplemented; }
};
