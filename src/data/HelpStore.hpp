#pragma once

#include "data/TableStore.hpp"

#include <cstdint>
#include <string>

// Which help screens have been shown (table help): 1 shown, 0 not yet.
class HelpStore : public TableStore<std::int32_t> {
public:
    HelpStore(std::shared_ptr<SQLConnection> connection, AnalyticsLogger& analytics);

    bool retrieve(const std::string& id) const { return cached(id) == 1; }
    void setShown(const std::string& id) { write(id, 1); }
    // Sets every row to 0.
    void resetAll() { resetTable(); }
};
