#pragma once

#include "data/TableStore.hpp"

#include <optional>
#include <string>

// The settings table: text values.
class SettingsStore : public TableStore<std::string> {
public:
    // `version` is written to the "version" row once the defaults are in.
    SettingsStore(std::shared_ptr<SQLConnection> connection, AnalyticsLogger& analytics, const std::string& version);

    // Writes the version again once the defaults are in.
    void reopen(std::shared_ptr<SQLConnection> connection) override;

    // The cached text; none for an id without a row.
    std::optional<std::string> retrieve(const std::string& id) const { return cached(id); }
    void store(const std::string& id, const std::string& value) { write(id, value); }

private:
    std::string version_;
};
