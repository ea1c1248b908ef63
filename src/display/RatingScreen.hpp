#pragma once

#include "engine/events/Signal.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/events/Connection.hpp"

// The prompt that asks the player to rate the game in the store. It reports
// the choice through its two signals and opens the store page itself; the
// owner closes it on either signal. While it shows, no click gets past it.
class RatingScreen : public Sprite {
public:
    RatingScreen();
    ~RatingScreen() override;

    Signal<> ratingClicked;
    Signal<> cancelClicked;

    // Stops every listener at once; the owner takes the prompt off the display.
    void dispose();

    // The symbol "RateTheGame" and its two buttons ("off" at rest, "on" pressed).
    DisplayObjectContainer& prompt;
    MovieClip& rateit;
    MovieClip& cancel;

private:
    void rateGame(MouseEvent& e);
    void cancelDialog(MouseEvent& e);

    Connection swallow_;
    Connection rateDown_, rateUp_, rateOut_, rateClick_;
    Connection cancelDown_, cancelUp_, cancelOut_, cancelClick_;
};
