/*
 * Changes the stadium scene by passing each request on to the part that shows it, and keeps parts
 * that must agree, such as the machine and both televisions, in step. A builder started by init
 * fills in the part pointers over many frames; onBuilt then links the parts, stacks them as
 * layers, resets the scene and announces that it is ready. Operations reach their parts through
 * built, which throws while a part is missing, so the game has to wait for initialisationComplete.
 * The parts belong to this object, and the signals it hands out are the parts' own.
 */
#include "display/GameDisplay.hpp"

#include <cmath>

#include "config/AppConfig.hpp"
#include "config/Constant.hpp"
#include "config/Platform.hpp"
#include "config/ScreenSize.hpp"
#include "config/Strings.hpp"
#include "display/stadium/AnimatedTiers.hpp"
#include "display/stadium/BatsmanAnimator.hpp"
#include "display/stadium/DedivivizeAnimator.hpp"
#include "display/GameDisplayInitialiser.hpp"
#include "display/hud/LivesLights.hpp"
#include "display/stadium/SearchlightAnimator.hpp"
#include "display/stadium/Stadium.hpp"
#include "display/stadium/TVAnimator.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/display/BitmapAnimation.hpp"
#include "engine/display/BitmapSprite.hpp"
#include "engine/display/ClipAnimation.hpp"
#include "engine/format/withCommas.hpp"
#include "platform/app/Error.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"

GameDisplay::GameDisplay(const ScreenSize& screenSize, Signal<>& enterFrame)
    : screenSize(screenSize), enterFrame(enterFrame) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

// Defined here because destroying the unique_ptr members needs the complete part types, which the
// header only forward-declares.
GameDisplay::~GameDisplay() = default;

// Returns the part, or throws an Error that names it, so that a call made too early fails with a
// clear message and not through a null pointer.
template <typename Part>
Part& GameDisplay::built(const std::unique_ptr<Part>& part, const char* name) const {
    if (!part) throw Error(std::string("The game display has no ") + name + " yet: it is used before it is built");
    return *part;
}

void GameDisplay::playSound(const char* soundClass) {
    // Silent until init has supplied the sound manager.
    if (soundManager_) soundManager_->playSound(soundClass);
}

// ---- Initialisation ----

void GameDisplay::init(Signal<double>& tick, SoundManager& soundManager, BitmapUploader& uploader) {
    // The builder marks a build under way and the stadium a finished one, since onBuilt drops the
    // builder but keeps the parts.
    if (builder_ || stadium) throw Error("The game display is built once");
    soundManager_ = &soundManager;
    builder_ = std::make_unique<GameDisplayInitialiser>();
    builderComplete_ = builder_->complete.connect(this, &GameDisplay::onBuilt);
    // Only queues the steps: on return the scene is still unbuilt, and the work goes on with each
    // enterFrame.
    builder_->initialise(*this, tick, soundManager, uploader);
}

// Called from inside the builder's own complete dispatch and destroys the builder there, which
// relies on processNext touching none of its members afterwards.
void GameDisplay::onBuilt() {
    builderComplete_.disconnect();
    builder_.reset();

    // The stadium gets bare pointers while ownership stays with this display, so these parts must
    // not be replaced while the stadium may still use them.
    stadium->dedivivize = dedivivize.get();
    stadium->batsman = batsman.get();
    stadium->stumps = stumps.get();
    stadium->tvImagesLeft = tvImagesLeft.get();
    stadium->tvImagesRight = tvImagesRight.get();

    // The order is the drawing order, from the background at the back to the lighting over
    // everything. The Rovivideda marker is not among the layers, as showPraco inserts it when it
    // is needed.
    for (DisplayObject* layer : std::initializer_list<DisplayObject*>{
             stadium->background.get(), tiers.get(), dedivivize->pitchLines.get(), scoreboard.get(),
             tvScreenLeft.get(), tvScreenRight.get(), tvImagesLeft.get(), tvImagesRight.get(), cameras.get(),
             searchlights.get(), searchlightsLives.get(), livesLights.get(), dedivivize->bulge.get(),
             dedivivize->dedivivize.get(), dedivivize->face.get(), dedivivize->funnel.get(), dedivivize->meter.get(),
             batsman.get(), stumps.get(), stadium->lighting.get()})
        addChild(layer);

    // Comes before the dispatch, so that listeners find the scene in its opening state.
    reset();
    initialisationComplete.dispatch();
}

