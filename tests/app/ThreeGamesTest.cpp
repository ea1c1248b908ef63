#include "support/GamePlayer.hpp"

#include "engine/audio/SoundManager.hpp"
#include "engine/events/TickProvider.hpp"
#include "platform/app/Random.hpp"
#include "platform/display/BitmapData.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// Three whole games through the executable's composition root, drawn every
// frame: whatever the game holds once a game is over must be what it held
// after the first, or a long session grows without end. Each is taken at the
// same moment of the next game: its first over's help, read for a while.
namespace {

constexpr int WIDTH = 960, HEIGHT = 540;
// Short games: a fifth of the balls aimed for an edge.
constexpr int EDGES = 20;

// What the game itself holds.
struct GameHoldings {
    std::size_t displayObjects, bitmapData;
    std::size_t fixedTick, absoluteTick, tick, enterFrame, keyDown, keyUp, pointerDown;
    // Plays the sound manager tracks that no longer play, and the loops it plays.
    std::size_t stalePlays, loops;
    bool operator==(const GameHoldings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const GameHoldings& h) {
    return out << h.displayObjects << " display objects, " << h.bitmapData << " bitmaps; listeners: " << h.fixedTick
               << " fixed tick, " << h.absoluteTick << " absolute tick, " << h.tick << " tick, " << h.enterFrame
               << " frame, " << h.keyDown << " key down, " << h.keyUp << " key up, " << h.pointerDown
               << " pointer down; " << h.stalePlays << " plays ended but tracked, " << h.loops << " loops";
}

// What the renderer keeps of the pictures drawn.
struct TextureHoldings {
    std::size_t textures, bitmaps, bitmapBytes, rasters, rasterBytes;
};

std::ostream& operator<<(std::ostream& out, const TextureHoldings& h) {
    return out << h.textures << " textures; " << h.bitmaps << " bitmaps in " << h.bitmapBytes << " bytes, "
               << h.rasters << " rasterisations in " << h.rasterBytes << " bytes";
}

// The pictures of figures (scores, coins, statistics) differ in size from
// one game to the next, so the bytes that show them may differ by a little.
bool near(std::size_t a, std::size_t b, double share) {
    return double(std::max(a, b) - std::min(a, b)) <= share * double(std::max(a, b));
}

class ThreeGames : public ::testing::Test {
protected:
    GameHoldings gameHoldings() {
        Game& g = h.game();
        Runtime& rt = h.rt.runtime;
        std::size_t stale = 0, loops = 0;
        for (const auto& channel : g.soundManager->playingChannels()) stale += !channel->playing();
        for (const std::string& c : g.soundManager->playingClasses())
            loops += c == "CrowdAmbient" || c == "SuperSixtySecsMusic" || c == "BowloEvilEye";
        return {DisplayObject::alive(),
                BitmapData::alive(),
                g.tickProvider->fixedTick.numListeners(),
                g.tickProvider->absoluteTick.numListeners(),
                g.tickProvider->tick.numListeners(),
                rt.frameSource().enterFrame.numListeners(),
                rt.keyDown.numListeners(),
                rt.keyUp.numListeners(),
                rt.pointerDown.numListeners(),
                stale,
                loops};
    }
    TextureHoldings textureHoldings() {
        const TextureStore& store = h.display->renderer().textures();
        return {store.textureCount(), store.bitmapCount(), store.bytes() - store.rasterBytes(), store.rasterCount(),
                store.rasterBytes()};
    }

    // A game played to its statistics, then play again, to the next game's
    // first help, up for a few seconds.
    void playAGame() {
        ASSERT_TRUE(player.playGame()) << "game " << player.games + 1 << " never came to its statistics";
        ASSERT_TRUE(player.playAgain());
        ASSERT_TRUE(player.until([&] { return h.helpUp(); }, 30000)) << "the next game's first help never came";
        player.frames(300);
        ASSERT_TRUE(h.helpUp());
    }

    RecordingAnalytics analytics;
    std::mt19937 rng{20240611};
    std::uniform_real_distribution<double> uniform{0.0, 1.0};
    Random random{[this] { return uniform(rng); }};
    GameHarness h{analytics, random, WIDTH, HEIGHT, GameHarness::Screen::Drawn};
    GamePlayer player{h, 7, EDGES};
};

}  // namespace

TEST_F(ThreeGames, TheGameHoldsAfterTheThirdGameWhatItHeldAfterTheFirst) {
    ASSERT_TRUE(player.throughSplash());
    ASSERT_NO_FATAL_FAILURE(playAGame());
    const GameHoldings first = gameHoldings();
    const TextureHoldings firstPictures = textureHoldings();
    ASSERT_NO_FATAL_FAILURE(playAGame());
    ASSERT_NO_FATAL_FAILURE(playAGame());
    EXPECT_EQ(gameHoldings(), first) << "after game 1: " << first;
    // The bitmaps on the renderer: every one is there from the build on.
    const TextureHoldings thirdPictures = textureHoldings();
    EXPECT_EQ(thirdPictures.bitmaps, firstPictures.bitmaps);
    EXPECT_TRUE(near(thirdPictures.bitmapBytes, firstPictures.bitmapBytes, 0.01))
        << "after game 1: " << firstPictures << "\nafter game 3: " << thirdPictures;
    EXPECT_EQ(first.stalePlays, 0u);
    EXPECT_EQ(first.loops, 1u) << "the crowd, and nothing else, loops under a help";
    EXPECT_GE(player.balls, 15);
    EXPECT_TRUE(analytics.errors.empty()) << analytics.errors.front().message;
}

// The rasterised drawings the renderer keeps must not grow from game to game
// either. Their count does not stay put: every game shows pictures no game
// showed before (its figures, the ball at scales of a flight of its own), and
// once the pictures fill the budget the least recently drawn go for them, so
// small new pictures take the place of large old ones and the count creeps
// towards a level of its own. What a long session costs is what they hold:
// that stays at the budget, and their count within its limit.
TEST_F(ThreeGames, TheRendererHoldsAfterTheThirdGameWhatItHeldAfterTheFirst) {
    ASSERT_TRUE(player.throughSplash());
    const TextureStore& store = h.display->renderer().textures();
    std::vector<TextureHoldings> after;
    for (int game = 0; game < 3; ++game) {
        ASSERT_NO_FATAL_FAILURE(playAGame());
        after.push_back(textureHoldings());
        SCOPED_TRACE(::testing::Message() << "after game " << game + 1 << ": " << after.back());
        EXPECT_LE(after.back().rasterBytes, store.budget());
        EXPECT_LE(after.back().rasters, store.rasterCountLimit);
    }
    const TextureHoldings &first = after.front(), &third = after.back();
    SCOPED_TRACE(::testing::Message() << "after game 1: " << first << "\nafter game 3: " << third);
    EXPECT_TRUE(near(third.bitmapBytes + third.rasterBytes, first.bitmapBytes + first.rasterBytes, 0.02));
    // Beyond the pictures' own sheets, no texture is left behind.
    EXPECT_LE(third.textures - third.rasters, first.textures - first.rasters + first.textures / 20);
    EXPECT_TRUE(analytics.errors.empty()) << analytics.errors.front().message;
}
