/*
 * Shows two pictures in turn, each centred and scaled to the screen, and then signals that it is
 * done. One countdown, set by show and run down by absoluteUpdate, serves both; secondShown_ tells
 * which of them has run out.
 */
#include "states/game/Splash.hpp"

#include "art/SymbolLibrary.hpp"
#include "config/ScreenSize.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

Splash::Splash(StateMachine& fsm, Signal<double>& absoluteTick, DisplayObjectContainer& root, const ScreenSize& screen)
    : fsm_(fsm), absoluteTick_(absoluteTick), root_(root), screen_(screen) {}

Splash::~Splash() { takeDown(); }

void Splash::enter() {
    secondShown_ = false;
    show("TWSplash", 2);
    ticking_ = absoluteTick_.connect(this, &Splash::absoluteUpdate);
}

void Splash::absoluteUpdate(double seconds) {
    countdown -= seconds;
    // Exactly zero still counts as showing: 2 seconds in ticks of 0.5 end on the fifth tick.
    if (!(countdown < 0)) return;
    if (!secondShown_) {
        showSplash2();
    } else {
        complete.dispatch();
    }
}

void Splash::showSplash2() {
    // The old picture leaves the root before show replaces the pointer that owns it.
    takeDown();
    secondShown_ = true;
    // What the first picture overshot is dropped.
    show("GameSplash", 5);
}

void Splash::exit() {
    ticking_.disconnect();
    complete.removeAll();
    takeDown();
    // Kept last, so nothing here touches the state once the machine has let it go.
    fsm_.removeStates(*this);
}

void Splash::show(const char* symbol, double seconds) {
    splash = SymbolLibrary::create(symbol);
    splash->setScaleX(screen_.scale);
    splash->setScaleY(screen_.scale);
    splash->setX(screen_.stageCentre.x);
    splash->setY(screen_.stageCentre.y);
    root_.addChild(splash.get());
    countdown = seconds;
}

void Splash::takeDown() {
    if (!splash) return;
    if (splash->parent() == &root_) root_.removeChild(splash.get());
    splash.reset();
}
