#pragma once

#include "platform/events/Signal.hpp"
#include "engine/fsm/TimedState.hpp"

class BallAnimator;
class Delivery;
class GameDisplay;
class GameState;
class Random;
class ShotControl;
class StateMachine;

// A missed ball on its way from the bat to the stumps, drawn in front of the
// batsman and behind the stumps; at the stumps the bowled rule decides.
class BallPassedBat : public TimedState {
public:
    // The timing slot of every shot played once the ball has passed the bat.
    static constexpr int LATE_SHOT_FRAME = 20;

    // Everything given outlives the state.
    BallPassedBat(StateMachine& fsm, GameState& gameState, Delivery& delivery, ShotControl& shotControl,
                  BallAnimator& ballAnimator, GameDisplay& display, Random& random);

    void enter() override;
    void exit() override;
    void update(double seconds) override;

    // The late shot: the batsman swings, the ball is not changed.
    void playShot(int side);
    void ballToStumps();

private:
    StateMachine& fsm;
    GameState& gameState;
    Delivery& delivery;
    ShotControl& shotControl;
    BallAnimator& ballAnimator;
    GameDisplay& display;
    Random& random;
    Connection shot_;
};

// The late shot of a ball that has passed the bat, the same in every state
// that still hears one.
void playLateShot(Delivery& delivery, ShotControl& shotControl, GameDisplay& display, Random& random, int side);
