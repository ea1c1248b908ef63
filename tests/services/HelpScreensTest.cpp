/*
 * Drives the help overlay through a whole fake game and checks which picture shows, when it goes
 * away and what it leaves behind. Showing a help takes a hold on the shot control and stops the
 * game timer; a shot press dismisses it, gives the hold back and fires complete. Helps with an id
 * are also marked as seen in the store on dismissal. The modifier button arrives on the scaled
 * ticks, so tests step those by count, with 16 ticks to half a second. Cleaning up takes the help
 * away without the mark or the signal.
 */
#include "services/HelpScreens.hpp"

#include "art/help/HelpKit.hpp"
#include "config/Overs.hpp"
#include "data/Id.hpp"
#include "support/StoreFiles.hpp"
#include "support/HelpGame.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class HelpScreensTest : public ::testing::Test {
protected:
    HelpScreens& help() { return game.help; }
    // The argument is one less than the level: 0 shows the help of level 1, and 3 that of level 4,
    // which is a pace help. The over and its number are both set before the help is asked for, so
    // that they agree.
    void showOverHelp(int overs) {
        game.gameState->currentOver = &Overs::getOver(overs);
        game.gameState->overs = overs;
        help().showHelpForCurrentOver();
    }
    // Counts the help's completions.
    void listen() { completeConnection = help().complete.connect([this] { ++completes; }); }

    HelpGame game;
    int completes = 0;
    // Declared after the game and the counter, so it is destroyed before the signal it listens to
    // and the count it changes.
    Connection completeConnection;
};

}  // namespace

TEST_F(HelpScreensTest, TheOverHelpIsTheFirstModifierWithAHelpElseThePace) {
    const std::pair<int, const char*> cases[] = {{1, "HelpPraco"},  {2, "HelpNoStumps"},     {3, "HelpGoldenBalls"},
                                                 {4, "HelpMedium"}, {5, "HelpBaseball"},     {7, "HelpSlow"},
                                                 {9, "HelpHiddenRandom"}, {10, "HelpFast"}, {49, "HelpMedium"}};
    for (auto [level, picture] : cases) {
        SCOPED_TRACE("level " + std::to_string(level));
        showOverHelp(level - 1);
        EXPECT_TRUE(game.helpUp());
        EXPECT_EQ(game.pictureShown(), picture);
        // Dismisses the picture, so that each level starts with no help on the screen.
        game.shotControl.press(0);
    }
}

