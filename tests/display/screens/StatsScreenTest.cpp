/*
 * Checks the statistics screen through what a player would see and touch: list rows, coin display,
 * buttons, pointer look and the pages it opens. The fixture fills real stores, builds a screen on
 * a test stage, then drives it with simulated clicks and hand-dispatched ticks, while recorders
 * collect analytics events and opened links. Helpers turn the drawn list back into plain rows, so
 * the tests compare text, colour and height. Stored figures, personal bests and random draws must
 * be in place before a screen is built. The last tests take a screen down mid-count and check that
 * no listener or late click reaches it, first by hand and then on the real runtime.
 */
#include "display/screens/StatsScreen.hpp"

#include "art/SymbolKit.hpp"
#include "config/AppConfig.hpp"
#include "config/Constant.hpp"
#include "data/Id.hpp"
#include "data/StoreManager.hpp"
#include "display/MenuTestSupport.hpp"
#include "model/GameState.hpp"
#include "engine/events/TickProvider.hpp"
#include "platform/app/DeferredDestruction.hpp"
#include "platform/app/Random.hpp"
#include "platform/render/RuntimeDisplay.hpp"
#include "support/TestRuntime.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "support/TestDirectory.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/RecordingLinks.hpp"
#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace {

// 1/32 is exact in binary, so repeated ticks add no rounding error.
constexpr double TICK = 1.0 / 32;
constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();

// One line of the list as drawn. The value stays empty for a title, the colour is that of the
// title or description text, and y is the child's own height within the list.
struct ListRow {
    std::string kind;  // "title" or "row"
    std::string label;
    std::string value;
    std::uint32_t colour;
    double y;
};

// Reads the list back from its display children in child order. A child holding a text field named
// "title" is a title; other containers must hold "description" and "value". Children that are not
// containers are the stars, which are skipped here and gathered by starredRows.
std::vector<ListRow> rowsOf(const StatsList& list) {
    std::vector<ListRow> out;
    for (DisplayObject* o : list.list.children()) {
        auto* c = o->asContainer();
        if (!c) continue;
        if (auto* title = dynamic_cast<TextField*>(c->getChildByName("title"))) {
            out.push_back({"title", title->text(), "", title->textColor(), o->y()});
            continue;
        }
        auto& d = SymbolKit::child<TextField>(*c, "description");
        auto& v = SymbolKit::child<TextField>(*c, "value");
        out.push_back({"row", d.text(), v.text(), d.textColor(), o->y()});
    }
    return out;
}

// The rows of one section (empty: the head rows, before the first title).
std::vector<ListRow> section(const StatsList& list, const std::string& title) {
    // The flag switches at each title, so rows are collected from the wanted title up to the next
    // one. An unknown title gives an empty result rather than an error.
    std::vector<ListRow> out;
    bool in = title.empty();
    for (auto& r : rowsOf(list)) {
        if (r.kind == "title") {
            in = r.label == title;
            continue;
        }
        if (in) out.push_back(r);
    }
    return out;
}

// The section has to be named because labels repeat: "Minutes Played" stands under both THIS GAME
// and STATISTICS. Indented labels need their three leading spaces. A missing row comes back as a
// text naming it, so the failed comparison tells which row was absent.
std::string valueOf(const StatsList& list, const std::string& title, const std::string& label) {
    for (auto& r : section(list, title))
        if (r.label == label) return r.value;
    return "(no row " + label + ")";
}

// The heights of the rows that carry a personal-best star.
std::vector<double> starredRows(const StatsList& list) {
    // The heights are those of the stars themselves. Anything else in the list that is not a
    // container would be counted as a star too.
    std::vector<double> ys;
    for (DisplayObject* o : list.list.children())
        if (!o->asContainer()) ys.push_back(o->y());
    return ys;
}

// A game-flow state's part: on "play" it takes the screen down at once and
// destroys it once the dispatch that closed it is over.
class ScreenOwner {
public:
    explicit ScreenOwner(std::unique_ptr<StatsScreen> s) : screen(std::move(s)) {
        // The handler keeps a pointer to this owner, so the owner must stay where it was made for
        // as long as the screen can dispatch playGame.
        screen->playGame.add([this] { takeDown(); });
    }
    // Runs inside a dispatch of the screen's own playGame signal, so destroying the screen here
    // would destroy the signal while it is still calling. The move comes last because the steps
    // before it still use the pointer; afterwards screen is null but the object lives on in
    // deferred.
    void takeDown() {
        ++plays;
        screen->dispose();
        if (auto* parent = screen->parent()) parent->removeChild(screen.get());
        deferred.destroyLater(std::move(screen));
    }
    // The end of the dispatch: what was taken down dies now.
    void endOfDispatch() { deferred.destroyPending(); }

    std::unique_ptr<StatsScreen> screen;
    DeferredDestruction deferred;
    int plays = 0;
};

class StatsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stores must be initialised before GameState is made, since it is handed them at
        // construction.
        stores.init(testDirectory("menus"));
        game = std::make_unique<GameState>(stores, tick, analytics);
    }
    // The audio device is reached through static calls and not owned by the fixture, so it is
    // closed after each test. This happens before the fixture's members are destroyed, so the last
    // screen built still exists at this point.
    void TearDown() override { AudioDevice::close(); }

    // The end of a game as GameState.endGame leaves it: the game's rows, the
    // coins credited, one more game played.
    void finishGame(std::int32_t score, std::map<std::string, std::int32_t> rows = {}) {
        // The personal bests and the stored high score are left alone; a test that needs a star or
        // a best figure sets it itself.
        stores.gameStatsStore->store(Id::gameScore, score);
        for (auto& [id, value] : rows) stores.gameStatsStore->store(id, value);
        // Ten runs make one coin and the rest is dropped: 123 gives 12, 9 gives 0. The test for a
        // positive score keeps a negative one from turning into a huge unsigned amount.
        if (score > 0) stores.coinsStore->add(static_cast<std::uint32_t>(score / 10));
        stores.statsStore->increment(Id::statsGamesPlayed);
    }
    // Builds a screen from the stores as they stand and puts it on the stage. The new screen is
    // constructed before the assignment destroys the previous one, so a reference from an earlier
    // call is dead once this returns. Only the end-of-game form receives the GameState, and with
    // it the personal bests.
    StatsScreen& build(bool gameOver = false) {
        screen = std::make_unique<StatsScreen>(tick, stores, menu.screen, links, analytics, random, gameOver, gameOver ? game.get() : nullptr);
        menu.show(*screen);
        return *screen;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick.dispatch(TICK);
    }
    std::string coins() const { return screen->coinsText->text(); }
    // Takes the button's origin, which is its middle only when it is drawn around that point. The
    // information button's origin lies on the stage's right edge, so the tests click it at {-26,
    // 0} instead.
    Point centreOf(const DisplayObjectContainer* button) const { return button->localToGlobal({0, 0}); }
    // The fallback text differs from every value the tests expect, so a setting that was never
    // stored cannot pass for one that was.
    std::string setting(const char* id) const { return stores.settingsStore->retrieve(id).value_or("(none)"); }

    // The order of these members matters. Members are destroyed in reverse, so the screen goes
    // first, while the stage, stores, tick signal and GameState it was given still exist; stores
    // likewise comes after the analytics it is constructed with.
    MenuStage menu;
    RecordingAnalytics analytics;
    RecordingLinks links;
    ScriptedRandom random{{0.25}};
    Signal<double> tick;
    StoreManager stores{analytics, "desktop"};
    std::unique_ptr<GameState> game;
    std::unique_ptr<StatsScreen> screen;
};

// ---- The rows ----

TEST_F(StatsScreenTest, TheMenuFormShowsYourBestAndTheLifetimeSectionsWithTheWelcomePictures) {
    stores.statsStore->store(Id::statsHighScore, 1284);
    StatsScreen& s = build();
    auto heads = section(*s.statsList, "");
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].label, "Your Best");
    EXPECT_EQ(heads[0].value, "1,284");
    EXPECT_EQ(heads[0].colour, 0xD70000u);
    std::vector<std::string> titles;
    for (auto& r : rowsOf(*s.statsList))
        if (r.kind == "title") titles.push_back(r.label);
    EXPECT_EQ(titles, (std::vector<std::string>{"PERSONAL BEST", "STATISTICS"}));
    // The height fits 18 for a row and 36 for a title: 1 head row, 6 bests and 17 statistics make
    // 24 rows, so 24 * 18 + 2 * 36 = 504.
    EXPECT_EQ(s.statsList->listHeight, 504);
    EXPECT_EQ(SymbolKit::child<MovieClip>(*s.background, "TVleft").currentLabel(), Constant::TV_WELCOME);
    EXPECT_EQ(SymbolKit::child<MovieClip>(*s.background, "TVright").currentLabel(), Constant::TV_WELCOME);
    EXPECT_EQ(s.playButton->name(), "PlayButton");
    EXPECT_TRUE(starredRows(*s.statsList).empty());
    // No game has just ended, so there are no coins to add: the count does not start and the full
    // balance of 250 shows at once.
    s.startCountingCoins();
    EXPECT_FALSE(s.counting());
    EXPECT_EQ(coins(), "250");
}

TEST_F(StatsScreenTest, TheEndOfGameFormAddsThisGameWithTheGameOverPictures) {
    // 119 seconds is one short of two minutes, which shows that minutes are cut down and not
    // rounded: the row must read 1.
    finishGame(123, {{Id::gameOvers, 7}, {Id::gameSecondsPlayed, 119}, {Id::gameSixesHit, 5}});
    StatsScreen& s = build(true);
    auto heads = section(*s.statsList, "");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].label, "Your Score");
    EXPECT_EQ(heads[0].value, "123");
    EXPECT_EQ(heads[1].label, "Your Best");
    auto thisGame = section(*s.statsList, "THIS GAME");
    std::vector<std::string> labels;
    for (auto& r : thisGame) labels.push_back(r.label);
    // The order is part of the check, and so are the three leading spaces that set the kinds of
    // sixes under "Sixes Hit".
    EXPECT_EQ(labels, (std::vector<std::string>{
                          "Your Score", "Level Reached", "Coins Gained", "Longest Sixes Streak",
                          "Best Rizor Odevu Dezirod", "Lives Gained", "Perfect Levels", "Sixes Hit",
                          "   Home Runs Hit", "   Golf Ball Sixes", "   Glow Ball Sixes", "   Golden Ball Sixes",
                          "   Invisi-Ball Sixes", "   Super Ball Sixes", "Fours Hit", "Threes Hit", "Twos Hit",
                          "Head Blows", "TVs Smashed", "Lives Lost", "Minutes Played"}));
    for (auto& r : thisGame) EXPECT_EQ(r.colour, 0xFFFFFFu) << r.label;
    EXPECT_EQ(valueOf(*s.statsList, "THIS GAME", "Coins Gained"), "12");
    EXPECT_EQ(valueOf(*s.statsList, "THIS GAME", "Level Reached"), "7");
    EXPECT_EQ(valueOf(*s.statsList, "THIS GAME", "Minutes Played"), "1");
    EXPECT_EQ(valueOf(*s.statsList, "THIS GAME", "Sixes Hit"), "5");
    for (auto& r : section(*s.statsList, "PERSONAL BEST")) EXPECT_EQ(r.colour, 0xFFCC00u) << r.label;
    for (auto& r : section(*s.statsList, "STATISTICS")) EXPECT_EQ(r.colour, 0xCCCCCCu) << r.label;
    // This form adds one head row, one title and 21 game rows to the menu form's 504: 22 * 18 + 36
    // = 432, which makes 936.
    EXPECT_EQ(s.statsList->listHeight, 936);
    EXPECT_EQ(SymbolKit::child<MovieClip>(*s.background, "TVleft").currentLabel(), Constant::TV_GAMEOVER);
    EXPECT_EQ(SymbolKit::child<MovieClip>(*s.background, "TVright").currentLabel(), Constant::TV_GAMEOVER);
    EXPECT_EQ(s.playButton->name(), "PlayAgainButton");
}

