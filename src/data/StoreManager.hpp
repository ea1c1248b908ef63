#pragma once

#include "config/AppConfig.hpp"
#include "config/ScreenSize.hpp"
#include "data/CoinsStore.hpp"
#include "data/GameStatsStore.hpp"
#include "data/HelpStore.hpp"
#include "data/Id.hpp"
#include "data/SettingsStore.hpp"
#include "data/StatsStore.hpp"
#include "data/StoreBase.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class AnalyticsLogger;

// Opens the settings database at start-up (creating it on a first start),
// builds the four table stores and the platform's coin store, and gives a new
// coin store its start balance. The connection it opens is the one the four
// stores share. The stores live as long as the manager: whoever keeps a
// reference to one (the game model) keeps the manager too.
class StoreManager : public StoreBase {
public:
    static constexpr std::int32_t initialCoins = 250;

    // `platform` picks the coin store ("iOS", "android", "playbook", else the
    // desktop's); `screenDpi`, the DPI the runtime reports, goes into the
    // Android coin key; `version` is stored in the "version" row.
    // The stores report their failures to `analytics`, which outlives the manager.
    explicit StoreManager(AnalyticsLogger& analytics, std::string platform = AppConfig::platform,
                          double screenDpi = ScreenSize::uiDpi, std::string version = AppConfig::version);
    ~StoreManager();
    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    // Opens the stores in `storageDirectory`; `clean` deletes the settings
    // database first. Throws `OpenError` when the database cannot be opened
    // or written, when one of its four tables is not the game's (a view,
    // other columns), or when either save file, or a file the database
    // engine keeps beside it, is not a plain file (a link, a pipe): the
    // message names the file or the table, nothing is written, the stores
    // are then not built and `connection` is none. A second init opens
    // the same store objects again (on the new file, or the same one): every
    // reference to them stays good. Stores already held when an init fails
    // keep answering from their caches and write nothing until an init works.
    void init(const std::filesystem::path& storageDirectory, bool clean = false);
    // The same in the application's storage folder (the first start-up frame).
    void init(bool clean = false) { init(AppConfig::storageDirectory(), clean); }

    // What `init` throws: the save file that could not be opened, with the
    // error that stopped it.
    class OpenError : public Error {
    public:
        OpenError(const Error& cause, std::filesystem::path file)
            : Error(cause.message(), cause.errorID, cause.stackTrace), file(std::move(file)) {}
        std::filesystem::path file;
    };

    // Makes the store operations `writes` runs one booking: on the disk they
    // are all there or none of them, whenever the game is stopped. `coins`,
    // when not 0, is owed to the balance with them (earned; spent when
    // negative): recorded in the settings database in the same transaction,
    // then saved into the balance in the coin file's own, keyed so that it
    // counts once; a start that finds a record left by a stop in between
    // finishes it. Each booking first writes whatever the stores could not
    // write before, so the saves catch up with play as soon as writes work
    // again. Failures are reported; play goes on from the caches. A booking
    // made inside another joins it.
    void book(const std::function<void()>& writes, std::int32_t coins = 0);

    // Whether the saves are being written: false from a start or a booking
    // that could not write them until a booking that could.
    bool saving() const { return saving_; }
    // The new answer of `saving`, whenever it changes.
    Signal<bool> savingChanged;

    // The table of coins owed, made by the first booking that owes any.
    static constexpr const char* OWED_TABLE = "coinsOwed";

    // The settings database's one connection: none until the database is
    // open, and again after an open that failed.
    std::shared_ptr<SQLConnection> connection;

    std::unique_ptr<SettingsStore> settingsStore;
    std::unique_ptr<StatsStore> statsStore;
    std::unique_ptr<GameStatsStore> gameStatsStore;
    std::unique_ptr<HelpStore> helpStore;
    std::unique_ptr<CoinsStore> coinsStore;

    // The four tables, in the order they are made.
    static const char* const TABLES[4];
    static const char* const CREATE_STATEMENTS[4];

private:
    void checkDatabase(const std::filesystem::path& file, bool clean);
    void createDatabase(const std::filesystem::path& file);
    void createTables(SQLConnection& connection);
    std::set<std::string> tablesIn(const std::shared_ptr<SQLConnection>& connection);
    // Throws Error naming the first of the four tables that is not the game's
    // shape; `allMade`: a missing one too.
    static void checkTables(const std::shared_ptr<SQLConnection>& connection, bool allMade);
    std::unique_ptr<CoinsStore> makeCoinsStore(const std::filesystem::path& storageDirectory) const;
    void initCoinsStore();
    void checkFirstTime();
    // The booking's transaction; true when it committed.
    bool commitBooking(const std::function<void()>& writes);
    // Records the coins owed that are not booked yet, and clears those the
    // coin store has taken (in the transaction); true when it cleared.
    bool recordOwed();
    // Hands the coins owed to the coin store, and clears the records it has taken.
    void settleOwed();
    void clearOwed();
    // The records a stopped run left.
    void readOwed();
    std::int64_t nextBookingNumber() const;
    void setSaving(bool working);
    bool storesWritten() const;

    AnalyticsLogger& analytics_;
    std::string platform_;
    double screenDpi_;
    std::string version_;
    std::filesystem::path coinsDirectory_;
    // The tables the file held before this start made the missing ones.
    std::set<std::string> tablesFound_;
    // The coins owed to the balance and not yet saved into it, by number.
    std::vector<CoinBooking> owed_;
    // Records the coin store has taken whose clearing failed.
    bool owedToClear_ = false;
    int bookingDepth_ = 0;
    bool saving_ = true;
};
