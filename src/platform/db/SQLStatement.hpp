#pragma once

#include "platform/db/SQLValue.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SQLConnection;
struct sqlite3_stmt;

struct SQLResult {
    std::vector<std::string> columns;
    std::vector<std::vector<SQLValue>> rows;
    // Rows inserted, updated or deleted by the statement (0 for a query).
    int rowsAffected = 0;
};

// A statement with named parameters (":id"), prepared on its first run and
// run again with new parameters. Values are always bound, never spliced into
// the text. After each run the statement is reset, so it holds no lock.
class SQLStatement {
public:
    SQLStatement(std::shared_ptr<SQLConnection> connection, std::string text);
    ~SQLStatement();
    SQLStatement(const SQLStatement&) = delete;
    SQLStatement& operator=(const SQLStatement&) = delete;

    const std::string& text() const { return text_; }

    // `name` includes its prefix (":id"). Unset parameters are NULL.
    void setParameter(const std::string& name, SQLValue value);
    void clearParameters() { parameters_.clear(); }

    // Runs to completion; throws `Error` with SQLite's result code.
    SQLResult execute();
    // The same, handing each row over as it comes: the rows before a failure
    // have been seen when it is thrown.
    using RowHandler = std::function<void(std::vector<SQLValue>& row)>;
    void execute(const RowHandler& onRow);

private:
    void prepare();
    int run(const RowHandler& onRow, std::vector<std::string>* columns);

    std::shared_ptr<SQLConnection> connection_;
    std::string text_;
    sqlite3_stmt* stmt_ = nullptr;
    std::map<std::string, SQLValue> parameters_;
};