TEST_F(StatsScreenTest, TheFiguresDrawnAheadAreTheListTheEndOfGameScreenShows) {
    // Drawn ahead, the list's pictures are found made by the screen's first
    // frame only if every row, star, colour, place and scale is the screen's.
    finishGame(300, {{Id::gameOvers, 4}, {Id::gameSecondsPlayed, 200}, {Id::gameSixesHit, 9}});
    stores.statsStore->store(Id::statsFoursHit, 41);
    // Two bests are set so that stars are drawn in both lists; otherwise the star comparison below
    // could pass on two empty results.
    game->personalBests[Id::gameScore] = true;
    game->personalBests[Id::gameSixesHit] = true;
    // Both lists read the same stores and the same GameState, so nothing may be stored between
    // this call and the build that follows.
    std::unique_ptr<Sprite> ahead = StatsScreen::figures(tick, stores, menu.screen, game.get());
    StatsScreen& s = build(true);
    ASSERT_EQ(ahead->numChildren(), 1);
    auto* list = dynamic_cast<StatsList*>(ahead->getChildAt(0));
    ASSERT_NE(list, nullptr);
    const auto a = rowsOf(*list), b = rowsOf(*s.statsList);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kind, b[i].kind) << i;
        EXPECT_EQ(a[i].label, b[i].label) << i;
        EXPECT_EQ(a[i].value, b[i].value) << b[i].label;
        EXPECT_EQ(a[i].colour, b[i].colour) << b[i].label;
        // Heights are compared exactly, without a tolerance, because a picture drawn at even a
        // slightly different place would not be found again.
        EXPECT_EQ(a[i].y, b[i].y) << b[i].label;
    }
    EXPECT_EQ(starredRows(*list), starredRows(*s.statsList));
    EXPECT_FALSE(starredRows(*list).empty());
    EXPECT_EQ(ahead->x(), s.x());
    EXPECT_EQ(ahead->y(), s.y());
    const Matrix m = list->transformMatrix(), n = s.statsList->transformMatrix();
    EXPECT_EQ(std::vector<double>({m.a, m.b, m.c, m.d, m.tx, m.ty}), std::vector<double>({n.a, n.b, n.c, n.d, n.tx, n.ty}));
}

TEST_F(StatsScreenTest, TheButtonsDrawnAheadAreTheScreensOwnWhereItShowsThem) {
    // Drawn ahead, a button's picture is found made by the screen's first
    // frame only if it is the same symbol at the same place and scale.
    const auto matrixOf = [](const DisplayObject& o) {
        const Matrix m = o.transformMatrix();
        return std::vector<double>({m.a, m.b, m.c, m.d, m.tx, m.ty});
    };
    for (bool gameOver : {true, false}) {
        SCOPED_TRACE(gameOver ? "the end of a game" : "the welcome");
        // No random source is passed here, so the promotion is not yet chosen. One set of buttons
        // must therefore contain both promotions, which the two draws below look up by name.
        std::unique_ptr<Sprite> ahead = StatsScreen::buttons(menu.screen, gameOver);
        for (double promotion : {0.1, 0.9}) {
            // The draw is set before the build because the screen picks its promotion while it is
            // being built.
            random.set({promotion});
            StatsScreen& s = build(gameOver);
            EXPECT_EQ(ahead->x(), s.x());
            EXPECT_EQ(ahead->y(), s.y());
            for (const DisplayObjectContainer* shown : {s.playButton, s.infoButton, s.promotion}) {
                ASSERT_NE(shown, nullptr);
                const DisplayObject* drawn = ahead->getChildByName(shown->name());
                ASSERT_NE(drawn, nullptr) << shown->name() << " is not drawn ahead";
                EXPECT_EQ(matrixOf(*drawn), matrixOf(*shown)) << shown->name();
                EXPECT_TRUE(drawn->cacheAsBitmap()) << shown->name();
            }
        }
    }
}

TEST_F(StatsScreenTest, TheLifetimeSectionsReadTheirRowsAndMinutesAreWhole) {
    const std::pair<const char*, std::int32_t> values[] = {
        {Id::statsHighScore, 5000},   {Id::statsHighLevel, 12},      {Id::statsSixesOneGame, 30},
        {Id::statsSixesStreak, 8},    {Id::statsLivesGainedOneGame, 2}, {Id::statsHighScoreSSS, 77},
        {Id::statsPointsScored, 123456}, {Id::statsSecondsPlayed, 119}, {Id::statsGolfBallSixes, 4},
    };
    for (auto& [id, v] : values) stores.statsStore->store(id, v);
    StatsScreen& s = build();
    std::vector<std::string> best;
    for (auto& r : section(*s.statsList, "PERSONAL BEST")) best.push_back(r.label + "=" + r.value);
    EXPECT_EQ(best, (std::vector<std::string>{"Best Score=5,000", "Level Reached=12", "Most Sixes In One Game=30",
                                              "Longest Sixes Streak=8", "Lives Gained In One Game=2",
                                              "Best Rizor Odevu Dezirod=77"}));
    EXPECT_EQ(valueOf(*s.statsList, "STATISTICS", "Points Scored"), "123,456");
    EXPECT_EQ(valueOf(*s.statsList, "STATISTICS", "Minutes Played"), "1");
    EXPECT_EQ(valueOf(*s.statsList, "STATISTICS", "   Golf Ball Sixes"), "4");
    // Counts every row under the title, including the ones this test stores no value for.
    EXPECT_EQ(section(*s.statsList, "STATISTICS").size(), 17u);
}

