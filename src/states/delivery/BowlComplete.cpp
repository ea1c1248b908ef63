/*
 * Books the finished ball and stages its outcome. enter does nearly all the work: it books the
 * delivery first, then picks banner, sounds, face, lights and cameras from the updated model, and
 * sets the length of the pause. update counts that pause down and ends the delivery, unless a help
 * screen holds it. exit takes down what enter put up, deciding again from the same delivery
 * record, so that record must stay unchanged until then.
 */
#include "states/delivery/BowlComplete.hpp"

#include "config/AppConfig.hpp"
#include "config/Constant.hpp"
#include "config/Over.hpp"
#include "config/Overs.hpp"
#include "config/Platform.hpp"
#include "config/Strings.hpp"
#include "config/Strokes.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureManager.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"
#include "platform/app/Random.hpp"
#include "services/BaseballSoundProvider.hpp"
#include "services/DeliveryManager.hpp"
#include "services/HelpScreens.hpp"

BowlComplete::BowlComplete(StateMachine& fsm, DeliveryManager& manager, GameState& gameState, Delivery& delivery,
                           GameDisplay& display, BallAnimator& ballAnimator, SoundManager& soundManager,
                           FeatureManager& featureManager, BaseballSoundProvider& baseballSoundProvider,
                           HelpScreens& helpScreens, Random& random)
    : fsm(fsm),
      manager(manager),
      gameState(gameState),
      delivery(delivery),
      display(display),
      ballAnimator(ballAnimator),
      soundManager(soundManager),
      featureManager(featureManager),
      baseballSoundProvider(baseballSoundProvider),
      helpScreens(helpScreens),
      random(random) {}

void BowlComplete::enter() {
    pauseForHelp = false;
    gameState.processDelivery(delivery);
    // Everything below reads the model after the booking.
    isSuperSixthBall = gameState.ballType.isA(BallType::SUPER_BALL);
    // The pause loses a tenth of a second with each over: 2.5 at over 0, 1.5 at over 10, 0.1 at
    // over 24. The first branch holds it at 0.1, where the formula would give 0 at over 25 and
    // negative values later.
    delayRemaining = gameState.overs > 24 ? 0.1 : (25 - gameState.overs) * 0.1;

    // A hit ball still in the air may yet smash a screen.
    if (ballAnimator.running) {
        smashRight_ = ballAnimator.smashTvRight.connect(this, &BowlComplete::smashTvRight);
        smashLeft_ = ballAnimator.smashTvLeft.connect(this, &BowlComplete::smashTvLeft);
    }

    if (isSuperSixthBall) {
        if (gameState.overs <= 4) {
            gameState.hitResultArray = &Strokes::HIT_RESULT_ARRAY;
            gameState.hitScoreArray = &Strokes::HIT_SCORE_ARRAY;
        }
        // The mark goes now, but isSuperSixthBall keeps the answer for the banner, the score and
        // exit.
        gameState.ballType.remove(BallType::SUPER_BALL);
    }

    const bool playbook = AppConfig::platform == Platform::playbook;
    removeTierTextAtExit = false;
    // The bonus shows neither scoreboard nor banners here.
    if (!gameState.sixtySecs) {
        display.showScore(gameState.runs, gameState.overs, gameState.balls);
        const std::string animated = getTierAnimation();
        if (animated == Strings::TIER_SUPER_SIXTY_SECS) {
            display.showTiersText(animated, 0x000000, 0xFFFFFF);
        } else if (!animated.empty()) {
            if (playbook) {
                display.showTiersStaticForSpeed(animated, delivery.pace);
                removeTierTextAtExit = true;
            } else {
                display.showTiersForSpeed(animated, delivery.pace, 2);
            }
        } else {
            // The timing hint is looked up only when there is no wicket or six to announce.
            const std::string hint = getTierStatic();
            if (!hint.empty()) {
                display.showTiersStaticForSpeed(hint, delivery.pace);
                removeTierTextAtExit = true;
            }
        }
    }

    if (delivery.isOut) {
        // Connected before the sweep starts, so its end cannot be missed; updateLives then redraws
        // the lives.
        livesLit_ = display.searchlightsOnLivesComplete().connect(this, &BowlComplete::updateLives);
        display.showSearchlightsOnLives();
        soundManager.playSound("CrowdCheer");
        // Replaces the shortening pause, which at over 20 would be only 0.5.
        delayRemaining = 2.5;
    } else if (delivery.shotScore == 0 && !delivery.batSwung && !gameState.sixtySecs) {
        // A ball left alone.
        soundManager.playSound("CrowdBoo");
    }

    // From here on the score alone picks the face, and a score from 1 to 5 leaves it as it is.
    const int score = delivery.shotScore;
    if (score == 0) {
        display.setDedivivizeExpression(Constant::BOWLO_FRAME_STRAIGHT);
    } else if (score == 6 && isSuperSixthBall) {
        display.setDedivivizeExpression(Constant::BOWLO_FRAME_SINISTER);
        display.showBatsmanAnimation("Wave", 1, "", false);
        // With playSixtySecs set the pause keeps its normal length; otherwise a life was gained,
        // and the sweep over the lives gets 3 seconds.
        if (gameState.playSixtySecs) {
            display.showSearchlights();
        } else {
            lifeGainedLit_ = display.searchlightsOnLivesComplete().connect(this, &BowlComplete::updateLifeGained);
            display.showSearchlightsOnLives();
            delayRemaining = 3;
        }
    } else if (score == 6 && gameState.perfectLevel) {
        display.setDedivivizeExpression(Constant::BOWLO_FRAME_SINISTER);
        display.showBatsmanAnimation("Wave", 1, "", false);
        display.showSearchlights();
        delayRemaining = 3;
    } else if (score == 6) {
        display.setDedivivizeExpression(Constant::BOWLO_FRAME_SURPRISED);
    }
    if (score >= 4 && !playbook) display.showCameras();

    // A wicket takes precedence over the score, and a ball with neither shows no result.
    const int code = delivery.isOut ? Strokes::RESULT_OUT_CODE : score;
    if (code != 0) {
        const bool golden = gameState.ballType.isA(BallType::GOLDEN_BALL);
        if (gameState.sixtySecs) display.displayShotResultStatic(code, golden);
        else display.displayShotResult(code, golden);
    }

    // Each of the first four balls of a baseball over: a tune within the pause.
    baseballSound = gameState.ballType.isA(BallType::BASEBALL) && gameState.balls >= 1 && gameState.balls <= 4;
    // Drawn last, so that a pause lengthened to 2.5 or 3 above is the one that is scaled. A draw
    // of 0.5 in a pause of 2.0 plays the tune after 1.0.
    if (baseballSound) baseballSoundDelay = random.next() * delayRemaining;
}

