/*
 * Moves the stadium between its lighting states as a small state machine driven by the
 * background's fade signals and a tick countdown. `setState` either switches the spotlights at
 * once or starts a fade; the half-way signal recolours the blackout objects, and the end signal
 * finishes the change or starts the wait. Bright to spotlights runs as a fade to blackout, a
 * 1-second wait, then `spotlightsOn`. `currentState_` is the state reached, `nextState_` the end
 * of the present step, `finalState_` the goal. Both layers must be set before the first state is
 * requested.
 */
#include "display/stadium/Stadium.hpp"

#include "config/Constant.hpp"
#include "display/stadium/BatsmanAnimator.hpp"
#include "display/stadium/DedivivizeAnimator.hpp"
#include "display/stadium/TVAnimator.hpp"
#include "engine/display/BitmapAnimation.hpp"
#include "platform/app/Error.hpp"

namespace {
struct Look {
    const char* background;
    const char* lighting;  // none in the blackout
};

Look lookOf(const std::string& state) {
    if (state == Constant::STADIUM_BRIGHT) return {"plain", "floodlights"};
    if (state == Constant::STADIUM_SPOTLIGHTS) return {"spotlights", "spotlights"};
    if (state == Constant::STADIUM_BLACKOUT) return {"blackout", nullptr};
    if (state == Constant::STADIUM_GLARE) return {"plain", "glare"};
    if (state == Constant::STADIUM_EVILEYE) return {"spotlights", "evileye"};
    throw Error("The stadium has no lighting state \"" + state + "\"");
}

const char* SPOTLIGHTS_SOUND = "SpotlightsOnOff";
}  // namespace

Stadium::Stadium(Signal<double>& tick, SoundManager& soundManager) : tick(tick), soundManager(soundManager) {}

Stadium::~Stadium() = default;

void Stadium::blackoutObjectsOn() {
    halfWayReaction_.disconnect();
    halfWay_ = HalfWay::NONE;
    if (batsman) batsman->setColorTransform(Constant::COLOR_TRANSFORM_DIM);
    if (stumps) stumps->setColorTransform(Constant::COLOR_TRANSFORM_DIM);
    if (dedivivize) dedivivize->gotoBlackout();
    if (tvImagesLeft) tvImagesLeft->gotoBlackout();
    if (tvImagesRight) tvImagesRight->gotoBlackout();
    objectsDark_ = true;
}

void Stadium::blackoutObjectsOff() {
    halfWayReaction_.disconnect();
    halfWay_ = HalfWay::NONE;
    if (batsman) batsman->setColorTransform(Constant::COLOR_TRANSFORM_STANDARD);
    if (stumps) stumps->setColorTransform(Constant::COLOR_TRANSFORM_STANDARD);
    if (dedivivize) dedivivize->restoreFromBlackout();
    if (tvImagesLeft) tvImagesLeft->restoreFromBlackout();
    if (tvImagesRight) tvImagesRight->restoreFromBlackout();
    objectsDark_ = false;
}

void Stadium::spotlightsOff() {
    soundManager.playSound(SPOTLIGHTS_SOUND);
    background->selectImage("blackout", 0);
    lighting->removeImage(0);
    blackoutObjectsOn();
    currentState_ = Constant::STADIUM_BLACKOUT;
}

void Stadium::spotlightsOn() {
    soundManager.playSound(SPOTLIGHTS_SOUND);
    background->selectImage("spotlights", 0);
    lighting->selectImage("spotlights", 0);
    blackoutObjectsOff();
    currentState_ = Constant::STADIUM_SPOTLIGHTS;
}

void Stadium::complete() {
    // `running` falls before the signal, so a listener can call `setState` and have it taken as a
    // new change.
    running = false;
    animationComplete.dispatch();
}

// Cuts the old change's connections but leaves `running` and the layers' fades alone. It must come
// before the next `selectImage`, which may finish an old fade and send its `animationComplete`;
// `transitionComplete` would take that for the end of the new change.
void Stadium::abandon() {
    waiting_.disconnect();
    halfWayReaction_.disconnect();
    halfWay_ = HalfWay::NONE;
    endReaction_.disconnect();
}

