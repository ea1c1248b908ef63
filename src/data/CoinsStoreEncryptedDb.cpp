#include "data/CoinsStoreEncryptedDb.hpp"

#include "data/encryptionKey.hpp"
#include "data/logStoreError.hpp"
#include "platform/db/SQLStatement.hpp"

#include <algorithm>
#include <limits>

CoinsStoreEncryptedDb::CoinsStoreEncryptedDb(const std::string& passPhrase,
                                             const std::filesystem::path& storageDirectory)
    : database(storageDirectory / FILENAME), key(encryptionKey(passPhrase)) {}

SQLConnectionOptions CoinsStoreEncryptedDb::options() const {
    SQLConnectionOptions o;
    o.key = key;
    o.pageSize = 1024;
    o.autoCompactOff = true;
    return o;
}

bool CoinsStoreEncryptedDb::exists() {
    std::error_code ec;
    return std::filesystem::exists(database, ec);
}

void CoinsStoreEncryptedDb::init() {
    initialiseDatabase();
    primeCache();
}

// Runs on every start, so a file left without its table is repaired.
void CoinsStoreEncryptedDb::initialiseDatabase() {
    try {
        auto connection = SQLConnection::open(database, exists() ? SQLMode::update : SQLMode::create, options());
        connection->execute(createScript);
    } catch (const Error& e) {
        logStoreError(e);
    }
}

void CoinsStoreEncryptedDb::primeCache() {
    coins = 0;
    bool found = false;
    try {
        auto connection = SQLConnection::open(database, SQLMode::read, options());
        SQLStatement select(connection, "SELECT value FROM data WHERE id=:id");
        select.setParameter(":id", coinsId);
        SQLResult result = select.execute();
        if (!result.rows.empty()) {
            std::int64_t value = toInteger(result.rows.front()[0]);
            coins = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
            found = true;
        }
    } catch (const Error& e) {
        logStoreError(e);
        // A wrong key cannot write either; anything else might, over a balance never read.
        savesBlocked = !SQLConnection::isNotADatabase(e);
        return;
    }
    if (!found) saveCoins();
}

void CoinsStoreEncryptedDb::saveCoins() {
    if (savesBlocked) return;
    try {
        auto connection = SQLConnection::open(database, SQLMode::update, options());
        SQLStatement replace(connection, "REPLACE INTO data (id, value) VALUES (:id, :value)");
        replace.setParameter(":id", coinsId);
        replace.setParameter(":value", static_cast<std::int64_t>(coins));
        replace.execute();
    } catch (const Error& e) {
        logStoreError(e);
    }
}

void CoinsStoreEncryptedDb::add(std::uint32_t amount) {
    coins = added(coins, amount);
    saveCoins();
    coinsChanged.dispatch(coins);
}

void CoinsStoreEncryptedDb::remove(std::uint32_t amount) {
    coins = removed(coins, amount);
    saveCoins();
    coinsChanged.dispatch(coins);
}
