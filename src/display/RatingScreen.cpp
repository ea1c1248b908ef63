/*
 * Puts the prompt's symbol on the screen, switches its two buttons between their frames as the
 * pointer presses and leaves, and turns a click into a signal. A click on a button is stopped by
 * that button's handler before the signal goes out; a click elsewhere on the prompt bubbles up to
 * the screen's own listener and ends there.
 */
#include "display/RatingScreen.hpp"

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/AppConfig.hpp"
#include "platform/links/Links.hpp"

namespace {
// Adds the new symbol as an owned child under its own name; the returned reference holds only
// while that child lives.
DisplayObjectContainer& adopt(Sprite& owner, const std::string& symbol) {
    return *owner.addOwnedChild(SymbolLibrary::createAs<DisplayObjectContainer>(symbol), symbol);
}
}  // namespace

// Members are initialised in the order the class declares them, so prompt has to stay declared
// before rateit and cancel, which are looked up inside it.
RatingScreen::RatingScreen()
    : prompt(adopt(*this, "RateTheGame")),
      rateit(SymbolKit::child<MovieClip>(prompt, "rateit")),
      cancel(SymbolKit::child<MovieClip>(prompt, "cancel")) {
    // Nothing beneath the prompt hears a click while it shows.
    swallow_ = connect(MouseEvent::CLICK, [](MouseEvent& e) { e.stopPropagation(); });
    rateit.gotoAndStop("off");
    cancel.gotoAndStop("off");
    rateit.setButtonMode(true);
    cancel.setButtonMode(true);
    rateDown_ = rateit.connect(MouseEvent::MOUSE_DOWN, [this](MouseEvent&) { rateit.gotoAndStop("on"); });
    rateUp_ = rateit.connect(MouseEvent::MOUSE_UP, [this](MouseEvent&) { rateit.gotoAndStop("off"); });
    rateOut_ = rateit.connect(MouseEvent::ROLL_OUT, [this](MouseEvent&) { rateit.gotoAndStop("off"); });
    cancelDown_ = cancel.connect(MouseEvent::MOUSE_DOWN, [this](MouseEvent&) { cancel.gotoAndStop("on"); });
    cancelUp_ = cancel.connect(MouseEvent::MOUSE_UP, [this](MouseEvent&) { cancel.gotoAndStop("off"); });
    cancelOut_ = cancel.connect(MouseEvent::ROLL_OUT, [this](MouseEvent&) { cancel.gotoAndStop("off"); });
    rateClick_ = rateit.connect(MouseEvent::CLICK, [this](MouseEvent& e) { rateGame(e); });
    cancelClick_ = cancel.connect(MouseEvent::CLICK, [this](MouseEvent& e) { cancelDialog(e); });
}

RatingScreen::~RatingScreen() { dispose(); }

void RatingScreen::dispose() {
    for (Connection* l : {&swallow_, &rateDown_, &rateUp_, &rateOut_, &rateClick_, &cancelDown_, &cancelUp_,
                          &cancelOut_, &cancelClick_})
        l->disconnect();
}

void RatingScreen::cancelDialog(MouseEvent& e) {
    e.stopPropagation();
    cancelClicked.dispatch();
}

void RatingScreen::rateGame(MouseEvent& e) {
    // Stopped before the dispatch, because the owner's handler may take the prompt down.
    e.stopPropagation();
    ratingClicked.dispatch();
    // The owner has recorded the rating and closed the prompt by now; the link
    // is the build's own, nothing of this prompt is touched any more.
    Links::open(AppConfig::rateUrl);
}
