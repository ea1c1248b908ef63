/*
 * Runs as a chain of callbacks, with no work in update. Each step connects the next to the fader's
 * complete signal through the single connection faded_, so one step at most is pending. enter
 * leads through black to crossOver and then removeFader, and the screen's playGame signal leads
 * through newGame, crossOver2 and startGame to InitGame. Screens are swapped only while the fader
 * covers the stage.
 */
#include "states/game/GameStats.hpp"

#include "config/ScreenSize.hpp"
#include "display/GameDisplay.hpp"
#include "display/screens/StatsScreen.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/display/Fader.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "platform/app/DeferredDestruction.hpp"
#include "platform/display/Stage.hpp"
#include "services/ShotControl.hpp"
#include "states/game/InitGame.hpp"

GameStats::GameStats(StateMachine& fsm, GameState& gameState, ShotControl& shotControl, Signal<double>& fixedTick,
                     StoreManager& storeManager, GameDisplay& display, DisplayObjectContainer& root,
                     DisplayObject& pauseButton, SoundManager& soundManager, DeferredDestruction& retired,
                     const ScreenSize& screen, Links& links, AnalyticsLogger& analytics, Random& random)
    : fsm_(fsm),
      gameState_(gameState),
      shotControl_(shotControl),
      fixedTick_(fixedTick),
      storeManager_(storeManager),
      display_(display),
      root_(root),
      pauseButton_(pauseButton),
      soundManager_(soundManager),
      retired_(retired),
      screen_(screen),
      links_(links),
      analytics_(analytics),
      random_(random) {}

GameStats::~GameStats() {
    play_.disconnect();
    faded_.disconnect();
    if (statsScreen) statsScreen->dispose();
}

void GameStats::enter() {
    newFader(&GameStats::crossOver);
    soundManager_.fadeOut(1);
}

void GameStats::drawAhead() {
    // With root_ off the stage there is nothing to draw on, and the screen is then simply built
    // without this head start.
    if (Stage* stage = root_.stage()) {
        stage->drawAhead(StatsScreen::figures(fixedTick_, storeManager_, screen_, &gameState_), root_.concatenatedMatrix());
        stage->drawAhead(StatsScreen::buttons(screen_, true), root_.concatenatedMatrix());
    }
}

void GameStats::crossOver() {
    // The same fader signals complete again when its fade out ends, so this step lets go before
    // removeFader is connected.
    faded_.disconnect();
    display_.reset();
    pauseButton_.setVisible(false);
    shotControl_.cleanUp();
    soundManager_.stopAllSounds();
    statsScreen = std::make_unique<StatsScreen>(fixedTick_, storeManager_, screen_, links_, analytics_, random_, true, &gameState_);
    statsScreen->setX(screen_.stageCentre.x);
    statsScreen->setY(screen_.stageCentre.y);
    play_ = statsScreen->playGame.connect(this, &GameStats::newGame);
    // Just below the fader, which is on top.
    root_.addChildAt(statsScreen.get(), root_.numChildren() - 1);
    faded_ = fader->complete.connect(this, &GameStats::removeFader);
    fader->fadeOut(1);
}

void GameStats::removeFader() {
    dropFader();
    soundManager_.stopAllSounds();
    statsScreen->startCountingCoins();
    statsScreen->showRatingIfAppropriate();
}

// The fader lets clicks through, so this can come before removeFader has run. dropFader cuts
// faded_ first, which keeps removeFader from starting the count on a screen that is about to go.
void GameStats::newGame() {
    play_.disconnect();
    // Play again during the fade from black: no count-up, no rating prompt.
    dropFader();
    newFader(&GameStats::crossOver2);
}

void GameStats::crossOver2() {
    faded_.disconnect();
    dropScreen();
    faded_ = fader->complete.connect(this, &GameStats::startGame);
    fader->fadeOut(1);
}

void GameStats::startGame() {
    dropFader();
    fsm_.changeState<InitGame>();
}

// After startGame both are already gone and the two calls return early. They matter when the state
// is left halfway through a fade.
void GameStats::exit() {
    dropScreen();
    dropFader();
}

// The step passed as then runs when the stage is fully black. It is connected before fadeIn
// starts, and addChild puts the fader above everything else in root_.
void GameStats::newFader(void (GameStats::*then)()) {
    fader = std::make_unique<Fader>(fixedTick_, 0x000000, screen_.stageWidth, screen_.stageHeight);
    fader->setAlpha(0);
    // Only a picture: the pointer goes through to what lies beneath.
    fader->setMouseEnabled(false);
    faded_ = fader->complete.connect(this, then);
    root_.addChild(fader.get());
    fader->fadeIn(1);
}

void GameStats::dropScreen() {
    play_.disconnect();
    if (!statsScreen) return;
    if (statsScreen->parent() == &root_) root_.removeChild(statsScreen.get());
    statsScreen->dispose();
    retired_.destroyLater(std::move(statsScreen));
}

// removeFader and startGame arrive here from inside the fader's own complete signal, so destroying
// it on the spot would pull the signal away under its caller.
void GameStats::dropFader() {
    faded_.disconnect();
    if (!fader) return;
    if (fader->parent() == &root_) root_.removeChild(fader.get());
    retired_.destroyLater(std::move(fader));
}
