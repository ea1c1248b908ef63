#include "data/CoinsStoreBlackberry.hpp"

CoinsStoreBlackberry::CoinsStoreBlackberry(const std::filesystem::path& storageDirectory)
    : CoinsStoreEncryptedDb(LOFTWHACK_PLAYBOOK_COINS_PASSPHRASE, storageDirectory) {}
