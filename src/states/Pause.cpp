/*
 * Opens and closes the pause menu and carries out its buttons. enter() stops the clock, takes away
 * the shot control's holds, builds the clip and connects its handlers; exit() undoes this. Resume,
 * the back key, restart and quit all close through exit(), and differ in what they do before and
 * after it. The menu pointer marks the menu as open, and controlEnabled carries the number of
 * holds from enter() to exit().
 */
#include "states/Pause.hpp"

#include "art/SymbolLibrary.hpp"
#include "config/Over.hpp"
#include "config/ScreenSize.hpp"
#include "data/Id.hpp"
#include "data/SettingsStore.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/events/TickProvider.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "features/FeatureManager.hpp"
#include "model/GameState.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "platform/app/DeferredDestruction.hpp"
#include "platform/app/Error.hpp"
#include "platform/display/MovieClip.hpp"
#include "services/DeliveryManagerProvider.hpp"
#include "services/HelpScreens.hpp"
#include "services/ShotControl.hpp"
#include "states/game/PreGame.hpp"
#include "states/game/RestartGame.hpp"

namespace {
// Looks a part up by name and throws if the clip lacks it, so callers can use the reference
// without a null check.
DisplayObject& child(MovieClip& menu, const char* name) {
    DisplayObject* found = menu.getChildByName(name);
    if (!found) throw Error(std::string("The pause menu has no \"") + name + "\"");
    return *found;
}
}  // namespace

Pause::Pause(StateMachine& fsm, GameState& gameState, ShotControl& shotControl, TickProvider& tickProvider,
             DeliveryManagerProvider& deliveryManagerProvider, SettingsStore& settingsStore,
             DisplayObjectContainer& root, SoundManager& soundManager, DisplayObject& pauseButton,
             HelpScreens& helpScreens, GameDisplay& display, FeatureManager& featureManager,
             Signal<const KeyboardInput&>& keys, DeferredDestruction& retired, AnalyticsLogger& analytics,
             const ScreenSize& screen)
    : fsm_(fsm),
      gameState_(gameState),
      shotControl_(shotControl),
      tickProvider_(tickProvider),
      deliveryManagerProvider_(deliveryManagerProvider),
      settingsStore_(settingsStore),
      root_(root),
      soundManager_(soundManager),
      pauseButton_(pauseButton),
      helpScreens_(helpScreens),
      display_(display),
      featureManager_(featureManager),
      keys_(keys),
      retired_(retired),
      analytics_(analytics),
      screen_(screen) {}

// Defined here because the header only forward-declares MovieClip, and destroying the unique_ptr
// needs the whole type.
Pause::~Pause() = default;

void Pause::enter() {
    // One menu at a time: the ways in are closed while it is up, and this
    // keeps a stray call from stacking a second one.
    if (menu) return;
    tickProvider_.pause();
    gameState_.playing = false;
    pauseButton_.setVisible(false);
    // Shot control can be held more than once. Each stop() is counted until it no longer runs:
    // with two holds this ends at 2, and exit() calls start() twice. The count starts afresh
    // because this object serves every pause.
    controlEnabled = 0;
    while (shotControl_.running()) {
        shotControl_.stop();
        ++controlEnabled;
    }
    // Any stored value other than "1" counts as off.
    soundOn = settingsStore_.retrieve(Id::settingsVolume) == "1";

    menu = SymbolLibrary::createClip("PauseMenu");
    menu->setScaleX(screen_.scale);
    menu->setScaleY(screen_.scale);
    menu->setX(screen_.stageCentre.x);
    menu->setY(screen_.stageCentre.y);
    resumeClick_ = child(*menu, "resume").connect(MouseEvent::CLICK, this, &Pause::resume);
    restartClick_ = child(*menu, "restart").connect(MouseEvent::CLICK, this, &Pause::restart);
    quitClick_ = child(*menu, "quit").connect(MouseEvent::CLICK, this, &Pause::quit);
    soundClick_ = child(*menu, "sound").connect(MouseEvent::CLICK, this, &Pause::sound);
    // Catches clicks that land on the menu beside its buttons, so they do not bubble up to what
    // lies above it in the display tree.
    menuClick_ = menu->connect(MouseEvent::CLICK, this, &Pause::swallowClick);
    for (const char* button : {"resume", "restart", "quit", "sound"}) child(*menu, button).setButtonMode(true);
    backKey_ = keys_.connect(this, &Pause::backButton);
    showSoundState();
    root_.addChild(menu.get());
    helpScreens_.hide();
    soundManager_.fadeOut(1);
}

