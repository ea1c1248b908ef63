/*
 * Fills a set of stores in a temporary folder with a made-up player, builds the statistics screen
 * on them twice, as the menu and as the end of a game, and saves each form with the page that
 * opens over it. ScreenPictures::writeAll runs the whole sequence: folder, stores, game state,
 * screens, pictures, clean-up. Its write method borrows a screen for one picture and then gives it
 * back to its parent. The ticks and clicks are sent by hand and the random draw is fixed. At most
 * four files are written.
 */
#include "StatsScreens.hpp"

#include <cairo.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>

#include "config/ScreenSize.hpp"
#include "data/Id.hpp"
#include "data/StoreManager.hpp"
#include "display/screens/StatsScreen.hpp"
#include "model/GameState.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/app/Random.hpp"
#include "platform/links/Links.hpp"

namespace {

bool writePng(const BitmapData& picture, const std::filesystem::path& file) {
    cairo_status_t status = cairo_surface_write_to_png(picture.cairoSurface(), file.string().c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "gallery: cannot write %s: %s\n", file.string().c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

class ScreenPictures {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    explicit ScreenPictures(const std::filesystem::path& out) : out_(out) {}

    int writeAll() {
        std::string folder = (std::filesystem::temp_directory_path() / "loftwhack-gallery-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so from here on folder holds the real
        // name. They must stay at the end of the template.
        if (!mkdtemp(folder.data())) {
            std::fprintf(stderr, "gallery: cannot make a folder for the stores\n");
            return -1;
        }
        int files = 0;
        // Everything that uses the stores lives inside this block, so it has been destroyed by the
        // time the folder is removed below, also when an exception ends the block early.
        try {
            NullAnalyticsLogger analytics;  // nothing here is logged
            StoreManager stores{analytics};
            stores.init(folder);
            // The stores are filled before the game state and the screens are built on them.
            fill(stores);
            Signal<double> tick;
            GameState game(stores, tick, analytics);
            Links links;  // nothing here opens one
            // A fixed draw, so every run shows the same promotion.
            Random random{[] { return 0.0; }};
            // These three flags agree with the numbers in fill, where this game's score, sixes and
            // longest streak equal the lifetime bests.
            game.personalBests[Id::gameScore] = true;
            game.personalBests[Id::gameSixesHit] = true;
            game.personalBests[Id::gameMaxSixesStreak] = true;

            {
                StatsScreen menu(tick, stores, screenSize_, links, analytics, random);
                files += write(menu, "StatsScreen_menu_1280x720.png");
                // The information page, opened by a click on its button.
                Stage stage(WIDTH, HEIGHT);
                stage.addChild(&menu);
                menu.setX(screenSize_.stageCentre.x);
                menu.setY(screenSize_.stageCentre.y);
                // A point 26 units left of the button's origin, turned into stage coordinates. The
                // menu must already be on the stage and in its place, or the click would land
                // elsewhere.
                Point at = menu.infoButton->localToGlobal({-26, 0});
                // Down and up at the same point make one click.
                stage.handlePointerDown(at.x, at.y);
                stage.handlePointerUp(at.x, at.y);
                stage.removeChild(&menu);
                // If the click did not open the page there is no picture of it, and the count is
                // simply one lower. That is not treated as a failure.
                if (menu.infoScreen()) files += write(menu, "StatsScreen_info_1280x720.png");
            }
            {
                StatsScreen over(tick, stores, screenSize_, links, analytics, random, true, &game);
                over.startCountingCoins();
                // Four ticks are an eighth of a second, so the picture is taken shortly after the
                // coin count starts.
                for (int i = 0; i < 4; ++i) tick.dispatch(1.0 / 32);
                files += write(over, "StatsScreen_gameover_1280x720.png");
                over.showRatingIfAppropriate();
                if (over.ratingScreen()) files += write(over, "StatsScreen_rating_1280x720.png");
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "gallery: statistics screen: %s\n", e.what());
            // Replaces the count so far, so -1 can be returned although some pictures are already
            // in the output folder.
            files = -1;
        }
        std::error_code ec;
        // With an error code this does not throw, and a failed removal does not change the result.
        std::filesystem::remove_all(folder, ec);
        return files;
    }

private:
    // A player some forty games in, just back from a good one.
    static void fill(StoreManager& stores) {
        auto& stats = *stores.statsStore;
        // The bests have to fit the game stored below. High score 1284, level 17, 41 sixes and a
        // streak of 9 are that game's own figures, while 3 lives gained and 212 are higher than
        // its 2 and 96, so those records stand from earlier games.
        const std::pair<const char*, std::int32_t> lifetime[] = {
            {Id::statsHighScore, 1284},     {Id::statsHighLevel, 17},        {Id::statsSixesOneGame, 41},
            {Id::statsSixesStreak, 9},      {Id::statsLivesGainedOneGame, 3}, {Id::statsHighScoreSSS, 212},
            {Id::statsGamesPlayed, 43},     {Id::statsPointsScored, 23517},   {Id::statsPerfectLevels, 6},
            {Id::statsSixesHit, 1706},      {Id::statsHomeRuns, 58},          {Id::statsGolfBallSixes, 71},
            {Id::statsGlowBallSixes, 44},   {Id::statsGoldenBallSixes, 23},   {Id::statsInvisiBallSixes, 12},
            {Id::statsSuperBallSixes, 31},  {Id::statsFoursHit, 1342},        {Id::statsThreesHit, 651},
            {Id::statsTwosHit, 880},        {Id::statsHitInHead, 27},         {Id::statsTvHit, 19},
            {Id::statsWicketsLost, 129},    {Id::statsSecondsPlayed, 14833},
        };
        for (auto& [id, value] : lifetime) stats.store(id, value);
        auto& game = *stores.gameStatsStore;
        const std::pair<const char*, std::int32_t> played[] = {
            {Id::gameScore, 1284},       {Id::gameOvers, 17},         {Id::gameMaxSixesStreak, 9},
            {Id::gameMaxScoreSSS, 96},   {Id::gameLivesGained, 2},    {Id::gamePerfectLevels, 1},
            {Id::gameSixesHit, 41},      {Id::gameHomeRuns, 4},       {Id::gameGolfBallSixes, 3},
            {Id::gameGlowBallSixes, 2},  {Id::gameGoldenBallSixes, 1}, {Id::gameInvisiBallSixes, 0},
            {Id::gameSuperBallSixes, 2}, {Id::gameFoursHit, 38},      {Id::gameThreesHit, 17},
            {Id::gameTwosHit, 25},       {Id::gameHitInHead, 1},      {Id::gameTvHit, 2},
            {Id::gameWicketsLost, 5},    {Id::gameSecondsPlayed, 731},
        };
        for (auto& [id, value] : played) game.store(id, value);
        stores.coinsStore->add(128);
        // Silent: the count-up would play its sound.
        stores.settingsStore->store(Id::settingsVolume, "0");
        // The same 43 as statsGamesPlayed above. Keep the two in step: the rating picture is
        // written only if the rating screen comes up.
        stores.settingsStore->store(Id::settingsRatingAtGame, "43");
    }

    // Puts the screen on a temporary root with a black ground, centres it and draws it. The
    // position set here is kept afterwards, so a caller that placed the screen elsewhere has to
    // place it again. Returns 1 or 0 for adding to the count.
    int write(StatsScreen& screen, const std::string& file) {
        Sprite root;
        root.graphics().beginFill(0x000000);
        root.graphics().drawRect(0, 0, WIDTH, HEIGHT);
        root.graphics().endFill();
        // Remembered before the move to root, so that the screen can be put back. It is null for a
        // screen that is on no stage.
        DisplayObjectContainer* parent = screen.parent();
        root.addChild(&screen);
        screen.setX(screenSize_.stageCentre.x);
        screen.setY(screenSize_.stageCentre.y);
        BitmapData picture(WIDTH, HEIGHT, false, 0xFF000000);
        picture.draw(root, Matrix(), true);
        // root is local and ends with this call, so the screen, which belongs to the caller, is
        // taken off it first.
        root.removeChild(&screen);
        if (parent) parent->addChild(&screen);
        return writePng(picture, out_ / file) ? 1 : 0;
    }

    std::filesystem::path out_;
    const ScreenSize screenSize_{WIDTH, HEIGHT};
};

}  // namespace

int writeStatsScreens(const std::filesystem::path& folder) {
    std::error_code ec;
    // A failure here is not reported at this point; it shows when the pictures cannot be saved,
    // which lowers the count and does not give -1.
    std::filesystem::create_directories(folder, ec);
    return ScreenPictures(folder).writeAll();
}
