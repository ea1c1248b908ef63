#pragma once

#include "data/CoinsStoreEncryptedDb.hpp"

// The coin database of the PlayBook tablet.
class CoinsStoreBlackberry : public CoinsStoreEncryptedDb {
public:
    CoinsStoreBlackberry(const std::filesystem::path& storageDirectory, AnalyticsLogger& analytics);
};
