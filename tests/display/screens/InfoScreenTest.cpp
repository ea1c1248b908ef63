/*
 * Drives the information screen through a menu stage: presses, drags, wheel turns and ticks go in,
 * and the page offset, speed, thumb position and recorded links and events come out. The page
 * shows through a window 255 units high, `rectangle.y` being how far down it has scrolled. A drag
 * sets `scrollVel`, and once released the page coasts, losing 20 units a second of speed on each
 * tick until it stops or meets an end. open() has to run before the helpers that read `screen`,
 * and a PageOfHeight must exist before open() for its page to be used.
 */
#include "display/screens/InfoScreen.hpp"

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/AppConfig.hpp"
#include "display/MenuTestSupport.hpp"
#include "platform/display/TextField.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/RecordingLinks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Exact in binary, so speeds such as 10 / TICK = 320 and the offsets they lead to can be compared
// with EXPECT_EQ.
constexpr double TICK = 1.0 / 32;

// Puts a plain page of the given height in place of the drawn one while it
// lives: a 350-wide block with the version text and the three link buttons.
class PageOfHeight {
public:
    explicit PageOfHeight(double height) {
        SymbolLibrary::registerSymbol("InfoContent", [height] {
            auto page = std::make_unique<Sprite>();
            page->graphics().beginFill(0xF0F0F0);
            page->graphics().drawRect(0, 0, 350, height);
            page->graphics().endFill();
            auto version = std::make_unique<TextField>();
            version->setMouseEnabled(false);
            SymbolKit::part(*page, "version", std::move(version));
            for (const char* name : {"facebook", "twitter", "web"}) {
                auto button = std::make_unique<Sprite>();
                button->graphics().beginFill(0x3050A0);
                button->graphics().drawRect(0, 0, 10, 10);
                button->graphics().endFill();
                SymbolKit::part(*page, name, std::move(button));
            }
            return page;
        });
    }
    // Puts the drawn symbols back, since the registration is not tied to a test and would carry
    // over into later ones.
    ~PageOfHeight() { Art::registerAll(); }
};

class InfoScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        beneath.graphics().beginFill(0x202020);
        beneath.graphics().drawRect(0, 0, 1280, 720);
        beneath.graphics().endFill();
        beneath.addEventListener(MouseEvent::CLICK, [this](MouseEvent&) { ++clicksBeneath; });
        menu.stage.addChild(&beneath);
        menu.stage.addEventListener(MouseEvent::CLICK, [this](MouseEvent&) { ++clicksOnStage; });
    }

    InfoScreen& open() {
        // The new screen is built before the old one is destroyed, so a test that opens twice
        // takes the first off the stage beforehand.
        screen = std::make_unique<InfoScreen>(tick, menu.screen, links, analytics);
        menu.show(*screen);
        return *screen;
    }
    // A point on the page, `y` layout units below the window's top, clear of its texts.
    Point onPage(double y) const { return screen->localToGlobal({-130, -100 + y}); }
    // The point moves with the scrolling page, so a click reaches the button only when it lies
    // within the window.
    Point of(const char* button) const {
        auto& b = SymbolKit::child<DisplayObjectContainer>(screen->content, button);
        return b.localToGlobal({5, 5});
    }
    // Presses on the page, moves the pointer up by each amount (stage pixels), one tick each.
    void drag(std::vector<double> ups, double seconds = TICK, double from = 240) {
        // The pointer stays down at the end; `last` keeps its place for the release() that
        // follows. Upward moves subtract because stage y grows downwards.
        Point p = onPage(from);
        menu.press(p);
        for (double up : ups) {
            p.y -= up;
            menu.move(p);
            tick.dispatch(seconds);
        }
        last = p;
    }
    void ticks(int n, double seconds = TICK) {
        for (int i = 0; i < n; ++i) tick.dispatch(seconds);
    }

    MenuStage menu;
    Signal<double> tick;
    RecordingAnalytics analytics;
    RecordingLinks links;
    Sprite beneath;
    int clicksBeneath = 0;
    int clicksOnStage = 0;
    // Declared after the signal, stage and recorders it is built with, so it is destroyed before
    // them.
    std::unique_ptr<InfoScreen> screen;
    Point last;
};

TEST_F(InfoScreenTest, ShowsTheVersionInOneField) {
    EXPECT_EQ(open().version.text(), "Version 2.1.4");
    EXPECT_EQ(AppConfig::version, "2.1.4");
}

