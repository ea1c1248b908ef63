#include "data/SettingsStore.hpp"

#include "data/Defaults.hpp"

SettingsStore::SettingsStore(const std::string& version) : TableStore("settings", Defaults::settings) {
    if (defaultsComplete) store(Id::settingsVersion, version);
}
