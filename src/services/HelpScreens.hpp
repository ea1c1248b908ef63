#pragma once

#include "features/FeatureClass.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Connection.hpp"
#include "platform/events/Signal.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class AnalyticsLogger;
class FeatureManager;
class GameDisplay;
class GameState;
class LevelModificationSelection;
class ModifyLevelButton;
class ScreenSize;
class ShotControl;
class SoundManager;
class StoreManager;
class TickProvider;

// The help overlay: a full-screen help picture over the stadium that holds
// the game until the player presses a shot button. Before every over it shows
// the over's help, and half a second later the button that opens the
// level-modifier shop; once per player the one-time helps; before the bonus
// its help or the click-to-play prompt. While a help is up the game timer
// stands still. The pictures let the pointer through, so presses on the shot
// buttons beneath reach them: that is how a help is dismissed.
class HelpScreens {
public:
    struct OverHelp {
        std::string type;  // the help picture's symbol
        std::string id;    // its row in the help store
    };

    // Everything given outlives the help screens; the screen's figures are
    // fitted and the art library is ready.
    HelpScreens(StoreManager& storeManager, DisplayObjectContainer& container, GameState& gameState,
                FeatureManager& featureManager, GameDisplay& display, ShotControl& shotControl, TickProvider& tick,
                SoundManager& soundManager, const ScreenSize& screen, AnalyticsLogger& analytics);
    ~HelpScreens();
    HelpScreens(const HelpScreens&) = delete;
    HelpScreens& operator=(const HelpScreens&) = delete;

    void createDictionary();
    // Has the stage rasterise, ahead of their first showing, the helps this
    // player has not seen yet and the level-modifier shop's panel, as the
    // overlay will show them.
    void drawAheadUnseen();

    // Shows the help picture of that symbol; the pending id is left as it is.
    void showHelpScreen(const std::string& type);
    void showHelpForCurrentOver();
    // The one-time helps: true when the help is now up.
    bool showIntroHelp();
    bool showLifeLostHelp();
    bool showLifeGainedHelp();
    bool showSuperBallLifeHelp();
    bool showSuperBallSSSHelp();
    // Always true: the bonus help the first time, the click-to-play prompt after.
    bool showSuperSixtySecsHelp();

    // Takes a help away without dismissing it: nothing marked, no `complete`.
    void cleanUp();
    // Under the pause menu.
    void hide();
    void show();

    // Once for each help the player dismisses, after the overlay is gone.
    Signal<> complete;

    std::map<FeatureClass, OverHelp> helpScreens;
    // The id to mark shown when the help now up is dismissed; empty for none.
    std::string overlayHelpId;
    // Seconds until the level-modifier button joins the over's help.
    double countdown = 0;

    DisplayObjectContainer& overlay() { return overlay_; }
    const DisplayObjectContainer& overlay() const { return overlay_; }
    ModifyLevelButton& modButton() const { return *modButton_; }
    LevelModificationSelection& modifiers() const { return *modifiers_; }
    DisplayObject& clickToPlay() const { return *clickToPlay_; }
    // The picture now in the overlay (or last put there), for the prompt the kept one.
    DisplayObject* helpPicture() const { return shown_; }

private:
    // Design units kept clear between the panel and a shot button, and the
    // least a help shrinks to.
    static constexpr double HELP_MARGIN = 6;
    static constexpr double MIN_HELP_FIT = 0.5;

    bool showHelp(const std::string& id, const std::string& type);
    double helpScale() const;
    void setOverlayScale(double scale);
    void showClickToPlay();
    void showOverlay(DisplayObject& picture);
    void emptyOverlay();
    void updateCountdown(double seconds);
    void showModifiers(MouseEvent& event);
    void hideHelp(int side);
    void releaseShotControl();

    StoreManager& storeManager_;
    DisplayObjectContainer& container_;
    GameState& gameState_;
    FeatureManager& featureManager_;
    GameDisplay& display_;
    ShotControl& shotControl_;
    TickProvider& tick_;
    SoundManager& soundManager_;
    const ScreenSize& screen_;

    Sprite overlay_;
    std::unique_ptr<DisplayObject> clickToPlay_;
    std::unique_ptr<DisplayObject> helpPicture_;
    DisplayObject* shown_ = nullptr;
    std::unique_ptr<ModifyLevelButton> modButton_;
    std::unique_ptr<LevelModificationSelection> modifiers_;
    bool holdsShotControl_ = false;

    Connection countdown_;
    Connection playShot_;
    Connection modButtonClick_;
    Connection coinsChanged_;
};
