/*
 * Starts the application one step a frame and passes the runtime's events on to the game and the
 * log. The steps run from showSplash through initDataStore and initGame, then wait for the stadium
 * before initGameComplete and startGame. They share one connection, startUpStep_, which each step
 * drops before the next is connected, so none runs twice. A store that fails to open ends the
 * chain there.
 */
#include "Loftwhack.hpp"

#include "Game.hpp"
#include "art/Art.hpp"
#include "config/AppConfig.hpp"
#include "config/Platform.hpp"
#include "debug/shortenStackTrace.hpp"
#include "engine/fsm/NullState.hpp"
#include "engine/fsm/State.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "platform/app/Error.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/display/DesktopMouse.hpp"
#include "platform/display/Stage.hpp"

#include <sstream>
#include <typeinfo>

namespace {
// A stream drops trailing zeros, so 96.0 becomes "96", where std::to_string would give
// "96.000000".
std::string numberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

Loftwhack::Loftwhack(Runtime& runtime, Stage& stage, AnalyticsLogger& analytics, Random& random,
                     BitmapUploader& uploader, std::string platform)
    : runtime_(runtime),
      stage_(stage),
      analytics_(analytics),
      random_(random),
      uploader_(uploader),
      platform_(std::move(platform)) {
    // No scaling: the game scales its own content. Medium quality until a
    // picture asks for more.
    runtime_.setQuality("medium");
    connections_.push_back(runtime_.activate.connect(this, &Loftwhack::reactivate));
    connections_.push_back(runtime_.deactivate.connect(this, &Loftwhack::deactivate));
    connections_.push_back(runtime_.exiting.connect(this, &Loftwhack::exiting));
    // The desktop window keeps its landscape shape: nothing to turn.
    connections_.push_back(runtime_.uncaughtError.connect(this, &Loftwhack::uncaughtErrorHandler));
    // On the stage before the splash is made, so that the game's root already has a stage.
    stage_.addChild(this);
    // The editor library: the splash is the first thing shown.
    Art::registerAll();
    showSplash();
    mouse_ = std::make_unique<DesktopMouse>(runtime_, stage_);
}

Loftwhack::~Loftwhack() {
    // The game goes before the stores it uses.
    game.reset();
}

int Loftwhack::stageWidth() const { return runtime_.screenResolutionX(); }
int Loftwhack::stageHeight() const { return runtime_.screenResolutionY(); }

void Loftwhack::showSplash() {
    screenSize.init(stageWidth(), stageHeight(), runtime_.dpi());
    // The game's clocks hear the frame event first, before every start-up step.
    game = std::make_unique<Game>(*this, runtime_, analytics_, screenSize, links, random_, uploader_);
    startUpStep_ = runtime_.frameSource().enterFrame.connect(this, &Loftwhack::initDataStore);
}

void Loftwhack::initDataStore() {
    startUpStep_.disconnect();
    // Measured again, in place: the game holds a reference to this same object and sees the new
    // figures.
    screenSize.init(stageWidth(), stageHeight(), runtime_.dpi());
    analytics_.startSession(AppConfig::analyticsId);
    analytics_.logEvent("Screen resolution",
                        {{"size", std::to_string(stageWidth()) + " x " + std::to_string(stageHeight())},
                         {"dpi", numberText(runtime_.dpi())}});
    // The desktop has no ambient audio mode: sound simply plays.
    storeManager = std::make_unique<StoreManager>(analytics_, platform_, runtime_.dpi());
    try {
        storeManager->init();
    } catch (...) {
        // Without its saves the game cannot go on: say so, and end.
        uncaughtErrorHandler(std::current_exception());
        std::string reason = "unknown error";
        std::filesystem::path file = AppConfig::storageDirectory() / StoreManager::FILENAME;
        try {
            // Rethrows the exception being handled, just to sort it by type; an OpenError also
            // names the file that failed, which replaces the default.
            throw;
        } catch (const StoreManager::OpenError& e) {
            reason = e.what();
            file = e.file;
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
        }
        // A file with any name but the database's is reported as the coin file. Errors that name
        // no file keep the default path and so count as the database.
        const bool coins = file.filename() != StoreManager::FILENAME;
        Runtime::showErrorMessage("Loftwhack cannot start", std::string(coins ? "The coin file \"" : "The settings database \"") +
                                                                file.string() + "\" could not be opened: " + reason);
        // No further step is connected on this path, so the game is never built while the runtime
        // is quitting.
        exitStatus_ = 1;
        runtime_.quit();
        return;
    }
    startUpStep_ = runtime_.frameSource().enterFrame.connect(this, &Loftwhack::initGame);
}

void Loftwhack::initGame() {
    startUpStep_.disconnect();
    GameCenter::init(analytics_);
    gameCentre = std::make_unique<GameCentreSignIn<GameCenter>>(*storeManager->settingsStore,
                                                                *storeManager->statsStore);
    gameCentre->initGameKit();
    // Connected before init, so the completion cannot be missed however soon it comes.
    built_ = game->initialisationComplete.connect(this, &Loftwhack::initGameComplete);
    game->init(*storeManager, isMobile);
}

// Waits for another frame, so that the game's own completion code returns before startApp is
// called.
void Loftwhack::initGameComplete() {
    built_.disconnect();
    startUpStep_ = runtime_.frameSource().enterFrame.connect(this, &Loftwhack::startGame);
}

void Loftwhack::startGame() {
    startUpStep_.disconnect();
    game->startApp();
}

// On Android deactivate ends the analytics session, so coming back opens a new one; elsewhere the
// session carries on.
void Loftwhack::reactivate() {
    if (platform_ == Platform::android) {
        playDummySound();
        if (game) {
            analytics_.startSession(AppConfig::analyticsId);
            game->appReactivated();
        }
        return;
    }
    if (game) game->appReactivated();
}

void Loftwhack::deactivate() {
    if (!game) return;
    // The game goes first, so that whatever it logs while pausing still falls within the session.
    game->appDeactivated();
    if (platform_ == Platform::android) analytics_.endSession();
}

void Loftwhack::exiting() {
    if (platform_ == Platform::android) analytics_.endSession();
}

void Loftwhack::playDummySound() {
    Sound silence([](SampleDataEvent& request) { request.data.insert(request.data.end(), 8, 0.0f); });
    auto channel = silence.play(0);
    // No channel means nothing is playing, so there is nothing to count or keep.
    if (!channel) return;
    auto sound = std::make_unique<DummySound>();
    sound->channel = std::move(channel);
    // The raw pointer stays good after the move below, since the vector takes over the same heap
    // object.
    DummySound* held = sound.get();
    sound->counting = runtime_.frameSource().enterFrame.connect([this, held] {
        // The test uses the count before it is raised: counting from 0, eleven frames pass and the
        // twelfth stops the sound. The erase comes last because it destroys the object held points
        // to.
        if (held->frames++ <= 10) return;
        held->channel->stop();
        held->counting.disconnect();
        std::erase_if(dummySounds_, [held](const auto& s) { return s.get() == held; });
    });
    dummySounds_.push_back(std::move(sound));
}

// Gives "null" before the game exists, so errors during early start-up can still be described.
std::string Loftwhack::currentStateName() const {
    State* state = game ? game->currentState() : nullptr;
    if (!state) return "null";
    const std::string name = state->className();
    // Where each state's class lives.
    if (dynamic_cast<NullState*>(state)) return "engine.fsm::" + name;
    return "states.game::" + name;
}

void Loftwhack::uncaughtErrorHandler(std::exception_ptr error) {
    Report report = describeError(error, currentStateName());
    analytics_.logError(report.id, report.text);
}

// Rethrows to find the type. An Error with a stack trace is described by the shortened trace
// alone, without the state. A standard exception saying "disk full" gives id "0" and "disk full in
// state " followed by the state's name.
Loftwhack::Report Loftwhack::describeError(std::exception_ptr error, const std::string& stateName) {
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        if (!e.stackTrace.empty()) return {std::to_string(e.errorID), shortenStackTrace(e.stackTrace)};
        return {std::to_string(e.errorID), e.message() + " in state " + stateName};
    } catch (const std::exception& e) {
        // The library's own errors carry no id.
        return {"0", std::string(e.what()) + " in state " + stateName};
    } catch (...) {
        return {"0", "Unknown Error"};
    }
}
