#include "Loftwhack.hpp"
#include "platform/analytics/DesktopAnalyticsLogger.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/RuntimeDisplay.hpp"
#include "sounds/GameSounds.hpp"

#include <exception>

namespace {
// Keeps the logger installed exactly as long as it lives.
class InstalledAnalytics {
public:
    explicit InstalledAnalytics(AnalyticsLogger& logger) { Analytics::install(&logger); }
    ~InstalledAnalytics() { Analytics::install(nullptr); }
};
}  // namespace

int main() {
    try {
        Runtime runtime;
        DesktopAnalyticsLogger analytics(runtime.storageDirectory());
        InstalledAnalytics installed(analytics);
        GameSounds::define();
        AudioDevice::open();  // no device: the game runs silent

        Stage stage(runtime.stageWidth(), runtime.stageHeight());
        RuntimeDisplay display(runtime, stage);

        Loftwhack app(runtime, stage);
        runtime.run();
        AudioDevice::close();
        return app.exitStatus();
    } catch (const std::exception& e) {
        Runtime::showErrorMessage("Loftwhack", e.what());
        return 1;
    }
}