TEST_F(HelpScreensTest, TheOverHelpHoldsTheGameUntilAShotButtonIsPressed) {
    listen();
    // The timer has to be running beforehand, or its standing still under the help would prove
    // nothing.
    game.gameState->startGame();
    showOverHelp(0);
    // The test has not called start() itself: the help takes the hold.
    EXPECT_TRUE(game.shotControl.running());
    EXPECT_TRUE(game.shotControl.playText);
    // The game timer stands still.
    game.ticks.fixedTick.dispatch(0.5);
    EXPECT_EQ(game.gameState->gameDuration, 0);

    game.shotControl.press(1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(game.helpUp());
    EXPECT_FALSE(game.shotControl.running());
    EXPECT_FALSE(game.shotControl.playText);
    EXPECT_EQ(help().overlay().numChildren(), 0);
    // The same half second that was ignored under the help now counts in full.
    game.ticks.fixedTick.dispatch(0.5);
    EXPECT_EQ(game.gameState->gameDuration, 0.5);
    // Further presses are not the help's.
    game.shotControl.start();
    game.shotControl.press(0);
    EXPECT_EQ(completes, 1);
}

TEST_F(HelpScreensTest, TheModifierButtonComesHalfAScaledSecondLater) {
    showOverHelp(3);
    // Fifteen ticks are 15/32 of a second, just short of the half; the sixteenth reaches it.
    game.scaledTicks(15);
    EXPECT_FALSE(game.buttonShown());
    game.scaledTicks(1);
    EXPECT_TRUE(game.buttonShown());
    // Above the picture.
    EXPECT_EQ(help().overlay().getChildIndex(&help().modButton()), 1);
}

TEST_F(HelpScreensTest, APressBeforeHalfASecondShowsNoButton) {
    showOverHelp(0);
    game.scaledTicks(15);
    game.shotControl.press(0);
    // Four times the full delay. The listener count below shows that the countdown was taken off
    // the tick, not just left without effect.
    game.scaledTicks(64);
    EXPECT_FALSE(game.buttonShown());
    EXPECT_EQ(game.ticks.tick.numListeners(), 0u);
}

TEST_F(HelpScreensTest, DismissingTheOverHelpMarksItShownEveryTime) {
    showOverHelp(0);
    EXPECT_EQ(help().overlayHelpId, "helpPraco");
    game.shotControl.press(0);
    EXPECT_TRUE(game.stores.helpStore->retrieve(Id::helpPraco));
    // Written through at once.
    EXPECT_EQ(tableRows(game.dir / "loftwhack.db", "help")[Id::helpPraco], SQLValue{std::int64_t{1}});

    // Seen or not, it shows before the next over that has the modifier.
    showOverHelp(0);
    EXPECT_EQ(game.pictureShown(), "HelpPraco");
    // A pace help has no id of its own.
    game.shotControl.press(0);
    showOverHelp(3);
    EXPECT_EQ(help().overlayHelpId, "");
}

TEST_F(HelpScreensTest, AOneTimeHelpShowsOnlyUntilDismissed) {
    listen();
    EXPECT_TRUE(help().showLifeLostHelp());
    EXPECT_EQ(game.pictureShown(), "HelpLifeLost");
    game.shotControl.press(0);
    EXPECT_EQ(completes, 1);
    // The result tells whether a help was put up. When it is false no hold is taken either, so a
    // caller cannot wait for a press or for complete.
    EXPECT_FALSE(help().showLifeLostHelp());
    EXPECT_FALSE(game.helpUp());
    EXPECT_FALSE(game.shotControl.running());
}

TEST_F(HelpScreensTest, TheHittingHelpComesBackWheneverAsked) {
    for (int i = 0; i < 2; ++i) {
        help().showHelpScreen("HelpHitting");
        EXPECT_EQ(game.pictureShown(), "HelpHitting");
        game.shotControl.press(0);
    }
    // Asked for by picture name, this help is not marked on dismissal, which is why it can come
    // back.
    EXPECT_FALSE(game.stores.helpStore->retrieve(Id::helpHitting));
}

TEST_F(HelpScreensTest, AfterTheBonusHelpTheBonusWaitsOnTheClickToPlayPrompt) {
    listen();
    EXPECT_TRUE(help().showSuperSixtySecsHelp());
    EXPECT_EQ(game.pictureShown(), "HelpSuperSixtySecs");
    game.shotControl.press(0);
    EXPECT_TRUE(game.stores.helpStore->retrieve(Id::helpSuperSixtySecs));

    // Unlike the other one-time helps, this returns true even when already seen, because the
    // prompt takes the picture's place and still waits for a press.
    EXPECT_TRUE(help().showSuperSixtySecsHelp());
    EXPECT_EQ(help().helpPicture(), &help().clickToPlay());
    EXPECT_EQ(game.pictureShown(), "OverPrefix");
    // The prompt carries no id, so dismissing it marks nothing.
    EXPECT_EQ(help().overlayHelpId, "");
    EXPECT_EQ(completes, 1);
    game.scaledTicks(64);
    EXPECT_FALSE(game.buttonShown());
    game.shotControl.press(1);
    EXPECT_EQ(completes, 2);
    // The kept prompt serves every bonus.
    EXPECT_TRUE(help().showSuperSixtySecsHelp());
    EXPECT_EQ(game.pictureShown(), "OverPrefix");
}

TEST_F(HelpScreensTest, DismissingBringsMutedSoundBackOnlyWhenTheSettingIsOn) {
    for (const char* setting : {"1", "0"}) {
        game.stores.settingsStore->store(Id::settingsVolume, setting);
        game.sounds.setVolume(0);
        // The intro help shows in the first round and is marked by the press. In the second round
        // it returns false, so the hitting help is shown instead and there is still something to
        // dismiss.
        help().showIntroHelp() || (help().showHelpScreen("HelpHitting"), true);
        game.shotControl.press(0);
        // The volume climbs evenly over 32 absolute ticks: 0.5 after 16, 1 after 32, and no
        // further after 48.
        game.absoluteTicks(16);
        if (std::string(setting) == "1") {
            EXPECT_DOUBLE_EQ(game.sounds.volume(), 0.5);
            game.absoluteTicks(16);
            EXPECT_DOUBLE_EQ(game.sounds.volume(), 1);
            game.absoluteTicks(16);
            EXPECT_DOUBLE_EQ(game.sounds.volume(), 1);
        } else {
            // With the 16 above this makes 48 ticks, as long as the other round, and the sound is
            // still muted.
            game.absoluteTicks(32);
            EXPECT_EQ(game.sounds.volume(), 0);
        }
    }
}

TEST_F(HelpScreensTest, ShotButtonsBeneathThePictureStillTakeThePress) {
    listen();
    // A shot button drawn where the help picture lies over it.
    help().showIntroHelp();
    // Measured in stage coordinates, and while the picture is up, since the button is placed at
    // its middle.
    const Rectangle covered = help().helpPicture()->getBounds(&game.stage);
    Sprite button;
    button.graphics().beginFill(0xFF0000);
    // The square is centred on the button's own origin, so setting x and y puts its middle at the
    // middle of the picture.
    button.graphics().drawRect(-20, -20, 40, 40);
    button.graphics().endFill();
    button.setX(covered.x + covered.width / 2);
    button.setY(covered.y + covered.height / 2);
    // Index 0 puts the button beneath the overlay, so the press reaches it only if the picture
    // lets pointer events through.
    game.container.addChildAt(&button, 0);
    Connection press = button.connect(MouseEvent::MOUSE_DOWN, [this](MouseEvent&) { game.shotControl.press(0); });

    game.clickOn(button);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(game.helpUp());
}

TEST_F(HelpScreensTest, AShotWhileTheShopIsOpenClosesItAndStartsTheOver) {
    listen();
    showOverHelp(3);
    game.scaledTicks(16);
    game.clickOn(help().modButton());
    EXPECT_TRUE(game.shopShown());
    EXPECT_FALSE(game.buttonShown());
    // The shop takes the picture's place but the help is not over: the hold stays and complete has
    // not fired.
    EXPECT_EQ(help().helpPicture(), nullptr);
    EXPECT_TRUE(game.shotControl.running());
    EXPECT_EQ(completes, 0);

    game.shotControl.press(0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(game.helpUp());
    EXPECT_FALSE(game.shopShown());
    // Opening the shop must neither take a second hold nor lose the first, or the count would not
    // come back to 0 here.
    EXPECT_EQ(game.shotControl.runCount, 0);
    // The pace help has no id: nothing marked.
    EXPECT_EQ(help().overlayHelpId, "");
}

TEST_F(HelpScreensTest, TheButtonsClickGoesNoFurther) {
    int heard = 0;
    // A click bubbles up to the stage unless a handler stops it on the way, so this listener hears
    // whatever the button lets through.
    Connection stageClicks = game.stage.connect(MouseEvent::CLICK, [&](MouseEvent&) { ++heard; });
    showOverHelp(3);
    game.scaledTicks(16);
    game.clickOn(help().modButton());
    EXPECT_TRUE(game.shopShown());
    EXPECT_EQ(heard, 0);
}

TEST_F(HelpScreensTest, ARestartOrQuitTakesTheHelpAwayUnmarkedAndWithoutComplete) {
    listen();
    game.gameState->startGame();
    showOverHelp(0);
    // Four ticks leave the button's countdown pending when the help is taken away.
    game.scaledTicks(4);
    help().cleanUp();
    EXPECT_FALSE(game.helpUp());
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(game.stores.helpStore->retrieve(Id::helpPraco));
    EXPECT_EQ(game.shotControl.runCount, 0);
    EXPECT_FALSE(game.shotControl.playText);
    // The game timer runs again.
    game.ticks.fixedTick.dispatch(0.25);
    EXPECT_EQ(game.gameState->gameDuration, 0.25);
    // A press now is nobody's.
    game.shotControl.start();
    game.shotControl.press(0);
    EXPECT_EQ(completes, 0);
    // Gives back the hold this test took itself, so that the count is 0 before the second
    // clean-up.
    game.shotControl.stop();

    // A second clean-up gives back no hold it does not have.
    help().cleanUp();
    EXPECT_EQ(game.shotControl.runCount, 0);
}

// The countdown of a help taken away must not put the shop's button onto the
// next help, which may be up before it would have run out (a quit to the
// first-run welcome shows the intro help at once).
TEST_F(HelpScreensTest, TheButtonOfAHelpTakenAwayNeverJoinsAnotherHelp) {
    showOverHelp(0);
    // Half of the 16 ticks have gone, so a surviving countdown would run out eight ticks into the
    // next help.
    game.scaledTicks(8);
    help().cleanUp();
    game.leaveGame();
    EXPECT_TRUE(help().showIntroHelp());
    game.scaledTicks(64);
    EXPECT_FALSE(game.buttonShown());
    EXPECT_EQ(game.ticks.tick.numListeners(), 0u);
}

TEST_F(HelpScreensTest, HelpsShownInARowTakeOneHoldOfTheShotControl) {
    listen();
    help().showHelpScreen("HelpHitting");
    help().showLifeGainedHelp();
    // The second help replaces the first without completing it and takes over its hold. With two
    // holds, the single press below would leave the control running.
    EXPECT_EQ(game.shotControl.runCount, 1);
    game.shotControl.press(0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(game.shotControl.running());
    EXPECT_EQ(help().overlayHelpId, "");
    // The mark belongs to the help that was up when the press came.
    EXPECT_TRUE(game.stores.helpStore->retrieve(Id::helpLifeGained));
}

TEST_F(HelpScreensTest, AHelpPutUpByTheCompletionOfAnotherWaitsForItsOwnPress) {
    int hitting = 0;
    Connection next = help().complete.connect([&] {
        // Puts up another help on the first completion only; otherwise the second press would
        // bring up a third and the control would never stop.
        if (++hitting == 1) help().showHelpScreen("HelpHitting");
    });
    help().showSuperBallLifeHelp();
    game.shotControl.press(0);
    EXPECT_EQ(hitting, 1);
    EXPECT_TRUE(game.helpUp());
    EXPECT_EQ(game.pictureShown(), "HelpHitting");
    // The old help's hold is given back and the new one's taken within a single press, and the new
    // help must end up holding the control.
    EXPECT_TRUE(game.shotControl.running());
    game.shotControl.press(0);
    EXPECT_EQ(hitting, 2);
    EXPECT_FALSE(game.shotControl.running());
}

TEST_F(HelpScreensTest, ThePauseMenuHidesTheHelpAndItsCountdownWaitsWithTheTicks) {
    showOverHelp(3);
    game.scaledTicks(8);
    help().hide();
    // Hiding changes visibility alone: the help is still up and its countdown keeps its place, so
    // 8 ticks before and 8 after add up to the 16 needed.
    EXPECT_TRUE(game.helpUp());
    EXPECT_FALSE(help().overlay().visible());
    help().show();
    EXPECT_TRUE(help().overlay().visible());
    game.scaledTicks(8);
    EXPECT_TRUE(game.buttonShown());
}

TEST_F(HelpScreensTest, TheOverlayStandsAtTheScreensCentreInDesignUnits) {
    // Half of the 1280 by 720 stage. The position is already set before any help has been shown.
    EXPECT_DOUBLE_EQ(help().overlay().x(), 640);
    EXPECT_DOUBLE_EQ(help().overlay().y(), 360);
    EXPECT_DOUBLE_EQ(help().overlay().scaleX(), game.screen.scale);
    EXPECT_DOUBLE_EQ(help().overlay().scaleY(), game.screen.scale);
    // On top of the game's container.
    Sprite below;
    game.container.addChild(&below);
    help().showIntroHelp();
    // Children are drawn in index order, so the last index is on top, even over a sprite added
    // after the fixture was built.
    EXPECT_EQ(game.container.getChildIndex(&help().overlay()), game.container.numChildren() - 1);
}

TEST_F(HelpScreensTest, TheButtonFollowsTheCoinBalanceAlsoWhileHidden) {
    EXPECT_EQ(help().modButton().coinsText(), "250");
    game.stores.coinsStore->add(1234);
    // 250 + 1234 = 1484, and taking 84 away leaves 1400. The first two readings are made with no
    // help up.
    EXPECT_EQ(help().modButton().coinsText(), "1484");
    game.stores.coinsStore->remove(84);
    showOverHelp(0);
    EXPECT_EQ(help().modButton().coinsText(), "1400");
}

TEST_F(HelpScreensTest, AHelpShrinksToStandClearOfShotButtonsThatReachItsPanel) {
    const double panelHalf = HelpKit::PANEL.width / 2;
    // Buttons far out: the design scale.
    game.shotControl.reach = 100;
    help().showIntroHelp();
    EXPECT_DOUBLE_EQ(help().overlay().scaleX(), game.screen.scale);
    game.shotControl.press(0);
    ASSERT_FALSE(game.helpUp());

    // Buttons reaching 300 px in from each side of a 1280 px stage.
    game.shotControl.reach = 300;
    showOverHelp(1);
    const double scale = help().overlay().scaleX();
    EXPECT_LT(scale, game.screen.scale);
    EXPECT_DOUBLE_EQ(help().overlay().scaleY(), scale);
    // The panel is centred at 640, so its right edge lies half its scaled width further on and
    // must stop at 980, where the right button's reach begins.
    EXPECT_LE(640 + panelHalf * scale, 1280 - 300);
    // The shop keeps the design scale.
    game.scaledTicks(16);
    ASSERT_TRUE(game.buttonShown());
    game.clickOn(help().modButton());
    ASSERT_TRUE(game.shopShown());
    // Opening the shop undoes the shrinking, although the buttons still reach just as far in.
    EXPECT_DOUBLE_EQ(help().overlay().scaleX(), game.screen.scale);
}

