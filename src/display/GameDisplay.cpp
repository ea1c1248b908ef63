#include "display/GameDisplay.hpp"

// The facade stands before the stadium does: its parts and their
// forwarding come with the display builder.

GameDisplay::GameDisplay() { setMouseEnabled(false); setMouseChildren(false); }
GameDisplay::~GameDisplay() = default;

void GameDisplay::init(Signal<double>& tick, SoundManager& soundManager) {}
void GameDisplay::reset() {}
void GameDisplay::alterStadiumState(const std::string& state) {}
void GameDisplay::alterStadiumStateInstant(const std::string& state) {}
Signal<>& GameDisplay::stadiumTransitionComplete() { return stadiumTransitionComplete_; }
bool GameDisplay::stadiumTransitionRunning() const { return false; }
void GameDisplay::setDedivivizeSpeed(int speed) {}
void GameDisplay::setDedivivizeSpeedClosed(int speed) {}
void GameDisplay::setDedivivizeExpression(const std::string& label) {}
void GameDisplay::closeDedivivizeEye() {}
void GameDisplay::openDedivivizeEye() {}
void GameDisplay::dedivivizeBowl(bool withBulge) {}
void GameDisplay::dedivivizeBowlShort(bool withBulge) {}
Signal<>& GameDisplay::dedivivizeReleaseBall() { return dedivivizeReleaseBall_; }
Signal<>& GameDisplay::dedivivizeAnimationComplete() { return dedivivizeAnimationComplete_; }
void GameDisplay::showDedivivizeSpeedInfo() {}
void GameDisplay::hideDedivivizeSpeedInfo() {}
void GameDisplay::showBatsmanStatic() {}
void GameDisplay::showBatsmanAnimation(const std::string& animation, double rate, const std::string& label, bool playBatSound) {}
bool GameDisplay::batsmanAnimationPlaying() const { return false; }
Signal<>& GameDisplay::batsmanHitWicket() { return batsmanHitWicket_; }
Signal<>& GameDisplay::batsmanAnimationComplete() { return batsmanAnimationComplete_; }
void GameDisplay::restoreStumps() {}
void GameDisplay::removeStumps() {}
void GameDisplay::bigStumps() {}
void GameDisplay::breakStumps() {}
void GameDisplay::breakStumpsFast() {}
void GameDisplay::bigBreakCentre() {}
void GameDisplay::bigBreakOff() {}
void GameDisplay::showScore(int score, int over, int ball) {}
void GameDisplay::showSixtySecsScore(std::uint32_t score, std::uint32_t seconds) {}
void GameDisplay::showLives(int lives) {}
void GameDisplay::showTvImage(const std::string& image) {}
void GameDisplay::showTvDedivivize() {}
void GameDisplay::tvBowloZoomIn() {}
void GameDisplay::tvBowloZoomOut() {}
void GameDisplay::tvBowloCloseEye() {}
void GameDisplay::tvBowloOpenEye() {}
Signal<>& GameDisplay::tvAnimationComplete() { return tvAnimationComplete_; }
void GameDisplay::displayShotResult(int result, bool golden) {}
void GameDisplay::displayShotResultStatic(int result, bool golden) {}
void GameDisplay::removeShotResult() {}
void GameDisplay::smashTvRight() {}
void GameDisplay::smashTvLeft() {}
void GameDisplay::showTiersForSpeed(const std::string& text, int speed, double seconds) {}
void GameDisplay::showTiersStaticForSpeed(const std::string& text, int speed) {}
void GameDisplay::showTiersText(const std::string& text, std::uint32_t textColour, std::uint32_t backgroundColour, double seconds) {}
void GameDisplay::showTiersTextStatic(const std::string& text, std::uint32_t textColour, std::uint32_t backgroundColour) {}
void GameDisplay::hideTiers() {}
void GameDisplay::showCameras() {}
void GameDisplay::hideCameras() {}
void GameDisplay::showSearchlights() {}
void GameDisplay::hideSearchlights() {}
void GameDisplay::showSearchlightsOnLives() {}
void GameDisplay::hideSearchlightsOnLives() {}
Signal<>& GameDisplay::searchlightsOnLivesComplete() { return searchlightsOnLivesComplete_; }
void GameDisplay::showPraco(double x, double y) {}
void GameDisplay::removePraco() {}
DisplayObject* GameDisplay::batsmanLayer() const { return nullptr; }
DisplayObject* GameDisplay::stumpsLayer() const { return nullptr; }
