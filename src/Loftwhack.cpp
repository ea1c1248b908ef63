#include "Loftwhack.hpp"

#include "config/AppConfig.hpp"
#include "config/Platform.hpp"
#include "config/ScreenSize.hpp"
#include "debug/shortenStackTrace.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/app/Error.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"

#include <cmath>
#include <sstream>

namespace {
std::string numberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

Loftwhack::Loftwhack(Runtime& runtime, Stage& stage) : runtime_(runtime), stage_(stage) {
    // No scaling: the game scales its own content. Medium quality until a
    // picture asks for more.
    runtime_.setQuality("medium");
    connections_.push_back(runtime_.activate.connect(this, &Loftwhack::reactivate));
    connections_.push_back(runtime_.deactivate.connect(this, &Loftwhack::deactivate));
    connections_.push_back(runtime_.exiting.connect(this, &Loftwhack::exiting));
    AppConfig::stage = &stage_;
    connections_.push_back(runtime_.uncaughtError.connect(this, &Loftwhack::uncaughtErrorHandler));
    stage_.addChild(this);
    showSplash();
}

Loftwhack::~Loftwhack() {
    if (AppConfig::stage == &stage_) AppConfig::stage = nullptr;
}

int Loftwhack::stageWidth() const { return runtime_.screenResolutionX(); }
int Loftwhack::stageHeight() const { return runtime_.screenResolutionY(); }

void Loftwhack::showSplash() {
    ScreenSize::init(stageWidth(), stageHeight(), runtime_.dpi());
    firstFrame_ = runtime_.frameSource().enterFrame.connect(this, &Loftwhack::initDataStore);
}

void Loftwhack::initDataStore() {
    firstFrame_.disconnect();
    ScreenSize::init(stageWidth(), stageHeight(), runtime_.dpi());
    Analytics::startSession(AppConfig::analyticsId);
    Analytics::logEvent("Screen resolution",
                        {{"size", std::to_string(stageWidth()) + " x " + std::to_string(stageHeight())},
                         {"dpi", numberText(runtime_.dpi())}});
    // The desktop has no ambient audio mode: sound simply plays.
    storeManager = std::make_unique<StoreManager>(AppConfig::platform, runtime_.dpi());
    try {
        storeManager->init();
    } catch (...) {
        // Without its settings the game cannot go on: say so, and end.
        uncaughtErrorHandler(std::current_exception());
        std::string reason = "unknown error";
        try {
            throw;
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
        }
        const auto file = (AppConfig::storageDirectory() / StoreManager::FILENAME).string();
        Runtime::showErrorMessage("Loftwhack cannot start",
                                  "The settings database \"" + file + "\" could not be opened: " + reason);
        exitStatus_ = 1;
        runtime_.quit();
    }
}

void Loftwhack::reactivate() {
    // Nothing to pass on before the game exists.
}

void Loftwhack::deactivate() {}

void Loftwhack::exiting() {
    if (AppConfig::platform == Platform::android) Analytics::endSession();
}

std::string Loftwhack::currentStateName() const { return "null"; }

void Loftwhack::uncaughtErrorHandler(std::exception_ptr error) {
    Report report = describeError(error, currentStateName());
    Analytics::logError(report.id, report.text);
}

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
