#include "data/HelpStore.hpp"

#include "data/Defaults.hpp"

HelpStore::HelpStore(std::shared_ptr<SQLConnection> connection)
    : TableStore(std::move(connection), "help", Defaults::help) {}
