/*
 * Takes one ball from preparation to result, then picks the state that follows. enter goes to
 * startDelivery directly or by way of a help screen, the manager's complete signal leads to
 * complete, and that leads to nextState, again with a help screen possibly between. Control waits
 * on signals only, so each connection is dropped as soon as it has fired and exit drops what
 * remains.
 */
#include "states/game/InitDelivery.hpp"

#include "config/Over.hpp"
#include "display/GameDisplay.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "features/FeatureManager.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"
#include "services/DeliveryManager.hpp"
#include "services/DeliveryManagerProvider.hpp"
#include "services/HelpScreens.hpp"
#include "states/game/EndGame.hpp"
#include "states/game/InitOver.hpp"
#include "states/game/InitSixtySecs.hpp"

InitDelivery::InitDelivery(StateMachine& fsm, GameState& gameState, DeliveryManagerProvider& deliveryManagerProvider,
                           FeatureManager& featureManager, GameDisplay& display, HelpScreens& helpScreens)
    : fsm_(fsm),
      gameState_(gameState),
      deliveryManagerProvider_(deliveryManagerProvider),
      featureManager_(featureManager),
      display_(display),
      helpScreens_(helpScreens) {}

InitDelivery::~InitDelivery() { letGoOfManager(); }

void InitDelivery::enter() {
    standStumps();
    // Five balls are behind us, so this is the sixth. With 2 lives the life help is tried, with 3
    // the other one. When the call reports that nothing was shown, no dismissal will come, and the
    // ball starts at once.
    if (gameState_.balls == 5 && gameState_.superSixthBall) {
        const bool shown =
            gameState_.lives < 3 ? helpScreens_.showSuperBallLifeHelp() : helpScreens_.showSuperBallSSSHelp();
        if (shown) {
            startAfterHelp_ = helpScreens_.complete.connect(this, &InitDelivery::startDelivery);
            return;
        }
    }
    startDelivery();
}

// May run twice for one ball. A count of 3 is set back to 0 before the help is shown, so the
// second call, made by its dismissal, goes on to the delivery.
void InitDelivery::startDelivery() {
    startAfterHelp_.disconnect();
    if (gameState_.showHitTutorialCount >= 3) {
        gameState_.showHitTutorialCount = 0;
        startAfterHelp_ = helpScreens_.complete.connect(this, &InitDelivery::startDelivery);
        helpScreens_.showHelpScreen("HelpHitting");
        return;
    }
    DeliveryManager& manager = deliveryManagerProvider_.newDeliveryManager();
    deliveryManager = &manager;
    manager.complete.add(this, &InitDelivery::complete);
    manager.startNewDelivery();
}

void InitDelivery::complete(DeliveryManager& manager) {
    // The manager can serve later balls, so the listener must come off or this state would be
    // called for them too.
    manager.complete.remove(this, &InitDelivery::complete);
    if (deliveryManager == &manager) deliveryManager = nullptr;
    if (manager.delivery.isOut) {
        standStumps();
        if (helpScreens_.showLifeLostHelp()) {
            nextAfterHelp_ = helpScreens_.complete.connect(this, &InitDelivery::nextState);
            return;
        }
    }
    nextState();
}

void InitDelivery::nextState() {
    nextAfterHelp_.disconnect();
    // Lives are tested first: with no lives, balls at 0 and a bonus due, the game still ends. The
    // features come off here because EndGame is entered without passing through InitOver, which
    // otherwise removes them.
    if (gameState_.lives == 0) {
        if (gameState_.currentOver) featureManager_.removeFeatures(gameState_.currentOver->features);
        fsm_.changeState<EndGame>();
        return;
    }
    if (gameState_.balls == 0 && gameState_.playSixtySecs) {
        // Cleared before the change, so that the bonus is entered once for each time it is
        // granted.
        gameState_.playSixtySecs = false;
        fsm_.changeState<InitSixtySecs>();
        return;
    }
    if (gameState_.balls == 0) {
        fsm_.changeState<InitOver>();
        return;
    }
    fsm_.changeState<InitDelivery>();
}

void InitDelivery::exit() {
    nextAfterHelp_.disconnect();
    startAfterHelp_.disconnect();
    helpScreens_.cleanUp();
    letGoOfManager();
}

void InitDelivery::standStumps() {
    if (gameState_.noStumps) return;
    if (gameState_.bigStumps) {
        display_.bigStumps();
    } else {
        display_.restoreStumps();
    }
}

void InitDelivery::letGoOfManager() {
    // The pointer does not own the manager. Letting go only removes the listener, and calling this
    // again does nothing.
    if (!deliveryManager) return;
    deliveryManager->complete.remove(this, &InitDelivery::complete);
    deliveryManager = nullptr;
}
