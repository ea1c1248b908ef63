#include "data/CoinsStoreEncryptedDb.hpp"

#include "data/encryptionKey.hpp"
#include "data/logStoreError.hpp"
#include "platform/db/SQLStatement.hpp"

#include <algorithm>
#include <limits>

CoinsStoreEncryptedDb::CoinsStoreEncryptedDb(const std::string& passPhrase,
                                             const std::filesystem::path& storageDirectory)
    : database(storageDirectory / FILENAME),
      newDatabase(storageDirectory / NEW_FILENAME),
      key(encryptionKey(passPhrase)) {}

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

void CoinsStoreEncryptedDb::checkFiles() { SQLConnection::checkPlainFiles(database); }

void CoinsStoreEncryptedDb::init() {
    removeUnfinished();
    if (!exists()) {
        // Made whole, with the balance of 0 a missing row would be given.
        coins = 0;
        makeFile();
        return;
    }
    initialiseDatabase();
    primeCache();
}

void CoinsStoreEncryptedDb::create(std::uint32_t startBalance) {
    removeUnfinished();
    coins = added(0, startBalance);
    makeFile();
    coinsChanged.dispatch(coins);
}

void CoinsStoreEncryptedDb::removeUnfinished() {
    std::error_code ec;
    for (const char* suffix : {"", "-journal"}) std::filesystem::remove(newDatabase.string() + suffix, ec);
}

bool CoinsStoreEncryptedDb::makeFile() {
    try {
        removeUnfinished();
        {
            auto connection = SQLConnection::open(newDatabase, SQLMode::create, options());
            connection->execute("BEGIN");
            connection->execute(createScript);
            SQLStatement replace(connection, "REPLACE INTO data (id, value) VALUES (:id, :value)");
            replace.setParameter(":id", coinsId);
            replace.setParameter(":value", static_cast<std::int64_t>(coins));
            replace.execute();
            // Written through to the disk before the file takes its name.
            connection->execute("COMMIT");
        }
        std::error_code ec;
        std::filesystem::rename(newDatabase, database, ec);
        if (ec)
            throw Error("Cannot rename \"" + newDatabase.string() + "\" to \"" + database.string() + "\": " +
                            ec.message(),
                        ec.value());
        return true;
    } catch (const Error& e) {
        logStoreError(e);
        removeUnfinished();
        return false;
    }
}

// Runs on every start, so a file left without its table is repaired.
void CoinsStoreEncryptedDb::initialiseDatabase() {
    try {
        auto connection = SQLConnection::open(database, SQLMode::update, options());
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
    // Not there (its first build failed): built whole now, with the balance.
    if (!exists()) {
        makeFile();
        return;
    }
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
