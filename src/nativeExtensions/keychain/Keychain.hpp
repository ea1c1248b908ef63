#pragma once

#include "nativeExtensions/keychain/KeychainErrors.hpp"
#include "nativeExtensions/keychain/KeychainExtension.hpp"
#include "nativeExtensions/keychain/KeychainFallback.hpp"

#include <string_view>
#include <type_traits>

// Only the iOS build has the keychain extension; every other build keeps nothing.
inline constexpr bool keychainExtensionBuilt = std::string_view(LOFTWHACK_PLATFORM) == "iOS";

using Keychain = std::conditional_t<keychainExtensionBuilt, KeychainExtension, KeychainFallback>;
