#include "data/CoinsStoreDesktop.hpp"

// The pass phrase is a build setting; it goes nowhere but into the key.
CoinsStoreDesktop::CoinsStoreDesktop(const std::filesystem::path& storageDirectory, AnalyticsLogger& analytics)
    : CoinsStoreEncryptedDb(LOFTWHACK_DESKTOP_COINS_PASSPHRASE, storageDirectory, analytics) {}
