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

// Waits until the ball is dead (its flight has ended, or a hit ball has
// passed the frame where play reacts to the shot) and the batsman's
// animation is over. Meanwhile an edge onto the stumps or a batsman falling
// on them after a head blow takes the wicket, and a ball that smashes a
// stadium screen is counted.
class WaitForDeadBall : public TimedState {
public:
    // Everything given outlives the state.
    WaitForDeadBall(StateMachine& fsm, GameState& gameState, Delivery& delivery, ShotControl& shotControl,
                    GameDisplay& display, BallAnimator& ballAnimator, Random& random);

    void enter() override;
    void exit() override;
    void update(double) override {}

    // The late shot: the batsman swings, the ball is not changed.
    void playShot(int side);
    void ballIsDead();
    void checkComplete();
    void batsmanAnimationComplete();
    void hitWicket();
    void smashTvRight();
    void smashTvLeft();

    bool deadBall = false;
    bool batsmanDone = false;

private:
    StateMachine& fsm;
    GameState& gameState;
    Delivery& delivery;
    ShotControl& shotControl;
    GameDisplay& display;
    BallAnimator& ballAnimator;
    Random& random;

    Connection shot_;
    Connection batsmanComplete_, batsmanHitWicket_;
    Connection ballComplete_, ballReacts_, ballHitWicket_, ballSmashRight_, ballSmashLeft_;
};
