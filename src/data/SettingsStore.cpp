#include "data/SettingsStore.hpp"

#include "data/Defaults.hpp"

SettingsStore::SettingsStore(const std::string& version)
    : TableStore("settings", Defaults::settings), version_(version) {
    if (defaultsComplete) store(Id::settingsVersion, version_);
}

void SettingsStore::reopen() {
    TableStore::reopen();
    if (defaultsComplete) store(Id::settingsVersion, version_);
}