void Stadium::setStateInstant(const std::string& state) {
    const Look look = lookOf(state);
    if (running) {
        abandon();
        running = false;
    }
    background->selectImage(look.background, 0);
    if (look.lighting) lighting->selectImage(look.lighting, 0);
    else lighting->removeImage(0);
    // The objects can be dark while `currentState_` still names the old state, so the flag decides
    // here, not the state being left.
    if (state == Constant::STADIUM_BLACKOUT) blackoutObjectsOn();
    else if (objectsDark_) blackoutObjectsOff();
    currentState_ = state;
}

void Stadium::setState(const std::string& state) {
    lookOf(state);  // an unknown state is refused before anything changes
    if (!running && state == currentState_) {
        complete();
        return;
    }
    // Asking again for the goal under way lets the change run on, and one completion answers both
    // requests.
    if (running && state == finalState_) return;
    if (running) abandon();
    finalState_ = nextState_ = state;

    if (currentState_ == Constant::STADIUM_SPOTLIGHTS) {
        spotlightsOff();
        if (state == Constant::STADIUM_BLACKOUT) {
            complete();
        } else {
            running = true;
            waitForChange();
        }
        return;
    }
    if (currentState_ == Constant::STADIUM_BLACKOUT && state == Constant::STADIUM_SPOTLIGHTS) {
        spotlightsOn();
        complete();
        return;
    }
    fadeTo(state);
}

void Stadium::fadeTo(const std::string& state) {
    if (state == Constant::STADIUM_SPOTLIGHTS || state == Constant::STADIUM_BLACKOUT) {
        // Both go through the blackout first.
        nextState_ = Constant::STADIUM_BLACKOUT;
        background->selectImage("blackout", FADE_SECONDS);
        lighting->removeImage(FADE_SECONDS);
        halfWay_ = HalfWay::DARKEN;
    } else {
        // Only blackout lacks a lighting picture, and it took the branch above, so `look.lighting`
        // is not null here.
        const Look look = lookOf(state);
        background->selectImage(look.background, FADE_SECONDS);
        lighting->selectImage(look.lighting, FADE_SECONDS);
        // Turning back to bright at 0.7 of a fade to blackout finds the objects already dark, so
        // they are lit again half-way through the new fade.
        halfWay_ = objectsDark_ ? HalfWay::LIGHTEN : HalfWay::NONE;
    }
    // Set before the shortcut below, because `transitionComplete` does nothing while `running` is
    // false. Bright to glare takes that shortcut, as both use the picture "plain".
    running = true;
    if (!background->playing) {
        // The background already shows the state's picture: no fade of it
        // comes to mark the half-way point or the end, so both pass now.
        atHalfWay();
        transitionComplete();
        return;
    }
    if (halfWay_ != HalfWay::NONE) halfWayReaction_ = background->animationHalf.connect(this, &Stadium::atHalfWay);
    endReaction_ = background->animationComplete.connect(this, &Stadium::transitionComplete);
}

void Stadium::atHalfWay() {
    const HalfWay what = halfWay_;
    halfWayReaction_.disconnect();
    halfWay_ = HalfWay::NONE;
    if (what == HalfWay::DARKEN) blackoutObjectsOn();
    else if (what == HalfWay::LIGHTEN) blackoutObjectsOff();
}

void Stadium::transitionComplete() {
    endReaction_.disconnect();
    if (!running) return;
    currentState_ = nextState_;
    if (currentState_ != finalState_) waitForChange();
    else complete();
}

void Stadium::waitForChange() {
    changeDelay = WAIT_SECONDS;
    waiting_ = tick.connect(this, &Stadium::updateWait);
}

void Stadium::updateWait(double seconds) {
    changeDelay -= seconds;
    if (changeDelay > 0) return;
    waiting_.disconnect();
    // Lowered before `setState`, which would otherwise return at once on seeing a running change
    // with this same goal. Spotlights to bright gets here in blackout and then starts its 1-second
    // fade.
    running = false;
    if (finalState_ == Constant::STADIUM_SPOTLIGHTS) {
        spotlightsOn();
        animationComplete.dispatch();
    } else {
        setState(finalState_);
    }
}
