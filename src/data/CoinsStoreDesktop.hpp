#pragma once

#include "data/CoinsStoreEncryptedDb.hpp"

// The coin database of every platform but iOS, Android and the PlayBook.
class CoinsStoreDesktop : public CoinsStoreEncryptedDb {
public:
    CoinsStoreDesktop(const std::filesystem::path& storageDirectory, AnalyticsLogger& analytics);
};