TEST_F(InfoScreenTest, APageOf510GivesAHalfSpeedThumbThatRunsTheWholeTrack) {
    PageOfHeight page(510);
    InfoScreen& s = open();
    EXPECT_EQ(s.contentHeight, 510);
    // Thumb: 255 * 255 / 510 = 127.5. Thumb travel per unit of page: (255 - 127.5) / (510 - 255) =
    // 0.5.
    EXPECT_EQ(s.thumbHeight, 127.5);
    EXPECT_EQ(s.scrollDistance, 0.5);
    EXPECT_EQ(s.scrollBar->getBounds(s.scrollBar).height, 127.5);
    EXPECT_EQ(s.scrollBar->y(), -100);
    EXPECT_EQ(s.scrollBg->x(), 200);
    EXPECT_EQ(s.scrollBg->y(), -100);
    EXPECT_EQ(*s.content.scrollRect(), (Rectangle{0, 0, 350, 255}));
    // Pulled far up, the window stops at the page's bottom and the thumb at the track's.
    drag({100, 100, 100});
    // The furthest offset is 510 - 255 = 255, which puts the thumb at -100 + 0.5 * 255 = 27.5; its
    // lower edge, 155, is then the track's end.
    EXPECT_EQ(s.rectangle.y, 255);
    EXPECT_EQ(s.scrollBar->y(), 27.5);
    EXPECT_EQ(s.scrollVel, 0);
}

TEST_F(InfoScreenTest, AReleasedDragCoastsLosingTwentyATickThenHoldsOneTickAndDetaches) {
    InfoScreen& s = open();
    // The coast needs room for its full 80 units, or the bottom would cut it short.
    ASSERT_GT(s.contentHeight, 80 + 255);
    drag({10}, 1.0 / 30);
    ASSERT_EQ(s.rectangle.y, 10);
    EXPECT_NEAR(s.scrollVel, 300, 1e-9);
    menu.release(last);
    EXPECT_TRUE(s.coasting());
    // The speed drops before the page moves: 280, 260 and so on down to 20, adding up to 2100,
    // which at 1/30 s a tick is 70 units on top of the 10 dragged.
    ticks(14, 1.0 / 30);
    EXPECT_NEAR(s.rectangle.y, 80, 1e-9);
    EXPECT_NEAR(s.scrollVel, 20, 1e-9);
    ticks(1, 1.0 / 30);
    EXPECT_EQ(s.scrollVel, 0);
    EXPECT_NEAR(s.rectangle.y, 80, 1e-9);
    // The tick that brings the speed to zero still leaves the coast attached; the next one finds
    // it at rest and removes the listener.
    EXPECT_TRUE(s.coasting());
    ticks(1, 1.0 / 30);
    EXPECT_FALSE(s.coasting());
    EXPECT_EQ(tick.numListeners(), 0u);
    EXPECT_NEAR(s.scrollBar->y(), -100 + s.scrollDistance * 80, 1e-9);
}

TEST_F(InfoScreenTest, ADragPushedBeyondTheTopStopsThereAndDoesNotCoast) {
    InfoScreen& s = open();
    drag({-30, -30}, TICK, 100);
    EXPECT_EQ(s.rectangle.y, 0);
    EXPECT_EQ(s.scrollVel, 0);
    menu.release(last);
    ticks(3);
    EXPECT_EQ(s.rectangle.y, 0);
    EXPECT_FALSE(s.coasting());
}

TEST_F(InfoScreenTest, ACoastReachingTheBottomStopsThereAtOnce) {
    InfoScreen& s = open();
    drag({100, 100});
    menu.release(last);
    while (s.coasting()) tick.dispatch(TICK);
    EXPECT_EQ(s.rectangle.y, s.contentHeight - 255);
    EXPECT_GT(s.scrollVel, 0) << "it still had speed when it met the end";
}

