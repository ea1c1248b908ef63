/*
 * Drives one GameDisplay by hand through a series of stills. Moments holds the display with the
 * signals, sounds, stage and software renderer it needs; writeStadiumMoments puts the display into
 * a state, sends ticks where the state needs time to develop, and has Moments copy the rendered
 * surface into a PNG. The pictures share the same display and ball, so each one starts by clearing
 * what the last one left. Time moves only by explicit calls, not by a running clock. At most 11
 * files are written.
 */
#include "StadiumMoments.hpp"

#include <SDL.h>
#include <cairo.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "config/Constant.hpp"
#include "config/ScreenSize.hpp"
#include "config/Strings.hpp"
#include "config/Strokes.hpp"
#include "config/Timelines.hpp"
#include "art/SymbolLibrary.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "display/hud/CannotSaveNotice.hpp"
#include "display/GameDisplay.hpp"
#include "model/BallType.hpp"
#include "model/Delivery.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "sounds/GameSounds.hpp"
#include "support/FakeClock.hpp"

namespace {
constexpr int WIDTH = 1280, HEIGHT = 720;
// The step sent with each tick, in seconds: 32 ticks make one second of play.
constexpr double TICK = 1.0 / 32;

// Members are built in the order they are declared, and later ones take references to earlier
// ones: frames needs clock, sounds needs soundTick, display needs screen and frames. Keep that
// order when adding or moving members.
struct Moments {
    ScreenSize screen{WIDTH, HEIGHT, 96};
    FakeClock clock;
    FrameSource frames{clock};
    Signal<double> tick, soundTick;
    SoundManager sounds{soundTick};
    GameDisplay display{screen, frames.enterFrame};
    Stage stage{WIDTH, HEIGHT};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;

    // Built before the renderer is made: the pictures stay in their bitmaps.
    NoBitmapUploader none;

    Moments() {
        display.init(tick, sounds, none);
        // The frame signal is dispatched directly, so the display gets 24 frames before the first
        // picture without the fake clock being moved by this loop.
        for (int i = 0; i < 24; ++i) frames.enterFrame.dispatch();
        display.setX(screen.offset.x);
        display.setY(screen.offset.y);
        stage.addChild(&display);
        // The renderer draws into this surface in memory, so no window is needed, and write can
        // read the pixels straight from it.
        surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl, surface);
    }
    ~Moments() {
        // Taken down in the reverse order of building: the Renderer uses the SDL renderer, and
        // that one draws into the surface.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // Sends only the tick signal; the ball's update is a separate call made by the moments that
    // need it.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick.dispatch(TICK);
    }
    bool write(const std::filesystem::path& file) {
        renderer->clear(0x000000);
        renderer->render(stage);
        BitmapData picture(WIDTH, HEIGHT, false, 0);
        std::uint32_t* to = picture.mutablePixels();
        for (int y = 0; y < HEIGHT; ++y) {
            // Rows of the surface are pitch bytes apart, which may be more than the 5120 bytes of
            // 1280 pixels, so each row is found by bytes. The target is indexed without gaps: x =
            // 3, y = 2 is element 2563.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
            // The top byte is alpha in ARGB8888. Setting it to 255 makes every pixel opaque,
            // whatever alpha the renderer left behind.
            for (int x = 0; x < WIDTH; ++x) to[y * WIDTH + x] = row[x] | 0xFF000000u;
        }
        if (cairo_surface_write_to_png(picture.cairoSurface(), file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "gallery: cannot write %s\n", file.string().c_str());
            return false;
        }
        return true;
    }
};
}  // namespace

