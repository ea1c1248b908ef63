/*
 * Turns each display command into a line of text, built by the arg and hex helpers and appended to
 * a public list that a test compares whole or counts by prefix. Nothing happens by itself in the
 * other direction: a signal accessor hands out a public member for the test to dispatch, and a
 * state query returns a public flag for the test to set. Starting an animation therefore neither
 * raises its flag nor fires its completion signal.
 */
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "art/Art.hpp"
#include "config/ScreenSize.hpp"
#include "display/GameDisplay.hpp"

// The frame event of a display that is never built: nothing dispatches it.
struct UnbuiltDisplayFrames {
    // Held in a base class instead of as a member of the display, because bases are built before
    // members and GameDisplay's constructor is handed this signal.
    Signal<> frames;
};

// A game display that records each call as "name(arg,arg)" and draws
// nothing. Its forwarded signals are its own, for a test to dispatch, and
// its two flags are set by the test. Real ball animators play on it: it holds
// stand-in layers for the batsman and the stumps, with one below, one between
// and one above them, and registers the art the balls are drawn from. The
// balls are placed by `screen`, which must be fitted, as for any ball animator.
class RecordingGameDisplay : private UnbuiltDisplayFrames, public GameDisplay {
public:
    // Bases are built in the order the class lists them, so `frames` already exists when it is
    // passed on here. Listing GameDisplay first would hand it a signal not yet constructed.
    explicit RecordingGameDisplay(const ScreenSize& screen) : GameDisplay(screen, frames) {
        Art::registerAll();
        for (Sprite* layer : {&belowBatsman, &batsmanStandIn, &stumpsStandIn, &aboveStumps}) addChild(layer);
    }
    // The accessor is const but has to return a mutable pointer, hence the cast. Writing through
    // it is well defined as long as the display object itself was not created const.
    DisplayObject* batsmanLayer() const override { return const_cast<Sprite*>(&batsmanStandIn); }
    DisplayObject* stumpsLayer() const override { return const_cast<Sprite*>(&stumpsStandIn); }
    // The stand-ins, bottom to top: below the batsman, the batsman, the stumps, above the stumps.
    Sprite belowBatsman, batsmanStandIn, stumpsStandIn, aboveStumps;
    // The layers from the bottom up.
    std::vector<const DisplayObject*> layers() const { return {children().begin(), children().end()}; }

