#include "data/StoreManager.hpp"

#include "config/Platform.hpp"
#include "data/CoinsStoreAndroid.hpp"
#include "data/CoinsStoreBlackberry.hpp"
#include "data/CoinsStoreDesktop.hpp"
#include "data/CoinsStoreIos.hpp"
#include "data/Id.hpp"
#include "data/logStoreError.hpp"
#include "platform/db/SQLStatement.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

// IF NOT EXISTS on every start repairs a file whose first start died half-way;
// SQLite keeps the plain CREATE TABLE text in the schema.
const char* const StoreManager::TABLES[4] = {"settings", "help", "stats", "currentGame"};

const char* const StoreManager::CREATE_STATEMENTS[4] = {
    "CREATE TABLE IF NOT EXISTS settings ( id CHARACTER(20) PRIMARY KEY, value CHARACTER(50) )",
    "CREATE TABLE IF NOT EXISTS help ( id CHARACTER(20) PRIMARY KEY, value INT )",
    "CREATE TABLE IF NOT EXISTS stats ( id CHARACTER(20) PRIMARY KEY, value INT )",
    "CREATE TABLE IF NOT EXISTS currentGame ( id CHARACTER(20) PRIMARY KEY, value INT )",
};

StoreManager::StoreManager(AnalyticsLogger& analytics, std::string platform, double screenDpi, std::string version)
    : analytics_(analytics), platform_(std::move(platform)), screenDpi_(screenDpi), version_(std::move(version)) {}

StoreManager::~StoreManager() = default;

void StoreManager::init(const std::filesystem::path& storageDirectory, bool clean) {
    // The stores let go of the file first: a clean start deletes it.
    if (settingsStore) {
        settingsStore->close();
        statsStore->close();
        gameStatsStore->close();
        helpStore->close();
    }
    owed_.clear();
    owedToClear_ = false;
    const std::filesystem::path settingsFile = storageDirectory / FILENAME;
    // A coin store knows its folder: the same one is loaded again.
    std::unique_ptr<CoinsStore> newCoins;
    if (!coinsStore || coinsDirectory_ != storageDirectory) newCoins = makeCoinsStore(storageDirectory);
    CoinsStore& coins = newCoins ? *newCoins : *coinsStore;
    // Both files are looked at before either is opened, so a start that
    // stops at one of them has written nothing.
    try {
        SQLConnection::checkPlainFiles(settingsFile);
    } catch (const Error& e) {
        connection.reset();
        throw OpenError(e, settingsFile);
    }
    try {
        coins.checkFiles();
    } catch (const Error& e) {
        connection.reset();
        throw OpenError(e, storageDirectory / CoinsStoreEncryptedDb::FILENAME);
    }
    try {
        checkDatabase(settingsFile, clean);
    } catch (const OpenError&) {
        throw;
    } catch (const Error& e) {
        throw OpenError(e, settingsFile);
    }
    if (settingsStore) {
        // The model and the screens keep references to these: open them again.
        settingsStore->reopen(connection);
        statsStore->reopen(connection);
        gameStatsStore->reopen(connection);
        helpStore->reopen(connection);
    } else {
        settingsStore = std::make_unique<SettingsStore>(connection, analytics_, version_);
        statsStore = std::make_unique<StatsStore>(connection, analytics_);
        gameStatsStore = std::make_unique<GameStatsStore>(connection, analytics_);
        helpStore = std::make_unique<HelpStore>(connection, analytics_);
    }
    if (newCoins) {
        coinsStore = std::move(newCoins);
        coinsDirectory_ = storageDirectory;
    }
    initCoinsStore();
    // A booking stopped between its two files is finished now.
    readOwed();
    if (coinsStore->takesBookings())
        settleOwed();
    else {
        // Kept on disk for a run that can read the balance.
        owed_.clear();
        owedToClear_ = false;
    }
    checkFirstTime();
    saving_ = storesWritten() && coinsStore->saving();
}

bool StoreManager::storesWritten() const {
    return settingsStore->allWritten() && statsStore->allWritten() && gameStatsStore->allWritten() &&
           helpStore->allWritten();
}

void StoreManager::setSaving(bool working) {
    if (working == saving_) return;
    saving_ = working;
    savingChanged.dispatch(working);
}

void StoreManager::book(const std::function<void()>& writes, std::int32_t coins) {
    const bool owes = coins != 0 && coinsStore && coinsStore->takesBookings();
    if (owes) owed_.push_back({nextBookingNumber(), coins, false});
    // A balance that was never read takes nothing: the coins last for this run.
    auto forThisRunOnly = [&] {
        if (coins == 0 || owes || !coinsStore) return;
        if (coins > 0)
            coinsStore->add(static_cast<std::uint32_t>(coins));
        else
            coinsStore->remove(static_cast<std::uint32_t>(-static_cast<std::int64_t>(coins)));
    };
    if (bookingDepth_ > 0) {
        // Joins the booking under way, which records and settles the coins.
        writes();
        forThisRunOnly();
        return;
    }
    bool committed = false;
    try {
        committed = commitBooking(writes);
    } catch (...) {
        // Nothing of a booking whose writes broke off is owed.
        if (owes) owed_.pop_back();
        throw;
    }
    if (committed) {
        for (CoinBooking& b : owed_) b.booked = true;
        // Writes work again: so does the balance whose save failed (a coin
        // file a full disk kept from being built).
        if (coinsStore && !coinsStore->saving()) coinsStore->saveAgain();
    }
    forThisRunOnly();
    settleOwed();
    setSaving(committed && storesWritten() && (!coinsStore || coinsStore->saving()));
}

