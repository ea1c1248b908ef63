/*
 * Follows a missed ball from the bat to the stumps. update runs the ball's clock up to
 * ballAtStumps, then ballToStumps settles whether the batsman is bowled and hands over to
 * WaitForDeadBall. A shot heard on the way goes through playLateShot, which WaitForDeadBall calls
 * too, and changes only the record of the swing.
 */
#include "states/delivery/BallPassedBat.hpp"

#include "config/Strokes.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "display/GameDisplay.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"
#include "platform/app/Error.hpp"
#include "services/ShotControl.hpp"
#include "states/delivery/WaitForDeadBall.hpp"

#include <string>

void playLateShot(Delivery& delivery, ShotControl& shotControl, GameDisplay& display, Random& random, int side) {
    delivery.shotPlayed = true;
    delivery.batSwung = true;
    // Slot 20 lies past both late limits in BowlComplete, 8 and 7, so where a timing hint is given
    // this swing reads as too late.
    delivery.shotFrame = BallPassedBat::LATE_SHOT_FRAME;
    shotControl.stop();
    const Strokes::StrokeRow* row = Strokes::hitRow(delivery.id);
    if (!row) throw Error("No stroke row for delivery " + std::to_string(delivery.id));
    // Too late to change the ball: a swing at nothing, with its swish.
    const std::string stroke((*row)[static_cast<std::size_t>(side)].getRandomShot(random));
    display.showBatsmanAnimation(stroke, 1, "", true);
}

BallPassedBat::BallPassedBat(StateMachine& fsm, GameState& gameState, Delivery& delivery,
                             ShotControl& shotControl, BallAnimator& ballAnimator, GameDisplay& display,
                             Random& random)
    : fsm(fsm),
      gameState(gameState),
      delivery(delivery),
      shotControl(shotControl),
      ballAnimator(ballAnimator),
      display(display),
      random(random) {}

void BallPassedBat::enter() {
    // The head blow step of InitBowlShort sets shotPlayed with no swing, and such a ball gets no
    // listener here.
    if (!delivery.shotPlayed) shot_ = shotControl.playShot().connect(this, &BallPassedBat::playShot);
    ballAnimator.placeBehindStumps();
}

void BallPassedBat::exit() { shot_.disconnect(); }

void BallPassedBat::update(double seconds) {
    delivery.ballTimePassed += seconds;
    // Reaching ballAtStumps exactly counts as arrived.
    if (!(delivery.ballTimePassed < delivery.ballAtStumps)) ballToStumps();
}

void BallPassedBat::playShot(int side) {
    if (side != Strokes::SHOT_LEFT && side != Strokes::SHOT_RIGHT) return;
    // Dropped before the swing, so a ball takes one late shot at most.
    shot_.disconnect();
    playLateShot(delivery, shotControl, display, random, side);
}

void BallPassedBat::ballToStumps() {
    if (!gameState.noStumps) {
        if (gameState.bigStumps) {
            // Every ball that reaches big stumps hits them.
            delivery.isOut = true;
            if (delivery.line == 3) display.bigBreakOff();
            else display.bigBreakCentre();
        } else if (delivery.line == 2 && delivery.length == 1) {
            // Only a full ball at the stumps bowls him.
            delivery.isOut = true;
            if (delivery.pace == 3) display.breakStumpsFast();
            else display.breakStumps();
        }
    }
    ballAnimator.placeInFrontOfStumps();
    // Comes last, as it leaves this state; isOut must be set by then, for BowlComplete books it.
    fsm.changeState<WaitForDeadBall>();
}