// Puts back the opening look. It uses nearly every part, so it can run only after the whole build;
// onBuilt calls it first, and the game may call it again later.
void GameDisplay::reset() {
    built(stadium, "stadium").setStateInstant(Constant::STADIUM_BRIGHT);
    setDedivivizeSpeed(Constant::SPEED_FAST);
    // Goes through the check in setDedivivizeExpression: while the ball speed is hidden, a label
    // other than the closed one changes nothing.
    setDedivivizeExpression(Constant::BOWLO_FRAME_STRAIGHT);
    batsman->selectAnimation("Stance").showFirstFrame();
    tvImagesLeft->showStatic(Constant::TV_WELCOME);
    tvImagesRight->showStatic(Constant::TV_WELCOME);
    stumps->showLabel("restore");
    tiers->showNothing();
    searchlights->showNothing();
    cameras->showNothing();
    // Gives the score label followed by 0, and the level label followed by 0.0.
    showScore(0, 0, 0);
    showLives(3);
}

// ---- Stadium ----

void GameDisplay::alterStadiumState(const std::string& state) { built(stadium, "stadium").setState(state); }
void GameDisplay::alterStadiumStateInstant(const std::string& state) {
    built(stadium, "stadium").setStateInstant(state);
}
// This is the part's own signal and not a relay, so it can be connected only once the part exists.
Signal<>& GameDisplay::stadiumTransitionComplete() { return built(stadium, "stadium").animationComplete; }
bool GameDisplay::stadiumTransitionRunning() const { return built(stadium, "stadium").running; }

// ---- Dedivivize ----

void GameDisplay::setDedivivizeSpeed(int speed) {
    // The machine and both screens show the same speed, so all three change together.
    built(dedivivize, "Dedivivize").setDedivivizeSpeed(speed);
    tvImagesLeft->setDedivivizeSpeed(speed);
    tvImagesRight->setDedivivizeSpeed(speed);
}

void GameDisplay::setDedivivizeSpeedClosed(int speed) {
    // Only the machine takes the closed variant; the screens get the same call as in
    // setDedivivizeSpeed.
    built(dedivivize, "Dedivivize").setDedivivizeSpeedClosed(speed);
    tvImagesLeft->setDedivivizeSpeed(speed);
    tvImagesRight->setDedivivizeSpeed(speed);
}

void GameDisplay::setDedivivizeExpression(const std::string& label) {
    DedivivizeAnimator& machine = built(dedivivize, "Dedivivize");
    // With the speed hidden only the closed eye shows, here and on the screens.
    if (!machine.showBallSpeed && label != Constant::BOWLO_FRAME_CLOSED) return;
    machine.setDedivivizeExpression(label);
    tvImagesLeft->setDedivivizeExpression(label);
    tvImagesRight->setDedivivizeExpression(label);
}

// Tells the machine alone; the eyes on the televisions are closed separately through
// tvBowloCloseEye.
void GameDisplay::closeDedivivizeEye() {
    playSound("BowloBlink");
    built(dedivivize, "Dedivivize").closeEye();
}

