#pragma once

#include "engine/fsm/TimedState.hpp"

#include <cstdint>
#include <vector>

class DeliveryManager;
class DeliveryManagerProvider;
class GameDisplay;
class GameState;
class SoundManager;
class StateMachine;

// The Rizor Odevu Dezirod bonus: 30 balls, one every 2 seconds of its clock
// whether or not the earlier ones have ended, a countdown from 60 on the
// scoreboard, and the next over once the 30th ball is done.
class PlaySixtySecs : public TimedState {
public:
    static constexpr std::uint32_t BALLS = 30;

    PlaySixtySecs(StateMachine& fsm, GameState& gameState, DeliveryManagerProvider& deliveryManagerProvider,
                  GameDisplay& display, SoundManager& soundManager);
    ~PlaySixtySecs() override;

    void enter() override;
    void exit() override;
    void update(double seconds) override;

    // Bonus deliveries already completed, for a resumed bonus.
    void setBallsBowled(std::int32_t count);
    void deliveryComplete(DeliveryManager& manager);
    // The managers whose balls this bonus still waits for, oldest first.
    const std::vector<DeliveryManager*>& inPlay() const { return inPlay_; }

    double timePassed = 0;
    double nextBallTime = 0;
    std::uint32_t ballsStarted = 0;
    std::uint32_t ballsComplete = 0;
    bool tenSecsSoundPlayed = false;
    bool endSoundPlayed = false;

private:
    void stopListening();

    StateMachine& fsm_;
    GameState& gameState_;
    DeliveryManagerProvider& deliveryManagerProvider_;
    GameDisplay& display_;
    SoundManager& soundManager_;
    // The managers whose balls this bonus still waits for.
    std::vector<DeliveryManager*> inPlay_;
};