int writeStadiumMoments(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    GameSounds::define();
    Moments m;
    GameDisplay& d = m.display;
    // Declared after m, so it is destroyed before the display, signal and sounds it was given.
    BallAnimator ball(d, m.tick, m.sounds);
    BallType plain;
    int files = 0;
    // Clears first, then runs set at once, then writes. The ball and the shot result are cleared
    // by calls of their own besides the display's reset. Because set runs before moment returns,
    // the callers' lambdas can capture locals by reference.
    const auto moment = [&](const char* name, const std::function<void()>& set) {
        d.reset();
        ball.endPlayback();
        d.removeShotResult();
        set();
        files += m.write(folder / (std::string("Stadium_") + name + ".png")) ? 1 : 0;
    };

    moment("start", [] {});

    moment("ball_half_way", [&] {
        d.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
        d.setDedivivizeSpeed(Constant::SPEED_MEDIUM);
        d.setDedivivizeExpression(Constant::BOWLO_FRAME_SINISTER);
        d.showTvDedivivize();
        d.showScore(1500, 12, 3);
        Delivery delivery;
        delivery.setDelivery(2222);
        ball.playTimeline(delivery.timeline, plain);
        // One jump to half of the time the ball takes to reach the bat. The timeline has to be
        // started first, since this advances the flight that is playing.
        ball.update(delivery.ballAtBat / 2);
    });

    moment("six", [&] {
        d.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
        d.showScore(1506, 12, 4);
        d.showBatsmanAnimation("Offdrive0", 1, "", false);
        ball.playTimeline(Timelines::OffdriveSix2, plain, true);
        ball.placeInFrontOfStumps();
        ball.flameOn();
        d.displayShotResult(6);
        d.showTiersForSpeed(Strings::TIER_SIX, Constant::SPEED_MEDIUM, 3);
        d.showSearchlights();
        d.showCameras();
        // Display and ball are stepped in turn by the same amount, so they stay together. Fourteen
        // steps come to 0.4375 seconds after the hit.
        for (int i = 0; i < 14; ++i) {
            m.ticks(1);
            ball.update(TICK);
        }
    });

    moment("out", [&] {
        d.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
        d.setDedivivizeSpeed(Constant::SPEED_FAST);
        d.showLives(2);
        d.breakStumpsFast();
        d.displayShotResult(Strokes::RESULT_OUT_CODE);
        d.showTiersForSpeed(Strings::TIER_OUT, Constant::SPEED_FAST, 3);
        d.showBatsmanAnimation("Sad", 1, "", false);
        // Six ticks, 0.1875 seconds, let the animations started above get under way before the
        // picture is taken.
        m.ticks(6);
    });

    for (const std::string* state : {&Constant::STADIUM_GLARE, &Constant::STADIUM_BLACKOUT, &Constant::STADIUM_EVILEYE})
        moment(state->c_str(), [&] {
            d.alterStadiumStateInstant(*state);
            d.setDedivivizeSpeed(Constant::SPEED_SLOW);
            // The screen's image is chosen to go with the state. The last branch serves every
            // state other than the first two, so a state added to the list needs its own case
            // here.
            d.showTvImage(*state == Constant::STADIUM_BLACKOUT ? Constant::TV_GLOWBALL
                          : *state == Constant::STADIUM_GLARE  ? Constant::TV_GLARE
                                                               : Constant::TV_EVILEYE);
        });

    // The machine winding up, a ball about to go: halfway through the charge
    // and at its height.
    for (auto [name, ticks] : {std::pair{"wind_up_half", 29}, std::pair{"wind_up", 46}})
        moment(name, [&, ticks = ticks] {
            d.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
            d.setDedivivizeSpeed(Constant::SPEED_MEDIUM);
            d.setDedivivizeExpression(Constant::BOWLO_FRAME_FROWN);
            d.dedivivizeBowl();
            // 29 ticks are about 0.91 seconds after the bowl call and 46 are about 1.44.
            m.ticks(ticks);
        });

    moment("tv_zoomed_in", [&] {
        d.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
        d.setDedivivizeSpeed(Constant::SPEED_FAST);
        d.showTvDedivivize();
        bool done = false;
        // Connected before the zoom starts, so that its end cannot be missed.
        Connection c = d.tvAnimationComplete().connect([&] { done = true; });
        d.tvBowloZoomIn();
        // Runs until the zoom reports its end, but for no more than 200 ticks, or 6.25 seconds. If
        // the signal never comes, the picture is still written as things then stand.
        for (int i = 0; i < 200 && !done; ++i) m.ticks(1);
    });

    // The notice of saves that cannot be written, where the game shows it.
    if (SymbolLibrary::has("CannotSaveNotice")) {
        auto notice = SymbolLibrary::create("CannotSaveNotice");
        CannotSaveNotice::place(*notice, m.screen);
        moment("cannot_save", [&] {
            d.alterStadiumStateInstant(Constant::STADIUM_SPOTLIGHTS);
            d.showScore(1500, 12, 3);
            m.stage.addChild(notice.get());
        });
        // The notice hangs on the stage and not on the display, so it has to be taken off by hand.
        // It is destroyed at the end of this block, while the stage lives on.
        m.stage.removeChild(notice.get());
    }
    return files;
}
