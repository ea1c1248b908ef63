/*
 * Draws display trees through Renderer on SDL's software renderer and compares the pixels, mostly
 * between a target whose compositor may keep frames and one with keepFrames turned off. Target
 * owns the SDL side and Scene the display objects; a test usually moves the scene with step(n),
 * draws the same stage on its targets and then reads pixels(). The counters redrawn(),
 * copiesMade() and changed() speak of the draw just made, so they are read before the next one.
 * Comparing pixels alone would also pass if no frame were kept, so several tests check a counter
 * as well.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/Renderer.hpp"

namespace {
// Both stay below 256, so that Scene can write a coordinate straight into a colour byte.
constexpr int W = 240, H = 160;

// A software renderer drawing into a surface of its own (the compositor
// told of it, or not, so that every copy goes through SDL), into a hidden
// window's surface, or into a texture it targets.
enum class Kind { Surface, SdlSurface, Window, Texture };
// Holds raw SDL handles that the destructor frees by hand; the unique_ptr member makes the struct
// impossible to copy, so no two Targets can free the same handles.
struct Target {
    explicit Target(Kind kind = Kind::Surface) : kind(kind) {
        if (kind == Kind::Window) {
            // Remembered so that the destructor quits the subsystem just when this start
            // succeeded: SDL counts starts and quits in pairs.
            video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            window = SDL_CreateWindow("compositor", 0, 0, W, H, SDL_WINDOW_HIDDEN);
            sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        } else {
            surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
            sdl = SDL_CreateSoftwareRenderer(surface);
        }
        if (kind == Kind::Texture) {
            texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
            // Stays set from here on, before the Renderer is built, so that SDL's drawing and the
            // reading in pixels() both work on the texture and not on the surface behind it.
            SDL_SetRenderTarget(sdl, texture);
        }
        // SdlSurface, Window and Texture all pass nullptr, so for the Renderer these three differ
        // just in what the SDL renderer is bound to.
        renderer = std::make_unique<Renderer>(sdl, kind == Kind::Surface ? surface : nullptr);
    }
    ~Target() {
        // The order matters: the Renderer works through sdl and goes first, a texture has to go
        // before the SDL renderer that would free it too, and the surface or window is released
        // after the renderer drawing on it. The video subsystem is last, as the window needs it.
        renderer.reset();
        if (texture) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // One whole frame: clear() gives the colour, render() the tree. Only a window needs
    // presenting; for the other kinds pixels() reads what was drawn, as SDL carries out its queued
    // commands before reading back.
    void draw(const DisplayObject& root, std::uint32_t background = 0x203040) {
        renderer->clear(background);
        renderer->render(root);
        if (window) SDL_RenderPresent(sdl);
    }
    // Returns a copy, row by row without padding, so a test can hold on to one frame while drawing
    // the next. Pixel (5, 2) is at 2 * 240 + 5 = 485.
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out(std::size_t(W) * H);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), W * 4);
        // What shows: a window's surface has no alpha of its own.
        for (std::uint32_t& p : out) p &= 0xFFFFFF;
        return out;
    }
    // Reads all 38400 pixels back for a single one; fine for a few probes, while comparisons of
    // whole frames use pixels().
    std::uint32_t px(int x, int y) const { return pixels()[std::size_t(y) * W + x]; }
    // Paints over what the renderer drew, as another program or the system might.
    void scribble() const {
        // Goes past both the Renderer and SDL's renderer, so neither hears of the change. Magenta
        // then stays visible wherever the next frame is not drawn again.
        SDL_Surface* s = window ? SDL_GetWindowSurface(window) : surface;
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
    }

    Kind kind;
    bool video = false;
    // A handle that the chosen kind does not use stays null, which is what the destructor and
    // scribble() go by.
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
};

// Text for a failure message, empty when the frames are equal. Index 485 is turned back into
// "5,2"; the colours are written in decimal, so 0xFF0000 reads 16711680. The length of a rules the
// loop: b must be at least as long.
std::string firstDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "at " + std::to_string(i % W) + "," + std::to_string(i / W) + ": " + std::to_string(a[i]) + " vs " +
                   std::to_string(b[i]);
    return "";
}

// A scene of the kinds the stadium has: an opaque background, still
// translucent pictures, things that move, appear, change, fade, turn, are
// tinted or clipped.
struct Scene {
    Stage stage{W, H};
    // Pixels are declared before the Bitmaps that point to them, so they are built earlier and
    // destroyed later.
    BitmapData backgroundPixels{W, H, false, 0};
    Bitmap background{&backgroundPixels};
    Shape glow, mover, tinted;
    BitmapData spritePixels{40, 30, true, 0};
    // Three Bitmaps share one BitmapData, which puts the same pixels on the stage plain, turned
    // and scaled.
    Bitmap sprite{&spritePixels}, turned{&spritePixels}, grown{&spritePixels};
    TextField text;
    Sprite window;
    Shape page;
    std::unique_ptr<MovieClip> clip;

    Scene() {
        // Red follows x and green follows y, so a copy taken from the wrong place shows up as a
        // difference: pixel (10, 20) is 0xFF0A1440. Alpha is full everywhere, which lets this
        // picture hide the clear colour.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) backgroundPixels.setPixel32(x, y, 0xFF000000u | std::uint32_t(x) << 16 | std::uint32_t(y) << 8 | 0x40);
        // Every third diagonal is fully transparent; between them alpha rises from 80 at the left
        // to 80 + 4 * 39 = 236 at the right, so no pixel is opaque.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) spritePixels.setPixel32(x, y, (x + y) % 3 ? std::uint32_t(80 + 4 * x) << 24 | 0xFF8000u : 0u);
        GradientFill g;
        g.radial = true;
        g.colors = {0xFFFFEE, 0xFFFFEE};
        g.alphas = {0.8, 0};
        g.ratios = {0, 1};
        g.x0 = 60;
        g.y0 = 50;
        g.radius = 55;
        glow.graphics().beginGradientFill(g);
        glow.graphics().drawCircle(60, 50, 55);
        glow.graphics().endFill();
        mover.graphics().beginFill(0x3366FF, 0.7);
        mover.graphics().drawEllipse(0, 0, 30, 18);
        mover.graphics().endFill();
        tinted.graphics().beginFill(0xFFFFFF, 0.6);
        tinted.graphics().drawRect(0, 0, 50, 12);
        tinted.graphics().endFill();
        tinted.setX(150);
        tinted.setY(130);
        text.setText("100");
        text.setSize(18);
        text.setTextColor(0xFFFF00);
        text.setX(170);
        text.setY(10);
        page.graphics().beginFill(0xFF0000, 0.5);
        page.graphics().drawRect(0, 0, 80, 80);
        page.graphics().endFill();
        window.addChild(&page);
        window.setX(20);
        window.setY(100);
        // The window shows 60 by 40 of a page of 80 by 80, so the page has to be clipped on the
        // right and below.
        window.setScrollRect(Rectangle{0, 0, 60, 40});
        // The callback clears before it draws, or the circles of earlier frames would pile up.
        // Frame 1 has its circle's centre at x = 15, frame 6 at x = 40.
        clip = std::make_unique<MovieClip>(6, [](MovieClip& m, int frame) {
            Graphics& gr = m.graphics();
            gr.clear();
            gr.beginFill(0x00FF88, 0.5);
            gr.drawCircle(10 + 5 * frame, 10, 8);
            gr.endFill();
        });
        clip->setX(120);
        clip->setY(70);
        turned.setX(100);
        turned.setY(20);
        // 40 by 30 becomes 32 by 22.5: the lower edge falls within a pixel row, and smoothing
        // mixes neighbouring source pixels.
        grown.setScaleX(0.8);
        grown.setScaleY(0.75);
        grown.smoothing = true;
        grown.setY(128);
        // The order of adding is the order of drawing, so the background has to come first to lie
        // under the rest.
        for (DisplayObject* o : std::initializer_list<DisplayObject*>{&background, &glow, &window, &sprite, &mover, clip.get(),
                                                                       &text, &tinted, &turned, &grown})
            stage.addChild(o);
    }

    // Frame n of a run in which things move, change, come and go.
    void step(int n) {
        // All but the background's pixels is set from n alone, so a test may start at any frame or
        // leave some out. The periods differ (25, 9, 30, 12 and so on), which brings many
        // combinations of changes together. Frame 25 also makes the mover jump from x = 178 back
        // to 10.
        mover.setX(10 + 7 * (n % 25));
        mover.setY(30 + (n % 9));
        sprite.setX(180 - 3 * (n % 30));
        sprite.setY(60);
        sprite.setAlpha(n % 12 < 6 ? 1 : 0.5);
        clip->gotoAndStop(1 + n % 6);
        text.setText(n % 20 < 10 ? "100" : "250");
        ColorTransform flat;
        flat.setColor(n % 16 < 8 ? 0x00FF00 : 0xFF00FF);
        tinted.setColorTransform(flat);
        ColorTransform brighter;
        brighter.redOffset = (n % 10) * 10;
        glow.setColorTransform(brighter);
        glow.setVisible(n % 30 < 25);
        // Goes up by 39 at most: rows 39 to 78 of the page's 80 are then in the window, which
        // stays filled.
        page.setY(-double(n % 40));
        // Turned for a single frame in seven, so the picture switches between a turned and a
        // straight copy again and again.
        turned.setRotation(n % 7 == 0 ? 30 : 0);
        // Moves between 203 and 204.5, a whole and a half pixel, so the smoothed picture is also
        // sampled at a fractional place.
        grown.setX(203 + (n % 11 < 5 ? 0 : 1.5));
        // Changes the picture's content while its Bitmap stays as it is, so a comparison of
        // positions alone would miss it. The white pixels stay: frame 19 sets (19, 19), frame 39
        // sets (39, 39).
        if (n % 20 == 19) backgroundPixels.setPixel32(n % W, n % H, 0xFFFFFFFFu);
    }
};

TEST(Compositor, KeptFramesShowWhatDrawingEveryCopyShows) {
    for (Kind kind : {Kind::Surface, Kind::Window, Kind::SdlSurface}) {
        SCOPED_TRACE(int(kind));
        // A new scene for each kind, since the pixels step() writes into the background would
        // otherwise carry over.
        Scene scene;
        // A window is compared with a plain surface. SdlSurface is compared with its own kind,
        // because turned and smoothly scaled copies made through SDL may differ from the
        // compositor's.
        Target kept(kind), plain(kind == Kind::SdlSurface ? kind : Kind::Surface);
        ASSERT_TRUE(kept.renderer->compositor().keepFrames);
        plain.renderer->compositor().keepFrames = false;
        bool someKept = false;
        for (int n = 0; n < 70; ++n) {
            scene.step(n);
            kept.draw(scene.stage);
            plain.draw(scene.stage);
            // Stops at the first difference: later frames build on the kept one, so a wrong pixel
            // could be carried along.
            ASSERT_EQ(kept.pixels(), plain.pixels()) << "frame " << n << " " << firstDifference(kept.pixels(), plain.pixels());
            // One frame with less than half redrawn is enough to show that frames really were
            // kept.
            someKept = someKept || kept.renderer->compositor().redrawn() < 0.5;
        }
        EXPECT_TRUE(someKept);
    }
}

TEST(Compositor, AStillFrameTouchesNothing) {
    for (Kind kind : {Kind::Surface, Kind::Window, Kind::SdlSurface}) {
        SCOPED_TRACE(int(kind));
        Scene scene;
        Target t(kind);
        scene.step(3);
        t.draw(scene.stage);
        t.draw(scene.stage);
        EXPECT_EQ(t.renderer->compositor().redrawn(), 0);
        EXPECT_EQ(t.renderer->compositor().copiesMade(), 0u);
        // One pixel to the right: the old and new places of the 30 by 18 ellipse together cover
        // about 31 by 18, under 2% of the target. The limit of 0.2 leaves room for larger
        // rectangles.
        scene.mover.setX(scene.mover.x() + 1);
        t.draw(scene.stage);
        EXPECT_GT(t.renderer->compositor().redrawn(), 0);
        EXPECT_LT(t.renderer->compositor().redrawn(), 0.2);
    }
}

TEST(Compositor, ATargetThatMayHaveBeenDrawnOnIsDrawnWholeAgain) {
    // The event is taken off the queue straight after the push, so it can be noticed only while it
    // is being pushed, as an SDL event watch does.
    const auto windowEvent = [](Target& t) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        e.window.windowID = SDL_GetWindowID(t.window);
        SDL_PushEvent(&e);
        SDL_FlushEvent(SDL_WINDOWEVENT);
    };
    // Draws over the kept frame through the renderer itself, with no render() after the clear;
    // this case therefore needs no scribble().
    const auto clearOutsideAFrame = [](Target& t) {
        t.renderer->clear(0x00FF00);
        t.renderer->flush();
    };
    const auto forgotten = [](Target& t) { t.renderer->compositor().forgetFrame(); };
    struct Case {
        const char* name;
        Kind kind;
        bool scribbled;
        std::function<void(Target&)> then;
    };
    for (const Case& c : {Case{"window event", Kind::Window, true, windowEvent},
                          Case{"clear outside a frame", Kind::Surface, false, clearOutsideAFrame},
                          Case{"forgotten", Kind::Surface, true, forgotten}}) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Target t(c.kind), plain(c.kind == Kind::SdlSurface ? c.kind : Kind::Surface);
        plain.renderer->compositor().keepFrames = false;
        scene.step(5);
        t.draw(scene.stage);
        // The scene does not move after this, so one plain frame serves as the reference for the
        // second draw of t.
        plain.draw(scene.stage);
        if (c.scribbled) t.scribble();
        c.then(t);
        t.draw(scene.stage);
        EXPECT_EQ(t.renderer->compositor().redrawn(), 1);
        EXPECT_EQ(t.pixels(), plain.pixels()) << firstDifference(t.pixels(), plain.pixels());
    }
}

TEST(Compositor, FramesThatCannotBeKeptAreDrawnCopyByCopy) {
    // No opaque background covering the target; a texture as the target,
    // which the renderer's next frame may not find as it left it.
    for (const bool texture : {false, true}) {
        SCOPED_TRACE(texture ? "texture target" : "no background");
        Scene scene;
        // Taken off the stage only; the Bitmap itself still belongs to the scene.
        if (!texture) scene.stage.removeChild(&scene.background);
        Target kept(texture ? Kind::Texture : Kind::Surface), plain(texture ? Kind::Texture : Kind::Surface);
        plain.renderer->compositor().keepFrames = false;
        for (int n = 0; n < 3; ++n) {
            scene.step(n);
            kept.draw(scene.stage, 0x112233);
            plain.draw(scene.stage, 0x112233);
            EXPECT_EQ(kept.renderer->compositor().redrawn(), 1);
            EXPECT_EQ(kept.pixels(), plain.pixels());
        }
    }
}

TEST(Compositor, AFrameDrawnWholeIsNotDrawnAgainWhenMadeOfTheSameCopies) {
    // On the renderer's own target the last frame stays; a texture target
    // may have been drawn on by anyone in between.
    for (const Kind kind : {Kind::Surface, Kind::SdlSurface, Kind::Window, Kind::Texture}) {
        SCOPED_TRACE(int(kind));
        Scene scene;
        Target t(kind);
        // Even with keepFrames off, a frame made of the same copies is expected to be left
        // standing.
        t.renderer->compositor().keepFrames = false;
        scene.step(2);
        t.draw(scene.stage);
        const auto first = t.pixels();
        EXPECT_EQ(t.renderer->compositor().changed().size(), 1u);
        t.draw(scene.stage);
        const bool own = kind != Kind::Texture;
        // A second, equal frame costs nothing on the renderer's own target, and is drawn whole on
        // a texture.
        EXPECT_EQ(t.renderer->compositor().redrawn(), own ? 0 : 1);
        EXPECT_EQ(t.renderer->compositor().changed().empty(), own);
        EXPECT_EQ(t.pixels(), first);
        // Another background colour, a moved picture, a forgotten frame: drawn again.
        t.draw(scene.stage, 0x445566);
        // The three causes come one at a time: first the colour with the same scene, then the
        // scene with the same colour, then forgetFrame() alone. The background picture hides the
        // new colour, yet the frame still counts as a different one.
        EXPECT_EQ(t.renderer->compositor().redrawn(), 1);
        scene.step(3);
        t.draw(scene.stage, 0x445566);
        EXPECT_EQ(t.renderer->compositor().redrawn(), 1);
        t.renderer->compositor().forgetFrame();
        t.draw(scene.stage, 0x445566);
        EXPECT_EQ(t.renderer->compositor().redrawn(), 1);
        ASSERT_EQ(t.renderer->compositor().changed().size(), 1u);
        EXPECT_EQ(t.renderer->compositor().changed()[0].w, W);
        EXPECT_EQ(t.renderer->compositor().changed()[0].h, H);
    }
}

TEST(Compositor, WhatAKeptFrameChangesLiesInTheRectanglesItReports) {
    // What the window is sent: every pixel that differs from the last frame.
    Scene scene;
    Target t(Kind::Window);
    scene.step(0);
    t.draw(scene.stage);
    bool somePartial = false;
    for (int n = 1; n < 40; ++n) {
        const auto before = t.pixels();
        scene.step(n);
        t.draw(scene.stage);
        const auto after = t.pixels();
        const auto& rects = t.renderer->compositor().changed();
        // Without a frame that reports rectangles and redraws less than the whole, the check below
        // could pass on full redraws alone.
        somePartial = somePartial || (!rects.empty() && t.renderer->compositor().redrawn() < 1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Tested in one direction: a changed pixel must lie in a rectangle, but a
                // rectangle may hold unchanged pixels too.
                if (before[std::size_t(y) * W + x] == after[std::size_t(y) * W + x]) continue;
                const bool inside = std::any_of(rects.begin(), rects.end(), [&](const Compositor::Rect& r) {
                    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                });
                ASSERT_TRUE(inside) << "frame " << n << " pixel " << x << "," << y;
            }
    }
    EXPECT_TRUE(somePartial);
}

TEST(Compositor, TheClearFillsWhatNothingCovers) {
    Target t;
    Stage empty(W, H);
    // No copies at all here, so the clear colour has to reach the target by itself.
    t.draw(empty, 0x123456);
    EXPECT_EQ(t.px(5, 5) & 0xFFFFFF, 0x123456u);
    Shape square;
    square.graphics().beginFill(0xFF0000);
    square.graphics().drawRect(0, 0, 10, 10);
    square.graphics().endFill();
    empty.addChild(&square);
    t.draw(empty, 0x00FF00);
    EXPECT_EQ(t.px(5, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(t.px(50, 50) & 0xFFFFFF, 0x00FF00u);
    // A clear with flush() and no render(): the pixel that was red a moment ago must turn blue.
    t.renderer->clear(0x0000FF);
    t.renderer->flush();
    EXPECT_EQ(t.px(5, 5) & 0xFFFFFF, 0x0000FFu);
}

TEST(Compositor, ABackgroundCoveringTheTargetNeedsNoClear) {
    Scene scene;
    Target t;
    t.draw(scene.stage, 0xFF00FF);
    // The clear colour shows nowhere: the background covers it.
    for (int y = 0; y < H; y += 7)
        for (int x = 0; x < W; x += 7) ASSERT_NE(t.px(x, y) & 0xFFFFFF, 0xFF00FFu);
}
}  // namespace

namespace {
TEST(Compositor, AFadeOverAKeptFrameShowsWhatDrawingEveryCopyShows) {
    for (Kind kind : {Kind::Surface, Kind::Window, Kind::SdlSurface}) {
        SCOPED_TRACE(int(kind));
        Scene scene;
        Shape fade;
        fade.graphics().beginFill(0x000000, 1);
        fade.graphics().drawRect(0, 0, W, H);
        fade.graphics().endFill();
        // Added last, so it lies over the whole scene and covers the target.
        scene.stage.addChild(&fade);
        Target kept(kind), plain(kind == Kind::SdlSurface ? kind : Kind::Surface);
        plain.renderer->compositor().keepFrames = false;
        bool cheap = false;
        // In and out again, the scene moving under it some of the time,
        // then gone.
        for (int n = 0; n < 48; ++n) {
            // Rises to 20 at frame 20 and falls back to 0 at frame 40: frame 10 gives alpha 0.5,
            // frame 39 gives 0.05. After 40 it is negative, which the clamp turns into 0, and from
            // frame 44 the shape is hidden.
            const int k = n < 20 ? n : 40 - n;
            fade.setAlpha(std::clamp(k / 20.0, 0.0, 1.0));
            fade.setVisible(n < 44);
            // Two frames out of three therefore differ from the one before by the fade alone,
            // which is what `cheap` is measured on.
            if (n % 3 == 0) scene.step(n);
            kept.draw(scene.stage);
            plain.draw(scene.stage);
            ASSERT_EQ(kept.pixels(), plain.pixels()) << "frame " << n << " " << firstDifference(kept.pixels(), plain.pixels());
            // A step of the fade alone: the kept frame under it and the colour.
            if (n % 3 != 0 && n < 44) cheap = cheap || kept.renderer->compositor().copiesMade() <= 2;
        }
        EXPECT_TRUE(cheap);
    }
}
}  // namespace

namespace {
TEST(Compositor, ItsOwnCopiesLookAsSdlsDo) {
    // Every kind of copy but turned and smoothly scaled ones, where SDL's
    // sampling is its own: made by the compositor and through SDL alike.
    Scene scene;
    scene.stage.removeChild(&scene.turned);
    scene.stage.removeChild(&scene.grown);
    BitmapData flippedPixels(20, 12, true, 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) flippedPixels.setPixel32(x, y, std::uint32_t(60 + 9 * x) << 24 | std::uint32_t(y * 20) << 8 | 0xC0);
    Bitmap flipped(&flippedPixels), shrunk(&scene.spritePixels);
    // A negative scale draws upwards from y: the 12 rows become 18 and cover rows 62 to 79.
    flipped.setScaleY(-1.5);
    flipped.setX(200);
    flipped.setY(80);
    // Narrower and taller at once: 40 by 30 becomes 28 by 39, without smoothing.
    shrunk.setScaleX(0.7);
    shrunk.setScaleY(1.3);
    shrunk.setX(205);
    shrunk.setY(100);
    scene.stage.addChild(&flipped);
    scene.stage.addChild(&shrunk);
    Target own(Kind::Surface), sdl(Kind::SdlSurface);
    for (int n = 0; n < 30; ++n) {
        scene.step(n);
        shrunk.setAlpha(n % 4 == 0 ? 0.6 : 1);
        own.draw(scene.stage);
        sdl.draw(scene.stage);
        ASSERT_EQ(own.pixels(), sdl.pixels()) << "frame " << n << " " << firstDifference(own.pixels(), sdl.pixels());
    }
}
}  // namespace
