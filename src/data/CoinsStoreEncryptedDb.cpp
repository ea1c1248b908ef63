/*
 * Keeps two balances: the one the game sees, and the one meant for the file, which leaves out
 * bookings not yet saved. `init` or `create` comes first, sets both and tries to open the
 * connection that later saves reuse. `add`, `remove` and `settle` then change memory, write
 * through `save` and announce the result. `readable_` blocks saving after a failed load, while
 * `unsaved_` remembers a failed write so that `saveAgain` can repeat it.
 */
#include "data/CoinsStoreEncryptedDb.hpp"

#include "data/encryptionKey.hpp"
#include "data/logStoreError.hpp"

#include <algorithm>
#include <limits>

namespace {
// The id is the primary key, so this inserts a missing row and overwrites an existing one.
const char* const REPLACE = "REPLACE INTO data (id, value) VALUES (:id, :value)";

// Both parameters are bound anew on each call, so one prepared statement can write the balance and
// then the booking.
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

// Only derives the key and the paths; no database is opened until `init` or `create`.
CoinsStoreEncryptedDb::CoinsStoreEncryptedDb(const std::string& passPhrase,
                                             const std::filesystem::path& storageDirectory,
                                             AnalyticsLogger& analytics)
    : database(storageDirectory / FILENAME),
      newDatabase(storageDirectory / NEW_FILENAME),
      key(encryptionKey(passPhrase)),
      analytics_(analytics) {}

SQLConnectionOptions CoinsStoreEncryptedDb::options() const {
    SQLConnectionOptions o;
    o.key = key;
    o.pageSize = 1024;
    o.autoCompactOff = true;
    return o;
}

bool CoinsStoreEncryptedDb::exists() {
    // The error-code overload does not throw; a failed query reads as no file.
    std::error_code ec;
    return std::filesystem::exists(database, ec);
}

void CoinsStoreEncryptedDb::checkFiles() { SQLConnection::checkPlainFiles(database); }

void CoinsStoreEncryptedDb::init() {
    removeUnfinished();
    disconnect();
    savedBooking_ = 0;
    unsaved_ = false;
    if (!exists()) {
        // Made whole, with the balance of 0 a missing row would be given.
        coins = savedCoins_ = 0;
        readable_ = true;
        // A failed build leaves `readable_` true, so a later `save` may still build the file.
        unsaved_ = !makeFile(0, 0);
        if (!unsaved_) connectQuietly();
        return;
    }
    load();
}

void CoinsStoreEncryptedDb::create(std::uint32_t startBalance) {
    removeUnfinished();
    disconnect();
    coins = savedCoins_ = added(0, startBalance);
    savedBooking_ = 0;
    // Set even after a failed load: the new file replaces the old one, so there is no unread
    // balance left to protect.
    readable_ = true;
    unsaved_ = !makeFile(coins, 0);
    // The key is derived now, at the start, and not at the first save.
    if (!unsaved_) connectQuietly();
    coinsChanged.dispatch(coins);
}

void CoinsStoreEncryptedDb::removeUnfinished() {
    std::error_code ec;
    // A leftover journal must go with its file, or it could be taken for the journal of the next
    // one built under that name. A missing file is no error here.
    for (const char* suffix : {"", "-journal"}) std::filesystem::remove(newDatabase.string() + suffix, ec);
}

bool CoinsStoreEncryptedDb::makeFile(std::int32_t balance, std::int64_t booking) {
    try {
        removeUnfinished();
        {
            // The inner block destroys the statement and the connection before the rename, so the
            // file is closed when it changes its name.
            auto connection = SQLConnection::open(newDatabase, SQLMode::create, options());
            connection->execute("BEGIN");
            connection->execute(createScript);
            SQLStatement replace(connection, REPLACE);
            replaceRow(replace, coinsId, balance);
            // Zero is stored as no row at all, which `load` reads back as 0.
            if (booking > 0) replaceRow(replace, bookingId, booking);
            // Written through to the disk before the file takes its name.
            connection->execute("COMMIT");
        }
        std::error_code ec;
        // The new name lies in the same directory, so this is a plain rename and not a copy; an
        // existing file of that name is replaced.
        std::filesystem::rename(newDatabase, database, ec);
        if (ec)
            throw Error("Cannot rename \"" + newDatabase.string() + "\" to \"" + database.string() + "\": " +
                            ec.message(),
                        ec.value());
        return true;
    } catch (const Error& e) {
        logStoreError(analytics_, e);
        removeUnfinished();
        return false;
    }
}

// Runs on every start, so a file left without its table is repaired.
void CoinsStoreEncryptedDb::connect() {
    disconnect();
    auto connection = SQLConnection::open(database, SQLMode::update, options());
    connection->execute(createScript);
    // Prepared once and kept for all saves on this connection.
    replace_.emplace(connection, REPLACE);
    // Assigned last: if any step above throws, `connection_` stays null, so a set connection
    // implies a usable `replace_`.
    connection_ = std::move(connection);
}

bool CoinsStoreEncryptedDb::connectQuietly() {
    try {
        connect();
        return true;
    } catch (const Error& e) {
        logStoreError(analytics_, e);
        disconnect();
        return false;
    }
}

void CoinsStoreEncryptedDb::disconnect() {
    // The statement belongs to the connection, so it is released first.
    replace_.reset();
    connection_.reset();
}

void CoinsStoreEncryptedDb::load() {
    coins = savedCoins_ = 0;
    // Stays false on every early return below, which keeps `save` from overwriting a balance that
    // was never read.
    readable_ = false;
    try {
        connect();
    } catch (const Error& e) {
        logStoreError(analytics_, e);
        disconnect();
        // A wrong key, or no database at all: reading it again would say so again.
        if (SQLConnection::isNotADatabase(e)) return;
    }
    std::optional<std::int64_t> balance;
    try {
        // A file that cannot be written is still read.
        const auto reader = connection_ ? connection_ : SQLConnection::open(database, SQLMode::read, options());
        balance = rowValue(reader, coinsId);
        savedBooking_ = std::max<std::int64_t>(0, rowValue(reader, bookingId).value_or(0));
    } catch (const Error& e) {
        logStoreError(analytics_, e);
        disconnect();
        // The booking may have been read before the error, so it is put back to 0 along with the
        // balance.
        savedBooking_ = 0;
        return;
    }
    readable_ = true;
    if (balance) {
        // Clamped before narrowing: a stored 3000000000 becomes 2147483647 and -5 becomes 0.
        coins = savedCoins_ =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(*balance, 0, std::numeric_limits<std::int32_t>::max()));
    } else {
        // The row is missing, so a balance of 0 is written; `readable_` has to be true by now or
        // `save` would refuse.
        unsaved_ = !save(0, savedBooking_);
    }
}