void Pause::exit() {
    // Makes a second call harmless: without it the holds would be given back twice.
    if (!menu) return;
    if (menu->parent() == &root_) root_.removeChild(menu.get());
    helpScreens_.show();
    // The clip outlives this call for a while, so its handlers are cut off first and no further
    // click can reach them.
    backKey_.disconnect();
    resumeClick_.disconnect();
    restartClick_.disconnect();
    quitClick_.disconnect();
    soundClick_.disconnect();
    menuClick_.disconnect();
    // Closed from its own click: it goes once that click has been handled.
    retired_.destroyLater(std::move(menu));
    for (std::int32_t i = 0; i < controlEnabled; ++i) shotControl_.start();
    tickProvider_.resume();
    pauseButton_.setVisible(true);
    gameState_.playing = true;
}

// Reads the store rather than soundOn, and so picks up whatever sound() saved while the menu was
// open. With sound on, the volume is set before the fade-in; with sound off, there is no fade.
void Pause::resumeSound() {
    if (settingsStore_.retrieve(Id::settingsVolume) == "1") {
        soundManager_.setVolume(1);
        soundManager_.fadeIn(1);
    } else {
        soundManager_.setVolume(0);
    }
}

void Pause::resume(MouseEvent& event) {
    event.stopPropagation();
    resumeSound();
    analytics_.logEvent("Resume");
    exit();
}

void Pause::backButton(const KeyboardInput& key) {
    // The signal brings every key press of the stage; all but Escape are ignored.
    if (key.keyCode != KeyCode::Escape) return;
    resumeSound();
    analytics_.logEvent("Resume");
    exit();
}

void Pause::restart(MouseEvent& event) {
    event.stopPropagation();
    resumeSound();
    analytics_.logEvent("Re-start");
    deliveryManagerProvider_.cancelAllDeliveries();
    gameState_.cancelGame();
    fsm_.changeState<RestartGame>();
    // Comes last, so the playing flag ends up true whatever cancelGame() did to it.
    exit();
}

void Pause::quit(MouseEvent& event) {
    event.stopPropagation();
    analytics_.logEvent("Quit button");
    // Must come before the clean-up: exit() restarts the shot control, shows the pause button and
    // sets playing to true, and the lines below take all three back. The sound is not faded in,
    // since everything is stopped at the end.
    exit();
    deliveryManagerProvider_.cancelAllDeliveries();
    gameState_.cancelGame();
    // There may be no current over, and then there are no features to remove.
    if (gameState_.currentOver) featureManager_.removeFeatures(gameState_.currentOver->features);
    gameState_.playing = false;
    display_.reset();
    // The reset leaves a result on the televisions: nothing of the game stays.
    display_.removeShotResult();
    pauseButton_.setVisible(false);
    shotControl_.cleanUp();
    soundManager_.stopAllSounds();
    fsm_.changeState<PreGame>();
}

void Pause::sound(MouseEvent& event) {
    event.stopPropagation();
    // Only the setting and the switch change here; the volume follows when resumeSound() runs.
    soundOn = !soundOn;
    settingsStore_.store(Id::settingsVolume, soundOn ? "1" : "0");
    showSoundState();
    analytics_.logEvent("Sound state", {{"sound", soundOn ? "on" : "off"}});
}

void Pause::swallowClick(MouseEvent& event) { event.stopPropagation(); }

// Needs an open menu, as it dereferences the pointer. The cast is checked because gotoAndStop()
// needs a clip, while child() promises only a display object.
MovieClip& Pause::soundSwitch() const {
    auto* clip = dynamic_cast<MovieClip*>(&child(*menu, "sound"));
    if (!clip) throw Error("The pause menu's \"sound\" is no clip");
    return *clip;
}

// The switch has one frame label for each state, and enter() calls this before the menu is added
// to the stage, so it first appears in the right one.
void Pause::showSoundState() { soundSwitch().gotoAndStop(soundOn ? "on" : "off"); }
