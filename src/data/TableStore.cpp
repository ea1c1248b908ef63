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
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

SQLValue toColumn(const std::string& value) { return value; }
SQLValue toColumn(std::int32_t value) { return static_cast<std::int64_t>(value); }
}  // namespace

template <typename Value>
TableStore<Value>::TableStore(std::string table, const std::map<std::string, Value>& defaults)
    : table_(std::move(table)), defaults_(defaults) {
    open();
}

template <typename Value>
void TableStore<Value>::open() {
    connection_ = StoreBase::connection;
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
        loaded_ = false;
        logStoreError(e);
    }
}

template <typename Value>
void TableStore<Value>::updateDefaults(const std::map<std::string, Value>& defaults) {
    primeCache();
    if (!loaded_) return;
    try {
        SQLStatement insert(connection_, "INSERT INTO " + table_ + " (id, value) VALUES (:id, :value)");
        for (auto& [id, value] : defaults) {
            if (cache.count(id)) continue;
            insert.setParameter(":id", id);
            insert.setParameter(":value", toColumn(value));
            insert.execute();
            cache[id] = value;
        }
        defaultsComplete = true;
    } catch (const Error& e) {
        logStoreError(e);
    }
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
    if (it != cache.end() && it->second == value && !unwritten_.count(id)) return;
    cache[id] = value;
    if (!loaded_) return;
    try {
        update_->setParameter(":id", id);
        update_->setParameter(":value", toColumn(value));
        update_->execute();
        unwritten_.erase(id);
    } catch (const Error& e) {
        unwritten_.insert(id);
        logStoreError(e);
    }
}

template <typename Value>
void TableStore<Value>::resetTable() {
    if (!loaded_) primeCache();
    if (!loaded_) {
        // The stored rows were never read: reset the cache only.
        for (auto& [id, value] : cache) value = Value{};
        return;
    }
    try {
        SQLStatement reset(connection_, "UPDATE " + table_ + " SET value=0");
        reset.execute();
    } catch (const Error& e) {
        logStoreError(e);
        return;
    }
    primeCache();
}

template class TableStore<std::string>;
template class TableStore<std::int32_t>;
