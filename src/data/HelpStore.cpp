/*
 * Binds the generic table code to the "help" table and its defaults.
 */
#include "data/HelpStore.hpp"

#include "data/Defaults.hpp"

HelpStore::HelpStore(std::shared_ptr<SQLConnection> connection, AnalyticsLogger& analytics)
    : TableStore(std::move(connection), analytics, "help", Defaults::help) {}