// The order of the tests is the precedence: a wicket beats everything, then only a six has a
// banner, and the super ball comes before the perfect level and the kind of over.
std::string BowlComplete::getTierAnimation() const {
    if (delivery.isOut) return Strings::TIER_OUT;
    if (delivery.shotScore != 6) return "";
    if (isSuperSixthBall) return gameState.playSixtySecs ? Strings::TIER_SUPER_SIXTY_SECS : Strings::TIER_EXTRA_LIFE;
    if (gameState.perfectLevel) return Strings::TIER_PERFECT_LEVEL;
    const Over* over = gameState.currentOver;
    // Compares the address of the table, not its contents, so an over holding an equal copy of the
    // baseball deliveries would get the plain six banner.
    if (over && over->deliveries.data() == Overs::DELIVERIES_BASEBALL.data()) return Strings::TIER_SIX_BASEBALL;
    return Strings::TIER_SIX;
}

// Judges the timing slot of a swing against a window whose ends both count as good: 2 to 8 in the
// first two overs, 3 to 7 after that. Slot 8 passes in over 1 but is too late in over 2. The wrong
// side is mentioned only when the timing was good, so the player gets one hint at a time.
std::string BowlComplete::getTierStatic() const {
    if (!delivery.batSwung) return "";
    int early, late;
    if (gameState.overs < 2) {
        early = 2;
        // The wider window is tested first and so holds in overs 0 and 1 even with ShowPraco
        // active.
        late = 8;
    } else if (gameState.overs == 2 || featureManager.hasTempFeature(FeatureClass::ShowPraco)) {
        early = 3;
        late = 7;
    } else {
        return "";
    }
    if (delivery.shotFrame < early) return Strings::TIER_TOO_EARLY;
    if (delivery.shotFrame > late) return Strings::TIER_TOO_LATE;
    if (delivery.wrongShot) return Strings::TIER_WRONG_SHOT;
    return "";
}

void BowlComplete::updateLives() {
    livesLit_.disconnect();
    display.showLives(gameState.lives);
}

void BowlComplete::updateLifeGained() {
    lifeGainedLit_.disconnect();
    display.showLives(gameState.lives);
    // pauseForHelp is set only when a help screen was really put up; otherwise no complete signal
    // would come to release the delivery.
    if (helpScreens.showLifeGainedHelp()) {
        pauseForHelp = true;
        helpGone_ = helpScreens.complete.connect(this, &BowlComplete::helpRemoved);
    }
}

void BowlComplete::helpRemoved() {
    helpGone_.disconnect();
    // Only lifts the hold. The countdown went on in update meanwhile, so if it has run out the
    // next update ends the delivery.
    pauseForHelp = false;
}

// Takes over from the listener of the same name in WaitForDeadBall, which disconnects at its exit,
// for a ball that was dead for play but still flying.
void BowlComplete::smashTvRight() {
    gameState.smashTv();
    display.smashTvRight();
}

void BowlComplete::smashTvLeft() {
    gameState.smashTv();
    display.smashTvLeft();
}

void BowlComplete::update(double seconds) {
    // Handled before the pause, so a tune that falls due in the last update is still played.
    if (baseballSound) {
        baseballSoundDelay -= seconds;
        if (baseballSoundDelay <= 0) {
            baseballSound = false;
            soundManager.playSound(baseballSoundProvider.getSound());
        }
    }
    delayRemaining -= seconds;
    if (delayRemaining <= 0 && !pauseForHelp) {
        // Ends this state too: nothing may follow.
        manager.endDelivery();
        return;
    }
}

void BowlComplete::exit() {
    smashRight_.disconnect();
    smashLeft_.disconnect();
    // Searchlights may have been lit for a six, on the super ball or a perfect level; on a perfect
    // level they are hidden whatever the score.
    if ((isSuperSixthBall && delivery.shotScore == 6) || gameState.perfectLevel) display.hideSearchlights();
    if (delivery.shotScore >= 4) display.hideCameras();
    if (removeTierTextAtExit) display.hideTiers();
    display.hideSearchlightsOnLives();
    // The lights are right even when the sweep was cut short.
    display.showLives(gameState.lives);
    livesLit_.disconnect();
    lifeGainedLit_.disconnect();
    // Only a cancelled delivery leaves while its help is still up.
    helpGone_.disconnect();
    // The signal is already disconnected, so helpRemoved will not run and the hold is cleared by
    // hand.
    if (pauseForHelp) {
        pauseForHelp = false;
        helpScreens.cleanUp();
    }
}