TEST_F(InfoScreenTest, AWheelTurnAnywhereOnTheScreenFlicksThePageAndTheCoastCarriesIt) {
    InfoScreen& s = open();
    // Over the backdrop, beside the page: towards the player, down the page.
    menu.wheel(s.localToGlobal({-300, 150}), -1);
    EXPECT_TRUE(s.coasting());
    EXPECT_EQ(s.scrollVel, InfoScreen::WHEEL_SPEED);
    tick.dispatch(TICK);
    // As with a released drag, the loss comes before the movement, so the first step is at 320.
    EXPECT_EQ(s.rectangle.y, (InfoScreen::WHEEL_SPEED - 20) * TICK);
    EXPECT_DOUBLE_EQ(s.scrollBar->y(), -100 + s.scrollDistance * s.rectangle.y);
    while (s.coasting()) tick.dispatch(TICK);
    // 16 ticks of 320 down to 20, each 1/32 s.
    EXPECT_DOUBLE_EQ(s.rectangle.y, (320 + 20) / 2.0 * 16 * TICK);
    // Away from the player, over the page: back up to the top, and no further.
    menu.wheel(onPage(100), 3);
    while (s.coasting()) tick.dispatch(TICK);
    EXPECT_EQ(s.rectangle.y, 0);
    // A held drag keeps the page under the pointer.
    drag({10});
    menu.wheel(last, -2);
    EXPECT_TRUE(s.dragging());
    EXPECT_EQ(s.scrollVel, 10 / TICK);
}

TEST_F(InfoScreenTest, APressDuringACoastStopsIt) {
    InfoScreen& s = open();
    drag({20});
    menu.release(last);
    ticks(2);
    ASSERT_TRUE(s.coasting());
    const double at = s.rectangle.y;
    menu.press(onPage(100));
    EXPECT_FALSE(s.coasting());
    ticks(2);
    EXPECT_EQ(s.rectangle.y, at);
}

TEST_F(InfoScreenTest, APointerOutAnywhereOnTheScreenEndsTheDrag) {
    InfoScreen& s = open();
    drag({10});
    // From the page onto one of its buttons.
    menu.move(of("twitter"));
    EXPECT_FALSE(s.dragging());
    EXPECT_TRUE(s.coasting());
}

TEST_F(InfoScreenTest, ALostPointerEndsTheDragWithoutMovingThePage) {
    InfoScreen& s = open();
    drag({10});
    // Off the stage there is no pointer position to follow, so the tick must drop the drag rather
    // than take a movement from it.
    menu.stage.removeChild(screen.get());
    tick.dispatch(TICK);
    EXPECT_EQ(s.rectangle.y, 10);
    EXPECT_FALSE(s.dragging());
    EXPECT_EQ(s.scrollVel, 10 / TICK);
}

TEST_F(InfoScreenTest, ADragTickOfNoLengthKeepsTheSpeedItHad) {
    InfoScreen& s = open();
    drag({10});
    last.y -= 10;
    menu.move(last);
    // Dividing 10 units by no time would give an infinite speed; the page still follows the
    // pointer to 20.
    tick.dispatch(0);
    EXPECT_EQ(s.scrollVel, 10 / TICK);
    EXPECT_EQ(s.rectangle.y, 20);
}

TEST_F(InfoScreenTest, APageNoTallerThanItsWindowNeitherScrollsNorDividesByZero) {
    for (double height : {255.0, 120.0}) {
        SCOPED_TRACE(height);
        PageOfHeight page(height);
        InfoScreen& s = open();
        // For 120 the proportion would be 255 * 255 / 120, about 542, so the thumb is capped at
        // its track. With 255 both the thumb's spare travel and the page's are 0, and their
        // quotient is taken as 0.
        EXPECT_EQ(s.thumbHeight, 255);
        EXPECT_EQ(s.scrollDistance, 0);
        drag({40, 40});
        menu.release(last);
        ticks(4);
        EXPECT_EQ(s.rectangle.y, 0);
        EXPECT_EQ(s.scrollBar->y(), -100);
        EXPECT_TRUE(std::isfinite(s.scrollBar->y()));
        menu.stage.removeChild(screen.get());
    }
}

TEST_F(InfoScreenTest, ABackdropClickNeverReachesTheScreenBeneath) {
    InfoScreen& s = open();
    // The backdrop's far corners and its heading strip.
    for (Point p : {Point{20, 20}, Point{1260, 700}, s.localToGlobal({35, -140})}) {
        // Makes sure the point lies on the backdrop, so that zero clicks further down means the
        // backdrop held them.
        ASSERT_TRUE(s.background.contains(menu.stage.hitTarget(p.x, p.y))) << p.x << "," << p.y;
        menu.click(p);
    }
    EXPECT_EQ(clicksBeneath, 0);
    EXPECT_EQ(clicksOnStage, 0);
}

