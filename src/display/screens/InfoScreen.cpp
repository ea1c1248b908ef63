/*
 * Builds a page of links in a clipped window, with a back button and a scroll thumb, and turns
 * clicks into opened links or a `close` signal. A press or a wheel turn starts a tick listener,
 * which moves rectangle.y through DragScroll; applyWindow then shows the new offset on the page
 * and the thumb. Drag and coast take turns: a press ends the coast, and the end of a drag begins
 * one with the speed it had.
 */
#include "display/screens/InfoScreen.hpp"

#include <cmath>

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/AppConfig.hpp"
#include "config/ScreenSize.hpp"
#include "display/screens/DragScroll.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "platform/display/Stage.hpp"
#include "platform/links/Links.hpp"

namespace {
// Hands the symbol to the owner under its own name and returns a reference, which lets the
// constructor bind its reference members in the initialiser list.
DisplayObjectContainer& adopt(Sprite& owner, const std::string& symbol) {
    return *owner.addOwnedChild(SymbolLibrary::createAs<DisplayObjectContainer>(symbol), symbol);
}

// The app link when an app answers it, else the service's web page.
void openSocial(Links& links, const std::string& appUrl, const std::string& webUrl) {
    links.open(links.canOpenScheme(appUrl) ? appUrl : webUrl);
}
}  // namespace

// The symbols are added in the order the members are declared, so the background lies beneath the
// rest, and content exists before version is looked up in it.
InfoScreen::InfoScreen(Signal<double>& tick, const ScreenSize& screen, Links& links, AnalyticsLogger& analytics)
    : tick(tick),
      background(adopt(*this, "InfoBackground")),
      backButton(adopt(*this, "BackButton")),
      content(adopt(*this, "InfoContent")),
      version(SymbolKit::child<TextField>(content, "version")),
      links_(links),
      analytics_(analytics) {
    setScaleX(screen.scale);
    setScaleY(screen.scale);

    // The backdrop answers as a whole and keeps every click to itself.
    background.setCacheAsBitmap(true);
    background.setMouseChildren(false);
    swallow_ = background.connect(MouseEvent::CLICK, [](MouseEvent& e) { e.stopPropagation(); });

    // 40 units in from the screen's left edge and 100 up from its bottom, on any aspect ratio.
    backButton.setX(40 - screen.stageWidth / (2 * screen.scale));
    // Positions count from the stage's centre in unscaled units, hence the half and the division:
    // a stage 640 high at scale 2 gives 160 - 100 = 60.
    backButton.setY(screen.stageHeight / (2 * screen.scale) - 100);
    back_ = backButton.connect(MouseEvent::CLICK, [this](MouseEvent&) { close.dispatch(); });
    backLook_.emplace(backButton);
    backButton.setButtonMode(true);

    content.setX(-140);
    content.setY(-100);
    version.setText("Version " + AppConfig::version);
    auto& facebook = SymbolKit::child<DisplayObjectContainer>(content, "facebook");
    auto& twitter = SymbolKit::child<DisplayObjectContainer>(content, "twitter");
    auto& web = SymbolKit::child<DisplayObjectContainer>(content, "web");
    facebook_ = facebook.connect(MouseEvent::CLICK, [this](MouseEvent&) { goToFacebook(); });
    twitter_ = twitter.connect(MouseEvent::CLICK, [this](MouseEvent&) { goToTwitter(); });
    web_ = web.connect(MouseEvent::CLICK, [this](MouseEvent&) { goToWeb(); });
    for (DisplayObjectContainer* link : {&facebook, &twitter, &web}) link->setButtonMode(true);
    facebookLook_.emplace(facebook);
    twitterLook_.emplace(twitter);
    webLook_.emplace(web);

    // Measured once the version text is set and before the scroll window is put on the page.
    contentHeight = content.getBounds(&content).height;
    maxHeight = 255;
    rectangle = {0, 0, WINDOW_WIDTH, 255};
    // The y of the window's top, the same as the page's and the track's; the thumb's travel is
    // added to it.
    offset = -100;
    content.setScrollRect(rectangle);
    press_ = content.connect(MouseEvent::MOUSE_DOWN, [this](MouseEvent&) { startTouch(); });
    // The page is all that scrolls here: a turn anywhere on the screen moves it.
    wheel_ = connect(MouseEvent::MOUSE_WHEEL, [this](MouseEvent& e) { wheel(e.delta); });

    auto track = std::make_unique<Shape>();
    track->graphics().beginFill(0x000000, 0.2);
    track->graphics().drawRoundRect(0, 0, 7, 255, 7, 7);
    track->graphics().endFill();
    track->setX(200);
    track->setY(-100);
    scrollBg = addOwnedChild(std::move(track), "scrollBg");

    // A page no taller than its window gets a full thumb that never moves.
    const bool taller = contentHeight > maxHeight;
    // A page of 510 gives a thumb of 127.5 and a scrollDistance of 0.5: at the last offset, 255,
    // the thumb has moved 127.5 and its foot meets the track's.
    thumbHeight = taller ? 255 * 255 / contentHeight : 255;
    auto thumb = std::make_unique<Shape>();
    thumb->graphics().beginFill(0x000000, 1);
    thumb->graphics().drawRoundRect(0, 0, 7, thumbHeight, 7, 7);
    thumb->graphics().endFill();
    thumb->setX(200);
    scrollBar = addOwnedChild(std::move(thumb), "scrollBar");
    // The zero also avoids dividing by zero when the page is exactly as tall as the window.
    scrollDistance = taller ? (255 - 255 * 255 / contentHeight) / (contentHeight - 255) : 0;
    scrollBar->setY(offset + scrollDistance * rectangle.y);
}

