#include "data/CoinsStoreEncryptedDb.hpp"

#include "data/encryptionKey.hpp"
#include "data/logStoreError.hpp"

#include <algorithm>
#include <limits>

namespace {
const char* const REPLACE = "REPLACE INTO data (id, value) VALUES (:id, :value)";

void replaceRow(SQLStatement& replace, const std::string& id, std::int64_t value) {
    replace.setParameter(":id", id);
    replace.setParameter(":value", value);
    replace.execute();
}

// The stored value of a row, or none.
std::optional<std::int64_t> rowValue(const std::shared_ptr<SQLConnection>& connection, const std::string& id) {
    SQLStatement select(connection, "SELECT value FROM data WHERE id=:id");
    select.setParameter(":id", id);
    SQLResult result = select.execute();
    if (result.rows.empty()) return std::nullopt;
    return toInteger(result.rows.front()[0]);
}
}  // namespace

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
    disconnect();
    if (!exists()) {
        // Made whole, with the balance of 0 a missing row would be given.
        coins = 0;
        readable_ = true;
        if (makeFile(0)) connectQuietly();
        return;
    }
    load();
}

void CoinsStoreEncryptedDb::create(std::uint32_t startBalance) {
    removeUnfinished();
    disconnect();
    coins = added(0, startBalance);
    readable_ = true;
    // The key is derived now, at the start, and not at the first save.
    if (makeFile(coins)) connectQuietly();
    coinsChanged.dispatch(coins);
}

void CoinsStoreEncryptedDb::removeUnfinished() {
    std::error_code ec;
    for (const char* suffix : {"", "-journal"}) std::filesystem::remove(newDatabase.string() + suffix, ec);
}

bool CoinsStoreEncryptedDb::makeFile(std::int32_t balance) {
    try {
        removeUnfinished();
        {
            auto connection = SQLConnection::open(newDatabase, SQLMode::create, options());
            connection->execute("BEGIN");
            connection->execute(createScript);
            SQLStatement replace(connection, REPLACE);
            replaceRow(replace, coinsId, balance);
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
void CoinsStoreEncryptedDb::connect() {
    disconnect();
    auto connection = SQLConnection::open(database, SQLMode::update, options());
    connection->execute(createScript);
    replace_.emplace(connection, REPLACE);
    connection_ = std::move(connection);
}

bool CoinsStoreEncryptedDb::connectQuietly() {
    try {
        connect();
        return true;
    } catch (const Error& e) {
        logStoreError(e);
        disconnect();
        return false;
    }
}

void CoinsStoreEncryptedDb::disconnect() {
    replace_.reset();
    connection_.reset();
}

void CoinsStoreEncryptedDb::load() {
    coins = 0;
    readable_ = false;
    try {
        connect();
    } catch (const Error& e) {
        logStoreError(e);
        disconnect();
        // A wrong key, or no database at all: reading it again would say so again.
        if (SQLConnection::isNotADatabase(e)) return;
    }
    std::optional<std::int64_t> balance;
    try {
        // A file that cannot be written is still read.
        const auto reader = connection_ ? connection_ : SQLConnection::open(database, SQLMode::read, options());
        balance = rowValue(reader, coinsId);
    } catch (const Error& e) {
        logStoreError(e);
        disconnect();
        return;
    }
    readable_ = true;
    if (balance) {
        coins = static_cast<std::int32_t>(std::clamp<std::int64_t>(*balance, 0, std::numeric_limits<std::int32_t>::max()));
    } else {
        save(0);
    }
}

bool CoinsStoreEncryptedDb::save(std::int32_t balance) {
    if (!readable_) return false;
    // Not there (its first build failed, or it was taken away): built whole
    // now, with the balance.
    if (!exists()) {
        disconnect();
        if (!makeFile(balance)) return false;
        connectQuietly();
        return true;
    }
    if (!connection_ && !connectQuietly()) return false;
    try {
        replaceRow(*replace_, coinsId, balance);
        return true;
    } catch (const Error& e) {
        logStoreError(e);
        return false;
    }
}

void CoinsStoreEncryptedDb::add(std::uint32_t amount) {
    coins = added(coins, amount);
    save(coins);
    coinsChanged.dispatch(coins);
}

void CoinsStoreEncryptedDb::remove(std::uint32_t amount) {
    coins = removed(coins, amount);
    save(coins);
    coinsChanged.dispatch(coins);
}
