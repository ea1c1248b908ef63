/*
 * Bowls the bonus from a clock that update adds up, and ends it by counting finished balls. update
 * starts balls and sounds when they fall due, and deliveryComplete counts each ball and changes
 * state after the last. Several managers can be in play at once, so inPlay_ holds those still to
 * be heard from, and stopListening releases them.
 */
#include "states/game/PlaySixtySecs.hpp"

#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "model/GameState.hpp"
#include "services/DeliveryManager.hpp"
#include "services/DeliveryManagerProvider.hpp"
#include "states/game/InitOver.hpp"

#include <algorithm>
#include <cmath>

PlaySixtySecs::PlaySixtySecs(StateMachine& fsm, GameState& gameState,
                             DeliveryManagerProvider& deliveryManagerProvider, GameDisplay& display,
                             SoundManager& soundManager)
    : fsm_(fsm),
      gameState_(gameState),
      deliveryManagerProvider_(deliveryManagerProvider),
      display_(display),
      soundManager_(soundManager) {}

PlaySixtySecs::~PlaySixtySecs() { stopListening(); }

void PlaySixtySecs::enter() {
    ballsStarted = 0;
    ballsComplete = 0;
    // A due time of 0 makes the first update bowl at once.
    nextBallTime = 0;
    timePassed = 0;
    tenSecsSoundPlayed = false;
    endSoundPlayed = false;
    display_.hideTiers();
}

// Call it after enter, which zeroes these values. A count of 12 puts the clock at 24 seconds with
// the next ball due immediately. From 25 balls, or 50 seconds, the countdown sound counts as
// played.
void PlaySixtySecs::setBallsBowled(std::int32_t count) {
    const auto done = static_cast<std::uint32_t>(std::clamp<std::int32_t>(count, 0, BALLS));
    ballsStarted = ballsComplete = done;
    timePassed = nextBallTime = 2.0 * done;
    if (timePassed >= 50) tenSecsSoundPlayed = true;
}

void PlaySixtySecs::update(double seconds) {
    timePassed += seconds;
    // Truncated for display: 60 shows through the first second, 1.5 seconds gives 59, and 0
    // appears just after 60.
    const double left = std::max(0.0, std::min(61 - timePassed, 60.0));
    display_.showSixtySecsScore(static_cast<std::uint32_t>(gameState_.runs), static_cast<std::uint32_t>(left));

    if (timePassed >= nextBallTime && ballsStarted < BALLS) {
        DeliveryManager& manager = deliveryManagerProvider_.newDeliveryManager();
        manager.complete.add(this, &PlaySixtySecs::deliveryComplete);
        inPlay_.push_back(&manager);
        manager.startNewDelivery(ballsStarted > 0);
        // Adds to the due time, not to the clock, so a late frame causes no drift: a ball started
        // at 2.03 still leaves the next due at 4. The 30th is due at 58.
        nextBallTime += 2;
        ++ballsStarted;
    }
    if (timePassed >= 50 && !tenSecsSoundPlayed) {
        tenSecsSoundPlayed = true;
        soundManager_.playSound("CrowdCountdown10");
    }
    if (timePassed >= 60 && !endSoundPlayed) {
        endSoundPlayed = true;
        soundManager_.stopSound("SuperSixtySecsMusic");
        soundManager_.playSound("SuperSixtySecsEnd");
        soundManager_.playSound("CrowdBigCheer");
    }
}

void PlaySixtySecs::deliveryComplete(DeliveryManager& manager) {
    manager.complete.remove(this, &PlaySixtySecs::deliveryComplete);
    std::erase(inPlay_, &manager);
    ++ballsComplete;
    // Balls may finish in any order and after the 60 seconds, so the count decides the end, not
    // the clock.
    if (ballsComplete == BALLS) {
        display_.removeShotResult();
        fsm_.changeState<InitOver>();
    }
}

void PlaySixtySecs::exit() {
    stopListening();
    display_.hideTiers();
    gameState_.sixtySecsComplete();
}

void PlaySixtySecs::stopListening() {
    for (DeliveryManager* manager : inPlay_) manager->complete.remove(this, &PlaySixtySecs::deliveryComplete);
    inPlay_.clear();
}
