#include "states/delivery/BallApproaching.hpp"

#include "config/ShotOutcome.hpp"
#include "config/Strokes.hpp"
#include "config/Timelines.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/events/TickProvider.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"
#include "platform/app/Error.hpp"
#include "platform/app/Random.hpp"
#include "services/ShotControl.hpp"
#include "states/delivery/BallPassedBat.hpp"
#include "states/delivery/WaitForDeadBall.hpp"

#include <string>

namespace {

// A uniform draw of an index below `count` (which is above 0).
std::size_t drawIndex(std::size_t count, Random& random) {
    const double scaled = static_cast<double>(count) * random.next();
    if (scaled >= static_cast<double>(count)) return count - 1;
    return scaled > 0 ? static_cast<std::size_t>(scaled) : 0;
}

const Strokes::StrokeRow& strokeRow(const Delivery& delivery) {
    if (const Strokes::StrokeRow* row = Strokes::hitRow(delivery.id)) return *row;
    throw Error("No stroke row for delivery " + std::to_string(delivery.id));
}

const Timelines::Timeline& flight(std::string_view name) {
    if (const Timelines::Timeline* timeline = Timelines::find(name)) return *timeline;
    throw Error("No ball flight named " + std::string(name));
}

}  // namespace

BallApproaching::BallApproaching(StateMachine& fsm, GameState& gameState, Delivery& delivery,
                                 ShotControl& shotControl, GameDisplay& display, BallAnimator& ballAnimator,
                                 TickProvider& tickProvider, SoundManager& soundManager, Random& random)
    : fsm(fsm),
      gameState(gameState),
      delivery(delivery),
      shotControl(shotControl),
      display(display),
      ballAnimator(ballAnimator),
      tickProvider(tickProvider),
      soundManager(soundManager),
      random(random) {}

void BallApproaching::enter() {
    hitResult = Strokes::RESULT_MISS;
    shotScore = 0;
    shotOutcome = nullptr;
    stroke_ = {};
    // A batsman still down from a head blow cannot play this ball: its shot
    // counts as used, so no hold is taken and none is given back for it.
    if (gameState.batsmanDown) delivery.shotPlayed = true;
    if (delivery.shotPlayed) return;
    shotControl.start();
    shot_ = shotControl.playShot().connect(this, &BallApproaching::playShot);
}

// The hold taken at entry stays out: the shot, a head blow or the end of the
// dead-ball wait gives it back, so that a late press is still heard.
void BallApproaching::exit() { shot_.disconnect(); }

void BallApproaching::update(double seconds) {
    delivery.ballTimePassed += seconds;
    // A clock that is not a number counts as arrived: the ball never hangs.
    if (!(delivery.ballTimePassed < delivery.ballAtBat)) ballToBat();
}

void BallApproaching::playShot(int side) {
    if (side != Strokes::SHOT_LEFT && side != Strokes::SHOT_RIGHT) return;
    shot_.disconnect();
    delivery.shotPlayed = true;
    delivery.batSwung = true;
    shotControl.stop();

    // The ball's time is that of the last scaled tick.
    const std::int32_t slot = Strokes::timingSlot(delivery.ballTimePassed, delivery.ballEntersHitWindow);
    delivery.shotFrame = slot;
    const auto& results = gameState.hitResultArray ? *gameState.hitResultArray : Strokes::HIT_RESULT_ARRAY;
    const auto& scores = gameState.hitScoreArray ? *gameState.hitScoreArray : Strokes::HIT_SCORE_ARRAY;
    hitResult = Strokes::resultOfSlot(results, slot);
    shotScore = Strokes::scoreOfSlot(scores, slot);

    shotOutcome = &strokeRow(delivery)[static_cast<std::size_t>(side)];
    stroke_ = shotOutcome->getRandomShot(random);
    const std::string stroke(stroke_);
    if (hitResult != Strokes::RESULT_MISS && shotOutcome->outcome != ShotOutcome::BALL_MISSES) {
        // The stroke plays on the clamped tick, the ball on the scaled one:
        // the bat meets the ball the moment it arrives.
        const double rate = Strokes::ANIMATION_TIME_TO_HIT * tickProvider.speedAdjust /
                            (delivery.ballAtBat - delivery.ballTimePassed);
        display.showBatsmanAnimation(stroke, rate, "", false);
    } else {
        display.showBatsmanAnimation(stroke, 1, "", true);
    }
    delivery.selectedShot = stroke;
}

