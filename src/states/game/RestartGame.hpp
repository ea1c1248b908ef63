#pragma once

#include "engine/fsm/TimedState.hpp"

class DisplayObject;
class FeatureManager;
class GameDisplay;
class GameState;
class ShotControl;
class SoundManager;
class StateMachine;

// The pause menu's restart: a new game at once, without the introduction.
// The menu sets the volume before and gives back the clocks after.
class RestartGame : public TimedState {
public:
    RestartGame(StateMachine& fsm, GameState& gameState, ShotControl& shotControl, GameDisplay& display,
                DisplayObject& pauseButton, SoundManager& soundManager, FeatureManager& featureManager);

    void enter() override;
    void exit() override {}
    void update(double) override {}

private:
    StateMachine& fsm_;
    GameState& gameState_;
    ShotControl& shotControl_;
    GameDisplay& display_;
    DisplayObject& pauseButton_;
    SoundManager& soundManager_;
    FeatureManager& featureManager_;
};
