#pragma once

#include "platform/events/Signal.hpp"
#include "engine/fsm/TimedState.hpp"

#include <memory>

class DisplayObject;
class DisplayObjectContainer;
class ScreenSize;
class StateMachine;

// The studio's picture for 2 seconds, then the game's for 5, timed on the
// absolute tick so that slow start-up frames cannot shorten them. Then
// `complete` goes out on every absolute tick until the state is left; when it
// is left it takes itself out of the machine.
class Splash : public TimedState {
public:
    // The machine, the tick, the root and the screen's figures outlive the
    // state; each picture is placed by the figures as they are when it shows.
    Splash(StateMachine& fsm, Signal<double>& absoluteTick, DisplayObjectContainer& root, const ScreenSize& screen);
    ~Splash() override;

    void enter() override;
    void exit() override;
    void update(double) override {}

    void absoluteUpdate(double seconds);
    void showSplash2();

    Signal<> complete;
    double countdown = 0;
    // The picture on screen, or none.
    std::unique_ptr<DisplayObject> splash;

private:
    void show(const char* symbol, double seconds);
    void takeDown();

    StateMachine& fsm_;
    Signal<double>& absoluteTick_;
    DisplayObjectContainer& root_;
    const ScreenSize& screen_;
    bool secondShown_ = false;
    Connection ticking_;
};