void BallApproaching::ballToBat() {
    const Strokes::StrokeRow& row = strokeRow(delivery);
    if (!shotOutcome) {
        shotOutcome = &row[Strokes::SHOT_NONE];
        stroke_ = shotOutcome->getRandomShot(random);
        delivery.noShot = true;
    }
    std::int32_t outcome = shotOutcome->outcome;
    if (outcome != ShotOutcome::BALL_HITS_BAT) delivery.wrongShot = true;
    // The right stroke, badly timed.
    if (outcome == ShotOutcome::BALL_HITS_BAT && hitResult == Strokes::RESULT_MISS) outcome = ShotOutcome::BALL_MISSES;
    // The ball passes over a batsman on the ground.
    if (gameState.batsmanDown &&
        (outcome == ShotOutcome::BALL_HITS_HEAD || outcome == ShotOutcome::BALL_HITS_BODY))
        outcome = ShotOutcome::BALL_MISSES;

    switch (outcome) {
    case ShotOutcome::BALL_HITS_BAT: {
        playHitSound();
        const auto cells = Strokes::shotResults.find(stroke_);
        if (cells == Strokes::shotResults.end()) throw Error("No flights for the stroke " + std::string(stroke_));
        std::size_t cell = hitResult == Strokes::RESULT_EDGE ? 0 : static_cast<std::size_t>(shotScore);
        // An edge is always flown as an edge, whatever runs the tables give it.
        if (cell >= cells->second.size() || cells->second[cell].empty()) cell = 0;
        const auto names = cells->second[cell];
        std::string_view name = names[drawIndex(names.size(), random)];
        // The two flights that smash a stadium screen are not flown in the bonus.
        if (gameState.sixtySecs) {
            if (name == "SwabSix1") name = "SwabSix0";
            else if (name == "OffdriveSix2") name = "OffdriveSix0";
        }
        // A hit invisible ball becomes visible.
        ballAnimator.playTimeline(flight(name), gameState.ballType, true);
        if (shotScore == 6) ballAnimator.flameOn();
        delivery.shotResult = std::string(name);
        delivery.shotScore = shotScore;
        fsm.changeState<WaitForDeadBall>();
        return;
    }
    case ShotOutcome::BALL_HITS_BODY:
        soundManager.playSound("BodyBlow");
        ballAnimator.playTimeline(flight("BlowBody"), gameState.ballType);
        delivery.shotResult = "BlowBody";
        fsm.changeState<WaitForDeadBall>();
        return;
    case ShotOutcome::BALL_HITS_HEAD:
        soundManager.playSound("HitBig");
        soundManager.playSound("BodyBlow");
        soundManager.playSound("CrowdLaughing");
        if (!delivery.shotPlayed) {
            delivery.shotPlayed = true;
            shotControl.stop();
        }
        display.showBatsmanAnimation("HeadBlow", 1, "", false);
        ballAnimator.playTimeline(flight("BlowSkull"), gameState.ballType);
        delivery.shotResult = "BlowSkull";
        gameState.hitInHead();
        fsm.changeState<WaitForDeadBall>();
        return;
    default:
        // Missed: the approach flight plays on to the stumps.
        delivery.shotResult = std::string(Strokes::RESULT_MISS);
        fsm.changeState<BallPassedBat>();
        return;
    }
}

void BallApproaching::playHitSound() {
    const BallType& ballType = gameState.ballType;
    const char* sound = nullptr;
    if (ballType.isA(BallType::SUPER_BALL) && shotScore > 0) sound = shotScore >= 4 ? "HitSuperballBig" : "HitSuperball";
    else if (ballType.isA(BallType::GOLF_BALL) && shotScore > 0) sound = "HitGolfBall";
    else if (ballType.isA(BallType::BASEBALL) && shotScore > 0) sound = "HitBaseball";
    else if (shotScore >= 4) sound = "HitBig";
    else if (hitResult == Strokes::RESULT_EDGE) sound = "HitThickEdge";
    else if (shotScore > 0) sound = "Hit";
    if (sound) soundManager.playSound(sound);
    if (shotScore == 6) soundManager.playSound("CrowdBigCheer");
    else if (shotScore == 4) soundManager.playSound("CrowdCheer");
}
