/*
 * Joins a build-time prefix, the device id and the screen DPI into one pass phrase and leaves all
 * other work to the encrypted store.
 */
#include "data/CoinsStoreAndroid.hpp"

#include "nativeExtensions/deviceId/DeviceId.hpp"

#include <charconv>

namespace {
std::string decimal(double value) {
    char buffer[32];
    // Shortest text that reads back as the same double: 320.0 gives "320", 160.5 gives "160.5".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("NaN");
}
}  // namespace

std::string CoinsStoreAndroid::passPhrase(double screenDpi) {
    return std::string(LOFTWHACK_ANDROID_COINS_PASSPHRASE) + DeviceId::get().value_or("null") + decimal(screenDpi);
}

CoinsStoreAndroid::CoinsStoreAndroid(const std::filesystem::path& storageDirectory, double screenDpi, AnalyticsLogger& analytics)
    : CoinsStoreEncryptedDb(passPhrase(screenDpi), storageDirectory, analytics) {}
