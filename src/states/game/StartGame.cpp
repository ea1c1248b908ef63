/*
 * Puts up the menu and, on play, runs a fade in two halves before changing to InitGame. playGame
 * darkens the screen, crossOver removes the menu while it is covered and lightens it again, and
 * startGame clears the fader away. Each step is started by a signal from the menu or the fader, so
 * those objects are handed to retired_ and not destroyed inside their own dispatch.
 */
#include "states/game/StartGame.hpp"

#include "config/ScreenSize.hpp"
#include "display/screens/StatsScreen.hpp"
#include "engine/display/Fader.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "platform/app/DeferredDestruction.hpp"
#include "states/game/InitGame.hpp"

StartGame::StartGame(StateMachine& fsm, Signal<double>& fixedTick, StoreManager& storeManager,
                     DisplayObjectContainer& root, GameDisplay& display, DeferredDestruction& retired,
                     const ScreenSize& screen, Links& links, AnalyticsLogger& analytics, Random& random)
    : fsm_(fsm),
      fixedTick_(fixedTick),
      storeManager_(storeManager),
      root_(root),
      display_(display),
      retired_(retired),
      screen_(screen),
      links_(links),
      analytics_(analytics),
      random_(random) {}

StartGame::~StartGame() {
    play_.disconnect();
    faded_.disconnect();
    // Reached with a menu still held only if exit did not drop it first.
    if (statsScreen) statsScreen->dispose();
}

void StartGame::enter() {
    statsScreen = std::make_unique<StatsScreen>(fixedTick_, storeManager_, screen_, links_, analytics_, random_);
    statsScreen->setX(screen_.stageCentre.x);
    statsScreen->setY(screen_.stageCentre.y);
    root_.addChild(statsScreen.get());
    play_ = statsScreen->playGame.connect(this, &StartGame::playGame);
}

void StartGame::playGame() {
    // A second press during the fade would otherwise start it over.
    play_.disconnect();
    dropFader();
    fader = std::make_unique<Fader>(fixedTick_, 0x000000, screen_.stageWidth, screen_.stageHeight);
    fader->setAlpha(0);
    // Only a picture: the pointer goes through to what lies beneath.
    fader->setMouseEnabled(false);
    faded_ = fader->complete.connect(this, &StartGame::crossOver);
    root_.addChild(fader.get());
    fader->fadeIn(1);
}

void StartGame::crossOver() {
    // The same signal ends both halves, so its connection is moved from crossOver to startGame
    // before the second begins.
    faded_.disconnect();
    dropScreen();
    faded_ = fader->complete.connect(this, &StartGame::startGame);
    fader->fadeOut(1);
}

void StartGame::startGame() {
    faded_.disconnect();
    dropFader();
    fsm_.changeState<InitGame>();
}

void StartGame::exit() {
    // Leaving midway through the fade can find both still up; each drop returns early when there
    // is nothing to remove.
    dropScreen();
    dropFader();
}

void StartGame::dropScreen() {
    play_.disconnect();
    if (!statsScreen) return;
    if (statsScreen->parent() == &root_) root_.removeChild(statsScreen.get());
    statsScreen->dispose();
    retired_.destroyLater(std::move(statsScreen));
}

void StartGame::dropFader() {
    faded_.disconnect();
    if (!fader) return;
    if (fader->parent() == &root_) root_.removeChild(fader.get());
    retired_.destroyLater(std::move(fader));
}
