#include "display/hud/CannotSaveNotice.hpp"

#include "art/Art.hpp"
#include "art/SymbolKit.hpp"
#include "config/ScreenSize.hpp"
#include "data/StoreManager.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "sounds/GameSounds.hpp"
#include "support/FakeClock.hpp"
#include "support/FullDiskVfs.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/TestDirectory.hpp"

#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>

namespace {
// Real stores on a disk that fills up when the test says.
class CannotSaveNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Art::registerAll();
        fullDisk.failing = false;
        stores.init(dir);
    }
    // A ball's booking, as the game makes it.
    void book() {
        ++balls;
        stores.book([&] { stores.gameStatsStore->store(Id::gameBalls, balls); });
    }
    void seconds(double s) {
        for (int i = 0; i < int(std::lround(s * 32)); ++i) tick.dispatch(1.0 / 32);
    }

    ScreenSize screen{1280, 720};
    RecordingAnalytics analytics;
    std::filesystem::path dir = testDirectory();
    FullDiskVfs fullDisk{StoreBase::FILENAME};
    StoreManager stores{analytics, "desktop"};
    Signal<double> tick;
    Sprite root;
    std::int32_t balls = 0;
};
}  // namespace

// Once each time the saves stop being written, for a few seconds, on top of
// the screen; play goes on and saving goes on being tried, but the player is
// not told again until the saves have worked and stopped again.
TEST_F(CannotSaveNoticeTest, ShowsOnceWhenTheSavesStopAndGoesAfterAFewSeconds) {
    Sprite underneath;
    root.addChild(&underneath);
    CannotSaveNotice notice(stores, root, tick, screen);
    book();
    EXPECT_FALSE(notice.showing());

    fullDisk.failing = true;
    book();
    ASSERT_TRUE(notice.showing());
    EXPECT_EQ(root.getChildIndex(&notice.picture()), root.numChildren() - 1) << "on top";
    seconds(CannotSaveNotice::SHOW_SECONDS);
    EXPECT_TRUE(notice.showing());
    EXPECT_EQ(notice.picture().alpha(), 1.0);
    seconds(CannotSaveNotice::FADE_SECONDS / 2);
    EXPECT_TRUE(notice.showing());
    EXPECT_LT(notice.picture().alpha(), 1.0);
    seconds(CannotSaveNotice::FADE_SECONDS / 2);
    EXPECT_FALSE(notice.showing());
    book();
    book();
    seconds(1);
    EXPECT_FALSE(notice.showing()) << "told once";

    fullDisk.failing = false;
    book();
    EXPECT_FALSE(notice.showing());
    fullDisk.failing = true;
    book();
    EXPECT_TRUE(notice.showing()) << "a new spell of failures";
    // Gone at once when the saves work again.
    fullDisk.failing = false;
    book();
    EXPECT_FALSE(notice.showing());
    EXPECT_EQ(tick.numListeners(), 0u);
}

// Saves that failed at the start (before the stadium showed): the notice is
// up as soon as it is made.
TEST_F(CannotSaveNoticeTest, SavesThatFailedBeforeItWasMadeShowAtOnce) {
    fullDisk.failing = true;
    book();
    ASSERT_FALSE(stores.saving());
    CannotSaveNotice notice(stores, root, tick, screen);
    EXPECT_TRUE(notice.showing());
}