    // The arguments are neither used nor recorded, and the entry is the bare word without
    // brackets, so an exact comparison must expect "init" and not "init()".
    void init(Signal<double>& tick, SoundManager& soundManager, BitmapUploader& uploader) override { record("init"); }
    void reset() override { record("reset()"); }
    void alterStadiumState(const std::string& state) override { record("alterStadiumState(" + arg(state) + ")"); }
    void alterStadiumStateInstant(const std::string& state) override { record("alterStadiumStateInstant(" + arg(state) + ")"); }
    // Returns the member by reference, so listeners added through this accessor hear what the test
    // dispatches on the public signal.
    Signal<>& stadiumTransitionComplete() override { return stadiumTransitionCompleteSignal; }
    bool stadiumTransitionRunning() const override { return stadiumTransitionRunningValue; }
    void setDedivivizeSpeed(int speed) override { record("setDedivivizeSpeed(" + arg(speed) + ")"); }
    void setDedivivizeSpeedClosed(int speed) override { record("setDedivivizeSpeedClosed(" + arg(speed) + ")"); }
    void setDedivivizeExpression(const std::string& label) override { record("setDedivivizeExpression(" + arg(label) + ")"); }
    void closeDedivivizeEye() override { record("closeDedivivizeEye()"); }
    void openDedivivizeEye() override { record("openDedivivizeEye()"); }
    void dedivivizeBowl(bool withBulge) override { record("dedivivizeBowl(" + arg(withBulge) + ")"); }
    void dedivivizeBowlShort(bool withBulge) override { record("dedivivizeBowlShort(" + arg(withBulge) + ")"); }
    Signal<>& dedivivizeReleaseBall() override { return dedivivizeReleaseBallSignal; }
    Signal<>& dedivivizeAnimationComplete() override { return dedivivizeAnimationCompleteSignal; }
    void showDedivivizeSpeedInfo() override { record("showDedivivizeSpeedInfo()"); }
    void hideDedivivizeSpeedInfo() override { record("hideDedivivizeSpeedInfo()"); }
    void showBatsmanStatic() override { record("showBatsmanStatic()"); }
    // Strings go in without quotes, and an empty one leaves nothing between its commas: animation
    // "drive", rate 1.5, an empty label and true give "showBatsmanAnimation(drive,1.5,,true)".
    void showBatsmanAnimation(const std::string& animation, double rate, const std::string& label, bool playBatSound) override { record("showBatsmanAnimation(" + arg(animation) + "," + arg(rate) + "," + arg(label) + "," + arg(playBatSound) + ")"); }
    bool batsmanAnimationPlaying() const override { return batsmanAnimationPlayingValue; }
    Signal<>& batsmanHitWicket() override { return batsmanHitWicketSignal; }
    Signal<>& batsmanAnimationComplete() override { return batsmanAnimationCompleteSignal; }
    void restoreStumps() override { record("restoreStumps()"); }
    void removeStumps() override { record("removeStumps()"); }
    void bigStumps() override { record("bigStumps()"); }
    void breakStumps() override { record("breakStumps()"); }
    void breakStumpsFast() override { record("breakStumpsFast()"); }
    void bigBreakCentre() override { record("bigBreakCentre()"); }
    void bigBreakOff() override { record("bigBreakOff()"); }
    void showScore(int score, int over, int ball) override { record("showScore(" + arg(score) + "," + arg(over) + "," + arg(ball) + ")"); }
    void showSixtySecsScore(std::uint32_t score, std::uint32_t seconds) override { record("showSixtySecsScore(" + arg(score) + "," + arg(seconds) + ")"); }
    void showLives(int lives) override { record("showLives(" + arg(lives) + ")"); }
    void showTvImage(const std::string& image) override { record("showTvImage(" + arg(image) + ")"); }
    void showTvDedivivize() override { record("showTvDedivivize()"); }
    void tvBowloZoomIn() override { record("tvBowloZoomIn()"); }
    void tvBowloZoomOut() override { record("tvBowloZoomOut()"); }
    void tvBowloCloseEye() override { record("tvBowloCloseEye()"); }
    void tvBowloOpenEye() override { record("tvBowloOpenEye()"); }
    Signal<>& tvAnimationComplete() override { return tvAnimationCompleteSignal; }
    void displayShotResult(int result, bool golden) override { record("displayShotResult(" + arg(result) + "," + arg(golden) + ")"); }
    void displayShotResultStatic(int result, bool golden) override { record("displayShotResultStatic(" + arg(result) + "," + arg(golden) + ")"); }
    void removeShotResult() override { record("removeShotResult()"); }
    void smashTvRight() override { record("smashTvRight()"); }
    void smashTvLeft() override { record("smashTvLeft()"); }
    void showTiersForSpeed(const std::string& text, int speed, double seconds) override { record("showTiersForSpeed(" + arg(text) + "," + arg(speed) + "," + arg(seconds) + ")"); }
    void showTiersStaticForSpeed(const std::string& text, int speed) override { record("showTiersStaticForSpeed(" + arg(text) + "," + arg(speed) + ")"); }
    // Colours go through `hex` and not `arg`, which would write them in decimal: white appears as
    // 0xFFFFFF, not 16777215.
    void showTiersText(const std::string& text, std::uint32_t textColour, std::uint32_t backgroundColour, double seconds) override { record("showTiersText(" + arg(text) + "," + hex(textColour) + "," + hex(backgroundColour) + "," + arg(seconds) + ")"); }
    void showTiersTextStatic(const std::string& text, std::uint32_t textColour, std::uint32_t backgroundColour) override { record("showTiersTextStatic(" + arg(text) + "," + hex(textColour) + "," + hex(backgroundColour) + ")"); }
    void hideTiers() override { record("hideTiers()"); }
    void showCameras() override { record("showCameras()"); }
    void hideCameras() override { record("hideCameras()"); }
    void showSearchlights() override { record("showSearchlights()"); }
    void hideSearchlights() override { record("hideSearchlights()"); }
    void showSearchlightsOnLives() override { record("showSearchlightsOnLives()"); }
    void hideSearchlightsOnLives() override { record("hideSearchlightsOnLives()"); }
    Signal<>& searchlightsOnLivesComplete() override { return searchlightsOnLivesCompleteSignal; }
    void showPraco(double x, double y) override { record("showPraco(" + arg(x) + "," + arg(y) + ")"); }
    void removePraco() override { record("removePraco()"); }

    // The calls made, oldest first; `clear` forgets them.
    std::vector<std::string> calls;
    // Only the list is emptied; the flags, signal listeners and child layers stay as they are.
    void clear() { calls.clear(); }
    // How many calls start with `prefix`.
    int count(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match only at the very start. Include the
        // bracket to count one method alone: "breakStumps" also counts breakStumpsFast, while
        // "breakStumps(" does not. An empty prefix counts every call.
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    Signal<> stadiumTransitionCompleteSignal;
    Signal<> dedivivizeReleaseBallSignal;
    Signal<> dedivivizeAnimationCompleteSignal;
    Signal<> batsmanHitWicketSignal;
    Signal<> batsmanAnimationCompleteSignal;
    Signal<> tvAnimationCompleteSignal;
    Signal<> searchlightsOnLivesCompleteSignal;
    // Both flags change only when a test writes them, so a test that plays through an animation
    // must set and clear them itself.
    bool stadiumTransitionRunningValue = false;
    bool batsmanAnimationPlayingValue = false;

private:
    void record(std::string call) { calls.push_back(std::move(call)); }
    // Pass a std::string here, not a bare char pointer: a pointer converts to bool in preference
    // to std::string, so a literal would be recorded as "true".
    static std::string arg(const std::string& s) { return s; }
    static std::string arg(bool b) { return b ? "true" : "false"; }
    static std::string arg(int v) { return std::to_string(v); }
    static std::string arg(std::uint32_t v) { return std::to_string(v); }
    static std::string hex(std::uint32_t v) {
        char b[16];
        // Pads to at least six digits, so 0xFF becomes "0x0000FF". A value using all 32 bits takes
        // ten characters plus the terminator, which fits the buffer.
        std::snprintf(b, sizeof b, "0x%06X", unsigned(v));
        return b;
    }
    static std::string arg(double v) {
        // Streams may spell this value differently between platforms, or with a sign, so one fixed
        // spelling keeps comparisons stable.
        if (std::isnan(v)) return "NaN";
        std::ostringstream o;
        // Default stream formatting keeps six significant digits and drops trailing zeros: 2.0 is
        // recorded as "2" and 0.1234567 as "0.123457". Expected strings must be written that way.
        o << v;
        return o.str();
    }
};
