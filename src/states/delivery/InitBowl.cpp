#include "states/delivery/InitBowl.hpp"

#include "config/Bounces.hpp"
#include "config/Constant.hpp"
#include "config/Over.hpp"
#include "config/Overs.hpp"
#include "config/Strokes.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "display/GameDisplay.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"
#include "states/delivery/BallApproaching.hpp"

InitBowl::InitBowl(StateMachine& fsm, GameState& gameState, Delivery& delivery, GameDisplay& display,
                         BallAnimator& ballAnimator, Random& random)
    : fsm(fsm),
      gameState(gameState),
      delivery(delivery),
      display(display),
      ballAnimator(ballAnimator),
      random(random) {}

void InitBowl::enter() {
    const bool superSixth = gameState.balls == 5 && gameState.superSixthBall;
    // The flow always sets the over first; without one the level's own row serves.
    const Over& over = gameState.currentOver ? *gameState.currentOver : Overs::getOver(gameState.overs);
    const std::int32_t id = superSixth ? over.getRandomSuperSixthDelivery(random) : over.getRandomDelivery(random);
    delivery.setDelivery(id);

    release_ = display.dedivivizeReleaseBall().connect(this, &InitBowl::bowlNow);
    prepareBowlAnimations();
    gameState.headBlow = false;

    if (superSixth) {
        if (gameState.overs <= 4) {
            gameState.hitResultArray = &Strokes::EASY_HIT_RESULT_ARRAY;
            gameState.hitScoreArray = &Strokes::EASY_HIT_SCORE_ARRAY;
        }
        gameState.ballType.add(BallType::SUPER_BALL);
        display.showTvImage(Constant::TV_SUPERBALL);
    }

    if (gameState.showPraco) {
        if (const BouncePoint* bounce = Bounces::forDelivery(id)) display.showPraco(bounce->x, bounce->y);
    }
}

void InitBowl::prepareBowlAnimations() {
    wait = STANCE_WAIT;
    waiting = true;
    gameState.batsmanDown = false;
    display.showBatsmanStatic();
    display.setDedivivizeSpeed(delivery.pace);
    display.setDedivivizeExpression(Constant::BOWLO_FRAME_FROWN);
    // A golf ball is bowled without the bulge.
    display.dedivivizeBowl(!gameState.ballType.isA(BallType::GOLF_BALL));
}

void InitBowl::exit() { release_.disconnect(); }

void InitBowl::update(double seconds) {
    if (!waiting) return;
    wait -= seconds;
    if (wait > 0) return;
    waiting = false;
    display.showBatsmanAnimation("Stance", 1, "tap", false);
    // A banner left from the last ball or the over's introduction goes.
    display.hideTiers();
}

void InitBowl::bowlNow() {
    // An invisible ball stays hidden on its way in.
    ballAnimator.playTimeline(delivery.timeline, gameState.ballType, false);
    // The ball's clock starts with its flight, in the same frame.
    delivery.ballTimePassed = 0;
    fsm.changeState<BallApproaching>();
}