TEST_F(StatsScreenTest, StoredFiguresAtTheirExtremesShowWithoutOverflow) {
    struct Case {
        std::int32_t stored;
        std::string score, coinsGained, minutes;
    };
    // The largest value divides without overflow: 2147483647 / 10 = 214748364 coins and 2147483647
    // / 60 = 35791394 minutes. Any negative figure shows as 0; -119 seconds must not appear as -1
    // minute.
    for (const Case& c : {Case{0, "0", "0", "0"}, Case{MAX, "2,147,483,647", "214,748,364", "35,791,394"},
                          Case{-119, "0", "0", "0"}}) {
        SCOPED_TRACE(c.stored);
        // The score is stored directly instead of through finishGame, so no coins are credited.
        // The list then claims far more coins than the balance holds, which is the case the limits
        // below are about.
        stores.gameStatsStore->store(Id::gameScore, c.stored);
        stores.gameStatsStore->store(Id::gameSecondsPlayed, c.stored);
        stores.statsStore->store(Id::statsSecondsPlayed, c.stored);
        stores.statsStore->store(Id::statsPointsScored, c.stored);
        StatsScreen& s = build(true);
        EXPECT_EQ(valueOf(*s.statsList, "THIS GAME", "Your Score"), c.score);
        EXPECT_EQ(valueOf(*s.statsList, "THIS GAME", "Coins Gained"), c.coinsGained);
        EXPECT_EQ(valueOf(*s.statsList, "THIS GAME", "Minutes Played"), c.minutes);
        EXPECT_EQ(valueOf(*s.statsList, "STATISTICS", "Minutes Played"), c.minutes);
        EXPECT_EQ(valueOf(*s.statsList, "STATISTICS", "Points Scored"), c.score);
        // The count never starts below nothing nor past the balance.
        EXPECT_GE(s.coinsDisplayed, 0);
        EXPECT_LE(s.coinsToAdd, static_cast<std::int32_t>(stores.coinsStore->get()));
        s.startCountingCoins();
        ticks(3);
        EXPECT_GE(s.coinsDisplayed, 0);
    }
}

TEST_F(StatsScreenTest, ANewBestStarsBothYourScoreRowsAnEqualScoreNone) {
    finishGame(300);
    game->personalBests[Id::gameScore] = true;
    StatsScreen& s = build(true);
    // The head row at 0 and the game's first row after its title.
    EXPECT_EQ(starredRows(*s.statsList), (std::vector<double>{0, 72}));
    // The star of the head row is the list's very first child and is drawn a quarter larger than
    // its normal size.
    auto* headStar = s.statsList->list.getChildAt(0);
    EXPECT_EQ(headStar->scaleX(), 1.25);

    // The stars are settled when a screen is built, so the change needs a new screen. The earlier
    // reference must not be used after that build.
    game->personalBests[Id::gameScore] = false;
    StatsScreen& equal = build(true);
    EXPECT_TRUE(starredRows(*equal.statsList).empty());
}

TEST_F(StatsScreenTest, EveryStarredRowOfTheGameFollowsItsOwnBest) {
    finishGame(300);
    for (const char* id : {Id::gameOvers, Id::gameMaxSixesStreak, Id::gameMaxScoreSSS, Id::gameLivesGained,
                           Id::gameSixesHit})
        game->personalBests[id] = true;
    StatsScreen& s = build(true);
    // Rows from 72 down, 18 apart: Level 90, Streak 126, Rizor 144, Lives 162, Sixes 198.
    EXPECT_EQ(starredRows(*s.statsList), (std::vector<double>{90, 126, 144, 162, 198}));
}

// ---- Coins ----

TEST_F(StatsScreenTest, TheCoinsOfAGameCountUpOneATickAndTheSoundPlaysOnce) {
    finishGame(123);
    ASSERT_EQ(stores.coinsStore->get(), 262u);
    StatsScreen& s = build(true);
    // The screen starts its display below the balance by the coins of this game: 262 - 12 = 250.
    EXPECT_EQ(s.coinsToAdd, 12);
    EXPECT_EQ(coins(), "250");
    ticks(3);
    EXPECT_EQ(coins(), "250") << "nothing counts before the count starts";
    s.startCountingCoins();
    ASSERT_TRUE(s.coinsSoundChannel());
    EXPECT_EQ(s.coinsSoundChannel()->className(), "ChaChing");
    EXPECT_EQ(s.coinsSoundChannel()->soundTransform().volume, 1.0);
    for (int k = 1; k <= 12; ++k) {
        // Odd ticks last 1/32 and even ones 0.05, yet each adds exactly one coin: the count goes
        // by ticks and not by elapsed time.
        tick.dispatch(k % 2 ? TICK : 0.05);
        EXPECT_EQ(coins(), std::to_string(250 + k)) << "tick " << k;
    }
    EXPECT_TRUE(s.counting());
    // The twelfth tick shows the last coin but leaves the count running; it takes a thirteenth,
    // with nothing left to add, to end it and drop the tick listener.
    tick.dispatch(TICK);
    EXPECT_EQ(coins(), "262");
    EXPECT_FALSE(s.counting());
    EXPECT_EQ(s.coinsToAdd, 0);
    EXPECT_EQ(tick.numListeners(), 0u);
    auto channel = s.coinsSoundChannel();
    // With no coins left to add, a second start must neither count nor replace the sound channel.
    s.startCountingCoins();
    EXPECT_EQ(s.coinsSoundChannel(), channel) << "one sound";
}

