#pragma once

#include "platform/events/Signal.hpp"
#include "engine/fsm/TimedState.hpp"

#include <cstdint>
#include <string_view>

class BallAnimator;
class Delivery;
class GameDisplay;
class GameState;
class Random;
class ShotControl;
class ShotOutcome;
class SoundManager;
class StateMachine;
class TickProvider;

// From the release until the ball reaches the bat: takes the player's shot,
// turns its moment into a timing slot and its side into a stroke, starts the
// stroke so the bat arrives with the ball, and at the bat decides the ball:
// hit, missed, or a blow to the body or the head.
class BallApproaching : public TimedState {
public:
    // Everything given outlives the state.
    BallApproaching(StateMachine& fsm, GameState& gameState, Delivery& delivery, ShotControl& shotControl,
                    GameDisplay& display, BallAnimator& ballAnimator, TickProvider& tickProvider,
                    SoundManager& soundManager, Random& random);

    void enter() override;
    void exit() override;
    void update(double seconds) override;

    // Listener of the shot control: SHOT_LEFT or SHOT_RIGHT.
    void playShot(int side);
    void ballToBat();
    void playHitSound();

    // The stroke-row entry in use for this ball: none until a shot is played
    // or the ball reaches the bat.
    const ShotOutcome* shotOutcome = nullptr;
    std::string_view hitResult;
    std::int32_t shotScore = 0;

private:
    StateMachine& fsm;
    GameState& gameState;
    Delivery& delivery;
    ShotControl& shotControl;
    GameDisplay& display;
    BallAnimator& ballAnimator;
    TickProvider& tickProvider;
    SoundManager& soundManager;
    Random& random;

    // The stroke drawn for this ball: in the bonus several balls of one id
    // fly at once, each with its own.
    std::string_view stroke_;
    Connection shot_;
};
