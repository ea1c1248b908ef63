/*
 * Hands the encrypted store a pass phrase fixed at build time, with no device-dependent part.
 */
#include "data/CoinsStoreBlackberry.hpp"

CoinsStoreBlackberry::CoinsStoreBlackberry(const std::filesystem::path& storageDirectory, AnalyticsLogger& analytics)
    : CoinsStoreEncryptedDb(LOFTWHACK_PLAYBOOK_COINS_PASSPHRASE, storageDirectory, analytics) {}
