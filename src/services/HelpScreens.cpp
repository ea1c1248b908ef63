/*
 * Puts help pictures, a prompt or the level-modifier shop into a single overlay and holds play
 * until a shot press dismisses it. The show methods meet in showOverlay, which swaps the picture,
 * pauses the game timer, takes one hold on the shot control and listens for a shot. That shot runs
 * hideHelp, which undoes those steps, marks the pending help id in the store and then dispatches
 * `complete`; cleanUp undoes them without marking or dispatching. The over's help also starts a
 * countdown on the tick, after which the modifier button joins the overlay and can swap the help
 * for the shop.
 */
#include "services/HelpScreens.hpp"

#include <algorithm>

#include "art/help/HelpKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/Over.hpp"
#include "config/ScreenSize.hpp"
#include "data/Defaults.hpp"
#include "data/Id.hpp"
#include "data/StoreManager.hpp"
#include "display/shop/LevelModificationSelection.hpp"
#include "display/shop/ModifyLevelButton.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/events/TickProvider.hpp"
#include "model/GameState.hpp"
#include "platform/display/Stage.hpp"
#include "services/ShotControl.hpp"

namespace {

constexpr double MOD_BUTTON_DELAY = 0.5;
constexpr double FADE_IN_SECONDS = 1;

// A help picture lets the pointer through to the shot buttons beneath it.
void letPointerThrough(DisplayObject& picture) {
    picture.setMouseEnabled(false);
    // Switching off the picture alone would leave its nested children able to catch the press, so
    // a container has them switched off too.
    if (DisplayObjectContainer* container = picture.asContainer()) container->setMouseChildren(false);
}

}  // namespace

HelpScreens::HelpScreens(StoreManager& storeManager, DisplayObjectContainer& container, GameState& gameState,
                         FeatureManager& featureManager, GameDisplay& display, ShotControl& shotControl,
                         TickProvider& tick, SoundManager& soundManager, const ScreenSize& screen,
                         AnalyticsLogger& analytics)
    : storeManager_(storeManager),
      container_(container),
      gameState_(gameState),
      featureManager_(featureManager),
      display_(display),
      shotControl_(shotControl),
      tick_(tick),
      soundManager_(soundManager),
      screen_(screen) {
    createDictionary();

    // The overlay's origin sits on the stage centre, so a child at (0, 0), such as the modifier
    // button or the shop, is placed about the middle of the screen.
    overlay_.setScaleX(screen_.scale);
    overlay_.setScaleY(screen_.scale);
    overlay_.setX(screen_.stageCentre.x);
    overlay_.setY(screen_.stageCentre.y);

    // Built once and kept: emptyOverlay takes it out of the overlay but frees only helpPicture_,
    // so the same prompt can be shown again.
    clickToPlay_ = SymbolLibrary::create("OverPrefix");
    letPointerThrough(*clickToPlay_);

    modButton_ = std::make_unique<ModifyLevelButton>();
    modButtonClick_ = modButton_->connect(MouseEvent::CLICK, this, &HelpScreens::showModifiers);
    modButton_->setButtonMode(true);
    modifiers_ = std::make_unique<LevelModificationSelection>(storeManager, gameState, featureManager, display,
                                                              soundManager, tick, analytics);

    CoinsStore& coins = *storeManager.coinsStore;
    modButton_->setCoins(static_cast<std::int32_t>(coins.get()));
    coinsChanged_ = coins.coinsChanged.connect([this](std::int32_t balance) { modButton_->setCoins(balance); });
}

// Defined here, where the button and shop types are complete; the header only declares them, and
// their unique_ptrs need the full types to delete them.
HelpScreens::~HelpScreens() = default;

void HelpScreens::createDictionary() {
    helpScreens = {
        {FeatureClass::ShowPraco, {"HelpPraco", Id::helpPraco}},
        {FeatureClass::NoStumps, {"HelpNoStumps", Id::helpNoStumps}},
        {FeatureClass::GoldenBalls, {"HelpGoldenBalls", Id::helpGoldenBalls}},
        {FeatureClass::Baseballs, {"HelpBaseball", Id::helpBaseball}},
        {FeatureClass::EvilEye, {"HelpEvilEye", Id::helpEvilEye}},
        {FeatureClass::GlowBalls, {"HelpGlow", Id::helpGlow}},
        {FeatureClass::HiddenSpeedIndicators, {"HelpHiddenRandom", Id::helpHiddenRandom}},
        {FeatureClass::GlareLighting, {"HelpGlare", Id::helpGlare}},
        {FeatureClass::GolfBalls, {"HelpGolfBalls", Id::helpGolfBalls}},
        {FeatureClass::InvisiBalls, {"HelpInvisiBalls", Id::helpInvisiBalls}},
        {FeatureClass::BigStumps, {"HelpBigStumps", Id::helpBigStumps}},
    };
}