void GameDisplay::openDedivivizeEye() { built(dedivivize, "Dedivivize").openEye(); }
void GameDisplay::dedivivizeBowl(bool withBulge) { built(dedivivize, "Dedivivize").bowl(withBulge); }
void GameDisplay::dedivivizeBowlShort(bool withBulge) { built(dedivivize, "Dedivivize").bowlShort(withBulge); }
Signal<>& GameDisplay::dedivivizeReleaseBall() { return built(dedivivize, "Dedivivize").releaseBall; }
Signal<>& GameDisplay::dedivivizeAnimationComplete() {
    // Checks twice because the two are made at different times: the machine exists as soon as the
    // build starts, its face only after the createDedivivize step.
    return built(built(dedivivize, "Dedivivize").face, "Dedivivize face").animationComplete;
}
// Sets the flag only: the eye stays as it is until the next expression or speed is set.
void GameDisplay::showDedivivizeSpeedInfo() { built(dedivivize, "Dedivivize").showBallSpeed = true; }

void GameDisplay::hideDedivivizeSpeedInfo() {
    built(dedivivize, "Dedivivize").showBallSpeed = false;
    // The closed label is the one that setDedivivizeExpression lets through with the flag off, so
    // this call still reaches the machine and the screens.
    setDedivivizeExpression(Constant::BOWLO_FRAME_CLOSED);
}

// ---- Batsman ----

void GameDisplay::showBatsmanStatic() { built(batsman, "batsman").selectAnimation("Stance").showFirstFrame(); }

void GameDisplay::showBatsmanAnimation(const std::string& animation, double rate, const std::string& label,
                                       bool playBatSound) {
    BatsmanAnimator& b = built(batsman, "batsman");
    // Set before the animation starts, so that it holds from the first frame. The choice stays in
    // force until the next call, as showBatsmanStatic leaves it alone.
    b.playBatSound = playBatSound;
    b.selectAnimation(animation);
    // An empty label means the start of the animation.
    if (label.empty()) b.playFromStart();
    else b.playFromLabel(label);
    // Selecting sets the rate back to 1, so the rate comes after.
    if (rate != 1) b.adjustRate(rate);
}

bool GameDisplay::batsmanAnimationPlaying() const { return built(batsman, "batsman").playing; }
Signal<>& GameDisplay::batsmanHitWicket() { return built(batsman, "batsman").hitWicket; }
Signal<>& GameDisplay::batsmanAnimationComplete() { return built(batsman, "batsman").animationComplete; }

// ---- Stumps ----

void GameDisplay::restoreStumps() { built(stumps, "stumps").showLabel("restore"); }
void GameDisplay::removeStumps() { built(stumps, "stumps").showLabel("noStumps"); }
void GameDisplay::bigStumps() { built(stumps, "stumps").showLabel("bigstumps"); }

void GameDisplay::breakStumps() {
    playSound("StumpsHit");
    built(stumps, "stumps").showLabel("break");
}

void GameDisplay::breakStumpsFast() {
    playSound("StumpsHit");
    // From the cartwheel to the last frame, which then stays.
    built(stumps, "stumps").playFromLabel("cartwheel");
}

void GameDisplay::bigBreakCentre() {
    playSound("StumpsHit");
    built(stumps, "stumps").showLabel("bigbreakcentre");
}

void GameDisplay::bigBreakOff() {
    playSound("StumpsHit");
    built(stumps, "stumps").showLabel("bigbreakoff");
}

// ---- Scoreboard and lives ----

namespace {
// Handles sign and digits apart, because withCommas is given an unsigned number: for -1500 it
// formats 1500 and the "-" goes in front. The long long parameter holds every int and every
// uint32_t score, and lets even -2147483648 be negated without overflow.
std::string scoreText(long long score) {
    const std::string digits = withCommas(static_cast<std::uint32_t>(score < 0 ? -score : score));
    return Strings::SCOREBOARD_SCORE + " " + (score < 0 ? "-" : "") + digits;
}
}  // namespace

void GameDisplay::showScore(int score, int over, int ball) {
    // The build sets both fields in the same step as the board, so a null field means there is no
    // board yet and built throws.
    if (!scoreText || !livesText) built(scoreboard, "scoreboard");
    // The leading :: picks the function above; the plain name would mean the text field member.
    scoreText->setText(::scoreText(score));
    // Over 3 and ball 4 read as "3.4" after the level label.
    livesText->setText(Strings::SCOREBOARD_LEVEL + " " + std::to_string(over) + "." + std::to_string(ball));
}

