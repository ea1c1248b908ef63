#include "services/DeliveryManagerProvider.hpp"

#include "display/stadium/BallAnimator.hpp"
#include "engine/events/TickProvider.hpp"
#include "model/Delivery.hpp"

#include <algorithm>

DeliveryManagerProvider::DeliveryManagerProvider(GameState& gameState, TickProvider& tickProvider,
                                                 ShotControl& shotControl, GameDisplay& display,
                                                 SoundManager& soundManager, FeatureManager& featureManager,
                                                 BaseballSoundProvider& baseballSoundProvider,
                                                 HelpScreens& helpScreens, Random& random)
    : gameState(gameState),
      tickProvider(tickProvider),
      shotControl(shotControl),
      display(display),
      soundManager(soundManager),
      featureManager(featureManager),
      baseballSoundProvider(baseballSoundProvider),
      helpScreens(helpScreens),
      random(random) {
    // The first ball of the first game needs no building.
    managers.push_back(&newDeliveryManager());
}

DeliveryManager& DeliveryManagerProvider::makeManager() {
    BallAnimator* ballAnimator = nullptr;
    if (!spare.empty()) {
        ballAnimator = spare.back();
        spare.pop_back();
    } else {
        ballAnimators.push_back(std::make_unique<BallAnimator>(display, tickProvider.tick, soundManager));
        ballAnimator = ballAnimators.back().get();
    }
    all.push_back(std::make_unique<DeliveryManager>(std::make_unique<Delivery>(), gameState, tickProvider,
                                                    shotControl, display, *ballAnimator, soundManager,
                                                    featureManager, baseballSoundProvider, helpScreens, random));
    return *all.back();
}

DeliveryManager& DeliveryManagerProvider::newDeliveryManager() {
    DeliveryManager* manager = nullptr;
    if (!managers.empty()) {
        manager = managers.back();
        managers.pop_back();
    } else {
        manager = &makeManager();
    }
    // Already there for a manager handed out before: it stays the first listener.
    manager->complete.add(this, &DeliveryManagerProvider::managerComplete);
    return *manager;
}

void DeliveryManagerProvider::managerComplete(DeliveryManager& manager) {
    // A manager is free once, however often it reports.
    if (std::find(managers.begin(), managers.end(), &manager) == managers.end()) managers.push_back(&manager);
}

void DeliveryManagerProvider::cancelAllDeliveries() {
    for (auto& manager : all) {
        // A manager never started stays free, with its ball player.
        const bool playing = !manager->idle();
        manager->cancelDelivery();
        // The cancelled manager never plays again: its idle ball player serves the next one made.
        if (playing) spare.push_back(&manager->ballAnimator);
    }
}
