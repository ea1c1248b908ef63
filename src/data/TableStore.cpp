/*
 * Serves one id/value table from a cache in memory and writes changes through to the database.
 * Opening reads the rows, then inserts the defaults that have none. A write changes the cache
 * first, then the row; ids whose write failed wait in unwritten_, ids without a row in missing_,
 * and writeUnwritten retries both. Between beginBooking and endBooking the writes belong to the
 * caller's transaction, and after one failure the rest are held back.
 */
#include "data/TableStore.hpp"

#include "data/logStoreError.hpp"

#include <cstdint>
#include <limits>

namespace {
template <typename Value>
Value fromColumn(const SQLValue& value);

template <>
std::string fromColumn<std::string>(const SQLValue& value) {
    return toText(value);
}

template <>
std::int32_t fromColumn<std::int32_t>(const SQLValue& value) {
    std::int64_t v = toInteger(value);
    // Stored integers have 64 bits: one outside the 32-bit range is clamped, so 3000000000 reads
    // as 2147483647 instead of wrapping negative.
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

SQLValue toColumn(const std::string& value) { return value; }
SQLValue toColumn(std::int32_t value) { return static_cast<std::int64_t>(value); }
}  // namespace

template <typename Value>
TableStore<Value>::TableStore(std::shared_ptr<SQLConnection> connection, AnalyticsLogger& analytics,
                              std::string table, const std::map<std::string, Value>& defaults)
    : analytics_(analytics), table_(std::move(table)), defaults_(defaults) {
    open(std::move(connection));
}

template <typename Value>
void TableStore<Value>::open(std::shared_ptr<SQLConnection> connection) {
    connection_ = std::move(connection);
    update_.emplace(connection_, "UPDATE " + table_ + " SET value=:value WHERE id=:id");
    selectAll_.emplace(connection_, "SELECT id, value FROM " + table_);
    unwritten_.clear();
    defaultsComplete = false;
    updateDefaults(defaults_);
}

template <typename Value>
void TableStore<Value>::close() {
    update_.reset();
    selectAll_.reset();
    connection_.reset();
    // The cache stays filled; with loaded_ false, write stops after updating it and never reaches
    // the statements just reset.
    loaded_ = false;
}

template <typename Value>
void TableStore<Value>::primeCache() {
    if (!selectAll_) return;  // closed: the cache goes on answering
    cache.clear();
    try {
        // Row by row: a read that breaks off keeps the rows before it.
        selectAll_->execute([this](std::vector<SQLValue>& row) { cache[toText(row[0])] = fromColumn<Value>(row[1]); });
        loaded_ = true;
        unwritten_.clear();
    } catch (const Error& e) {
        // Rows from a partial read still answer cached, but write and writeUnwritten now leave the
        // table alone.
        loaded_ = false;
        logStoreError(analytics_, e);
    }
}

template <typename Value>
void TableStore<Value>::updateDefaults(const std::map<std::string, Value>& defaults) {
    primeCache();
    missing_.clear();
    // After a partial read an absent id may only be unread, so no default is inserted for it.
    if (!loaded_) return;
    try {
        SQLStatement insert(connection_, insertText());
        for (auto& [id, value] : defaults) {
            if (cache.count(id)) continue;
            insert.setParameter(":id", id);
            insert.setParameter(":value", toColumn(value));
            insert.execute();
            cache[id] = value;
        }
        defaultsComplete = true;
    } catch (const Error& e) {
        logStoreError(analytics_, e);
        // Play reads the defaults all the same, and the rows go in with
        // whatever play has made of them once writes work again.
        for (auto& [id, value] : defaults) {
            if (cache.count(id)) continue;
            cache[id] = value;
            missing_.insert(id);
        }
    }
}

template <typename Value>
std::string TableStore<Value>::insertText() const {
    return "INSERT INTO " + table_ + " (id, value) VALUES (:id, :value)";
}

template <typename Value>
std::optional<Value> TableStore<Value>::cached(const std::string& id) const {
    auto it = cache.find(id);
    if (it == cache.end()) return std::nullopt;
    return it->second;
}

template <typename Value>
void TableStore<Value>::write(const std::string& id, const Value& value) {
    auto it = cache.find(id);
    // An equal value is skipped only if its row has it too: after a failed write of 5 the cache
    // holds 5 but the row does not, so a second write of 5 must run.
    if (it != cache.end() && it->second == value && !unwritten_.count(id)) return;
    cache[id] = value;
    if (!loaded_) return;
    writeThrough(id, value);
}

// Once true in a booking, the answer stays true until beginBooking or endBooking clears the flag,
// so no later write slips through.
template <typename Value>
bool TableStore<Value>::bookingBroken() {
    // The engine may have rolled the booking back at a failure (a full
    // disk): a write now would stand alone, a piece of the booking.
    if (inBooking_ && (bookingFailed_ || !connection_ || !connection_->inTransaction())) bookingFailed_ = true;
    return bookingFailed_;
}

template <typename Value>
bool TableStore<Value>::writeThrough(const std::string& id, const Value& value) {
    // Noted before the attempt: an UPDATE that works can still be rolled back, and endBooking must
    // then know the id.
    if (inBooking_) booked_.insert(id);
    if (bookingBroken()) {
        unwritten_.insert(id);
        return false;
    }
    try {
        update_->setParameter(":id", id);
        update_->setParameter(":value", toColumn(value));
        update_->execute();
        unwritten_.erase(id);
        return true;
    } catch (const Error& e) {
        unwritten_.insert(id);
        if (inBooking_) bookingFailed_ = true;
        logStoreError(analytics_, e);
        return false;
    }
}

template <typename Value>
void TableStore<Value>::writeUnwritten() {
    if (!loaded_) return;
    if (!missing_.empty()) {
        if (bookingBroken()) return;
        try {
            SQLStatement insert(connection_, insertText());
            const std::set<std::string> ids = missing_;
            for (const std::string& id : ids) {
                insert.setParameter(":id", id);
                // The cached value goes in, not the default: an UPDATE of a missing row matches
                // nothing and raises no error, so play's changes are only in the cache.
                insert.setParameter(":value", toColumn(cache[id]));
                insert.execute();
                missing_.erase(id);
                unwritten_.erase(id);
                if (inBooking_) {
                    booked_.insert(id);
                    insertedInBooking_.insert(id);
                }
            }
            defaultsComplete = true;
        } catch (const Error& e) {
            logStoreError(analytics_, e);
            // In a booking one failure dooms the whole, so the updates below are skipped; outside
            // one they are still tried.
            if (inBooking_) {
                bookingFailed_ = true;
                return;
            }
        }
    }
    // A copy: each write that works takes its id off the set.
    const std::set<std::string> ids = unwritten_;
    for (const std::string& id : ids) {
        // The newest value is written: an id that went from 5 to 6 to 7 while writes failed gets
        // one UPDATE, to 7.
        auto it = cache.find(id);
        if (it == cache.end()) {
            unwritten_.erase(id);
            continue;
        }
        if (!writeThrough(id, it->second) && inBooking_) return;
    }
}

template <typename Value>
void TableStore<Value>::beginBooking() {
    inBooking_ = true;
    bookingFailed_ = false;
    booked_.clear();
}

template <typename Value>
void TableStore<Value>::endBooking(bool committed) {
    // A rollback undoes the rows but not the cache, so each id touched waits again for
    // writeUnwritten to store its cached value.
    if (!committed) {
        for (const std::string& id : booked_) {
            // A row inserted in it is missing again.
            if (insertedInBooking_.count(id)) missing_.insert(id);
            else unwritten_.insert(id);
        }
    }
    insertedInBooking_.clear();
    inBooking_ = false;
    bookingFailed_ = false;
    booked_.clear();
}

template <typename Value>
void TableStore<Value>::resetTable() {
    if (!loaded_) primeCache();
    if (!loaded_) {
        // The stored rows were never read: reset the cache only.
        for (auto& [id, value] : cache) value = Value{};
        return;
    }
    bool reset = false;
    if (!bookingBroken()) {
        try {
            SQLStatement statement(connection_, "UPDATE " + table_ + " SET value=0");
            statement.execute();
            reset = true;
        } catch (const Error& e) {
            logStoreError(analytics_, e);
            if (inBooking_) bookingFailed_ = true;
        }
    }
    if (!reset) {
        // Play goes on from 0 all the same (a new game must not count on
        // from the last one's figures), and the zeros are written later.
        for (auto& [id, value] : cache) {
            value = Value{};
            unwritten_.insert(id);
        }
        return;
    }
    // Reads the zeros back into the cache; a read that works also empties unwritten_, whose older
    // values the UPDATE has replaced.
    primeCache();
    if (!inBooking_) return;
    if (!loaded_) bookingFailed_ = true;
    // The UPDATE touched the whole table, so a rollback must leave each of these ids waiting to be
    // written again.
    for (auto& [id, value] : cache) booked_.insert(id);
}

// The member templates are defined in this .cpp, so other sources can link only against the value
// types instantiated here.
template class TableStore<std::string>;
template class TableStore<std::int32_t>;
