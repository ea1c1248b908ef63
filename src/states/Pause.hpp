#pragma once

#include "platform/events/Signal.hpp"
#include "platform/app/Input.hpp"
#include "platform/events/Connection.hpp"

#include <cstdint>
#include <memory>

class AnalyticsLogger;
class DeferredDestruction;
class DeliveryManagerProvider;
class DisplayObject;
class DisplayObjectContainer;
class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class MouseEvent;
class MovieClip;
class ScreenSize;
class SettingsStore;
class ShotControl;
class SoundManager;
class StateMachine;
class TickProvider;

// The pause menu. No state of the machine: it lies over whatever state is
// current and stops the clamped and scaled clocks, so that the state, every
// ball in the air and every animation stand still until resume. From it the
// player can also restart, quit to the menu and switch the sound.
class Pause {
public:
    // Everything given outlives the menu. `keys` are the stage's key presses
    // (Escape is the platform's back button); `retired` destroys the menu
    // once the click that closed it has been handled.
    Pause(StateMachine& fsm, GameState& gameState, ShotControl& shotControl, TickProvider& tickProvider,
          DeliveryManagerProvider& deliveryManagerProvider, SettingsStore& settingsStore, DisplayObjectContainer& root,
          SoundManager& soundManager, DisplayObject& pauseButton, HelpScreens& helpScreens, GameDisplay& display,
          FeatureManager& featureManager, Signal<const KeyboardInput&>& keys, DeferredDestruction& retired,
          AnalyticsLogger& analytics, const ScreenSize& screen);
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

    void enter();
    void exit();

    void resume(MouseEvent& event);
    void restart(MouseEvent& event);
    void quit(MouseEvent& event);
    void sound(MouseEvent& event);
    void swallowClick(MouseEvent& event);
    void backButton(const KeyboardInput& key);
    void resumeSound();

    bool isOpen() const { return menu != nullptr; }

    // The "PauseMenu" clip while the menu is up.
    std::unique_ptr<MovieClip> menu;
    std::int32_t controlEnabled = 0;
    bool soundOn = false;

private:
    MovieClip& soundSwitch() const;
    void showSoundState();

    StateMachine& fsm_;
    GameState& gameState_;
    ShotControl& shotControl_;
    TickProvider& tickProvider_;
    DeliveryManagerProvider& deliveryManagerProvider_;
    SettingsStore& settingsStore_;
    DisplayObjectContainer& root_;
    SoundManager& soundManager_;
    DisplayObject& pauseButton_;
    HelpScreens& helpScreens_;
    GameDisplay& display_;
    FeatureManager& featureManager_;
    Signal<const KeyboardInput&>& keys_;
    DeferredDestruction& retired_;
    AnalyticsLogger& analytics_;
    const ScreenSize& screen_;

    Connection resumeClick_, restartClick_, quitClick_, soundClick_, menuClick_, backKey_;
};
