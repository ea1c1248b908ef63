/*
 * Builds one complete game display, puts it on a stage and checks the pixels that come out. The
 * World is made once and shared by the tests. For each test SetUp resets the display and makes a
 * fresh memory surface with a software renderer on it. A test sets a lighting state or a speed,
 * calls draw(), and then measures the surface with pixelsNear() or brightness(). Those two read
 * whatever was drawn last, so each change of state needs a new draw() before the next measurement.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "art/Art.hpp"
#include "config/Constant.hpp"
#include "config/StadiumPlaces.hpp"
#include "display/stadium/BatsmanAnimator.hpp"
#include "display/stadium/DedivivizeAnimator.hpp"
#include "display/GameDisplay.hpp"
#include "display/stadium/Stadium.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "sounds/GameSounds.hpp"
#include "config/ScreenSize.hpp"
#include "support/FakeClock.hpp"

// The whole stadium as the builder assembles it, drawn by the game's
// renderer at scale 1: the machine's eye shows the speed's colour in every
// light, and the blackout darkens the batsman, the stumps, the machine and
// the screens while the eye keeps its colour.
namespace {
// Built with no renderer: the pictures stay in their bitmaps.
NoBitmapUploader none;
namespace SP = StadiumPlaces;
// The screen, the stage and the surface share this size, so one design unit falls on one pixel.
constexpr int WIDTH = 728, HEIGHT = 410;

// Edges are cut to whole pixels when measured: left and top belong to the region, right and bottom
// do not.
struct Region {
    double left, top, right, bottom;
};
// In design units (= pixels at scale 1).
constexpr Region STUMPS{SP::deliveryOrigin.x + SP::stumpsLeft + 2, SP::deliveryOrigin.y + SP::bailsY + 10,
                        SP::deliveryOrigin.x + SP::stumpsRight - 2, SP::deliveryOrigin.y + SP::stumpsBaseY - 10};
// Where he waits: to the leg side of the ball's line, left of the stumps.
constexpr Region BATSMAN{SP::deliveryOrigin.x - 62, SP::deliveryOrigin.y + SP::batsmanHeadY + 5,
                         SP::deliveryOrigin.x - 38, SP::deliveryOrigin.y + SP::batsmanPadsTop};
constexpr Region MACHINE{SP::machineFoot.x - 20, SP::machineFoot.y - 30, SP::machineFoot.x + 20, SP::machineFoot.y - 5};
// Drawn in by 10 on each side, so that the edge of the screen does not enter the average.
constexpr Region TV_RIGHT{SP::tvScreenRight.x + 10, SP::tvScreenRight.y + 10,
                          SP::tvScreenRight.x + SP::tvScreenRight.width - 10,
                          SP::tvScreenRight.y + SP::tvScreenRight.height - 10};
const SP::Point EYE{SP::machineFoot.x + SP::machineEyeFromFoot.x, SP::machineFoot.y + SP::machineEyeFromFoot.y};

class StadiumPicture : public ::testing::Test {
protected:
    // The order of the members matters: frameSource takes the clock, sounds takes soundTick, and
    // display takes the screen and the frame signal, so each must be built before its user.
    struct World {
        ScreenSize screen{WIDTH, HEIGHT};
        FakeClock clock;
        FrameSource frameSource{clock};
        Signal<double> tick, soundTick;
        SoundManager sounds{soundTick};
        GameDisplay display{screen, frameSource.enterFrame};
        Stage stage{WIDTH, HEIGHT};
    };
    // Null outside the suite's run. GoogleTest calls SetUpTestSuite before it constructs the first
    // fixture, so the display reference below can bind to it.
    static inline World* world = nullptr;

    static void SetUpTestSuite() {
        Art::registerAll();
        GameSounds::define();
        world = new World;
        world->display.init(world->tick, world->sounds, none);
        // Frames are dispatched by hand, with no clock running. SetUp then asserts that a stadium
        // exists before a test touches it.
        for (int i = 0; i < 24; ++i) world->frameSource.enterFrame.dispatch();
        world->stage.addChild(&world->display);
    }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
        AudioDevice::close();
    }
    // A failed ASSERT here skips the test's body, but TearDown still runs; it finds null in
    // whatever was not created.
    void SetUp() override {
        ASSERT_NE(display.stadium, nullptr);
        display.reset();
        // ARGB8888 fixes where the channels sit in each 32-bit word (red from bit 16, green from
        // bit 8, blue from bit 0), which the shifts in the helpers rely on.
        surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<Renderer>(sdl, surface);
    }
    // Taken down in reverse order of making: the Renderer uses the SDL renderer, which in turn
    // draws into the surface.
    void TearDown() override {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    void draw() {
        renderer->clear(0x000000);
        renderer->render(world->stage);
    }
    std::uint32_t px(int x, int y) const {
        // The pitch is in bytes, so dividing by 4 gives the words in a row. The mask drops alpha.
        // There is no bounds check: x and y must lie inside the surface.
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
    }
    // Pixels near that colour in the box round a point.
    int pixelsNear(SP::Point c, double half, std::uint32_t rgb, int tolerance) const {
        int n = 0;
        // Both ends count, so a half of 6 looks at 13 by 13 = 169 pixels.
        for (int y = int(c.y - half); y <= int(c.y + half); ++y)
            for (int x = int(c.x - half); x <= int(c.x + half); ++x) {
                const std::uint32_t p = px(x, y);
                // Distance in one channel. All three must be within the tolerance: for 0xFF3333
                // and 70, red must be at least 185, and green and blue at most 121.
                auto d = [&](int s) { return std::abs(int((p >> s) & 0xFF) - int((rgb >> s) & 0xFF)); };
                if (d(16) <= tolerance && d(8) <= tolerance && d(0) <= tolerance) ++n;
            }
        return n;
    }
    // Mean of the three channels over the region, from 0 to 255. The region must hold at least one
    // pixel, as the sum is divided by the count.
    double brightness(const Region& r) const {
        double sum = 0;
        int n = 0;
        for (int y = int(r.top); y < int(r.bottom); ++y)
            for (int x = int(r.left); x < int(r.right); ++x) {
                const std::uint32_t p = px(x, y);
                sum += (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3.0;
                ++n;
            }
        return sum / n;
    }

    GameDisplay& display = world->display;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
};

struct Speed {
    std::int32_t code;
    std::uint32_t eye;
};
const Speed SPEEDS[] = {{Constant::SPEED_FAST, 0xFF3333}, {Constant::SPEED_MEDIUM, 0x00FF00}, {Constant::SPEED_SLOW, 0x6666FF}};
}  // namespace

TEST_F(StadiumPicture, TheEyeShowsTheSpeedsColourLitAndInTheBlackout) {
    for (const std::string* state : {&Constant::STADIUM_SPOTLIGHTS, &Constant::STADIUM_BLACKOUT}) {
        display.alterStadiumStateInstant(*state);
        for (const Speed& s : SPEEDS) {
            display.setDedivivizeSpeed(s.code);
            draw();
            // The right colour is sought loosely and the wrong ones tightly. Each pair of speed
            // colours lies at least 153 apart in some channel, more than 70 + 40, so one pixel
            // cannot count for both.
            EXPECT_GE(pixelsNear(EYE, 6, s.eye, 70), 12) << *state << " speed " << s.code;
            for (const Speed& other : SPEEDS) {
                if (other.code != s.code) {
                    EXPECT_LT(pixelsNear(EYE, 6, other.eye, 40), 3) << *state << " speed " << s.code;
                }
            }
        }
    }
}

TEST_F(StadiumPicture, TheBlackoutDarkensTheObjectsAndLightingThemAgainRestoresThem) {
    display.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
    // Puts the face on the screens first, so the lit and the dark measurement of the right one
    // compare the same picture.
    display.showTvDedivivize();
    draw();
    const double stumps = brightness(STUMPS), batsman = brightness(BATSMAN), machine = brightness(MACHINE),
                 tv = brightness(TV_RIGHT);
    display.alterStadiumStateInstant(Constant::STADIUM_BLACKOUT);
    draw();
    const double darkStumps = brightness(STUMPS);
    // The limits are shares of the lit value, not fixed levels: stumps that average 150 when lit
    // must fall below 60.
    EXPECT_LT(darkStumps, stumps * 0.4);
    EXPECT_LT(brightness(BATSMAN), batsman * 0.4);
    EXPECT_LT(brightness(MACHINE), machine * 0.5);
    EXPECT_LT(brightness(TV_RIGHT), tv * 0.6);
    // The blackout objects, not just the background: lit again over the
    // same dark background they come back.
    display.stadium->batsman->setColorTransform(Constant::COLOR_TRANSFORM_STANDARD);
    display.stadium->stumps->setColorTransform(Constant::COLOR_TRANSFORM_STANDARD);
    draw();
    // 2.5 is the inverse of the 0.4 above: stumps that fell to less than 0.4 of their brightness
    // gain more than 2.5 times when fully restored.
    EXPECT_GT(brightness(STUMPS), darkStumps * 2.5);
    display.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
    draw();
    EXPECT_NEAR(brightness(STUMPS), stumps, 2);
    EXPECT_NEAR(brightness(MACHINE), machine, 2);
}
