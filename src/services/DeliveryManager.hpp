#pragma once

#include "config/Timelines.hpp"
#include "platform/events/Signal.hpp"
#include "engine/fsm/NullState.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "states/delivery/BallApproaching.hpp"
#include "states/delivery/BallPassedBat.hpp"
#include "states/delivery/BowlComplete.hpp"
#include "states/delivery/InitBowl.hpp"
#include "states/delivery/InitBowlShort.hpp"
#include "states/delivery/WaitForDeadBall.hpp"

#include <memory>

class BallAnimator;
class BaseballSoundProvider;
class Delivery;
class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class Random;
class ShotControl;
class SoundManager;
class TickProvider;

// Plays one ball at a time on a state machine of its own, which runs on the
// scaled tick while the ball is live, and reports `complete` when the ball
// has been booked and its pause has run out. The pool hands it out again.
class DeliveryManager {
public:
    // The record is this manager's own, and so is the ball player for as long
    // as the manager plays (it outlives the manager); everything else is
    // shared and outlives it.
    DeliveryManager(std::unique_ptr<Delivery> delivery, GameState& gameState, TickProvider& tickProvider,
                    ShotControl& shotControl, GameDisplay& display, BallAnimator& ballAnimator,
                    SoundManager& soundManager, FeatureManager& featureManager,
                    BaseballSoundProvider& baseballSoundProvider, HelpScreens& helpScreens, Random& random);
    ~DeliveryManager();
    DeliveryManager(const DeliveryManager&) = delete;
    DeliveryManager& operator=(const DeliveryManager&) = delete;

    // Starts a ball: the full bowl, or the short one of the bonus's later balls.
    void startNewDelivery(bool isShort = false);
    // Ends the ball normally and reports `complete`; nothing on an idle manager.
    void endDelivery();
    // Ends the ball without booking it and without `complete`; nothing on an
    // idle manager. A manager never started is put into its idle state. A
    // manager cancelled while it played is never started again: the pool
    // hands its ball player on to the next manager it makes.
    void cancelDelivery();
    // Idle: never started, or its ball has ended.
    bool idle() const;

    StateMachine fsm;
    // Carries this manager; the pool's listener is always the first.
    Signal<DeliveryManager&> complete;

private:
    std::unique_ptr<Delivery> ownDelivery_;

public:
    Delivery& delivery;
    GameState& gameState;
    TickProvider& tickProvider;
    ShotControl& shotControl;
    GameDisplay& display;
    BallAnimator& ballAnimator;
    SoundManager& soundManager;
    FeatureManager& featureManager;
    BaseballSoundProvider& baseballSoundProvider;
    HelpScreens& helpScreens;
    Random& random;

private:
    // Touching the flight table here builds it before the first ball.
    Timelines::Timeline placeholder_;

    InitBowl initBowl_;
    InitBowlShort initBowlShort_;
    BallApproaching ballApproaching_;
    BallPassedBat ballPassedBat_;
    WaitForDeadBall waitForDeadBall_;
    BowlComplete bowlComplete_;
    NullState nullState_;

    Connection ticking_;
};
