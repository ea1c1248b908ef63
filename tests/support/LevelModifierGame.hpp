#pragma once

#include "support/ScriptedRandom.hpp"
#include "config/Over.hpp"
#include "config/Overs.hpp"
#include "data/StoreManager.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/events/TickProvider.hpp"
#include "features/FeatureManager.hpp"
#include "features/registerFeatures.hpp"
#include "model/GameState.hpp"
#include "support/FakeClock.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "support/TestDirectory.hpp"
#include "services/BaseballSoundProvider.hpp"
#include "sounds/GameSounds.hpp"
#include "art/Art.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/RecordingGameDisplay.hpp"
#include "config/ScreenSize.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A game with the sixteen level modifiers registered as the game does, on
// real stores in a fresh storage folder, a recording display, the real sound
// manager and a tick provider whose ticks the test dispatches itself.
class LevelModifierGame {
public:
    static constexpr double TICK = 1.0 / 32;

    // `prepare` may put files into the fresh storage folder before the stores open it.
    explicit LevelModifierGame(const std::string& folder = "modifiers",
                               const std::function<void(const std::filesystem::path&)>& prepare = {})
        : folder_(testDirectory(folder)), dir(folder_.path) {
        GameSounds::define();
        if (prepare) prepare(dir);
        stores.init(dir);
        gameState = std::make_unique<GameState>(stores, ticks.fixedTick, analytics);
        gameState->reset();
        features = registerFeatures(featureManager, *gameState, display, sounds, ticks, baseballs);
    }
    ~LevelModifierGame() { AudioDevice::close(); }
    LevelModifierGame(const LevelModifierGame&) = delete;
    LevelModifierGame& operator=(const LevelModifierGame&) = delete;

    // The start of the over after `overs` completed ones, as the start-of-over
    // state does it: the last over's modifiers off, the new over's on.
    void startOver(int overs) {
        if (gameState->currentOver) featureManager.removeFeatures(gameState->currentOver->features);
        gameState->overs = overs;
        gameState->balls = 0;
        gameState->currentOver = &Overs::getOver(overs);
        featureManager.applyFeatures(gameState->currentOver->features);
    }
    // A quit or restart: the over's modifiers off, then the model cleared.
    void leaveGame() {
        if (gameState->currentOver) featureManager.removeFeatures(gameState->currentOver->features);
        gameState->reset();
    }

    void scaledTicks(int count) {
        for (int i = 0; i < count; ++i) ticks.tick.dispatch(TICK);
    }
    void absoluteTicks(int count) {
        for (int i = 0; i < count; ++i) ticks.absoluteTick.dispatch(TICK);
    }
    int playing(const std::string& soundClass) const {
        auto classes = sounds.playingClasses();
        return static_cast<int>(std::count(classes.begin(), classes.end(), soundClass));
    }
    int playingStartingWith(const std::string& prefix) const {
        int n = 0;
        for (auto& c : sounds.playingClasses()) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    // Takes the storage folder away once everything using it has gone, so no
    // other test finds its files.
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder_;

public:
    ScreenSize screen{1280, 720};
    bool artRegistered = (Art::registerAll(), true);
    RecordingAnalytics analytics;
    FakeClock clock;
    FrameSource frames{clock};
    TickProvider ticks{frames};
    std::filesystem::path dir;
    StoreManager stores{analytics, "desktop"};
    std::unique_ptr<GameState> gameState;
    RecordingGameDisplay display{screen};
    SoundManager sounds{ticks.absoluteTick};
    // The draws of the tunes: 0 unless a test scripts them.
    ScriptedRandom random;
    BaseballSoundProvider baseballs{random};
    FeatureManager featureManager;
    std::vector<std::unique_ptr<Feature>> features;
};