TEST_F(InfoScreenTest, TheBackButtonClosesTheScreen) {
    InfoScreen& s = open();
    int closes = 0;
    s.close.add([&] { ++closes; });
    menu.click(s.backButton.localToGlobal({50, 0}));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screen->parent(), &menu.stage) << "the owner takes it off, not the screen";
}

struct ScreenCase {
    int width, height;
};

class InfoScreenBackButtonTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(InfoScreenBackButtonTest, SitsFortyUnitsFromTheLeftAndAHundredFromTheBottom) {
    MenuStage menu(GetParam().width, GetParam().height);
    Signal<double> tick;
    RecordingLinks links;
    RecordingAnalytics analytics;
    InfoScreen screen(tick, menu.screen, links, analytics);
    menu.show(screen);
    const Point origin = screen.backButton.localToGlobal({0, 0});
    // The distances are in layout units, so they are scaled to stage pixels before being compared
    // at each screen size.
    EXPECT_NEAR(origin.x, 40 * menu.screen.scale, 1e-9);
    EXPECT_NEAR(GetParam().height - origin.y, 100 * menu.screen.scale, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(FourByThreeAndSixteenByNine, InfoScreenBackButtonTest,
                         ::testing::Values(ScreenCase{1024, 768}, ScreenCase{1280, 720}, ScreenCase{1920, 1080}));

TEST_F(InfoScreenTest, EachLinkLogsItsEventThenOpensItsLink) {
    InfoScreen& s = open();
    // The buttons are at the foot of the page: scroll down to them.
    drag({100, 100});
    menu.release(last);
    while (s.coasting()) tick.dispatch(TICK);
    // Only this link counts as openable, so Twitter takes its app route and Facebook falls back to
    // the web.
    links.openable.insert(InfoScreen::TWITTER_APP_URL);
    menu.click(of("facebook"));
    menu.click(of("twitter"));
    menu.click(of("web"));
    EXPECT_EQ(analytics.eventNames(), (std::vector<std::string>{"URL - Facebook", "URL - Twitter", "URL - Tarnwick"}));
    for (auto& e : analytics.events) EXPECT_TRUE(e.parameters.empty());
    // No Facebook app: its web page. A Twitter app: its own link. The support page always.
    EXPECT_EQ(links.opened, (std::vector<std::string>{InfoScreen::FACEBOOK_WEB_URL, InfoScreen::TWITTER_APP_URL,
                                                      AppConfig::tarnwickUrl}));
    EXPECT_EQ(links.asked, (std::vector<std::string>{InfoScreen::FACEBOOK_APP_URL, InfoScreen::TWITTER_APP_URL}));
}

TEST_F(InfoScreenTest, TheSocialLinksAreTheScreensOwnConstants) {
    // Searching backwards from position 0 can match only at the start, so 0 means the text begins
    // with this.
    EXPECT_EQ(InfoScreen::FACEBOOK_APP_URL.rfind("fb://page/", 0), 0u);
    EXPECT_NE(InfoScreen::TWITTER_APP_URL.find("screen_name="), std::string::npos);
    for (const std::string* url : {&InfoScreen::FACEBOOK_WEB_URL, &InfoScreen::TWITTER_WEB_URL})
        EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
}

TEST_F(InfoScreenTest, AfterDisposeNothingOfTheScreenRuns) {
    InfoScreen& s = open();
    int closes = 0;
    s.close.add([&] { ++closes; });
    drag({100, 100});
    menu.release(last);
    while (s.coasting()) tick.dispatch(TICK);
    // From the bottom, a pull back of 20 units leaves a coast under way at dispose() while the
    // link buttons are still in view.
    drag({-20}, TICK, 100);
    menu.release(last);
    ASSERT_TRUE(s.coasting());
    s.dispose();
    EXPECT_EQ(tick.numListeners(), 0u);
    const double at = s.rectangle.y;
    menu.click(s.backButton.localToGlobal({50, 0}));
    for (const char* button : {"facebook", "twitter", "web"}) {
        // Without this, a click that missed the button would pass the checks below just as well.
        ASSERT_EQ(menu.stage.hitTarget(of(button).x, of(button).y)->name(), button);
        menu.click(of(button));
    }
    drag({30});
    menu.wheel(onPage(100), -1);
    ticks(2);
    EXPECT_EQ(s.rectangle.y, at);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(links.opened.empty());
    EXPECT_TRUE(analytics.events.empty());
}

}  // namespace
