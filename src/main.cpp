#include "Loftwhack.hpp"
#include "config/AppConfig.hpp"
#include "data/SaveFolder.hpp"
#include "platform/analytics/DesktopAnalyticsLogger.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/RuntimeDisplay.hpp"
#include "sounds/GameSounds.hpp"

#include <exception>

int main() {
    try {
        // Before anything is written: a save folder that cannot be used, or
        // that another game holds, stops the start here.
        SaveFolder saves;
        Runtime::Options options;
        options.title = AppConfig::application;
        options.organisation = AppConfig::organisation;
        options.application = AppConfig::application;
        Runtime runtime(options);
        DesktopAnalyticsLogger analytics(runtime.storageDirectory());
        GameSounds::define();
        AudioDevice::open();  // no device: the game runs silent

        Stage stage(runtime.stageWidth(), runtime.stageHeight());
        RuntimeDisplay display(runtime, stage);

        Random random;
        Loftwhack app(runtime, stage, analytics, random, display.renderer().textures());
        runtime.run();
        AudioDevice::close();
        return app.exitStatus();
    } catch (const std::exception& e) {
        Runtime::showErrorMessage("Loftwhack", e.what());
        return 1;
    }
}
