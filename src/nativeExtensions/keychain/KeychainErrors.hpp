/*
 * Names the keychain result numbers as signed 32-bit constants; success is zero and the failures
 * are negative, so compare with success instead of testing the sign.
 */
#pragma once

#include <cstdint>

// Result codes of the keychain operations (those of the iOS keychain services).
class KeychainErrors {
public:
    static constexpr std::int32_t success = 0;
    // Also what KeychainFallback answers to its writes and removals.
    static constexpr std::int32_t unimplemented = -4;
    static constexpr std::int32_t param = -50;
    static constexpr std::int32_t allocate = -108;
    static constexpr std::int32_t notAvailable = -25291;
    static constexpr std::int32_t authFailed = -25293;
    static constexpr std::int32_t duplicateItem = -25299;
    static constexpr std::int32_t itemNotFound = -25300;
    static constexpr std::int32_t interactionNotAllowed = -25308;
    static constexpr std::int32_t decode = -26275;
};