// It never takes a click meant for what is under it.
TEST_F(CannotSaveNoticeTest, TakesNoClick) {
    fullDisk.failing = true;
    book();
    Stage stage(1280, 720);
    Sprite button;
    button.graphics().beginFill(0xFFFFFF);
    button.graphics().drawRect(0, 0, 1280, 720);
    button.graphics().endFill();
    int clicks = 0;
    Connection c = button.connect(MouseEvent::CLICK, [&](MouseEvent&) { ++clicks; });
    stage.addChild(&button);
    CannotSaveNotice notice(stores, stage, tick, screen);
    ASSERT_TRUE(notice.showing());
    const Rectangle r = notice.picture().getBounds(&stage);
    stage.handlePointerDown(r.x + r.width / 2, r.y + r.height / 2);
    stage.handlePointerUp(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(clicks, 1);
    stage.removeChild(&button);
}

namespace {
// The stadium as the game shows it at 1280 x 720, drawn by the game's renderer.
struct StadiumOnScreen {
    static constexpr int WIDTH = 1280, HEIGHT = 720;
    ScreenSize screen{WIDTH, HEIGHT};
    FakeClock clock;
    FrameSource frames{clock};
    Signal<double> tick, soundTick;
    SoundManager sounds{soundTick};
    GameDisplay display{screen, frames.enterFrame};
    Stage stage{WIDTH, HEIGHT};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(sdl, surface);

    StadiumOnScreen() {
        Art::registerAll();
        GameSounds::define();
        display.init(tick, sounds, renderer->textures());
        for (int i = 0; i < 24; ++i) frames.enterFrame.dispatch();
        display.setX(screen.offset.x);
        display.setY(screen.offset.y);
        stage.addChild(&display);
    }
    ~StadiumOnScreen() {
        stage.removeChild(&display);
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        AudioDevice::close();
    }
    std::vector<std::uint32_t> draw() {
        renderer->clear(0x000000);
        renderer->render(stage);
        std::vector<std::uint32_t> pixels(WIDTH * HEIGHT);
        for (int y = 0; y < HEIGHT; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < WIDTH; ++x) pixels[y * WIDTH + x] = row[x] & 0xFFFFFF;
        }
        return pixels;
    }
    void savePng(const std::vector<std::uint32_t>& pixels, const std::filesystem::path& file) {
        BitmapData picture(WIDTH, HEIGHT, false, 0);
        std::uint32_t* to = picture.mutablePixels();
        for (std::size_t i = 0; i < pixels.size(); ++i) to[i] = pixels[i] | 0xFF000000u;
        cairo_surface_write_to_png(picture.cairoSurface(), file.c_str());
    }
};

double brightness(const std::vector<std::uint32_t>& pixels, const Rectangle& r) {
    double sum = 0;
    int n = 0;
    for (int y = int(r.y); y < int(r.bottom()); ++y)
        for (int x = int(r.x); x < int(r.right()); ++x) {
            const std::uint32_t p = pixels[y * StadiumOnScreen::WIDTH + x];
            sum += (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3.0;
            ++n;
        }
    return n ? sum / n : 0;
}

int pixelsNear(const std::vector<std::uint32_t>& pixels, const Rectangle& r, std::uint32_t rgb, int tolerance) {
    int n = 0;
    for (int y = int(r.y); y < int(r.bottom()); ++y)
        for (int x = int(r.x); x < int(r.right()); ++x) {
            const std::uint32_t p = pixels[y * StadiumOnScreen::WIDTH + x];
            auto d = [&](int s) { return std::abs(int((p >> s) & 0xFF) - int((rgb >> s) & 0xFF)); };
            if (d(16) <= tolerance && d(8) <= tolerance && d(0) <= tolerance) ++n;
        }
    return n;
}
}  // namespace

// The notice over the stadium, as the player sees it: a small dark strip at
// the top left with its amber title and white words, clear of the
// scoreboard; the rest of the stadium as it was. The picture is written
// beside the test's files for a look.
TEST_F(CannotSaveNoticeTest, APictureOverTheStadium) {
    StadiumOnScreen screen;
    const auto before = screen.draw();
    fullDisk.failing = true;
    book();
    CannotSaveNotice notice(stores, screen.stage, tick, screen.screen);
    ASSERT_TRUE(notice.showing());
    const auto after = screen.draw();
    screen.savePng(after, dir / "CannotSaveNotice.png");

    const Rectangle panel = notice.picture().getBounds(&screen.stage);
    // Small, at the top left, left of the scoreboard in the middle.
    EXPECT_GT(panel.x, 0);
    EXPECT_GT(panel.y, 0);
    EXPECT_LT(panel.right(), 0.35 * StadiumOnScreen::WIDTH);
    EXPECT_LT(panel.bottom(), 0.2 * StadiumOnScreen::HEIGHT);
    EXPECT_GT(panel.width * panel.height, 0.02 * StadiumOnScreen::WIDTH * StadiumOnScreen::HEIGHT) << "readable";
    const TextField& title = SymbolKit::child<TextField>(*notice.picture().asContainer(), "title");
    const Rectangle titleBox = title.getBounds(&screen.stage);
    EXPECT_GT(pixelsNear(after, titleBox, 0xFFB000, 60), 150) << "the amber title";
    const TextField& reason = SymbolKit::child<TextField>(*notice.picture().asContainer(), "reason");
    EXPECT_GT(pixelsNear(after, reason.getBounds(&screen.stage), 0xFFFFFF, 40), 100) << "white words";
    EXPECT_LT(brightness(after, {panel.x + panel.width * 0.1, panel.bottom() - 4, panel.width * 0.8, 2}), 60)
        << "a dark strip";
    // Nothing else of the stadium changed.
    // Its edge pixels, which it covers in part, count as its own.
    const Rectangle covered{std::floor(panel.x), std::floor(panel.y), std::ceil(panel.width) + 1, std::ceil(panel.height) + 1};
    int changed = 0;
    Rectangle where{1e9, 1e9, 0, 0};
    for (int y = 0; y < StadiumOnScreen::HEIGHT; ++y)
        for (int x = 0; x < StadiumOnScreen::WIDTH; ++x)
            if (!covered.containsPoint(x, y) && after[y * StadiumOnScreen::WIDTH + x] != before[y * StadiumOnScreen::WIDTH + x]) {
                ++changed;
                where.x = std::min<double>(where.x, x);
                where.y = std::min<double>(where.y, y);
                where.width = std::max<double>(where.width, x);
                where.height = std::max<double>(where.height, y);
            }
    EXPECT_EQ(changed, 0) << "from (" << where.x << ", " << where.y << ") to (" << where.width << ", " << where.height
                          << "); the notice at " << panel.x << ", " << panel.y << ", " << panel.width << " x "
                          << panel.height;
}
