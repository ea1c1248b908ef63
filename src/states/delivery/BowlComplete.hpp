#pragma once

#include "platform/events/Signal.hpp"
#include "engine/fsm/TimedState.hpp"

#include <string>

class BallAnimator;
class BaseballSoundProvider;
class Delivery;
class DeliveryManager;
class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class Random;
class SoundManager;
class StateMachine;

// The last state of a ball: books it in the model, shows what it meant (the
// scoreboard, a banner, the crowd, the Dedivivize's face, the cameras, the
// screens' result, the searchlights onto the lives), waits the pause after
// the ball, which shortens as the game goes on, and ends the delivery.
class BowlComplete : public TimedState {
public:
    // Everything given outlives the state.
    BowlComplete(StateMachine& fsm, DeliveryManager& manager, GameState& gameState, Delivery& delivery,
                 GameDisplay& display, BallAnimator& ballAnimator, SoundManager& soundManager,
                 FeatureManager& featureManager, BaseballSoundProvider& baseballSoundProvider,
                 HelpScreens& helpScreens, Random& random);

    void enter() override;
    void exit() override;
    void update(double seconds) override;

    // The banner texts, "" for none: the animated one of a wicket or a six,
    // and the still timing hint of the first overs.
    std::string getTierAnimation() const;
    std::string getTierStatic() const;

    void updateLives();
    void updateLifeGained();
    void helpRemoved();
    void smashTvRight();
    void smashTvLeft();

    // Scaled seconds left of the pause after the ball.
    double delayRemaining = 0;
    bool removeTierTextAtExit = false;
    bool isSuperSixthBall = false;
    bool baseballSound = false;
    double baseballSoundDelay = 0;
    // A help screen holds the end of the delivery.
    bool pauseForHelp = false;

private:
    StateMachine& fsm;
    DeliveryManager& manager;
    GameState& gameState;
    Delivery& delivery;
    GameDisplay& display;
    BallAnimator& ballAnimator;
    SoundManager& soundManager;
    FeatureManager& featureManager;
    BaseballSoundProvider& baseballSoundProvider;
    HelpScreens& helpScreens;
    Random& random;

    Connection smashRight_, smashLeft_;
    Connection livesLit_, lifeGainedLit_;
    Connection helpGone_;
};
