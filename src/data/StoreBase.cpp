/*
 * Sets the journal and sync modes the settings connection opens with.
 */
#include "data/StoreBase.hpp"

SQLConnectionOptions StoreBase::connectionOptions() {
    SQLConnectionOptions options;
    options.journalMode = "WAL";
    options.synchronous = "NORMAL";
    return options;
}
