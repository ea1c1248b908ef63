/*
 * Holds the delivery until two things are over, the ball's flight and the batsman's animation, in
 * whichever order they end. Each has a flag, set at entry if there is nothing to wait for and
 * otherwise by a signal, and checkComplete moves on to BowlComplete once both are set. Wickets and
 * smashed screens seen meanwhile are recorded without ending the wait.
 */
#include "states/delivery/WaitForDeadBall.hpp"

#include "config/Strokes.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "display/GameDisplay.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"
#include "services/ShotControl.hpp"
#include "states/delivery/BallPassedBat.hpp"
#include "states/delivery/BowlComplete.hpp"

WaitForDeadBall::WaitForDeadBall(StateMachine& fsm, GameState& gameState, Delivery& delivery,
                                 ShotControl& shotControl, GameDisplay& display, BallAnimator& ballAnimator,
                                 Random& random)
    : fsm(fsm),
      gameState(gameState),
      delivery(delivery),
      shotControl(shotControl),
      display(display),
      ballAnimator(ballAnimator),
      random(random) {}

void WaitForDeadBall::enter() {
    if (!delivery.shotPlayed) shot_ = shotControl.playShot().connect(this, &WaitForDeadBall::playShot);

    if (display.batsmanAnimationPlaying()) {
        batsmanDone = false;
        batsmanComplete_ = display.batsmanAnimationComplete().connect(this, &WaitForDeadBall::batsmanAnimationComplete);
        batsmanHitWicket_ = display.batsmanHitWicket().connect(this, &WaitForDeadBall::hitWicket);
    } else {
        // With no animation running no completion signal would come, and waiting for one would
        // hold the delivery for good.
        batsmanDone = true;
    }

    if (ballAnimator.running) {
        deadBall = false;
        ballComplete_ = ballAnimator.timelineComplete.connect(this, &WaitForDeadBall::ballIsDead);
        ballReacts_ = ballAnimator.reactToShot.connect(this, &WaitForDeadBall::ballIsDead);
        ballHitWicket_ = ballAnimator.hitWicket.connect(this, &WaitForDeadBall::hitWicket);
        ballSmashRight_ = ballAnimator.smashTvRight.connect(this, &WaitForDeadBall::smashTvRight);
        ballSmashLeft_ = ballAnimator.smashTvLeft.connect(this, &WaitForDeadBall::smashTvLeft);
    } else {
        deadBall = true;
    }

    // Both may be over already, and then the state is left from within its own entry, so this
    // stays the last step.
    checkComplete();
}

void WaitForDeadBall::exit() {
    batsmanHitWicket_.disconnect();
    batsmanComplete_.disconnect();
    ballComplete_.disconnect();
    ballReacts_.disconnect();
    ballHitWicket_.disconnect();
    ballSmashRight_.disconnect();
    ballSmashLeft_.disconnect();
    shot_.disconnect();
    // A ball at which no shot was ever played gives its hold back here.
    if (!delivery.shotPlayed) {
        // batSwung stays false, which is how BowlComplete still recognises a ball left alone.
        delivery.shotPlayed = true;
        shotControl.stop();
    }
}

void WaitForDeadBall::checkComplete() {
    if (deadBall && batsmanDone) fsm.changeState<BowlComplete>();
}

void WaitForDeadBall::playShot(int side) {
    if (side != Strokes::SHOT_LEFT && side != Strokes::SHOT_RIGHT) return;
    shot_.disconnect();
    // Sets shotPlayed, so exit does not stop the shot control a second time. batsmanDone keeps its
    // value: if it was already true, this swing is not waited for.
    playLateShot(delivery, shotControl, display, random, side);
}

void WaitForDeadBall::ballIsDead() {
    // The first of the flight's end and its reaction frame.
    if (deadBall) return;
    deadBall = true;
    checkComplete();
}

void WaitForDeadBall::batsmanAnimationComplete() {
    batsmanDone = true;
    checkComplete();
}

// Serves both the ball and the falling batsman. It only marks the wicket; BowlComplete books it
// after the wait, so it counts however late in the wait it comes.
void WaitForDeadBall::hitWicket() {
    if (gameState.noStumps) return;
    delivery.isOut = true;
    if (gameState.bigStumps) display.bigBreakCentre();
    else display.breakStumps();
}

void WaitForDeadBall::smashTvRight() {
    // Counted in the model as well as shown; the flight goes on and the ball is not dead by this.
    gameState.smashTv();
    display.smashTvRight();
}

void WaitForDeadBall::smashTvLeft() {
    gameState.smashTv();
    display.smashTvLeft();
}
