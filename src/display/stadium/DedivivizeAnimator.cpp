/*
 * Runs the face, meter and runway lights as one bowling sequence. bowl starts the lights and,
 * after a delay, the meter; bowlShort starts the meter first and the lights later. Both use the
 * timeToSecondAnimation countdown on the tick, and in both the meter's end releases the ball.
 * Faces and colours follow from the stored speed, expression and blackout flag. The pieces must be
 * built before init, which makes the connections that end the sequence.
 */
#include "display/stadium/DedivivizeAnimator.hpp"

#include "config/Constant.hpp"
#include "platform/app/Error.hpp"

DedivivizeAnimator::DedivivizeAnimator(Signal<double>& tick, SoundManager& soundManager)
    : tick(tick), soundManager(soundManager) {}

// The default case reuses the fast faces and differs from the fast case only in its grey colours.
DedivivizeAnimator::SpeedLook DedivivizeAnimator::lookOf(std::int32_t speed) {
    switch (speed) {
        case Constant::SPEED_FAST:
            return {ANIMATION_FAST,           ANIMATION_BLACK_FAST,
                    ANIMATION_CLOSING_FAST,   ANIMATION_OPENING_FAST,
                    Constant::COLOR_TRANSFORM_BOWLO_RED, Constant::COLOR_TRANSFORM_RED};
        case Constant::SPEED_MEDIUM:
            return {ANIMATION_MEDIUM,         ANIMATION_BLACK_MEDIUM,
                    ANIMATION_CLOSING_MEDIUM, ANIMATION_OPENING_MEDIUM,
                    Constant::COLOR_TRANSFORM_BOWLO_GREEN, Constant::COLOR_TRANSFORM_GREEN};
        case Constant::SPEED_SLOW:
            return {ANIMATION_SLOW,           ANIMATION_BLACK_SLOW,
                    ANIMATION_CLOSING_SLOW,   ANIMATION_OPENING_SLOW,
                    Constant::COLOR_TRANSFORM_BOWLO_BLUE, Constant::COLOR_TRANSFORM_BLUE};
        default:
            // The random speed; a code the game never passes looks the same,
            // the look that gives nothing away.
            return {ANIMATION_FAST,           ANIMATION_BLACK_FAST,
                    ANIMATION_CLOSING_FAST,   ANIMATION_OPENING_FAST,
                    Constant::COLOR_TRANSFORM_BOWLO_GREY, Constant::COLOR_TRANSFORM_GREY};
    }
}

void DedivivizeAnimator::init() {
    // Checks the pieces up front, so a missing one is reported by name and not met later as a null
    // pointer in the middle of a ball.
    auto need = [](const void* piece, const char* name) {
        if (!piece) throw Error(std::string("DedivivizeAnimator: the piece \"") + name + "\" was never built");
    };
    need(face.get(), "face");
    need(dedivivize.get(), "dedivivize");
    need(meter.get(), "meter");
    need(bulge.get(), "bulge");
    need(funnel.get(), "funnel");
    need(pitchLines.get(), "pitchLines");
    need(runwayLights.get(), "runwayLights");
    meterEnd_ = meter->animationComplete.connect(this, &DedivivizeAnimator::releaseBallNow);
    runwayLightsEnd_ = runwayLights->animationComplete.connect(this, &DedivivizeAnimator::removeRunwayLights);
    meter->showNothing();
    bulge->showNothing();
    funnel->showNothing();
}

// The speed is hidden when stored, so later lookups need no check of their own. A change of
// showBallSpeed shows only once a speed is stored again.
void DedivivizeAnimator::storeSpeed(std::int32_t s) { speed = showBallSpeed ? s : Constant::SPEED_RANDOM; }

void DedivivizeAnimator::paintSpeed() {
    SpeedLook look = lookOf(speed);
    meter->setColorTransform(look.meter);
    pitchLines->setColorTransform(look.pitchLines);
}

void DedivivizeAnimator::setDedivivizeSpeed(std::int32_t s) {
    storeSpeed(s);
    SpeedLook look = lookOf(speed);
    // The expression label is applied again, since the newly selected face has to show the same
    // expression as the one before.
    face->selectAnimation(blackout ? look.black : look.lit).showLabel(expression);
    paintSpeed();
}

void DedivivizeAnimator::setDedivivizeSpeedClosed(std::int32_t s) {
    storeSpeed(s);
    // Every closing face ends at the same time, so a finished closing shows
    // the shut eye in the new colour.
    const double shownAt = face->animationTime;
    face->selectAnimation(lookOf(speed).closing).showTime(shownAt);
    paintSpeed();
}

void DedivivizeAnimator::setDedivivizeExpression(const std::string& label) {
    // A repeated label returns early and leaves the face on the frame it is showing.
    if (label == expression) return;
    expression = label;
    face->showLabel(label);
}

