#pragma once

#include "data/CoinsStore.hpp"
#include "platform/db/SQLConnection.hpp"

#include <array>
#include <filesystem>
#include <string>

// The balance in an encrypted database file of its own, "loftwhackdata.db".
// Every operation opens a connection of its own and closes it when done, so no
// lock outlasts it. Failures are reported and absorbed.
//
// The file is never made in place: it is built whole (table and balance)
// under `NEW_FILENAME` beside it and then renamed into place, so that it
// exists only with its balance in it, whenever the game is stopped.
class CoinsStoreEncryptedDb : public CoinsStore {
public:
    static constexpr const char* FILENAME = "loftwhackdata.db";
    static constexpr const char* NEW_FILENAME = "loftwhackdata.db.new";
    static constexpr const char* createScript = "CREATE TABLE IF NOT EXISTS data ( id TEXT PRIMARY KEY, value INTEGER )";

    CoinsStoreEncryptedDb(const std::string& passPhrase, const std::filesystem::path& storageDirectory);

    bool exists() override;
    // The file and its journal must be plain files (not links, not pipes).
    void checkFiles() override;
    void init() override;
    // Builds the file with the start balance in it; when that fails the
    // balance is held for this run, and the next save tries to build it again.
    void create(std::uint32_t startBalance) override;
    void add(std::uint32_t amount) override;
    void remove(std::uint32_t amount) override;
    std::uint32_t get() const override { return static_cast<std::uint32_t>(coins); }

    const std::filesystem::path database;
    const std::filesystem::path newDatabase;
    const std::string coinsId = "coins";

private:
    void initialiseDatabase();
    void primeCache();
    void saveCoins();
    // Builds the file whole with `coins` in it; false when that failed (reported).
    bool makeFile();
    // What a build that was stopped left behind.
    void removeUnfinished();
    SQLConnectionOptions options() const;

    std::array<unsigned char, 16> key;
    std::int32_t coins = 0;
    // Set when a load failed for a reason other than the key: the balance on
    // disk was never read, so it must not be overwritten.
    bool savesBlocked = false;
};