TEST_F(StatsScreenTest, UnderTenRunsThereIsNoCountAndNoSound) {
    // 9 / 10 is 0 in whole numbers, so the game earned no coin although runs were scored.
    finishGame(9);
    StatsScreen& s = build(true);
    EXPECT_EQ(valueOf(*s.statsList, "THIS GAME", "Coins Gained"), "0");
    EXPECT_EQ(coins(), "250");
    s.startCountingCoins();
    EXPECT_FALSE(s.counting());
    EXPECT_FALSE(s.coinsSoundChannel());
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(StatsScreenTest, WithTheSoundOffTheCountRunsSilent) {
    stores.settingsStore->store(Id::settingsVolume, "0");
    finishGame(40);
    StatsScreen& s = build(true);
    s.startCountingCoins();
    EXPECT_TRUE(s.counting());
    EXPECT_FALSE(s.coinsSoundChannel());
    // The game brought 40 / 10 = 4 coins. Four ticks count them and the fifth must not run past
    // 254.
    ticks(5);
    EXPECT_EQ(coins(), "254");
}

TEST_F(StatsScreenTest, TheCoinDisplayFollowsTheBalance) {
    StatsScreen& s = build();
    stores.coinsStore->add(40);
    EXPECT_EQ(coins(), "290");
    stores.coinsStore->remove(100);
    EXPECT_EQ(coins(), "190");
    // The screen is disposed but not destroyed, so its text can still be read to show that it no
    // longer follows the store.
    s.dispose();
    stores.coinsStore->add(1);
    EXPECT_EQ(coins(), "190") << "a screen taken down follows nothing";
}

TEST_F(StatsScreenTest, TheCoinDisplayAndInformationButtonReachTheStagesTopCorners) {
    StatsScreen& s = build();
    const double scale = menu.screen.scale;
    // The coin display's origin sits on the left edge and the information button's on the right
    // edge of the 1280 wide stage, whatever the scale.
    EXPECT_NEAR(s.coinsDisplay->localToGlobal({0, 0}).x, 0, 1e-9);
    EXPECT_NEAR(s.infoButton->localToGlobal({0, 0}).x, 1280, 1e-9);
    // 360 is half the stage's height, and 188 is the distance above it before scaling. The
    // positions below are likewise given unscaled and multiplied by the same scale.
    EXPECT_NEAR(s.coinsDisplay->localToGlobal({0, 0}).y, 360 - 188 * scale, 1e-9);
    EXPECT_NEAR(s.playButton->x(), 195 * scale, 1e-9);
    EXPECT_NEAR(s.statsList->x(), -125 * scale, 1e-9);
    EXPECT_NEAR(s.statsList->y(), -80 * scale, 1e-9);
    EXPECT_EQ(s.statsList->scaleX(), scale);
    // The background must be the lowest child and the list the topmost, since child order decides
    // what is drawn over what.
    EXPECT_EQ(s.getChildIndex(s.background), 0);
    EXPECT_EQ(s.getChildIndex(s.statsList), s.numChildren() - 1);
}

// ---- Play, promotion, information ----

TEST_F(StatsScreenTest, ADoubleClickOnPlayPlaysOnceAndNothingAnswersAfterIt) {
    StatsScreen& s = build();
    int plays = 0;
    // This handler only counts and leaves the screen on the stage, so the clicks that follow show
    // that the screen itself stops answering after the first play.
    s.playGame.add([&] { ++plays; });
    menu.click(centreOf(s.playButton));
    menu.click(centreOf(s.playButton));
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(analytics.eventNames(), std::vector<std::string>{"Main - Play"});
    menu.click(s.infoButton->localToGlobal({-26, 0}));
    menu.click(centreOf(s.promotion));
    EXPECT_EQ(s.infoScreen(), nullptr);
    EXPECT_TRUE(links.opened.empty());
    EXPECT_EQ(analytics.events.size(), 1u);
}

TEST_F(StatsScreenTest, ThePromotionFollowsTheStoreLinksAndTheDraw) {
    // The three draws are used up in order, one per call. Only a draw above 0.5 picks the second
    // link's promotion.
    random.set({0.7, 0.5, 0.2});
    EXPECT_EQ(StatsScreen::promotionFor("bat", "serve", random), "TennisPromo");
    EXPECT_EQ(StatsScreen::promotionFor("bat", "serve", random), "MardleBatPromo") << "0.5 is not above a half";
    EXPECT_EQ(StatsScreen::promotionFor("bat", "serve", random), "MardleBatPromo");
    // With a single link the draw has no say: 0.9 would pick TennisPromo if both links were given.
    // With neither link the name is empty.
    random.set({0.9});
    EXPECT_EQ(StatsScreen::promotionFor("bat", "", random), "MardleBatPromo");
    EXPECT_EQ(StatsScreen::promotionFor("", "serve", random), "TennisPromo");
    EXPECT_EQ(StatsScreen::promotionFor("", "", random), "");
}

TEST_F(StatsScreenTest, WithBothLinksEachPromotionShowsAboutHalfTheTime) {
    Random seeded;
    int tennis = 0;
    const int screens = 200;
    for (int i = 0; i < screens; ++i) tennis += StatsScreen::promotionFor("bat", "serve", seeded) == "TennisPromo";
    // The expected number is 100 with a standard deviation of about 7, so limits 40 away on either
    // side practically never fail by chance.
    EXPECT_GT(tennis, 60);
    EXPECT_LT(tennis, 140);
    // Each screen draws its own.
    random.set({0.9});
    EXPECT_EQ(build().promotion->name(), "TennisPromo");
    random.set({0.1});
    EXPECT_EQ(build().promotion->name(), "MardleBatPromo");
}

TEST_F(StatsScreenTest, APromotionClickLogsItsEventThenOpensItsStoreLink) {
    struct Case {
        double draw;
        const char* event;
        const std::string* link;
    };
    for (const Case& c : {Case{0.9, "Main - Tennis Promotional", &AppConfig::mardleServeUrl},
                          Case{0.1, "Main - Cricket Promotional", &AppConfig::mardleBatUrl}}) {
        random.set({c.draw});
        // Both recorders are emptied so that each round sees only the event and the link of its
        // own click.
        analytics.events.clear();
        links.opened.clear();
        StatsScreen& s = build();
        menu.click(centreOf(s.promotion));
        EXPECT_EQ(analytics.eventNames(), std::vector<std::string>{c.event});
        EXPECT_TRUE(analytics.events[0].parameters.empty());
        EXPECT_EQ(links.opened, std::vector<std::string>{*c.link});
    }
}

TEST_F(StatsScreenTest, TheInformationButtonOpensTheInformationScreenOnTopAndBackClosesIt) {
    StatsScreen& s = build();
    menu.click(s.infoButton->localToGlobal({-26, 0}));
    InfoScreen* info = s.infoScreen();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(s.getChildIndex(info), s.numChildren() - 1);
    EXPECT_EQ(info->x(), 0);
    EXPECT_EQ(info->y(), 0);
    // The addresses are compared: the page must run on the very signal the screen was given, not
    // on one of its own.
    EXPECT_EQ(&info->tick, &tick);
    menu.click(info->backButton.localToGlobal({50, 0}));
    EXPECT_EQ(s.infoScreen(), nullptr);
    // The screen no longer holds the page, so the pointer serves only as an address here and must
    // not be read through.
    EXPECT_FALSE(s.contains(info));
    // The screen answers again, and a new page opens.
    menu.click(s.infoButton->localToGlobal({-26, 0}));
    EXPECT_NE(s.infoScreen(), nullptr);
}

TEST_F(StatsScreenTest, ClosingTheInformationScreenStopsItsCoastAtOnce) {
    StatsScreen& s = build();
    menu.click(s.infoButton->localToGlobal({-26, 0}));
    InfoScreen* info = s.infoScreen();
    Point p = info->localToGlobal({-130, 140});
    menu.press(p);
    p.y -= 30;
    menu.move(p);
    // The drag needs a tick between the move and the release; the page then coasts on after the
    // pointer lets go, as the assertion below confirms.
    tick.dispatch(TICK);
    menu.release(p);
    ASSERT_TRUE(info->coasting());
    menu.click(info->backButton.localToGlobal({50, 0}));
    EXPECT_EQ(tick.numListeners(), 0u);
    // A listener left behind by the closed page would be called by these ticks.
    ticks(3);
}

// ---- The pointer's look ----

// What the pointer shows over a point of an object: its middle, or a point
// of its own given in its coordinates.
struct Over {
    const char* what;
    const DisplayObject* object;
    Cursor look;
    std::optional<Point> at = std::nullopt;
};

TEST_F(StatsScreenTest, ThePointerIsAHandOverEveryButtonAndLinkAndAnArrowOverTheRest) {
    // The bonus score and five games played are stored up front because the rating prompt, opened
    // at the end of this test, appears only with both.
    stores.statsStore->store(Id::statsHighScoreSSS, 40);
    stores.statsStore->store(Id::statsGamesPlayed, 5);
    StatsScreen& s = build(true);
    const auto check = [&](const std::vector<Over>& cases) {
        for (const Over& c : cases) {
            menu.move(c.at ? c.object->localToGlobal(*c.at) : menu.centreOf(*c.object));
            EXPECT_EQ(menu.stage.cursor(), c.look) << c.what;
        }
    };
    check({{"play again", s.playButton, Cursor::Hand},
           {"information", s.infoButton, Cursor::Hand, Point{-26, 0}},
           {"promotion", s.promotion, Cursor::Hand},
           {"coins", s.coinsDisplay, Cursor::Arrow},
           {"statistics", s.statsList, Cursor::Arrow},
           {"backdrop", s.background, Cursor::Arrow, Point{-300, -150}}});

    menu.click(s.infoButton->localToGlobal({-26, 0}));
    InfoScreen& info = *s.infoScreen();
    const auto link = [&](const char* name) { return info.content.getChildByName(name); };
    check({{"back", &info.backButton, Cursor::Hand},
           {"the page", &info.version, Cursor::Arrow},
           {"its backdrop", &info.background, Cursor::Arrow, Point{-300, 150}}});
    // The links lie further down the page.
    info.rectangle.y = info.maxScroll();
    info.content.setScrollRect(info.rectangle);
    check({{"facebook", link("facebook"), Cursor::Hand},
           {"twitter", link("twitter"), Cursor::Hand},
           {"web", link("web"), Cursor::Hand}});
    // The page is closed first, since it would cover the prompt's surroundings. The info reference
    // must not be used after this click.
    menu.click(info.backButton.localToGlobal({50, 0}));

    s.showRatingIfAppropriate();
    RatingScreen& prompt = *s.ratingScreen();
    check({{"rate it", &prompt.rateit, Cursor::Hand},
           {"cancel", &prompt.cancel, Cursor::Hand},
           {"the prompt", &prompt.prompt, Cursor::Arrow, Point{0, -60}},
           {"play again under it", s.playButton, Cursor::Arrow}});
}

// ---- Rating ----

struct RatingStep {
    std::int32_t gamesPlayed;
    bool prompt;
    std::string atGame, requests, done;
};

TEST_F(StatsScreenTest, TheRatingPromptAsksAtFiveTenAndTwentyGamesThenNeverAgain) {
    stores.statsStore->store(Id::statsHighScoreSSS, 40);
    // The settings carry over from step to step, so the order matters. The prompts at 5 and 10
    // games move the next one to 10 and 20; the third, at 20, leaves that figure alone and marks
    // the rating done, so 40 games bring no prompt.
    const RatingStep steps[] = {
        {4, false, "5", "0", "0"},   {5, true, "10", "1", "0"},   {9, false, "10", "1", "0"},
        {10, true, "20", "2", "0"},  {19, false, "20", "2", "0"}, {20, true, "20", "3", "1"},
        {21, false, "20", "3", "1"}, {40, false, "20", "3", "1"},
    };
    for (const RatingStep& step : steps) {
        SCOPED_TRACE(step.gamesPlayed);
        stores.statsStore->store(Id::statsGamesPlayed, step.gamesPlayed);
        StatsScreen& s = build(true);
        s.startCountingCoins();
        s.showRatingIfAppropriate();
        EXPECT_EQ(s.ratingScreen() != nullptr, step.prompt);
        EXPECT_EQ(setting(Id::settingsRatingAtGame), step.atGame);
        EXPECT_EQ(setting(Id::settingsRatingRequests), step.requests);
        EXPECT_EQ(setting(Id::settingsRatingDone), step.done);
        // The request was already counted when the prompt appeared, as the checks above show.
        // Cancelling only closes it.
        if (s.ratingScreen()) menu.click(s.ratingScreen()->cancel.localToGlobal({0, 0}));
        EXPECT_EQ(s.ratingScreen(), nullptr);
    }
}

TEST_F(StatsScreenTest, WithoutABonusScoreThePromptNeverShowsAndNothingIsStored) {
    // No statsHighScoreSSS is stored, so even game counts far past the first threshold must leave
    // the three settings at their starting values.
    for (std::int32_t games : {4, 5, 10, 20, 100}) {
        stores.statsStore->store(Id::statsGamesPlayed, games);
        StatsScreen& s = build(true);
        s.showRatingIfAppropriate();
        EXPECT_EQ(s.ratingScreen(), nullptr) << games;
    }
    EXPECT_EQ(setting(Id::settingsRatingAtGame), "5");
    EXPECT_EQ(setting(Id::settingsRatingRequests), "0");
    EXPECT_EQ(setting(Id::settingsRatingDone), "0");
}

TEST_F(StatsScreenTest, ThreeRequestsStoredMarkTheRatingDoneWithoutAPrompt) {
    stores.statsStore->store(Id::statsHighScoreSSS, 40);
    stores.statsStore->store(Id::statsGamesPlayed, 50);
    // Three requests are stored while the done mark is not set by this test. The screen must
    // settle that on its own, although 50 games would otherwise be enough for a prompt.
    stores.settingsStore->store(Id::settingsRatingRequests, "3");
    StatsScreen& s = build(true);
    s.showRatingIfAppropriate();
    EXPECT_EQ(s.ratingScreen(), nullptr);
    EXPECT_EQ(setting(Id::settingsRatingDone), "1");
}

TEST_F(StatsScreenTest, RatingAtTheFirstPromptRecordsItAndOpensTheStorePage) {
    stores.statsStore->store(Id::statsHighScoreSSS, 40);
    stores.statsStore->store(Id::statsGamesPlayed, 5);
    StatsScreen& s = build(true);
    s.showRatingIfAppropriate();
    RatingScreen* prompt = s.ratingScreen();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(s.getChildIndex(prompt), s.numChildren() - 1);
    EXPECT_EQ(prompt->scaleX(), menu.screen.scale);
    menu.click(prompt->rateit.localToGlobal({0, 0}));
    EXPECT_EQ(setting(Id::settingsRatingDone), "1");
    EXPECT_EQ(s.ratingScreen(), nullptr);
    EXPECT_FALSE(s.contains(prompt));
    EXPECT_EQ(links.opened, std::vector<std::string>{AppConfig::rateUrl});
    // Each round builds a new screen, so it is the stored done mark that holds the prompt back,
    // not something the first screen remembers.
    for (std::int32_t games : {10, 20, 30}) {
        stores.statsStore->store(Id::statsGamesPlayed, games);
        StatsScreen& later = build(true);
        later.showRatingIfAppropriate();
        EXPECT_EQ(later.ratingScreen(), nullptr) << games;
    }
}

TEST_F(StatsScreenTest, UnreadableRatingSettingsReadAsTheirDefaults) {
    stores.statsStore->store(Id::statsHighScoreSSS, 40);
    stores.settingsStore->store(Id::settingsRatingAtGame, "five");
    stores.settingsStore->store(Id::settingsRatingRequests, "");
    stores.settingsStore->store(Id::settingsRatingDone, "yes please");
    // With the unreadable threshold taken as 5, four games are too few and five are enough. After
    // that prompt the settings hold proper numbers again.
    stores.statsStore->store(Id::statsGamesPlayed, 4);
    build(true).showRatingIfAppropriate();
    EXPECT_EQ(screen->ratingScreen(), nullptr);
    stores.statsStore->store(Id::statsGamesPlayed, 5);
    build(true).showRatingIfAppropriate();
    EXPECT_NE(screen->ratingScreen(), nullptr);
    EXPECT_EQ(setting(Id::settingsRatingAtGame), "10");
    EXPECT_EQ(setting(Id::settingsRatingRequests), "1");
    // This number is too large for a signed 64-bit integer. Reading it must not fail, and at the
    // highest possible game count the prompt must still appear.
    stores.settingsStore->store(Id::settingsRatingAtGame, "99999999999999999999");
    stores.statsStore->store(Id::statsGamesPlayed, MAX);
    build(true).showRatingIfAppropriate();
    EXPECT_NE(screen->ratingScreen(), nullptr);
}

TEST_F(StatsScreenTest, ThePromptSwallowsClicksMeantForTheScreenBeneath) {
    stores.statsStore->store(Id::statsHighScoreSSS, 40);
    stores.statsStore->store(Id::statsGamesPlayed, 5);
    StatsScreen& s = build(true);
    int plays = 0;
    s.playGame.add([&] { ++plays; });
    s.showRatingIfAppropriate();
    menu.click(centreOf(s.playButton));
    menu.click(s.infoButton->localToGlobal({-26, 0}));
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(s.infoScreen(), nullptr);
    EXPECT_NE(s.ratingScreen(), nullptr);
}

// ---- Taken down ----

TEST_F(StatsScreenTest, PlayAgainDuringTheCountUpTakesTheScreenDownAndNothingOfItRunsAfter) {
    finishGame(123);
    // The screen is made here and not by build, because the owner has to hold it in order to give
    // it up during the click. The raw pointer is for looking at it until endOfDispatch.
    auto built = std::make_unique<StatsScreen>(tick, stores, menu.screen, links, analytics, random, true, game.get());
    StatsScreen* s = built.get();
    menu.show(*s);
    ScreenOwner owner(std::move(built));
    s->startCountingCoins();
    ticks(5);
    ASSERT_TRUE(s->counting());
    // The points are worked out while the screen is on the stage, because they are still clicked
    // after it has been destroyed.
    const Point play = centreOf(s->playButton);
    const Point info = s->infoButton->localToGlobal({-26, 0});
    const Point list = s->statsList->localToGlobal({100, 100});

    // Pressed while a drag runs on the list too.
    menu.press(list);
    menu.move({list.x, list.y - 20});
    tick.dispatch(TICK);
    menu.release({list.x, list.y - 20});
    menu.click(play);
    EXPECT_EQ(owner.plays, 1);
    EXPECT_EQ(owner.screen, nullptr);
    ASSERT_EQ(owner.deferred.pending(), 1u) << "alive until the dispatch is over";
    EXPECT_EQ(s->parent(), nullptr);
    EXPECT_EQ(tick.numListeners(), 0u) << "no count-up, no coast";
    EXPECT_EQ(stores.coinsStore->coinsChanged.numListeners(), 0u);
    // Five ticks and the one during the drag make 250 + 6 = 256. Taking the screen down freezes
    // the count there and does not jump to 262.
    EXPECT_EQ(s->coinsText->text(), "256");

    // From here on s points to a destroyed screen and must not be used.
    owner.endOfDispatch();
    // Everything that could reach the screen now meets nothing.
    ticks(20);
    stores.coinsStore->add(5);
    for (Point p : {play, info, list}) menu.click(p);
    menu.press(list);
    ticks(2);
    EXPECT_EQ(analytics.eventNames(), std::vector<std::string>{"Main - Play"});
    EXPECT_EQ(owner.plays, 1);
}

TEST_F(StatsScreenTest, AScreenDestroyedWhileItsScreensAndCountRunLeavesNoListener) {
    stores.statsStore->store(Id::statsHighScoreSSS, 40);
    stores.statsStore->store(Id::statsGamesPlayed, 5);
    // This raises the games played from 5 to 6, and the prompt still appears: the threshold has to
    // be reached, not matched exactly. The 20 coins keep the count running past the two ticks
    // below.
    finishGame(200);
    {
        StatsScreen& s = build(true);
        s.startCountingCoins();
        s.showRatingIfAppropriate();
        ASSERT_NE(s.ratingScreen(), nullptr);
        ticks(2);
        // The screen is destroyed without a call to dispose, so its destructor has to undo the
        // listeners by itself, with the prompt still open.
        screen.reset();
    }
    EXPECT_EQ(tick.numListeners(), 0u);
    EXPECT_EQ(stores.coinsStore->coinsChanged.numListeners(), 0u);
    ticks(3);
    stores.coinsStore->add(1);
}

// The same through the real runtime: window clicks, the frame loop's ticks,
// and the runtime's deferred destruction as the owning state will use it.
TEST(StatsScreenOnTheRuntime, PlayAgainDuringTheCountUpDestroysTheScreenAfterTheClickAndNothingRunsOnIt) {
    TestRuntime test(1280, 720);
    MenuStage menu(1280, 720);
    RuntimeDisplay display(test.runtime, menu.stage);
    RecordingAnalytics analytics;
    RecordingLinks links;
    Random random;
    StoreManager stores(analytics, "desktop");
    stores.init(testDirectory("menus-runtime"));
    stores.gameStatsStore->store(Id::gameScore, 123);
    // Credits by hand what a score of 123 earns, 123 / 10 = 12, so that the screen has something
    // to count.
    stores.coinsStore->add(12);
    // At volume 0 the count runs without opening a sound channel.
    stores.settingsStore->store(Id::settingsVolume, "0");
    TickProvider ticks(test.runtime.frameSource());
    GameState game(stores, ticks.fixedTick, analytics);

    std::unique_ptr<StatsScreen> screen =
        std::make_unique<StatsScreen>(ticks.fixedTick, stores, menu.screen, links, analytics, random, true, &game);
    // Expires when the screen is destroyed, so the test can ask about its life without keeping it
    // alive or touching it.
    std::weak_ptr<void> life = screen->lifeToken();
    bool aliveWhenTakenDown = false;
    int plays = 0;
    Connection play = screen->playGame.connect([&] {
        ++plays;
        // The reference is taken first, since the unique_ptr is empty once it has been moved into
        // the runtime. The life check comes after that move to show that handing the screen over
        // does not destroy it at once.
        StatsScreen& s = *screen;
        s.dispose();
        s.parent()->removeChild(&s);
        test.runtime.destroyLater(std::move(screen));
        aliveWhenTakenDown = !life.expired();
    });
    menu.show(*screen);
    ticks.start();
    screen->startCountingCoins();
    test.frames(4);
    ASSERT_TRUE(screen->counting());
    // Both points are kept because the same places are clicked again when the screen no longer
    // exists.
    const Point at = screen->playButton->localToGlobal({0, 0});
    const Point info = screen->infoButton->localToGlobal({-26, 0});

    test.click(int(at.x), int(at.y));
    // This one frame has to cover both the click's dispatch and the destruction that was put off
    // until after it.
    test.frame();
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(aliveWhenTakenDown) << "not destroyed inside its own click";
    EXPECT_TRUE(life.expired()) << "destroyed once the click was dispatched";
    EXPECT_EQ(ticks.fixedTick.numListeners(), 0u);
    EXPECT_EQ(menu.stage.numChildren(), 0);

    test.click(int(at.x), int(at.y));
    test.click(int(info.x), int(info.y));
    // A change of the balance is another way to reach the old screen, through the coin store's
    // listeners.
    stores.coinsStore->add(3);
    test.frames(15);
    EXPECT_EQ(analytics.eventNames(), std::vector<std::string>{"Main - Play"});
}

}  // namespace
