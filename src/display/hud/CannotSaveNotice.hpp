#pragma once

#include "platform/events/Signal.hpp"

#include <memory>

class DisplayObject;
class DisplayObjectContainer;
class ScreenSize;
class StoreManager;

// Tells the player, once each time the saves stop being written (a full
// disk), that the game cannot be saved: a small notice at the top left of
// the screen, over whatever is shown, for a few seconds. Play goes on under
// it and it takes no click; it goes at once when the saves work again.
class CannotSaveNotice {
public:
    static constexpr double SHOW_SECONDS = 6;
    static constexpr double FADE_SECONDS = 0.5;

    // Shown at once when the saves are not being written already. `tick` is
    // one that runs under the pause menu too.
    CannotSaveNotice(StoreManager& stores, DisplayObjectContainer& root, Signal<double>& tick,
                     const ScreenSize& screen);
    ~CannotSaveNotice();
    CannotSaveNotice(const CannotSaveNotice&) = delete;
    CannotSaveNotice& operator=(const CannotSaveNotice&) = delete;

    bool showing() const;
    DisplayObject& picture() const { return *picture_; }

    // Scales and places the notice's picture where it shows on the screen.
    static void place(DisplayObject& picture, const ScreenSize& screen);

private:
    void savingChanged(bool working);
    void show();
    void hide();
    void update(double seconds);

    DisplayObjectContainer& root_;
    Signal<double>& tick_;
    std::unique_ptr<DisplayObject> picture_;
    Connection saving_;
    Connection ticking_;
    double left_ = 0;
};
