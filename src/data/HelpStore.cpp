#include "data/HelpStore.hpp"

#include "data/Defaults.hpp"

HelpStore::HelpStore() : TableStore("help", Defaults::help) {}
