#pragma once

#include <limits>
#include <optional>
#include <string>

#include "display/hud/PressedLook.hpp"
#include "platform/events/Signal.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Connection.hpp"

class AnalyticsLogger;
class Links;
class ScreenSize;
class TextField;

// The information page the statistics screen opens over itself: the game's
// version, links to the studio's pages and a back button. The page is taller
// than its window; the player drags it, and a released drag coasts on.
// The owner listens to `close`, takes the screen off and drops it.
//
// The tick, the screen's figures, the links and the analytics logger must
// outlive the screen.
class InfoScreen : public Sprite {
public:
    // The social links are the screen's own constants: the app links use each
    // app's URL scheme, the web links are the fallbacks.
    static inline const std::string FACEBOOK_APP_URL = "fb://page/318274460295841";
    static inline const std::string FACEBOOK_WEB_URL = "https://www.facebook.com/tarnwickgames";
    static inline const std::string TWITTER_APP_URL = "twitter://user?screen_name=tarnwickgames";
    static inline const std::string TWITTER_WEB_URL = "https://twitter.com/tarnwickgames";

    static constexpr double WINDOW_WIDTH = 350;
    static constexpr double FRICTION = 20;
    // Speed a notch of the wheel gives: it glides about 45 units at 60 frames
    // a second.
    static constexpr double WHEEL_SPEED = 340;

    InfoScreen(Signal<double>& tick, const ScreenSize& screen, Links& links, AnalyticsLogger& analytics);
    ~InfoScreen() override;

    Signal<> close;

    // Stops any drag and coast and every listener at once; the owner takes the
    // screen off the display.
    void dispose();

    bool dragging() const { return dragStep_.connected(); }
    bool coasting() const { return coastStep_.connected(); }
    double maxScroll() const;

    Signal<double>& tick;
    DisplayObjectContainer& background;
    DisplayObjectContainer& backButton;
    DisplayObjectContainer& content;
    TextField& version;
    Shape* scrollBg = nullptr;
    Shape* scrollBar = nullptr;

    double maxHeight = 255;
    Rectangle rectangle{0, 0, WINDOW_WIDTH, 255};
    double offset = -100;
    double contentHeight = 0;
    double scrollDistance = 0;
    double thumbHeight = 0;
    double touchY = std::numeric_limits<double>::quiet_NaN();
    double scrollVel = 0;

private:
    void goToFacebook();
    void goToTwitter();
    void goToWeb();
    void applyWindow();
    double pointerY() const;

    Links& links_;
    AnalyticsLogger& analytics_;

    void startTouch();
    void updateTouch(double seconds);
    void endTouch();
    void coast();
    void wheel(double notches);
    void updateFreeScroll(double seconds);

    Connection swallow_, back_, facebook_, twitter_, web_, press_, release_, out_, wheel_;
    Connection dragStep_, coastStep_;
    std::optional<PressedLook> backLook_, facebookLook_, twitterLook_, webLook_;
};
