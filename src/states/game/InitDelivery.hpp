#pragma once

#include "engine/fsm/TimedState.hpp"
#include "platform/events/Connection.hpp"

class DeliveryManager;
class DeliveryManagerProvider;
class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class StateMachine;

// One ball of an ordinary over: the stumps set, the helps due before it, the
// ball played by a manager from the pool, then the next ball, the next over,
// the bonus or the end of the game.
class InitDelivery : public TimedState {
public:
    InitDelivery(StateMachine& fsm, GameState& gameState, DeliveryManagerProvider& deliveryManagerProvider,
                 FeatureManager& featureManager, GameDisplay& display, HelpScreens& helpScreens);
    ~InitDelivery() override;

    void enter() override;
    void exit() override;
    void update(double) override {}

    void startDelivery();
    void complete(DeliveryManager& manager);
    void nextState();

    // The manager playing the current ball, or none.
    DeliveryManager* deliveryManager = nullptr;

private:
    void standStumps();
    void letGoOfManager();

    StateMachine& fsm_;
    GameState& gameState_;
    DeliveryManagerProvider& deliveryManagerProvider_;
    FeatureManager& featureManager_;
    GameDisplay& display_;
    HelpScreens& helpScreens_;
    Connection startAfterHelp_, nextAfterHelp_;
};
