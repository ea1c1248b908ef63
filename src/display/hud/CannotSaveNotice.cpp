/*
 * Puts a warning picture on the root when saving stops, and takes it off when saving works again
 * or its time runs out. The countdown left_ drives it: show fills it and joins the tick, update
 * runs it down and sets the fade. Each way out goes through hide, which leaves the tick before
 * removing the picture.
 */
#include "display/hud/CannotSaveNotice.hpp"

#include "art/SymbolLibrary.hpp"
#include "config/ScreenSize.hpp"
#include "data/StoreManager.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>

namespace {
// From the top left corner of the screen, clear of the pause button.
constexpr double MARGIN = 10;
}  // namespace

CannotSaveNotice::CannotSaveNotice(StoreManager& stores, DisplayObjectContainer& root, Signal<double>& tick,
                                   const ScreenSize& screen)
    : root_(root), tick_(tick), picture_(SymbolLibrary::create("CannotSaveNotice")) {
    picture_->setMouseEnabled(false);
    if (auto* container = picture_->asContainer()) container->setMouseChildren(false);
    place(*picture_, screen);
    saving_ = stores.savingChanged.connect(this, &CannotSaveNotice::savingChanged);
    if (!stores.saving()) show();
}

CannotSaveNotice::~CannotSaveNotice() { hide(); }

void CannotSaveNotice::place(DisplayObject& picture, const ScreenSize& screen) {
    picture.setScaleX(screen.scale);
    picture.setScaleY(screen.scale);
    picture.setX(MARGIN * screen.scale);
    picture.setY(MARGIN * screen.scale);
}

bool CannotSaveNotice::showing() const { return picture_->parent() == &root_; }

void CannotSaveNotice::savingChanged(bool working) {
    if (working)
        hide();
    else
        show();
}

// Called while the notice is up, this restarts the full 6.5 seconds without joining the tick
// twice.
void CannotSaveNotice::show() {
    // On top of what the screen shows now.
    root_.addChild(picture_.get());
    picture_->setAlpha(1);
    left_ = SHOW_SECONDS + FADE_SECONDS;
    if (!ticking_.connected()) ticking_ = tick_.connect(this, &CannotSaveNotice::update);
}

void CannotSaveNotice::hide() {
    ticking_.disconnect();
    // The picture may be off the root already, as when the destructor runs after the time ran out.
    if (showing()) root_.removeChild(picture_.get());
}

void CannotSaveNotice::update(double seconds) {
    left_ -= seconds;
    if (left_ <= 0) {
        hide();
        return;
    }
    // Stays at 1 until half a second is left; 0.25 seconds left gives 0.5.
    picture_->setAlpha(std::min(1.0, left_ / FADE_SECONDS));
}
