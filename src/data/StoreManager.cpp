#include "data/StoreManager.hpp"

#include "config/Platform.hpp"
#include "data/CoinsStoreAndroid.hpp"
#include "data/CoinsStoreBlackberry.hpp"
#include "data/CoinsStoreDesktop.hpp"
#include "data/CoinsStoreIos.hpp"
#include "data/Id.hpp"
#include "data/logStoreError.hpp"

// IF NOT EXISTS on every start repairs a file whose first start died half-way;
// SQLite keeps the plain CREATE TABLE text in the schema.
const char* const StoreManager::CREATE_STATEMENTS[4] = {
    "CREATE TABLE IF NOT EXISTS settings ( id CHARACTER(20) PRIMARY KEY, value CHARACTER(50) )",
    "CREATE TABLE IF NOT EXISTS help ( id CHARACTER(20) PRIMARY KEY, value INT )",
    "CREATE TABLE IF NOT EXISTS stats ( id CHARACTER(20) PRIMARY KEY, value INT )",
    "CREATE TABLE IF NOT EXISTS currentGame ( id CHARACTER(20) PRIMARY KEY, value INT )",
};

StoreManager::StoreManager(std::string platform, double screenDpi, std::string version)
    : platform_(std::move(platform)), screenDpi_(screenDpi), version_(std::move(version)) {}

StoreManager::~StoreManager() {
    if (connection && connection == opened_.lock()) connection = previous_.lock();
}

void StoreManager::init(const std::filesystem::path& storageDirectory, bool clean) {
    if (!initialised_) {
        previous_ = connection;
        initialised_ = true;
    }
    // The stores let go of the file first: a clean start deletes it.
    if (settingsStore) {
        settingsStore->close();
        statsStore->close();
        gameStatsStore->close();
        helpStore->close();
    }
    checkDatabase(storageDirectory / FILENAME, clean);
    opened_ = connection;
    if (settingsStore) {
        // The model and the screens keep references to these: open them again.
        settingsStore->reopen();
        statsStore->reopen();
        gameStatsStore->reopen();
        helpStore->reopen();
    } else {
        settingsStore = std::make_unique<SettingsStore>(version_);
        statsStore = std::make_unique<StatsStore>();
        gameStatsStore = std::make_unique<GameStatsStore>();
        helpStore = std::make_unique<HelpStore>();
    }
    // A coin store knows its folder: the same one is loaded again.
    if (!coinsStore || coinsDirectory_ != storageDirectory) {
        coinsStore = makeCoinsStore(storageDirectory);
        coinsDirectory_ = storageDirectory;
    }
    initCoinsStore();
    checkFirstTime();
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
        if (existed) createTables(*connection);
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
        logStoreError(e);
    }
}

void StoreManager::createTables(SQLConnection& connection) {
    try {
        for (const char* statement : CREATE_STATEMENTS) connection.execute(statement);
    } catch (const Error& e) {
        logStoreError(e);
    }
}

std::unique_ptr<CoinsStore> StoreManager::makeCoinsStore(const std::filesystem::path& storageDirectory) const {
    if (platform_ == Platform::ios) return std::make_unique<CoinsStoreIos>();
    if (platform_ == Platform::android) return std::make_unique<CoinsStoreAndroid>(storageDirectory, screenDpi_);
    if (platform_ == Platform::playbook) return std::make_unique<CoinsStoreBlackberry>(storageDirectory);
    return std::make_unique<CoinsStoreDesktop>(storageDirectory);
}

void StoreManager::initCoinsStore() {
    const bool existed = coinsStore->exists();
    coinsStore->init();
    if (!existed) coinsStore->add(initialCoins);
}

void StoreManager::checkFirstTime() {
    if (statsStore->retrieve(Id::statsGamesPlayed) == 0) helpStore->resetAll();
}
