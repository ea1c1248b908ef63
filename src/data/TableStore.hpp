#pragma once

#include "data/StoreBase.hpp"
#include "platform/db/SQLStatement.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>

class AnalyticsLogger;

// A table of the settings database, held in a cache that answers every read.
// Writes go through at once, and only when the value changes. Every statement
// is guarded: a failure is reported and play goes on with the cache.
template <typename Value>
class TableStore : public StoreBase {
public:
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;
    virtual ~TableStore() = default;

    // Reloads the cache from the table.
    void primeCache();
    // Lets go of the database (before a new init of the stores); the cache
    // still answers, and nothing is written until the next open.
    void close();
    // Takes up the settings database's new connection (a new init of the
    // stores) and loads from it, adding any missing default row.
    virtual void reopen(std::shared_ptr<SQLConnection> connection) { open(std::move(connection)); }

    // Whether the last load worked. Until one does, nothing is written, so
    // rows that were never read are never overwritten.
    bool loaded() const { return loaded_; }

    // A booking: the writes between `beginBooking` and `endBooking` go to the
    // database in the one transaction the store manager has opened on the
    // shared connection. A write that fails, or finds that transaction gone,
    // fails the booking (`bookingFailed`); a booking that did not commit
    // leaves every id it wrote unwritten, to be written again.
    void beginBooking();
    void endBooking(bool committed);
    bool bookingFailed() const { return bookingFailed_; }
    // Writes again, from the cache, every id whose last write did not reach
    // the table, so that the table catches up with what play has kept.
    void writeUnwritten();
    // Whether every value in the cache has reached the table, every row
    // included.
    bool allWritten() const { return !loaded_ || (unwritten_.empty() && missing_.empty()); }

protected:
    // Loads from `connection` (none: nothing is read or written). Failures go
    // to `analytics`, which outlives the store.
    TableStore(std::shared_ptr<SQLConnection> connection, AnalyticsLogger& analytics, std::string table,
               const std::map<std::string, Value>& defaults);

    std::optional<Value> cached(const std::string& id) const;
    // Stores when the value differs from the cache, or when the last write of
    // the id failed.
    void write(const std::string& id, const Value& value);
    void resetTable();

    std::map<std::string, Value> cache;
    // Whether every missing default row went in.
    bool defaultsComplete = false;

private:
    void open(std::shared_ptr<SQLConnection> connection);
    // Runs the write statement for one id; false when it did not reach the table.
    bool writeThrough(const std::string& id, const Value& value);
    // Whether the booking under way has failed, or lost its transaction.
    bool bookingBroken();
    std::string insertText() const;
    void updateDefaults(const std::map<std::string, Value>& defaults);

    AnalyticsLogger& analytics_;
    std::string table_;
    std::map<std::string, Value> defaults_;
    std::shared_ptr<SQLConnection> connection_;
    std::optional<SQLStatement> update_;
    std::optional<SQLStatement> selectAll_;
    std::set<std::string> unwritten_;
    bool loaded_ = false;
    bool inBooking_ = false;
    bool bookingFailed_ = false;
    // The ids written in the booking under way, and those of them it inserted.
    std::set<std::string> booked_;
    std::set<std::string> insertedInBooking_;
    // Default rows whose insert failed: in the cache, not yet in the table.
    std::set<std::string> missing_;
};
