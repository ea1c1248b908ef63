#pragma once

#include "engine/fsm/TimedState.hpp"
#include "platform/events/Connection.hpp"

#include <cstdint>

class DisplayObject;
class FeatureManager;
class GameDisplay;
class GameState;
class GameStatsStore;
class HelpScreens;
class SettingsStore;
class ShotControl;
class SoundManager;
class StateMachine;
class TickProvider;

// Rebuilds the game that was in progress when the application last stopped,
// from the stored game, and hands it on: to the next ball, the start of an
// over or the bonus. The composition root opens the pause menu over it.
class ResumeGame : public TimedState {
public:
    ResumeGame(StateMachine& fsm, GameState& gameState, GameStatsStore& gameStatsStore, SettingsStore& settingsStore,
               GameDisplay& display, SoundManager& soundManager, ShotControl& shotControl,
               DisplayObject& pauseButton, TickProvider& tickProvider, FeatureManager& featureManager,
               HelpScreens& helpScreens);

    void enter() override;
    void exit() override;
    void update(double) override {}

    void restoreState();
    void enterGame();
    void prepareStandardDelivery();
    void prepareSuperSixtySecsDelivery();
    void nextSixtySecsState();

    bool sixtySecs = false;
    std::int32_t sixtySecsBallCount = 0;

private:
    StateMachine& fsm_;
    GameState& gameState_;
    GameStatsStore& gameStatsStore_;
    SettingsStore& settingsStore_;
    GameDisplay& display_;
    SoundManager& soundManager_;
    ShotControl& shotControl_;
    DisplayObject& pauseButton_;
    TickProvider& tickProvider_;
    FeatureManager& featureManager_;
    HelpScreens& helpScreens_;
    Connection help_;
};
