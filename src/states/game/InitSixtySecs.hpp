#pragma once

#include "engine/fsm/TimedState.hpp"
#include "platform/events/Connection.hpp"

class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class SoundManager;
class StateMachine;

// The introduction of the Rizor Odevu Dezirod bonus: the floodlights, its
// name on the crowd tiers, the Dedivivize's appearance on the televisions,
// the bonus modifier and music, and its help, whose dismissal starts it.
class InitSixtySecs : public TimedState {
public:
    InitSixtySecs(StateMachine& fsm, GameState& gameState, FeatureManager& featureManager, GameDisplay& display,
                  HelpScreens& helpScreens, SoundManager& soundManager);

    void enter() override;
    void exit() override;
    void update(double seconds) override;

    void stadiumReady();
    void closeEye();
    void countdownToChangeEye();
    void changeEye();
    void openEye();
    void zoomOut();
    void prepareOver();
    void nextState();

private:
    StateMachine& fsm_;
    GameState& gameState_;
    FeatureManager& featureManager_;
    GameDisplay& display_;
    HelpScreens& helpScreens_;
    SoundManager& soundManager_;
    Connection stadium_, tv_, help_;
};
