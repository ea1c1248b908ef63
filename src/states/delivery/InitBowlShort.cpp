#include "states/delivery/InitBowlShort.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"

void InitBowlShort::prepareBowlAnimations() {
    wait = STANCE_WAIT;
    waiting = true;
    display.setDedivivizeSpeed(delivery.pace);
    display.setDedivivizeExpression(Constant::BOWLO_FRAME_FROWN);
    display.dedivivizeBowlShort(true);
}

void InitBowlShort::update(double seconds) {
    if (!waiting) return;
    wait -= seconds;
    if (wait > 0) return;
    waiting = false;
    showStance();
}

void InitBowlShort::showStance() {
    if (gameState.headBlow) {
        // An earlier ball has just knocked him down: he stays down for this
        // one, which cannot be played.
        gameState.batsmanDown = true;
        gameState.headBlow = false;
        delivery.shotPlayed = true;
        return;
    }
    gameState.batsmanDown = false;
    display.showBatsmanAnimation("Stance", 1, "lift", false);
}
