#include "Loftwhack.hpp"
#include "platform/analytics/DesktopAnalyticsLogger.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "sounds/GameSounds.hpp"

#include <SDL.h>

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
        Renderer renderer(runtime.renderer());
        runtime.pointerDown.add([&](const PointerInput& p) { stage.handlePointerDown(p.x, p.y, p.touch); });
        runtime.pointerUp.add([&](const PointerInput& p) { stage.handlePointerUp(p.x, p.y, p.touch); });
        runtime.pointerMove.add([&](const PointerInput& p) { stage.handlePointerMove(p.x, p.y, p.touch); });
        runtime.render.add([&] {
            renderer.clear(0x000000);
            renderer.render(stage);
            SDL_RenderPresent(runtime.renderer());
        });

        Loftwhack app(runtime, stage);
        runtime.run();
        AudioDevice::close();
        return app.exitStatus();
    } catch (const std::exception& e) {
        Runtime::showErrorMessage("Loftwhack", e.what());
        return 1;
    }
}
