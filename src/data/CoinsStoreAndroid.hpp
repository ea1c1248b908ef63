#pragma once

#include "data/CoinsStoreEncryptedDb.hpp"

#include <string>

// The coin database of Android phones: its key also depends on the device id
// and the screen's DPI, so the file only opens on the device that wrote it.
class CoinsStoreAndroid : public CoinsStoreEncryptedDb {
public:
    CoinsStoreAndroid(const std::filesystem::path& storageDirectory, double screenDpi, AnalyticsLogger& analytics);

    // The phone prefix, the device id ("null" when there is none) and the DPI
    // in decimal (an integral DPI without a decimal point).
    static std::string passPhrase(double screenDpi);
};