void GameDisplay::showSixtySecsScore(std::uint32_t score, std::uint32_t seconds) {
    if (!scoreText || !livesText) built(scoreboard, "scoreboard");
    // Widening to long long keeps scores above 2147483647 positive.
    scoreText->setText(::scoreText(score));
    // Only 1 takes the singular word; 0 takes the plural.
    livesText->setText(std::to_string(seconds) + " " +
                       (seconds == 1 ? Strings::SCOREBOARD_SECOND : Strings::SCOREBOARD_SECONDS));
}

void GameDisplay::showLives(int lives) { built(livesLights, "lives lights").showLives(lives); }

// ---- Televisions ----

void GameDisplay::showTvImage(const std::string& image) {
    // Both televisions are made in one build step, so the check on the left one covers the right
    // one too. The paired calls below rely on the same.
    built(tvImagesLeft, "left television").showStatic(image);
    tvImagesRight->showStatic(image);
}

void GameDisplay::showTvDedivivize() {
    built(tvImagesLeft, "left television").showDedivivize();
    tvImagesRight->showDedivivize();
}

void GameDisplay::tvBowloZoomIn() {
    built(tvImagesLeft, "left television").bowloZoomIn();
    tvImagesRight->bowloZoomIn();
}

void GameDisplay::tvBowloZoomOut() {
    built(tvImagesLeft, "left television").bowloZoomOut();
    tvImagesRight->bowloZoomOut();
}

void GameDisplay::tvBowloCloseEye() {
    built(tvImagesLeft, "left television").bowloCloseEye();
    tvImagesRight->bowloCloseEye();
}

void GameDisplay::tvBowloOpenEye() {
    built(tvImagesLeft, "left television").bowloOpenEye();
    tvImagesRight->bowloOpenEye();
}

// The right screen speaks for both, since the paired calls start the same thing on each. Something
// played on the left screen alone is not reported here.
Signal<>& GameDisplay::tvAnimationComplete() { return built(tvImagesRight, "right television").animationComplete; }

void GameDisplay::displayShotResult(int result, bool golden) {
    TVAnimator& left = built(tvImagesLeft, "left television");
    // The platform decides which form of the result is shown. Both screens must take the same
    // branch, because tvAnimationComplete follows only the right one.
    if (AppConfig::platform == Platform::playbook) {
        left.showScoreStaticTimed(result, golden);
        tvImagesRight->showScoreStaticTimed(result, golden);
    } else {
        left.showScore(result, golden);
        tvImagesRight->showScore(result, golden);
    }
}

void GameDisplay::displayShotResultStatic(int result, bool golden) {
    built(tvImagesLeft, "left television").showScoreStatic(result, golden);
    tvImagesRight->showScoreStatic(result, golden);
}

void GameDisplay::removeShotResult() {
    built(tvImagesLeft, "left television").removeScore();
    tvImagesRight->removeScore();
}

void GameDisplay::smashTvRight() {
    playSound("TvSmash");
    built(tvImagesRight, "right television").smashTv();
}

void GameDisplay::smashTvLeft() {
    playSound("TvSmash");
    built(tvImagesLeft, "left television").smashTv();
}

// ---- Crowd tiers ----

namespace {
// The strip's colour for a speed code; none outside 0 to 3.
bool tierColour(int speed, std::uint32_t& colour) {
    // Writes the colour only when it returns true, so a caller must test the result before reading
    // it.
    switch (speed) {
        case Constant::SPEED_RANDOM: colour = Constant::TIER_BACKGROUND_RANDOM; return true;
        case Constant::SPEED_SLOW: colour = Constant::TIER_BACKGROUND_SLOW; return true;
        case Constant::SPEED_MEDIUM: colour = Constant::TIER_BACKGROUND_MEDIUM; return true;
        case Constant::SPEED_FAST: colour = Constant::TIER_BACKGROUND_FAST; return true;
        default: return false;
    }
}
constexpr std::uint32_t TIER_TEXT = 0xFFFFFF;
}  // namespace