InfoScreen::~InfoScreen() { dispose(); }

// The owner may call this before the destructor does. It covers the listeners of a drag in
// progress, release_ and out_, as well as those made in the constructor.
void InfoScreen::dispose() {
    for (Connection* l : {&swallow_, &back_, &facebook_, &twitter_, &web_, &press_, &release_, &out_, &wheel_})
        l->disconnect();
    dragStep_.disconnect();
    coastStep_.disconnect();
    for (auto* look : {&backLook_, &facebookLook_, &twitterLook_, &webLook_})
        if (*look) (*look)->reset();
}

// Zero for a page shorter than the window, so that follow and coast hold the offset at the top.
double InfoScreen::maxScroll() const { return std::max(0.0, contentHeight - maxHeight); }

void InfoScreen::goToFacebook() {
    analytics_.logEvent("URL - Facebook");
    openSocial(links_, FACEBOOK_APP_URL, FACEBOOK_WEB_URL);
}

void InfoScreen::goToTwitter() {
    analytics_.logEvent("URL - Twitter");
    openSocial(links_, TWITTER_APP_URL, TWITTER_WEB_URL);
}

void InfoScreen::goToWeb() {
    analytics_.logEvent("URL - Tarnwick");
    links_.open(AppConfig::tarnwickUrl);
}

void InfoScreen::applyWindow() {
    content.setScrollRect(rectangle);
    scrollBar->setY(offset + scrollDistance * rectangle.y);
}

double InfoScreen::pointerY() const {
    Stage* s = stage();
    return s ? s->mouseY() : std::numeric_limits<double>::quiet_NaN();
}

void InfoScreen::startTouch() {
    touchY = pointerY();
    // A press that ends before a tick passes must not carry on with the speed of the coast it
    // interrupted.
    scrollVel = 0;
    // Any release or pointer-out on the screen ends the drag.
    release_ = connect(MouseEvent::MOUSE_UP, [this](MouseEvent&) { endTouch(); });
    out_ = connect(MouseEvent::MOUSE_OUT, [this](MouseEvent&) { endTouch(); });
    if (!dragStep_.connected()) dragStep_ = tick.connect([this](double s) { updateTouch(s); });
    coastStep_.disconnect();
}

void InfoScreen::updateTouch(double seconds) {
    // A lost pointer ends the drag where it is.
    if (!DragScroll::follow(rectangle.y, scrollVel, touchY, pointerY(), seconds, maxScroll())) {
        endTouch();
        return;
    }
    applyWindow();
}

// Also reached from updateTouch when the pointer is lost; scrollVel then still holds the speed of
// the tick before.
void InfoScreen::endTouch() {
    release_.disconnect();
    out_.disconnect();
    dragStep_.disconnect();
    coast();
}

void InfoScreen::coast() {
    if (!coastStep_.connected()) coastStep_ = tick.connect([this](double s) { updateFreeScroll(s); });
}

void InfoScreen::wheel(double notches) {
    // A held drag keeps the page under the pointer.
    if (dragging()) return;
    // Squares add, so two notches in one turn from rest give a speed of about 481, not 680. A turn
    // against the coast drops the old speed first.
    DragScroll::spin(scrollVel, notches, WHEEL_SPEED);
    coast();
}

void InfoScreen::updateFreeScroll(double seconds) {
    // From 340 the steps run at 320, 300 and so on, about 45 units in all at 60 ticks a second
    // unless an end comes first.
    if (!DragScroll::coast(rectangle.y, scrollVel, FRICTION, seconds, maxScroll())) coastStep_.disconnect();
    applyWindow();
}
