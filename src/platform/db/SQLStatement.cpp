/*
 * Compiles one SQL text on its first run and keeps the compiled form for later ones. Both execute
 * overloads go through run, which binds the stored parameters, steps to the end and hands over
 * each row; one overload collects the rows, the other passes them to the caller's handler.
 * Parameters live in a map apart from the engine's bindings, so they stay set between runs until
 * replaced or cleared.
 */
#include "platform/db/SQLStatement.hpp"

#include "platform/app/Error.hpp"
#include "platform/db/SQLConnection.hpp"

#include <sqlcipher/sqlite3.h>

SQLStatement::SQLStatement(std::shared_ptr<SQLConnection> connection, std::string text)
    : connection_(std::move(connection)), text_(std::move(text)) {}

SQLStatement::~SQLStatement() { sqlite3_finalize(stmt_); }

void SQLStatement::setParameter(const std::string& name, SQLValue value) {
    parameters_[name] = std::move(value);
}

void SQLStatement::prepare() {
    if (stmt_) return;
    // A statement made while no database was open fails like any other.
    if (!connection_) throw Error("SQL error in \"" + text_ + "\": no database connection", SQLITE_MISUSE);
    int rc = sqlite3_prepare_v2(connection_->handle(), text_.c_str(), -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        // Left null, so that a later run compiles the text again.
        stmt_ = nullptr;
        connection_->fail(rc, "SQL error in \"" + text_ + "\"");
    }
}

SQLResult SQLStatement::execute() {
    SQLResult result;
    // Column names are filled in before the first step, so a query without rows still reports
    // them.
    result.rowsAffected = run([&](std::vector<SQLValue>& row) { result.rows.push_back(std::move(row)); },
                              &result.columns);
    return result;
}

void SQLStatement::execute(const RowHandler& onRow) { run(onRow, nullptr); }

int SQLStatement::run(const RowHandler& onRow, std::vector<std::string>* columnNames) {
    prepare();
    sqlite3_reset(stmt_);
    // A reset alone keeps the old bindings; without this, a parameter dropped by clearParameters
    // would keep its last value instead of being NULL.
    sqlite3_clear_bindings(stmt_);
    for (auto& [name, value] : parameters_) {
        int index = sqlite3_bind_parameter_index(stmt_, name.c_str());
        // SQLite numbers parameters from 1 and gives 0 for a name the text does not contain.
        if (index == 0) throw Error("No parameter " + name + " in \"" + text_ + "\"", SQLITE_RANGE);
        int rc = SQLITE_OK;
        // SQLITE_TRANSIENT makes SQLite take its own copy of a text, so the binding does not
        // depend on the map's string.
        if (auto* i = std::get_if<std::int64_t>(&value)) rc = sqlite3_bind_int64(stmt_, index, *i);
        else if (auto* d = std::get_if<double>(&value)) rc = sqlite3_bind_double(stmt_, index, *d);
        else if (auto* s = std::get_if<std::string>(&value))
            rc = sqlite3_bind_text(stmt_, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else rc = sqlite3_bind_null(stmt_, index);
        if (rc != SQLITE_OK) connection_->fail(rc, "SQL error binding " + name + " in \"" + text_ + "\"");
    }

    const int columns = sqlite3_column_count(stmt_);
    if (columnNames)
        for (int c = 0; c < columns; ++c) columnNames->emplace_back(sqlite3_column_name(stmt_, c));
    // A handler that throws leaves the statement reset, holding no lock.
    struct Reset {
        sqlite3_stmt* stmt;
        ~Reset() { sqlite3_reset(stmt); }
    } reset{stmt_};
    for (;;) {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            // The reset gives the statement's own error code and message.
            int code = sqlite3_reset(stmt_);
            connection_->fail(code != SQLITE_OK ? code : rc, "SQL error in \"" + text_ + "\"");
        }
        std::vector<SQLValue> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            // The type is asked before the value is read, since reading a column as text may
            // convert it.
            switch (sqlite3_column_type(stmt_, c)) {
            case SQLITE_INTEGER: row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, c))); break;
            case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(stmt_, c)); break;
            case SQLITE_NULL: row.emplace_back(std::monostate{}); break;
            default: {
                // Text first, then its byte count, so that the count is that of the converted
                // text. The explicit length keeps zero bytes inside the value; an empty blob comes
                // back as a null pointer and becomes the empty text.
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
                row.emplace_back(std::string(text ? text : "", sqlite3_column_bytes(stmt_, c)));
            }
            }
        }
        onRow(row);
    }
    // The engine keeps the count of the last statement that changed rows.
    return sqlite3_stmt_readonly(stmt_) ? 0 : sqlite3_changes(connection_->handle());
}