void GameDisplay::showTiersForSpeed(const std::string& text, int speed, double seconds) {
    std::uint32_t colour;
    // An unknown speed leaves the banner exactly as it was, words included.
    if (tierColour(speed, colour)) showTiersText(text, TIER_TEXT, colour, seconds);
}

void GameDisplay::showTiersStaticForSpeed(const std::string& text, int speed) {
    std::uint32_t colour;
    if (tierColour(speed, colour)) showTiersTextStatic(text, TIER_TEXT, colour);
}

void GameDisplay::showTiersText(const std::string& text, std::uint32_t textColour, std::uint32_t backgroundColour,
                                double seconds) {
    AnimatedTiers& t = built(tiers, "tiers");
    t.setText(text, textColour);
    t.setBackground(backgroundColour);
    // A banner already running takes the new words and keeps its time limit.
    if (t.playing) return;
    // NO_TIME is NaN, which compares unequal even to itself, so isnan is the only test that works.
    // Without a time limit the banner simply plays from its start.
    if (std::isnan(seconds)) t.playFromStart();
    else t.playForTime(seconds);
}

void GameDisplay::showTiersTextStatic(const std::string& text, std::uint32_t textColour,
                                      std::uint32_t backgroundColour) {
    // Unlike showTiersText, this does not look at whether a banner is running: the still form
    // replaces it at once.
    AnimatedTiers& t = built(tiers, "tiers");
    t.setText(text, textColour);
    t.setBackground(backgroundColour);
    t.showStatic();
}

void GameDisplay::hideTiers() { built(tiers, "tiers").showNothing(); }

// ---- Crowd effects ----

void GameDisplay::showCameras() { built(cameras, "cameras").playFromStart(); }
void GameDisplay::hideCameras() { built(cameras, "cameras").showNothing(); }
void GameDisplay::showSearchlights() { built(searchlights, "searchlights").playFromStart(); }
void GameDisplay::hideSearchlights() { built(searchlights, "searchlights").showNothing(); }
void GameDisplay::showSearchlightsOnLives() { built(searchlightsLives, "searchlights on the lives").playFromStart(); }
void GameDisplay::hideSearchlightsOnLives() { built(searchlightsLives, "searchlights on the lives").showNothing(); }
Signal<>& GameDisplay::searchlightsOnLivesComplete() {
    return built(searchlightsLives, "searchlights on the lives").animationComplete;
}

// ---- Rovivideda marker ----

void GameDisplay::showPraco(double x, double y) {
    // Turns delivery coordinates into display coordinates: with a scale of 2 and an offset of 30,
    // an x of 100 becomes 230.
    BitmapAnimation& marker = built(praco, "Rovivideda marker");
    marker.setX(x * screenSize.scale + screenSize.deliveryOffset.x);
    marker.setY(y * screenSize.scale + screenSize.deliveryOffset.y);
    // At the batsman's place: below him when new, above him when already below.
    addChildAt(&marker, getChildIndex(batsman.get()));
    // A second call while the marker is still playing finds the connection in place, so
    // removePraco is not connected twice.
    if (!pracoEnd_.connected()) pracoEnd_ = marker.animationComplete.connect(this, &GameDisplay::removePraco);
    // Started after the connection is made, so that the end of the animation is sure to be heard.
    marker.playFromStart();
}

// Runs at the end of the animation or on the game's request, and may be called at any time: a
// marker not yet built or not on display is left alone. The marker is only taken off the display,
// not destroyed, so showPraco can use it again.
void GameDisplay::removePraco() {
    pracoEnd_.disconnect();
    if (praco && praco->parent() == this) removeChild(praco.get());
}

// Does not go through built, so an early call returns null where the other operations throw.
DisplayObject* GameDisplay::batsmanLayer() const { return batsman.get(); }
DisplayObject* GameDisplay::stumpsLayer() const { return stumps.get(); }