void DedivivizeAnimator::closeEye() {
    // An eye already closed has no closing to play, so completion is dispatched by hand; a
    // listener waiting for the eye to shut would otherwise wait for ever.
    if (expression == Constant::BOWLO_FRAME_CLOSED) {
        face->animationComplete.dispatch();
        return;
    }
    face->selectAnimation(lookOf(speed).closing).playFromStart();
}

void DedivivizeAnimator::openEye() { face->selectAnimation(lookOf(speed).opening).playFromStart(); }

// Puts the lights directly above the pitch lines. When the pitch lines have no parent there is
// nowhere to put them, and the call does nothing.
void DedivivizeAnimator::insertRunwayLights() {
    DisplayObjectContainer* layers = pitchLines->parent();
    if (!layers) return;
    layers->addChildAt(runwayLights.get(), layers->getChildIndex(pitchLines.get()) + 1);
}

void DedivivizeAnimator::bowl(bool withBulge) {
    insertRunwayLights();
    runwayLights->playFromStart();
    timeToSecondAnimation = TIME_TO_METER;
    if (withBulge) {
        // Another call with the same withBulge during the countdown restarts the delay on the
        // existing connection; a second one would count the time down twice per tick.
        if (!meterStep_.connected()) meterStep_ = tick.connect(this, &DedivivizeAnimator::updateToShowMeter);
    } else {
        if (!meterNoBulgeStep_.connected())
            meterNoBulgeStep_ = tick.connect(this, &DedivivizeAnimator::updateToShowMeterNoBulge);
    }
}

// The meter's end is what releases the ball; the bulge and funnel only run alongside, so leaving
// out the bulge does not change the timing.
void DedivivizeAnimator::startMeter(bool withBulge) {
    soundManager.playSound("BowloPrepare");
    meter->playFromStart();
    if (withBulge) bulge->playFromStart();
    funnel->playFromStart();
}

void DedivivizeAnimator::updateToShowMeter(double seconds) {
    timeToSecondAnimation -= seconds;
    // With 0.01 s left, a tick of 0.02 s brings the time to -0.01 and the meter starts in that
    // tick; the overshoot is not carried over.
    if (timeToSecondAnimation > 0) return;
    meterStep_.disconnect();
    startMeter(true);
}

void DedivivizeAnimator::updateToShowMeterNoBulge(double seconds) {
    timeToSecondAnimation -= seconds;
    if (timeToSecondAnimation > 0) return;
    meterNoBulgeStep_.disconnect();
    startMeter(false);
}

void DedivivizeAnimator::bowlShort(bool withBulge) {
    startMeter(withBulge);
    timeToSecondAnimation = TIME_TO_PITCH_LIGHTS_SHORT;
    if (!pitchLightsStep_.connected())
        pitchLightsStep_ = tick.connect(this, &DedivivizeAnimator::updateToShowPitchLightsShort);
}

void DedivivizeAnimator::updateToShowPitchLightsShort(double seconds) {
    timeToSecondAnimation -= seconds;
    if (timeToSecondAnimation > 0) return;
    // Disconnected as soon as the delay is over, so the lights are started once per call and not
    // again on each later tick.
    pitchLightsStep_.disconnect();
    insertRunwayLights();
    runwayLights->playFromLabel("short");
}

void DedivivizeAnimator::releaseBallNow() {
    soundManager.playSound("BowloRelease");
    meter->showNothing();
    bulge->showNothing();
    funnel->showNothing();
    // Comes after the three pieces are hidden, so a listener that starts the next ball does not
    // have its meter hidden by this call.
    releaseBall.dispatch();
}

void DedivivizeAnimator::removeRunwayLights() {
    // The lights can finish without a parent, because they are played even when insertRunwayLights
    // found no place for them.
    if (DisplayObjectContainer* layers = runwayLights->parent()) layers->removeChild(runwayLights.get());
}

void DedivivizeAnimator::gotoBlackout() {
    // Kept as a flag so that a speed set during the blackout also picks the black face.
    blackout = true;
    // The meter is not in this list: its colour transform carries the speed colour, which the dim
    // one would replace.
    for (DisplayObject* piece : {static_cast<DisplayObject*>(dedivivize.get()), static_cast<DisplayObject*>(bulge.get()),
                                 static_cast<DisplayObject*>(funnel.get())})
        piece->setColorTransform(Constant::COLOR_TRANSFORM_DIM);
    face->selectAnimation(lookOf(speed).black).showLabel(expression);
}

void DedivivizeAnimator::restoreFromBlackout() {
    blackout = false;
    for (DisplayObject* piece : {static_cast<DisplayObject*>(dedivivize.get()), static_cast<DisplayObject*>(bulge.get()),
                                 static_cast<DisplayObject*>(funnel.get())})
        piece->setColorTransform(Constant::COLOR_TRANSFORM_STANDARD);
    // Uses the speed stored now, so a speed changed during the blackout appears with its own lit
    // face.
    face->selectAnimation(lookOf(speed).lit).showLabel(expression);
}
