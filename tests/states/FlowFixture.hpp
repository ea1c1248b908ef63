#pragma once

#include "art/Art.hpp"
#include "config/ScreenSize.hpp"
#include "data/StoreManager.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/fsm/NullState.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "model/GameState.hpp"
#include "support/FakeClock.hpp"
#include "platform/app/DeferredDestruction.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "engine/events/TickProvider.hpp"
#include "support/TestDirectory.hpp"
#include "sounds/GameSounds.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/RecordingGameDisplay.hpp"
#include "support/RecordingLinks.hpp"
#include "platform/app/Random.hpp"
#include "support/RecordingShotControl.hpp"

#include <algorithm>
#include <string>
#include <vector>

// What every game-flow state stands on, without a window: real stores in a
// fresh folder, the model, a tick provider whose clocks a test dispatches
// directly (1/32 s adds up exactly), a recorded display and shot control, the
// sound manager, a root, the pause button and a machine.
class FlowFixture {
public:
    static constexpr double TICK = 1.0 / 32;

    FlowFixture() : screen(1280, 720) {
        Art::registerAll();
        GameSounds::define();
        root.addChild(&pauseButton);
    }
    ~FlowFixture() { fsm.removeStates(nullState); }

    // Clamped ticks, with the machine updated on each as the game does.
    void ticks(int count, double seconds = TICK) {
        for (int i = 0; i < count; ++i) {
            tickProvider.absoluteTick.dispatch(seconds);
            if (tickProvider.paused) continue;
            tickProvider.fixedTick.dispatch(seconds);
            tickProvider.tick.dispatch(seconds * tickProvider.speedAdjust);
        }
    }
    void seconds(double s) { ticks(static_cast<int>(s / TICK + 0.5)); }

    bool called(const std::string& call) const {
        return std::find(display.calls.begin(), display.calls.end(), call) != display.calls.end();
    }
    // Position of a call in the display's record, or -1.
    int indexOf(const std::string& call) const {
        auto it = std::find(display.calls.begin(), display.calls.end(), call);
        return it == display.calls.end() ? -1 : static_cast<int>(it - display.calls.begin());
    }
    std::vector<std::string> played() const { return sound.playingClasses(); }

    ScreenSize screen;
    RecordingAnalytics analytics;
    RecordingLinks links;
    Random random;
    StoreManager stores{analytics, "desktop"};
    // Open before anything that keeps a store.
    bool storesOpen = (stores.init(testDirectory("flow")), true);
    FakeClock clock;
    FrameSource frames{clock};
    TickProvider tickProvider{frames};
    GameState gameState{stores, tickProvider.fixedTick, analytics};
    RecordingGameDisplay display{screen};
    RecordingShotControl shotControl;
    SoundManager sound{tickProvider.absoluteTick};
    Sprite root;
    Sprite pauseButton;
    DeferredDestruction retired;
    StateMachine fsm;
    NullState nullState;
    Connection update = tickProvider.connectFixed([this](double s) { fsm.update(s); });
};
