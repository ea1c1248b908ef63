/*
 * Stamps the version over the table the base has just opened; when the row already holds that
 * version, write returns without running a statement.
 */
#include "data/SettingsStore.hpp"

#include "data/Defaults.hpp"

SettingsStore::SettingsStore(std::shared_ptr<SQLConnection> connection, AnalyticsLogger& analytics,
                             const std::string& version)
    : TableStore(std::move(connection), analytics, "settings", Defaults::settings), version_(version) {
    if (defaultsComplete) store(Id::settingsVersion, version_);
}

void SettingsStore::reopen(std::shared_ptr<SQLConnection> connection) {
    TableStore::reopen(std::move(connection));
    if (defaultsComplete) store(Id::settingsVersion, version_);
}
