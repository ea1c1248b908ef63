#pragma once

#include "platform/extensions/ExtensionContexts.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Texts kept under text keys in the device keychain, through the keychain
// extension. Every operation is one synchronous call; results are the native
// side's `KeychainErrors` codes, uninterpreted.
class KeychainExtension {
public:
    static constexpr const char* EXTENSION_ID = "com.tarnwick.nativeExtensions.Keychain";

    // The text under the key, or none.
    static std::optional<std::string> get(const std::string& key);
    static std::int32_t insert(const std::string& key, const std::string& value);
    static std::int32_t update(const std::string& key, const std::string& value);
    static std::int32_t insertOrUpdate(const std::string& key, const std::string& value);
    static std::int32_t remove(const std::string& key);

private:
    struct NativeMethods {
        static constexpr const char* fetchString = "fetchStringFromKeychain";
        static constexpr const char* insertString = "insertStringInKeychain";
        static constexpr const char* updateString = "updateStringInKeychain";
        static constexpr const char* insertOrUpdateString = "insertOrUpdateStringInKeychain";
        static constexpr const char* deleteString = "deleteStringFromKeychain";
    };

    static void init();
    static ExtensionValue call(const char* method, std::vector<ExtensionValue> arguments);
    static std::int32_t code(const ExtensionValue& answer);

    // Made on the first operation and kept for the run.
    static inline std::unique_ptr<ExtensionContext> context;
};
