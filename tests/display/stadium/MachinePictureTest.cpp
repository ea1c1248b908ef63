/*
 * Draws the assembled machine and the television's close-up into a 728 by 410 surface in memory,
 * with SDL's software renderer, and judges the result by its pixels. The fixture sets up the
 * surface, the SDL renderer and the game's renderer in that order; the tests put their pieces on
 * the shared stage and move time on by dispatching ticks themselves. Pixels are read straight from
 * the surface, so a change shows up in them after the next draw(). Expected places come from the
 * same StadiumPlaces points that position the pieces.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/Art.hpp"
#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/Constant.hpp"
#include "config/StadiumPlaces.hpp"
#include "display/stadium/DedivivizeAnimator.hpp"
#include "display/stadium/TVAnimator.hpp"
#include "support/TestClips.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "sounds/GameSounds.hpp"

// The machine and a television built from the real art as the display builder
// builds them, drawn by the game's renderer: the eye shows the speed's
// colour, the blackout darkens the body but not the eye.
namespace {

constexpr int WIDTH = 728, HEIGHT = 410;
// At 1 a StadiumPlaces unit is one pixel. The television test uses those units without multiplying
// by SCALE, so it holds at this value alone.
constexpr double SCALE = 1;

struct Speed {
    std::int32_t code;
    std::uint32_t eye;
};
// The colours are 0xRRGGBB, the form px() returns. They lie much further apart than pixelsNear's
// default tolerance, so a pixel of one eye can't count for another.
const Speed SPEEDS[] = {{Constant::SPEED_FAST, 0xFF3333}, {Constant::SPEED_MEDIUM, 0x00FF00}, {Constant::SPEED_SLOW, 0x6666FF}};

class MachinePicture : public ::testing::Test {
protected:
    // The art is registered before a test creates clips from it. A failed ASSERT here skips the
    // test's body, but TearDown still runs, with whatever handles were set by then.
    void SetUp() override {
        Art::registerAll();
        GameSounds::define();
        surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<Renderer>(sdl, surface);
    }
    // Released in the reverse order of making: the Renderer was given both SDL handles, and the
    // software renderer draws on the surface, so the surface goes last of the three.
    void TearDown() override {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        AudioDevice::close();
    }
    void draw() {
        renderer->clear(0x000000);
        renderer->render(stage);
    }
    std::uint32_t px(int x, int y) const {
        // The pitch is a row's length in bytes, so a quarter of it is the row's length in 32-bit
        // pixels: with a pitch of 2912, (5, 2) is at 2 * 2912 / 4 + 5 = 1461. The mask drops the
        // alpha. Nothing checks the range, so x and y must lie on the surface.
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
    }
    // Pixels of the colour (within a little) in the box round a point.
    int pixelsNear(double cx, double cy, double half, std::uint32_t rgb, int tolerance = 24) const {
        int n = 0;
        // Both ends of the box count: a half of 9 round a whole-numbered centre covers 19 by 19
        // pixels.
        for (int y = int(cy - half); y <= int(cy + half); ++y)
            for (int x = int(cx - half); x <= int(cx + half); ++x) {
                std::uint32_t p = px(x, y);
                // The distance is taken per channel, s being the channel's shift. For 0xFF3333 and
                // a tolerance of 24, red must be at least 231 and green and blue each from 27 to
                // 75.
                auto d = [&](int s) { return std::abs(int((p >> s) & 0xFF) - int((rgb >> s) & 0xFF)); };
                if (d(16) <= tolerance && d(8) <= tolerance && d(0) <= tolerance) ++n;
            }
        return n;
    }
    double brightness(double x, double y) const {
        // The plain mean of the three channels, from 0 to 255: 0xFF3333 gives (255 + 51 + 51) / 3
        // = 119.
        std::uint32_t p = px(int(x), int(y));
        return (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3.0;
    }

    // The machine's pieces, made as the display builder makes them.
    void buildMachine(DedivivizeAnimator& m, Signal<double>& tick) {
        auto face = std::make_unique<BitmapMultiAnimation>(tick, renderer->textures());
        std::map<std::string, std::unique_ptr<MovieClip>> clips;
        const std::pair<const char*, ColorTransform> tints[] = {{"slow", Constant::COLOR_TRANSFORM_BOWLO_BLUE},
                                                                 {"medium", Constant::COLOR_TRANSFORM_BOWLO_GREEN},
                                                                 {"fast", Constant::COLOR_TRANSFORM_BOWLO_RED}};
        // Three tints times four kinds of face give twelve clips. The key is the kind's prefix and
        // then the speed, so the blackout face for slow is "blackslow" and the ordinary one, with
        // an empty prefix, just "slow".
        for (const auto& [speed, tint] : tints) {
            const std::pair<std::string, const char*> kinds[] = {{"", "DedivivizeFace"},
                                                                  {"black", "DedivivizeFaceBlackout"},
                                                                  {"closing", "DedivivizeFaceClosing"},
                                                                  {"opening", "DedivivizeFaceOpening"}};
            for (const auto& [prefix, symbol] : kinds) {
                auto clip = SymbolLibrary::createClip(symbol);
                SymbolKit::child(*clip, "eyeColour").setColorTransform(tint);
                clips[prefix + speed] = std::move(clip);
            }
        }
        // A second map with the same keys lends the clips as plain pointers, while `clips` keeps
        // owning them until this method returns.
        std::map<std::string, MovieClip*> named;
        for (auto& [name, clip] : clips) named[name] = clip.get();
        face->prepareClips(named, 30, SCALE, SCALE);
        // The test adds the same two points to find the eye, so the two sums must change together.
        face->setX((StadiumPlaces::machineFoot.x + StadiumPlaces::machineEyeFromFoot.x) * SCALE);
        face->setY((StadiumPlaces::machineFoot.y + StadiumPlaces::machineEyeFromFoot.y) * SCALE);
        m.face = std::move(face);

        auto bodySymbol = SymbolLibrary::createClip("Dedivivize");
        auto& inner = SymbolKit::child<DisplayObjectContainer>(*bodySymbol, "dedivivize");
        // The body's symbol has a face of its own. It is taken out before init() is given the
        // symbol, because the face here is a separate layer, able to stay bright when the body
        // darkens.
        inner.removeChild(&SymbolKit::child(inner, "face"));
        m.dedivivize = std::make_unique<BitmapSprite>();
        m.dedivivize->init(*bodySymbol, SCALE, SCALE);
        // Each slot is a pointer to the machine's own unique_ptr, so the loop fills the member
        // itself and not a copy.
        for (auto [slot, symbol] : {std::pair{&m.meter, "DedivivizeMeter"}, std::pair{&m.bulge, "DedivivizeBulge"},
                                    std::pair{&m.funnel, "DedivivizeFunnel"}}) {
            *slot = std::make_unique<BitmapAnimation>(tick, renderer->textures());
            auto clip = SymbolLibrary::createClip(symbol);
            (*slot)->prepareClip(*clip, 30, SCALE, SCALE);
        }
        for (BitmapAnimation* piece : {m.meter.get(), m.bulge.get(), m.funnel.get()}) {
            piece->setX(StadiumPlaces::machineFoot.x * SCALE);
            piece->setY(StadiumPlaces::machineFoot.y * SCALE);
        }
        m.dedivivize->setX(StadiumPlaces::machineFoot.x * SCALE);
        m.dedivivize->setY(StadiumPlaces::machineFoot.y * SCALE);
        // The pitch lines and their lights are another picture's; stand-ins do here.
        m.pitchLines = std::make_unique<BitmapSprite>();
        auto lines = sameClip(1);
        m.pitchLines->init(*lines, 1, 1);
        m.runwayLights = std::make_unique<BitmapAnimation>(tick, renderer->textures());
        auto lights = sameClip(3, {{"short", 2}});
        m.runwayLights->prepareClip(*lights, 30);
        // Called once the pieces above have all been made, for until then the members are empty
        // pointers.
        m.init();
        // The order is back to front: the face must come after the body, or the body would cover
        // the eye. The runway lights are prepared but not put on the stage, so they are in no
        // picture here.
        for (DisplayObject* layer : {static_cast<DisplayObject*>(m.pitchLines.get()),
                                     static_cast<DisplayObject*>(m.bulge.get()),
                                     static_cast<DisplayObject*>(m.dedivivize.get()),
                                     static_cast<DisplayObject*>(m.face.get()), static_cast<DisplayObject*>(m.funnel.get()),
                                     static_cast<DisplayObject*>(m.meter.get())})
            stage.addChild(layer);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    Stage stage{WIDTH, HEIGHT};
};

}  // namespace

TEST_F(MachinePicture, TheEyeShowsTheSpeedAndTheBlackoutDarkensOnlyTheBody) {
    // Just `tick` is dispatched; `soundTick` stays silent, so the sounds get no time from it.
    Signal<double> tick, soundTick;
    SoundManager sounds(soundTick);
    DedivivizeAnimator machine(tick, sounds);
    buildMachine(machine, tick);
    machine.setDedivivizeExpression(Constant::BOWLO_FRAME_STRAIGHT);
    const StadiumPlaces::Point eye{(StadiumPlaces::machineFoot.x + StadiumPlaces::machineEyeFromFoot.x) * SCALE,
                                   (StadiumPlaces::machineFoot.y + StadiumPlaces::machineEyeFromFoot.y) * SCALE};
    // With a half of 9 the iris has a radius of 5.4, and 0.12 * pi * 5.4 * 5.4 is 10.99, cut to
    // 10: at least eleven pixels must match.
    const double eyeHalf = 9 * SCALE;
    // The iris is 0.6 of the eye's radius; a good part of it shows the tint exactly.
    const int enough = int(0.12 * M_PI * std::pow(0.6 * eyeHalf, 2));
    // A point on the steel of the body, beside the eye's plate.
    const double bodyX = (StadiumPlaces::machineFoot.x + 16) * SCALE, bodyY = (StadiumPlaces::machineFoot.y - 33) * SCALE;
    for (const Speed& s : SPEEDS) {
        machine.setDedivivizeSpeed(s.code);
        draw();
        EXPECT_GT(pixelsNear(eye.x, eye.y, eyeHalf, s.eye), enough) << std::hex << s.eye;
        // The other two colours must be wholly absent, which catches a face left over from the
        // previous speed.
        for (const Speed& other : SPEEDS)
            if (other.code != s.code) {
                EXPECT_EQ(pixelsNear(eye.x, eye.y, eyeHalf, other.eye), 0) << std::hex << other.eye;
            }
    }
    // Measured before the blackout, as the yardstick for the dark body and for its return. The
    // loop above ended on SPEED_SLOW, which is why the eye is sought in 0x6666FF below.
    const double lit = brightness(bodyX, bodyY);
    EXPECT_GT(lit, 80);
    machine.gotoBlackout();
    draw();
    EXPECT_LT(brightness(bodyX, bodyY), lit * 0.25);
    EXPECT_GT(pixelsNear(eye.x, eye.y, eyeHalf, 0x6666FF), enough);  // the eye still glows
    machine.restoreFromBlackout();
    draw();
    EXPECT_NEAR(brightness(bodyX, bodyY), lit, 1);
    // The meter lights in the speed's colour as the ball goes.
    machine.setDedivivizeSpeed(Constant::SPEED_MEDIUM);
    machine.bowlShort(true);
    // 38 ticks of 1/30 s are about 1.27 s of the throw. One matching pixel in the 3 by 3 box at
    // the meter is then enough.
    for (int i = 0; i < 38; ++i) tick.dispatch(1.0 / 30);
    draw();
    const double meterX = (StadiumPlaces::machineFoot.x + 21.3) * SCALE, meterY = (StadiumPlaces::machineFoot.y - 30) * SCALE;
    EXPECT_GT(pixelsNear(meterX, meterY, 1, 0x00FF00, 40), 0);
}

TEST_F(MachinePicture, TheTelevisionCloseUpShowsTheSpeedsTint) {
    Signal<double> tick;
    TVAnimatorRight tv(tick);
    tv.setX(StadiumPlaces::designCentre.x);
    tv.setY(StadiumPlaces::designCentre.y);
    stage.addChild(&tv);
    tv.showDedivivize();
    tv.bowloZoomIn();
    // 40 ticks of 1/32 s give the zoom 1.25 s before the glass is looked at.
    for (int i = 0; i < 40; ++i) tick.dispatch(1.0 / 32);
    const auto& glass = StadiumPlaces::tvScreenRight;
    const double cx = glass.x + glass.width / 2, cy = glass.y + glass.height / 2;
    // The close-up's eye is about 21 units in radius, its iris 0.6 of that.
    const int enough = int(0.2 * M_PI * std::pow(0.6 * 21, 2));
    // `enough` comes to 99 pixels, sought in a box of 61 by 61 round the middle of the glass.
    for (const Speed& s : SPEEDS) {
        tv.setDedivivizeSpeed(s.code);
        draw();
        EXPECT_GT(pixelsNear(cx, cy, 30, s.eye), enough) << std::hex << s.eye;
    }
    // Nothing of the screen falls outside its glass.
    EXPECT_EQ(px(int(glass.x) - 2, int(cy)), 0u);
    // draw() clears to black, so a pixel outside the glass must be exactly 0. Standing two pixels
    // off avoids an edge pixel that is partly covered.
    EXPECT_EQ(px(int(glass.x + glass.width) + 2, int(cy)), 0u);
    EXPECT_EQ(px(int(cx), int(glass.y) - 2), 0u);
    EXPECT_EQ(px(int(cx), int(glass.y + glass.height) + 2), 0u);
}

TEST_F(MachinePicture, TheMachineSwellsWellWiderBeforeTheThrowAndBackAtIt) {
    // The cue a batsman waits for: at the height of the charge the machine's
    // shell stands a good quarter wider than all of it at rest, as the game
    // draws it; the faint heat round it does not count.
    Signal<double> tick, soundTick;
    SoundManager sounds(soundTick);
    DedivivizeAnimator machine(tick, sounds);
    buildMachine(machine, tick);
    machine.setDedivivizeExpression(Constant::BOWLO_FRAME_FROWN);
    machine.setDedivivizeSpeed(Constant::SPEED_MEDIUM);
    // The width across its flanks, level with the meter's windows, of what
    // is brighter than `least`.
    const int y = int((StadiumPlaces::machineFoot.y - 36) * SCALE);
    const auto width = [&](double least) {
        draw();
        // These starting values lie outside the row, so the first bright column replaces both. A
        // row with none gives -1 - 728 + 1 = -728, which can never become the widest.
        int left = WIDTH, right = -1;
        for (int x = 0; x < WIDTH; ++x)
            if (brightness(x, y) > least) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        return right - left + 1;
    };
    // At rest anything not black counts, but during the charge a pixel must be brighter than 70.
    // The swollen shell is thus held against the whole resting width: if that were 80, it would
    // have to pass 100.
    const int rest = width(0);
    bool released = false;
    Connection c = machine.releaseBall.connect([&] { released = true; });
    machine.bowlShort(true);
    int widest = 0;
    // The loop ends on the releaseBall signal and not on a count of ticks, so it relies on
    // bowlShort leading to a release.
    while (!released) {
        tick.dispatch(1.0 / 30);
        // The tick itself may release the ball, so the flag is tested again: the frame of the
        // throw must not count towards the widest.
        if (!released) widest = std::max(widest, width(70));
    }
    EXPECT_GT(widest, 1.25 * rest) << rest;
    // Gone at the throw.
    EXPECT_EQ(width(0), rest);
}