bool CoinsStoreEncryptedDb::save(std::int32_t balance, std::int64_t booking) {
    if (!readable_) return false;
    // Not there (its first build failed, or it was taken away): built whole
    // now, with the balance.
    if (!exists()) {
        disconnect();
        if (!makeFile(balance, booking)) return false;
        // The balance is already in the new file, so a failure to connect does not fail the save;
        // the next one tries to connect again.
        connectQuietly();
        return true;
    }
    if (!connection_ && !connectQuietly()) return false;
    try {
        // With the booking unchanged there is one row to write, and a single statement is a
        // transaction by itself.
        if (booking == savedBooking_) {
            replaceRow(*replace_, coinsId, balance);
            return true;
        }
        // The balance and the booking it has taken, together or not at all.
        connection_->execute("BEGIN IMMEDIATE");
        // The write lock was taken by BEGIN IMMEDIATE, so a competing writer makes that line fail,
        // before either row is changed.
        replaceRow(*replace_, coinsId, balance);
        replaceRow(*replace_, bookingId, booking);
        connection_->execute("COMMIT");
        return true;
    } catch (const Error& e) {
        logStoreError(analytics_, e);
        try {
            // If BEGIN failed, or the database has already rolled back by itself, no transaction
            // is open and a ROLLBACK would only raise a second error.
            if (connection_->inTransaction()) connection_->execute("ROLLBACK");
        } catch (const Error& rollback) {
            logStoreError(analytics_, rollback);
        }
        return false;
    }
}

bool CoinsStoreEncryptedDb::settle(const std::vector<CoinBooking>& owed) {
    if (!readable_) return false;
    const std::int64_t last = lastBooked(savedBooking_, owed);
    bool saved = true;
    if (last != savedBooking_) {
        const std::int32_t balance = withBookings(savedCoins_, savedBooking_, owed, true);
        saved = save(balance, last);
        unsaved_ = !saved;
        // The saved pair moves only after the write succeeded. On failure both keep their old
        // values, so the next `settle` starts from the same booking and neither loses nor repeats
        // a payment.
        if (saved) {
            savedCoins_ = balance;
            savedBooking_ = last;
        }
    }
    // Computed from the saved pair as it now stands, whether or not the save worked.
    coins = withBookings(savedCoins_, savedBooking_, owed, false);
    coinsChanged.dispatch(coins);
    return saved;
}

void CoinsStoreEncryptedDb::saveAgain() {
    // Writes the same pair again, so repeating it cannot add coins twice.
    if (readable_ && unsaved_) unsaved_ = !save(savedCoins_, savedBooking_);
}

void CoinsStoreEncryptedDb::add(std::uint32_t amount) {
    coins = added(coins, amount);
    // The amount goes to both balances so that their difference, the owed bookings, is kept. With
    // `coins` 120 and `savedCoins_` 100, adding 30 gives 150 and 130, and 130 is written.
    savedCoins_ = added(savedCoins_, amount);
    if (readable_) unsaved_ = !save(savedCoins_, savedBooking_);
    coinsChanged.dispatch(coins);
}

void CoinsStoreEncryptedDb::remove(std::uint32_t amount) {
    coins = removed(coins, amount);
    savedCoins_ = removed(savedCoins_, amount);
    // After a failed load the change lives in memory only.
    if (readable_) unsaved_ = !save(savedCoins_, savedBooking_);
    coinsChanged.dispatch(coins);
}
