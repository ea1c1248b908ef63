#pragma once

#include "services/DeliveryManager.hpp"

#include <cstddef>
#include <memory>
#include <vector>

class BaseballSoundProvider;
class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class Random;
class ShotControl;
class SoundManager;
class TickProvider;

// The pool of delivery managers: one plays every ball of an ordinary over;
// in the bonus, where a new ball starts every 2 seconds, a new one is made
// whenever none is free. Managers are kept for the life of the pool, and a
// cancelled one is never handed out again; its ball player, the heavy part
// of a manager, passes on to the next manager made, so restarts and quits
// do not pile up pictures.
class DeliveryManagerProvider {
public:
    // Everything given outlives the pool; makes the first manager at once.
    DeliveryManagerProvider(GameState& gameState, TickProvider& tickProvider, ShotControl& shotControl,
                            GameDisplay& display, SoundManager& soundManager, FeatureManager& featureManager,
                            BaseballSoundProvider& baseballSoundProvider, HelpScreens& helpScreens,
                            Random& random);
    DeliveryManagerProvider(const DeliveryManagerProvider&) = delete;
    DeliveryManagerProvider& operator=(const DeliveryManagerProvider&) = delete;

    // The manager given back last, or a new one when none is free.
    DeliveryManager& newDeliveryManager();
    // Listener of every manager's `complete`: the manager is free again.
    void managerComplete(DeliveryManager& manager);
    // Every ball in play ends without being booked (restart, quit).
    void cancelAllDeliveries();

    std::size_t managersMade() const { return all.size(); }
    std::size_t managersFree() const { return managers.size(); }
    std::size_t ballAnimatorsMade() const { return ballAnimators.size(); }

private:
    DeliveryManager& makeManager();

    // Every ball player made; those of cancelled managers wait in `spare`.
    // They outlive the managers.
    std::vector<std::unique_ptr<BallAnimator>> ballAnimators;
    std::vector<BallAnimator*> spare;
    // The free managers, as a stack.
    std::vector<DeliveryManager*> managers;
    // Every manager made, in the order made.
    std::vector<std::unique_ptr<DeliveryManager>> all;

    GameState& gameState;
    TickProvider& tickProvider;
    ShotControl& shotControl;
    GameDisplay& display;
    SoundManager& soundManager;
    FeatureManager& featureManager;
    BaseballSoundProvider& baseballSoundProvider;
    HelpScreens& helpScreens;
    Random& random;
};
