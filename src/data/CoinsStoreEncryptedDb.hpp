#pragma once

#include "data/CoinsStore.hpp"
#include "platform/db/SQLConnection.hpp"
#include "platform/db/SQLStatement.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class AnalyticsLogger;

// The balance in an encrypted database file of its own, "loftwhackdata.db".
// The file is opened once, when the balance is loaded (the key is derived
// then, and only then), and the connection is kept for the run: every save
// is written to the file at once, in a transaction of its own that holds no
// lock once it returns. Failures are reported and absorbed.
//
// The file is never made in place: it is built whole (table and balance)
// under `NEW_FILENAME` beside it and then renamed into place, so that it
// exists only with its balance in it, whenever the game is stopped.
class CoinsStoreEncryptedDb : public CoinsStore {
public:
    static constexpr const char* FILENAME = "loftwhackdata.db";
    static constexpr const char* NEW_FILENAME = "loftwhackdata.db.new";
    static constexpr const char* createScript = "CREATE TABLE IF NOT EXISTS data ( id TEXT PRIMARY KEY, value INTEGER )";

    // Failures go to `analytics`, which outlives the store.
    CoinsStoreEncryptedDb(const std::string& passPhrase, const std::filesystem::path& storageDirectory,
                          AnalyticsLogger& analytics);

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
    bool takesBookings() const override { return readable_; }
    bool settle(const std::vector<CoinBooking>& owed) override;
    std::int64_t lastBooking() const override { return savedBooking_; }
    bool saving() const override { return !unsaved_; }
    void saveAgain() override;

    const std::filesystem::path database;
    const std::filesystem::path newDatabase;
    const std::string coinsId = "coins";
    // The number of the last booking saved into the balance; a file without
    // the row has taken none.
    const std::string bookingId = "lastBooking";

private:
    // Opens the connection kept for the run, repairing a file left without
    // its table; throws Error when it cannot.
    void connect();
    // The same, reporting a failure instead.
    bool connectQuietly();
    void disconnect();
    void load();
    // Writes the balance and, when it moved, the last booking's number, in
    // one transaction; builds the file when it is not there. False when that
    // failed (reported).
    bool save(std::int32_t balance, std::int64_t booking);
    // Builds the file whole with the balance in it; false when that failed (reported).
    bool makeFile(std::int32_t balance, std::int64_t booking);
    // What a build that was stopped left behind.
    void removeUnfinished();
    SQLConnectionOptions options() const;

    std::array<unsigned char, 16> key;
    // The balance in memory, with every booking owed to it.
    std::int32_t coins = 0;
    // The balance the file holds (or is to hold, once it can be built), and
    // the number of the last booking in it.
    std::int32_t savedCoins_ = 0;
    std::int64_t savedBooking_ = 0;
    // False when a load failed: the balance on disk was never read, so it
    // must not be overwritten (and a wrong key cannot write either).
    bool readable_ = true;
    bool unsaved_ = false;
    AnalyticsLogger& analytics_;
    std::shared_ptr<SQLConnection> connection_;
    std::optional<SQLStatement> replace_;
};
