#pragma once

#include "data/CoinsStoreEncryptedDb.hpp"

// The coin database of the PlayBook tablet.
class CoinsStoreBlackberry : public CoinsStoreEncryptedDb {
public:
    explicit CoinsStoreBlackberry(const std::filesystem::path& storageDirectory);
};