bool StoreManager::commitBooking(const std::function<void()>& writes) {
    TableStore<std::string>* settings = settingsStore.get();
    IntegerTableStore* tables[] = {statsStore.get(), gameStatsStore.get()};
    HelpStore* help = helpStore.get();
    auto each = [&](auto&& f) {
        if (settings) f(*settings);
        for (IntegerTableStore* t : tables)
            if (t) f(*t);
        if (help) f(*help);
    };
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(bookingDepth_);

    bool begun = false;
    if (connection) {
        try {
            connection->execute("BEGIN");
            begun = true;
        } catch (const Error& e) {
            logStoreError(analytics_, e);
        }
    }
    auto rollBack = [&] {
        try {
            if (begun && connection->inTransaction()) connection->execute("ROLLBACK");
        } catch (const Error& e) {
            logStoreError(analytics_, e);
        }
    };
    // Without a transaction every write is refused and kept for later:
    // written one by one, a stop between them would keep half the booking.
    each([](auto& store) { store.beginBooking(); });
    try {
        each([](auto& store) { store.writeUnwritten(); });
        writes();
    } catch (...) {
        rollBack();
        each([](auto& store) { store.endBooking(false); });
        throw;
    }
    bool committed = false;
    bool whole = begun && connection->inTransaction();
    each([&](auto& store) { whole = whole && !store.bookingFailed(); });
    if (whole) {
        try {
            const bool cleared = recordOwed();
            connection->execute("COMMIT");
            committed = true;
            if (cleared) owedToClear_ = false;
        } catch (const Error& e) {
            logStoreError(analytics_, e);
        }
    }
    if (!committed) rollBack();
    each([&](auto& store) { store.endBooking(committed); });
    return committed;
}

bool StoreManager::recordOwed() {
    const bool unbooked = std::any_of(owed_.begin(), owed_.end(), [](const CoinBooking& b) { return !b.booked; });
    if (!unbooked && !owedToClear_) return false;
    connection->execute(std::string("CREATE TABLE IF NOT EXISTS ") + OWED_TABLE +
                        " ( id INTEGER PRIMARY KEY, value INT )");
    SQLStatement insert(connection, std::string("REPLACE INTO ") + OWED_TABLE + " (id, value) VALUES (:id, :value)");
    for (const CoinBooking& b : owed_) {
        if (b.booked) continue;
        insert.setParameter(":id", b.number);
        insert.setParameter(":value", static_cast<std::int64_t>(b.amount));
        insert.execute();
    }
    if (owedToClear_) {
        SQLStatement clear(connection, std::string("DELETE FROM ") + OWED_TABLE + " WHERE id <= :taken");
        clear.setParameter(":taken", coinsStore->lastBooking());
        clear.execute();
    }
    return owedToClear_;
}

void StoreManager::settleOwed() {
    if (owed_.empty() || !coinsStore) return;
    if (!coinsStore->settle(owed_)) return;
    const std::int64_t taken = coinsStore->lastBooking();
    const auto before = owed_.size();
    std::erase_if(owed_, [taken](const CoinBooking& b) { return b.booked && b.number <= taken; });
    if (owed_.size() != before) owedToClear_ = true;
    clearOwed();
}

void StoreManager::clearOwed() {
    if (!owedToClear_ || !connection || bookingDepth_ > 0) return;
    try {
        SQLStatement clear(connection, std::string("DELETE FROM ") + OWED_TABLE + " WHERE id <= :taken");
        clear.setParameter(":taken", coinsStore->lastBooking());
        clear.execute();
        owedToClear_ = false;
    } catch (const Error& e) {
        logStoreError(analytics_, e);
    }
}

