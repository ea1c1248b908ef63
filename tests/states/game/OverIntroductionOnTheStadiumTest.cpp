#include "states/game/InitOver.hpp"

#include "config/Constant.hpp"
#include "config/Overs.hpp"
#include "display/GameDisplay.hpp"
#include "features/Feature.hpp"
#include "features/FeatureManager.hpp"
#include "features/registerFeatures.hpp"
#include "services/BaseballSoundProvider.hpp"
#include "services/HelpScreens.hpp"
#include "states/FlowFixture.hpp"
#include "platform/display/BitmapData.hpp"

#include <gtest/gtest.h>

namespace {
// Built with no renderer: the pictures stay in their bitmaps.
NoBitmapUploader none;

// The start of an over on the real stadium, whose televisions play the
// introduction's moves and the last ball's result on one clock.
class OverIntroductionOnTheStadiumTest : public ::testing::Test, public FlowFixture {
protected:
    OverIntroductionOnTheStadiumTest() {
        container.addChild(&stadium);
        stadium.init(tickProvider.fixedTick, sound, none);
        for (int i = 0; i < 30 && !built; ++i) frames.enterFrame.dispatch();
        features = registerFeatures(featureManager, gameState, stadium, sound, tickProvider, baseballs);
        fsm.primeStates(initOver, nullState);
        gameState.reset(true);
        gameState.startGame();
        gameState.playing = true;
        stadium.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
        moves = stadium.tvAnimationComplete().connect([this] { ++moved; });
    }
    ~OverIntroductionOnTheStadiumTest() override { fsm.removeStates(initOver); }

    GameDisplay stadium{screen, frames.enterFrame};
    bool built = false;
    Connection building = stadium.initialisationComplete.connect([this] { built = true; });
    Sprite container;
    FeatureManager featureManager;
    BaseballSoundProvider baseballs{random};
    std::vector<std::unique_ptr<Feature>> features;
    HelpScreens help{stores, container, gameState, featureManager, stadium, shotControl, tickProvider, sound, screen, analytics};
    InitOver initOver{fsm, gameState, featureManager, stadium, help, tickProvider};
    int moved = 0;
    Connection moves;
};

}  // namespace

// The over ends with its last ball's result still on the televisions: the
// introduction is moved on by its own four moves alone, and the help comes
// only after the zoom out.
TEST_F(OverIntroductionOnTheStadiumTest, AResultStillPlayingDoesNotMoveTheIntroductionOn) {
    ASSERT_TRUE(built);
    stadium.displayShotResult(6);
    ticks(2);
    gameState.overs = 1;
    fsm.changeState<InitOver>();
    int ticksToHelp = 0;
    while (help.overlay().parent() != &container && ticksToHelp < 32 * 20) {
        ticks(1);
        ++ticksToHelp;
    }
    ASSERT_EQ(help.overlay().parent(), &container);
    EXPECT_EQ(moved, 4);
}

// The same introduction with no result on the screens, for the time it takes.
TEST_F(OverIntroductionOnTheStadiumTest, TheIntroductionTakesItsFourMovesAndTwoWaits) {
    ASSERT_TRUE(built);
    fsm.changeState<InitOver>();
    int ticksToHelp = 0;
    while (help.overlay().parent() != &container && ticksToHelp < 32 * 20) {
        ticks(1);
        ++ticksToHelp;
    }
    ASSERT_EQ(help.overlay().parent(), &container);
    EXPECT_EQ(moved, 4);
    EXPECT_GT(ticksToHelp, 32 * 0.34);
}
