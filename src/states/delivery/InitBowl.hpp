#pragma once

#include "platform/events/Signal.hpp"
#include "engine/fsm/TimedState.hpp"

class BallAnimator;
class Delivery;
class GameDisplay;
class GameState;
class Random;
class StateMachine;

// The full bowling sequence: chooses the ball from the over, prepares the
// record of the ball, sets the Dedivivize's pace and face and starts it
// bowling, stands the batsman in his stance, and at the release starts the
// ball's approach and hands over to the approach.
class InitBowl : public TimedState {
public:
    static constexpr double STANCE_WAIT = 0.8;

    // Everything given outlives the state.
    InitBowl(StateMachine& fsm, GameState& gameState, Delivery& delivery, GameDisplay& display,
             BallAnimator& ballAnimator, Random& random);

    void enter() override;
    void exit() override;
    void update(double seconds) override;

    // Listener of the Dedivivize's release.
    void bowlNow();

    // The stance step is pending, in `wait` scaled seconds.
    bool waiting = false;
    double wait = 0;

protected:
    // The part of the entry that differs between the full and the short bowl.
    virtual void prepareBowlAnimations();

    StateMachine& fsm;
    GameState& gameState;
    Delivery& delivery;
    GameDisplay& display;
    BallAnimator& ballAnimator;
    Random& random;

private:
    Connection release_;
};