// Does nothing while the container is off the stage. The feature helps are filtered by the store
// in the same way as the one-time ones.
void HelpScreens::drawAheadUnseen() {
    Stage* stage = container_.stage();
    if (!stage) return;
    std::vector<OverHelp> helps = {{"HelpIntro", Id::helpIntro},
                                   {"HelpLifeLost", Id::helpLifeLost},
                                   {"HelpLifeGained", Id::helpLifeGained},
                                   {"HelpSuperBallLife", Id::helpSuperBallLife},
                                   {"HelpSuperBallSSS", Id::helpSuperBallSSS},
                                   {"HelpSuperSixtySecs", Id::helpSuperSixtySecs}};
    for (const auto& [feature, help] : helpScreens) helps.push_back(help);
    // Where the overlay shows it, at that scale.
    const auto ahead = [&](const std::string& symbol, double scale) {
        // Stands in for the overlay with the same position and scale; the container's matrix
        // supplies the rest of the transform.
        auto shown = std::make_unique<Sprite>();
        shown->setScaleX(scale);
        shown->setScaleY(scale);
        shown->setX(overlay_.x());
        shown->setY(overlay_.y());
        shown->addOwnedChild(SymbolLibrary::create(symbol));
        stage->drawAhead(std::move(shown), container_.concatenatedMatrix());
    };
    for (const OverHelp& help : helps)
        if (!storeManager_.helpStore->retrieve(help.id)) ahead(help.type, helpScale());
    // The shop has no id in the help store, so it is drawn ahead on every call, at the full screen
    // scale that showModifiers gives it.
    ahead("LevelModifiers", screen_.scale);
}

void HelpScreens::showHelpScreen(const std::string& type) {
    // Made before anything changes, so a picture missing from the art leaves the overlay as it was.
    std::unique_ptr<DisplayObject> picture = SymbolLibrary::create(type);
    letPointerThrough(*picture);
    showOverlay(*picture);
    // Stored only after showOverlay, which frees the previous helpPicture_ through emptyOverlay;
    // stored earlier, the new picture would be destroyed before it was shown.
    helpPicture_ = std::move(picture);
}

void HelpScreens::showClickToPlay() {
    // The prompt has no row in the help store, so dismissing it must not mark an id left from
    // another help.
    overlayHelpId.clear();
    showOverlay(*clickToPlay_);
}

void HelpScreens::showOverlay(DisplayObject& picture) {
    // Only the over's help gets the level-modifier button: a countdown left
    // from a help taken away must not bring it onto this one.
    countdown_.disconnect();
    if (overlay_.parent() == &container_) container_.removeChild(&overlay_);
    emptyOverlay();
    setOverlayScale(helpScale());
    overlay_.addChild(&picture);
    shown_ = &picture;
    container_.addChild(&overlay_);

    shotControl_.showPlayText();
    // Helps can follow one another without a dismissal between them, so the listener may already
    // be on; connecting it a second time would take it off.
    if (!playShot_.connected()) playShot_ = shotControl_.playShot().connect(this, &HelpScreens::hideHelp);
    // One hold for as long as a help is up, however many are shown in a row.
    if (!holdsShotControl_) {
        holdsShotControl_ = true;
        shotControl_.start();
    }
    gameState_.pauseTimer();
}

double HelpScreens::helpScale() const {
    // On a narrow or small window the shot buttons, sized by the screen's
    // density, would cover the panel's sides: the help shrinks to fit
    // between them.
    const double half = (HelpKit::PANEL.width / 2 + HELP_MARGIN) * screen_.scale;
    const double room = screen_.stageWidth / 2 - shotControl_.sideReach();
    // With a half panel of 200 and room for 150, the scale is multiplied by 0.75; with room for 80
    // the ratio 0.4 is raised to the floor of 0.5. With no room at all the fit is given up and the
    // full scale is used.
    if (room <= 0 || half <= room) return screen_.scale;
    return screen_.scale * std::max(MIN_HELP_FIT, room / half);
}

void HelpScreens::setOverlayScale(double scale) {
    overlay_.setScaleX(scale);
    overlay_.setScaleY(scale);
}

void HelpScreens::emptyOverlay() {
    overlay_.removeChildren();
    // A help hidden under the pause menu and then replaced must not leave the overlay invisible
    // for the next one.
    overlay_.setVisible(true);
    shown_ = nullptr;
    helpPicture_.reset();
}

