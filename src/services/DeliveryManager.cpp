#include "services/DeliveryManager.hpp"

#include "display/stadium/BallAnimator.hpp"
#include "engine/events/TickProvider.hpp"
#include "model/Delivery.hpp"
#include "platform/app/Error.hpp"

namespace {

Timelines::Timeline placeholderFlight() {
    const Timelines::Timeline* flight = Timelines::find("C_1121");
    if (!flight) throw Error("The ball flights have no C_1121");
    return *flight;
}

}  // namespace

DeliveryManager::DeliveryManager(std::unique_ptr<Delivery> delivery, GameState& gameState,
                                 TickProvider& tickProvider, ShotControl& shotControl, GameDisplay& display,
                                 BallAnimator& ballAnimator, SoundManager& soundManager,
                                 FeatureManager& featureManager, BaseballSoundProvider& baseballSoundProvider,
                                 HelpScreens& helpScreens, Random& random)
    : ownDelivery_(std::move(delivery)),
      delivery(*ownDelivery_),
      gameState(gameState),
      tickProvider(tickProvider),
      shotControl(shotControl),
      display(display),
      ballAnimator(ballAnimator),
      soundManager(soundManager),
      featureManager(featureManager),
      baseballSoundProvider(baseballSoundProvider),
      helpScreens(helpScreens),
      random(random),
      placeholder_(placeholderFlight()),
      initBowl_(fsm, gameState, this->delivery, display, this->ballAnimator, random),
      initBowlShort_(fsm, gameState, this->delivery, display, this->ballAnimator, random),
      ballApproaching_(fsm, gameState, this->delivery, shotControl, display, this->ballAnimator, tickProvider,
                       soundManager, random),
      ballPassedBat_(fsm, gameState, this->delivery, shotControl, this->ballAnimator, display, random),
      waitForDeadBall_(fsm, gameState, this->delivery, shotControl, display, this->ballAnimator, random),
      bowlComplete_(fsm, *this, gameState, this->delivery, display, this->ballAnimator, soundManager, featureManager,
                    baseballSoundProvider, helpScreens, random) {
    fsm.primeStates(initBowl_, initBowlShort_, ballApproaching_, ballPassedBat_, waitForDeadBall_, bowlComplete_,
                    nullState_);
}

DeliveryManager::~DeliveryManager() = default;

bool DeliveryManager::idle() const { return fsm.currentState() == nullptr || fsm.currentState() == &nullState_; }

void DeliveryManager::startNewDelivery(bool isShort) {
    // Added during a scaled tick, the machine first runs on the next one.
    // (Off first: a connection to a listener that is on would take it off.)
    ticking_.disconnect();
    ticking_ = tickProvider.tick.connect(&fsm, &StateMachine::update);
    if (isShort) fsm.changeState<InitBowlShort>();
    else fsm.changeState<InitBowl>();
}

void DeliveryManager::endDelivery() {
    // A manager never started is idle too: it has no ball to end, and it
    // is already free.
    if (idle()) return;
    // A hit ball often still flies: it leaves the scene now.
    ballAnimator.endPlayback();
    fsm.changeState<NullState>();
    ticking_.disconnect();
    complete.dispatch(*this);
}

void DeliveryManager::cancelDelivery() {
    if (fsm.currentState() == &nullState_) return;
    // The state's exit takes its listeners away; no other state is entered,
    // so the ball is never booked.
    fsm.changeState<NullState>();
    ballAnimator.endPlayback();
    ticking_.disconnect();
}