void StoreManager::readOwed() {
    owed_.clear();
    if (!connection) return;
    try {
        SQLStatement table(connection, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=:name");
        table.setParameter(":name", std::string(OWED_TABLE));
        if (toInteger(table.execute().rows.at(0).at(0)) == 0) return;
        SQLStatement select(connection, std::string("SELECT id, value FROM ") + OWED_TABLE + " ORDER BY id");
        for (auto& row : select.execute().rows) {
            const std::int64_t amount = std::clamp<std::int64_t>(toInteger(row[1]), std::numeric_limits<std::int32_t>::min() + 1,
                                                                 std::numeric_limits<std::int32_t>::max());
            owed_.push_back({toInteger(row[0]), static_cast<std::int32_t>(amount), true});
        }
    } catch (const Error& e) {
        logStoreError(analytics_, e);
        owed_.clear();
    }
    // Those the coin file has taken already are only cleared.
    if (!owed_.empty()) owedToClear_ = true;
}

std::int64_t StoreManager::nextBookingNumber() const {
    std::int64_t last = coinsStore ? coinsStore->lastBooking() : 0;
    for (const CoinBooking& b : owed_) last = std::max(last, b.number);
    return last + 1;
}

void StoreManager::checkDatabase(const std::filesystem::path& file, bool clean) {
    connection.reset();
    try {
        std::error_code ec;
        if (clean) {
            // The log and its index go with the file: a stale log would be
            // replayed into the new database.
            for (const char* suffix : {"", "-wal", "-shm"}) {
                std::filesystem::path part = file.string() + suffix;
                if (std::filesystem::exists(part) && !std::filesystem::remove(part, ec))
                    throw Error("Cannot delete \"" + part.string() + "\": " + ec.message(), ec.value());
            }
        }
        const bool existed = std::filesystem::exists(file, ec);
        if (!existed) createDatabase(file);
        connection = SQLConnection::open(file, SQLMode::update, connectionOptions());
        tablesFound_ = existed ? tablesIn(connection) : std::set<std::string>{};
        if (existed) {
            // Before anything is made beside a table of the wrong shape.
            checkTables(connection, false);
            createTables(*connection);
        }
        checkTables(connection, true);
    } catch (...) {
        connection.reset();
        throw;
    }
}

void StoreManager::createDatabase(const std::filesystem::path& file) {
    try {
        auto creation = SQLConnection::open(file, SQLMode::create);
        createTables(*creation);
    } catch (const Error& e) {
        logStoreError(analytics_, e);
    }
}

void StoreManager::createTables(SQLConnection& connection) {
    try {
        for (const char* statement : CREATE_STATEMENTS) connection.execute(statement);
    } catch (const Error& e) {
        logStoreError(analytics_, e);
    }
}

std::set<std::string> StoreManager::tablesIn(const std::shared_ptr<SQLConnection>& connection) {
    std::set<std::string> names;
    try {
        SQLStatement select(connection, "SELECT lower(name) FROM sqlite_master WHERE type='table'");
        for (auto& row : select.execute().rows) names.insert(toText(row[0]));
    } catch (const Error& e) {
        logStoreError(analytics_, e);
    }
    return names;
}

// The stores read and write only `id` and `value` of their own four tables:
// anything else in their place would be worked around in silence, with
// nothing in it ever read or saved.
void StoreManager::checkTables(const std::shared_ptr<SQLConnection>& connection, bool allMade) {
    auto fail = [](const std::string& why) { throw Error(why, SQLConnection::SCHEMA_ERROR); };
    for (const char* table : TABLES) {
        const std::string name = table;
        SQLStatement kind(connection,
                          "SELECT type FROM sqlite_master WHERE lower(name)=lower(:name) AND type<>'trigger'");
        kind.setParameter(":name", name);
        const auto found = kind.execute().rows;
        if (found.empty()) {
            if (!allMade) continue;
            fail("the table \"" + name + "\" is missing and could not be made");
        }
        const std::string type = toText(found.front()[0]);
        if (type != "table")
            fail("the table \"" + name + "\" is not the game's: it is " + (type == "index" ? "an " : "a ") + type);
        SQLStatement info(connection, "PRAGMA table_info(\"" + name + "\")");
        std::set<std::string> columns;
        std::string listed;
        for (auto& row : info.execute().rows) {
            std::string column = toText(row[1]);
            listed += (listed.empty() ? "" : ", ") + column;
            for (char& c : column) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            columns.insert(column);
        }
        if (columns != std::set<std::string>{"id", "value"})
            fail("the table \"" + name + "\" is not the game's: its columns are (" + listed + "), not (id, value)");
    }
}

std::unique_ptr<CoinsStore> StoreManager::makeCoinsStore(const std::filesystem::path& storageDirectory) const {
    if (platform_ == Platform::ios) return std::make_unique<CoinsStoreIos>();
    if (platform_ == Platform::android) return std::make_unique<CoinsStoreAndroid>(storageDirectory, screenDpi_, analytics_);
    if (platform_ == Platform::playbook) return std::make_unique<CoinsStoreBlackberry>(storageDirectory, analytics_);
    return std::make_unique<CoinsStoreDesktop>(storageDirectory, analytics_);
}

void StoreManager::initCoinsStore() {
    if (coinsStore->exists())
        coinsStore->init();
    else
        coinsStore->create(initialCoins);
}

void StoreManager::checkFirstTime() {
    // Statistics that were lost (their table made again at this start) say
    // nothing about the help the player has seen: those flags stay.
    const bool statsLost = !tablesFound_.count("stats") && tablesFound_.count("help");
    if (statsStore->retrieve(Id::statsGamesPlayed) == 0 && !statsLost) helpStore->resetAll();
}