void HelpScreens::showHelpForCurrentOver() {
    modButton_->setCoins(static_cast<std::int32_t>(storeManager_.coinsStore->get()));

    const Over* over = gameState_.currentOver;
    std::string type;
    if (over != nullptr) {
        // The first feature in the over's own order that has a help wins, and features without one
        // are passed over. The store is not asked, so this help appears even if the player has
        // seen it.
        for (FeatureClass featureClass : over->features) {
            auto help = helpScreens.find(featureClass);
            if (help == helpScreens.end()) continue;
            type = help->second.type;
            overlayHelpId = help->second.id;
            break;
        }
    }
    if (type.empty()) {
        // Whole-number division groups the first delivery by thousands: 1999 gives 1 and the slow
        // help, 3200 gives 3 and the fast one. Anything else, including 4000, a missing over or an
        // over with no deliveries, gets the medium help.
        const std::int32_t pace = over != nullptr && !over->deliveries.empty() ? over->deliveries.front() / 1000 : 0;
        type = pace == 1 ? "HelpSlow" : pace == 3 ? "HelpFast" : "HelpMedium";
    }
    showHelpScreen(type);

    countdown = MOD_BUTTON_DELAY;
    // Must follow showHelpScreen, since showOverlay disconnects the countdown.
    countdown_ = tick_.connect(this, &HelpScreens::updateCountdown);
}

// With ticks of 0.2 seconds the 0.5 runs down to 0.3, 0.1 and then -0.1, so the button joins on
// the third tick. Disconnecting first makes it join once.
void HelpScreens::updateCountdown(double seconds) {
    countdown -= seconds;
    if (countdown > 0) return;
    countdown_.disconnect();
    modButton_->setX(0);
    modButton_->setY(0);
    overlay_.addChild(modButton_.get());
}

// A help counts as seen only once hideHelp has marked its id, so one taken away by cleanUp can
// come up again.
bool HelpScreens::showHelp(const std::string& id, const std::string& type) {
    if (storeManager_.helpStore->retrieve(id)) return false;
    showHelpScreen(type);
    overlayHelpId = id;
    return true;
}

bool HelpScreens::showIntroHelp() { return showHelp(Id::helpIntro, "HelpIntro"); }

bool HelpScreens::showLifeLostHelp() { return showHelp(Id::helpLifeLost, "HelpLifeLost"); }

bool HelpScreens::showLifeGainedHelp() { return showHelp(Id::helpLifeGained, "HelpLifeGained"); }

bool HelpScreens::showSuperBallLifeHelp() { return showHelp(Id::helpSuperBallLife, "HelpSuperBallLife"); }

bool HelpScreens::showSuperBallSSSHelp() { return showHelp(Id::helpSuperBallSSS, "HelpSuperBallSSS"); }

bool HelpScreens::showSuperSixtySecsHelp() {
    if (!showHelp(Id::helpSuperSixtySecs, "HelpSuperSixtySecs")) showClickToPlay();
    return true;
}

void HelpScreens::showModifiers(MouseEvent& event) {
    event.stopPropagation();
    // The shop is for the over about to be played; without one there is nothing to sell.
    if (gameState_.currentOver == nullptr) return;
    // Removes the help and the button but leaves the shot listener, the hold, the paused timer and
    // the pending id alone: a shot press with the shop open still runs hideHelp and marks the
    // help.
    emptyOverlay();
    // The help may have been shrunk to fit between the shot buttons; the shop goes back to the
    // full screen scale.
    setOverlayScale(screen_.scale);
    modifiers_->configure(*gameState_.currentOver);
    modifiers_->setX(0);
    modifiers_->setY(0);
    overlay_.addChild(modifiers_.get());
}

void HelpScreens::hideHelp(int) {
    countdown_.disconnect();
    gameState_.resumeTimer();
    playShot_.disconnect();
    shotControl_.hidePlayText();
    releaseShotControl();
    if (overlay_.parent() == &container_) container_.removeChild(&overlay_);
    emptyOverlay();

    if (!overlayHelpId.empty()) {
        storeManager_.helpStore->setShown(overlayHelpId);
        overlayHelpId.clear();
    }

    const std::string volumeSetting =
        storeManager_.settingsStore->retrieve(Id::settingsVolume).value_or(Defaults::settings.at(Id::settingsVolume));
    // Sound is brought in only from silence and only when the stored setting, or its default if
    // none is stored, is "1"; a player who turned it off stays in silence.
    if (soundManager_.volume() == 0 && volumeSetting == "1") {
        soundManager_.setVolume(1);
        soundManager_.fadeIn(FADE_IN_SECONDS);
    }

    // Comes last because a listener may put up another help at once: by now the hold is released,
    // the overlay is empty and the old id is cleared, so nothing here undoes the new help.
    complete.dispatch();
}

void HelpScreens::cleanUp() {
    // A countdown left running would put the button onto the next help.
    countdown_.disconnect();
    gameState_.resumeTimer();
    playShot_.disconnect();
    shotControl_.hidePlayText();
    if (overlay_.parent() == &container_) {
        releaseShotControl();
        container_.removeChild(&overlay_);
        emptyOverlay();
    }
}

// The flag pairs one stop with the one start made in showOverlay, so a repeated call cannot give
// back a hold that belongs to another user of the shot control.
void HelpScreens::releaseShotControl() {
    if (!holdsShotControl_) return;
    holdsShotControl_ = false;
    shotControl_.stop();
}

void HelpScreens::hide() { overlay_.setVisible(false); }

void HelpScreens::show() { overlay_.setVisible(true); }
