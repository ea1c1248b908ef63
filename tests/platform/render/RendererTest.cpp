/*
 * Draws small display trees onto software surfaces and reads single pixels, checking placement,
 * colour, text, caching and who holds a bitmap's pixels. The Picture fixture gives each test a 64
 * by 64 surface, a Renderer and a Stage; a test adds objects, calls draw() and probes with px().
 * Caching is checked through rasterisations(), a running count, so tests compare it with a value
 * taken earlier. The PictureLifetime tests open and close renderers of their own to see where the
 * pixels go.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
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
// A software renderer drawing into a surface whose pixels the test reads.
class Picture : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        // The Renderer gets the same surface that px() reads, besides the SDL renderer bound to
        // it.
        renderer = std::make_unique<Renderer>(sdl, surface);
    }
    void TearDown() override {
        // The Renderer uses sdl, and sdl draws into the surface, so they are released in that
        // order.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // There is no flush() here, and px() looks straight into the surface afterwards: the tests
    // rely on render() leaving the finished frame there.
    void draw(std::uint32_t background = 0) {
        renderer->clear(background);
        renderer->render(stage);
    }
    // Goes by the pitch, which is in bytes, and drops the alpha byte so that colours compare as
    // plain RGB.
    std::uint32_t px(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
    }
    // Ends its fill, so several squares can be put on one Graphics one after the other, each with
    // its own colour.
    static void square(Graphics& g, std::uint32_t rgb, double alpha, double x, double y, double size) {
        g.beginFill(rgb, alpha);
        g.drawRect(x, y, size, size);
        g.endFill();
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    Stage stage{64, 64};
};

TEST_F(Picture, DrawsVectorsAndBitmapsWhereTheyStand) {
    Shape red;
    square(red.graphics(), 0xFF0000, 1, 0, 0, 10);
    red.setX(10);
    red.setY(10);
    BitmapData data(4, 4, true, 0xFF00FF00);
    Bitmap bitmap(&data);
    bitmap.setX(30.4);  // whole pixels: drawn at (30, 41)
    bitmap.setY(40.6);
    stage.addChild(&red);
    stage.addChild(&bitmap);
    draw();
    // The square covers 10 to 19 and the bitmap (30, 41) to (33, 44). The probes sit on the last
    // pixels inside and the first ones outside, where a shift by one would show.
    EXPECT_EQ(px(15, 15), 0xFF0000u);
    EXPECT_EQ(px(9, 15), 0u);
    EXPECT_EQ(px(20, 15), 0u);
    EXPECT_EQ(px(30, 41), 0x00FF00u);
    EXPECT_EQ(px(33, 44), 0x00FF00u);
    EXPECT_EQ(px(34, 44), 0u);
    EXPECT_EQ(px(30, 40), 0u);
}

TEST_F(Picture, TurnedBitmapsTurnAboutTheirOrigin) {
    BitmapData data(10, 10, false, 0xFF0000);
    Bitmap turned(&data);
    turned.setX(30);
    turned.setY(10);
    turned.setRotation(90);  // (x, y) goes to (30 - y, 10 + x)
    stage.addChild(&turned);
    draw(0xFFFFFF);
    // Turned, the 10 by 10 picture covers x from 20 to 30 and y from 10 to 20. (35, 15) would be
    // red if it had not been turned, and (25, 22) lies just below it.
    EXPECT_EQ(px(25, 15), 0xFF0000u);
    EXPECT_EQ(px(35, 15), 0xFFFFFFu);
    EXPECT_EQ(px(25, 22), 0xFFFFFFu);
}

TEST_F(Picture, AFlatColourKeepsTheDrawingsOwnAlpha) {
    Shape half;
    square(half.graphics(), 0xFFFFFF, 0.5, 0, 0, 20);
    ColorTransform green;
    green.setColor(0x00FF00);
    half.setColorTransform(green);
    stage.addChild(&half);
    draw(0x000000);
    std::uint32_t p = px(10, 10);
    EXPECT_EQ(p >> 16, 0u);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 128, 2);  // half of the green, not full green
    EXPECT_EQ(p & 0xFF, 0u);
    // Drawing must not write to the object: the half alpha belongs to the fill, and the transform
    // still says 1.
    EXPECT_DOUBLE_EQ(half.colorTransform().alphaMultiplier, 1);
}

TEST_F(Picture, MultipliersAndOffsetsTintTheTexture) {
    BitmapData grey(8, 8, true, 0xFF404040);
    // Both show the same BitmapData, so the tint of one must not reach the other.
    Bitmap a(&grey), b(&grey);
    b.setX(20);
    ColorTransform halfRed;
    halfRed.greenMultiplier = halfRed.blueMultiplier = 0.5;
    a.setColorTransform(halfRed);
    ColorTransform bluer;
    bluer.blueOffset = 100;
    b.setColorTransform(bluer);
    stage.addChild(&a);
    stage.addChild(&b);
    draw();
    // Half of 0x40 is 0x20 in green and blue. For the other bitmap, 0x40 + 100 = 164 = 0xA4 in
    // blue.
    EXPECT_EQ(px(2, 2), 0x402020u);
    EXPECT_EQ(px(22, 2), 0x4040A4u);
}

TEST_F(Picture, AlphaOfParentsMultiplies) {
    Sprite parent;
    Shape child;
    square(child.graphics(), 0xFFFFFF, 1, 0, 0, 10);
    parent.addChild(&child);
    parent.setAlpha(0.5);
    child.setAlpha(0.5);
    stage.addChild(&parent);
    draw();
    // 0.5 * 0.5 leaves a quarter of 255, about 64, over black.
    EXPECT_NEAR(int(px(5, 5) & 0xFF), 64, 2);
}

TEST_F(Picture, ColourTransformsComposeDownTheTree) {
    Sprite parent;
    Shape child;
    square(child.graphics(), 0x404040, 1, 0, 0, 10);
    parent.addChild(&child);
    // Multiplier and offset are split between parent and child so that the order shows: (64 + 100)
    // / 2 = 82, while halving first would give 32 + 100 = 132.
    ColorTransform halfRed;
    halfRed.redMultiplier = 0.5;
    parent.setColorTransform(halfRed);
    ColorTransform redder;
    redder.redOffset = 100;
    child.setColorTransform(redder);
    stage.addChild(&parent);
    draw();
    // The child's own transform first (0x40 + 100 = 164), then the parent's halves it.
    EXPECT_NEAR(int(px(5, 5) >> 16), 82, 2);
    EXPECT_EQ(px(5, 5) & 0xFFFF, 0x4040u);
    ColorTransform green;
    green.setColor(0x00FF00);
    parent.setColorTransform(green);
    draw();
    EXPECT_EQ(px(5, 5), 0x00FF00u);  // a flat colour above wins over the child's tint
}

TEST_F(Picture, AScrollWindowShowsOnlyItsPart) {
    Sprite panel;
    Shape page;
    square(page.graphics(), 0x0000FF, 1, 0, 0, 60);
    square(page.graphics(), 0xFF0000, 1, 0, 30, 60);
    panel.addChild(&page);
    panel.setX(10);
    panel.setY(10);
    panel.setScrollRect(Rectangle{0, 25, 20, 10});  // 5 rows of blue over 5 of red
    stage.addChild(&panel);
    draw();
    // Rows 25 to 34 of the page appear in rows 10 to 19 of the target: row 12 shows page row 27,
    // blue, and row 17 shows page row 32, red. (15, 21) is below the window and (31, 12) is to the
    // right of it, though the page itself reaches further.
    EXPECT_EQ(px(15, 12), 0x0000FFu);
    EXPECT_EQ(px(15, 17), 0xFF0000u);
    EXPECT_EQ(px(15, 21), 0u);
    EXPECT_EQ(px(31, 12), 0u);
}

TEST_F(Picture, VectorsAreRasterisedAgainOnlyWhenTheyChange) {
    Shape s;
    square(s.graphics(), 0xFFFFFF, 1, 0, 0, 10);
    stage.addChild(&s);
    draw();
    auto n = renderer->rasterisations();
    draw();
    // Position and alpha can be applied when the kept picture is copied, so neither may cost a new
    // rasterisation.
    s.setX(20);
    s.setAlpha(0.5);
    draw();
    EXPECT_EQ(renderer->rasterisations(), n);
    EXPECT_EQ(px(25, 5) & 0xFF, 128u);
    // A new scale needs pixels of another size, so the vectors are drawn again, once.
    s.setScaleX(2);
    draw();
    EXPECT_EQ(renderer->rasterisations(), n + 1);
    // Added after endFill(), outside any fill, yet it counts as a change of the drawing.
    s.graphics().drawRect(0, 0, 1, 1);
    draw();
    EXPECT_EQ(renderer->rasterisations(), n + 2);
}

TEST_F(Picture, TextIsRasterisedAgainOnlyWhenItsTextOrColourChanges) {
    TextField text;
    text.setText("88");
    text.setSize(20);
    text.setTextColor(0xFFFFFF);
    stage.addChild(&text);
    draw();
    auto n = renderer->rasterisations();
    // Setting the values it already has must not count as a change.
    text.setText("88");
    text.setTextColor(0xFFFFFF);
    text.setX(3);
    text.setAlpha(0.5);
    draw();
    ColorTransform red;
    // A colour transform recolours the kept picture as it is copied, while setTextColor() below
    // changes the text itself and costs a rasterisation.
    red.setColor(0xFF0000);
    text.setColorTransform(red);
    draw();
    EXPECT_EQ(renderer->rasterisations(), n);
    text.setTextColor(0x00FF00);
    draw();
    EXPECT_EQ(renderer->rasterisations(), n + 1);
    text.setText("89");
    draw();
    EXPECT_EQ(renderer->rasterisations(), n + 2);
}

TEST_F(Picture, CachedAsBitmapTheSubtreeIsOnePicture) {
    Sprite group;
    Shape a, b;
    square(a.graphics(), 0xFF0000, 1, 0, 0, 10);
    square(b.graphics(), 0x00FF00, 1, 20, 0, 10);
    group.addChild(&a);
    group.addChild(&b);
    group.setCacheAsBitmap(true);
    stage.addChild(&group);
    draw();
    EXPECT_EQ(px(5, 5), 0xFF0000u);
    EXPECT_EQ(px(25, 5), 0x00FF00u);
    auto n = renderer->rasterisations();
    // Moving the group as a whole uses its kept picture again.
    group.setY(30);
    draw();
    EXPECT_EQ(renderer->rasterisations(), n);
    EXPECT_EQ(px(25, 35), 0x00FF00u);
    // The child is part of the group's single picture, so hiding it means making that picture once
    // more, without the child.
    b.setVisible(false);
    draw();
    EXPECT_EQ(renderer->rasterisations(), n + 1);
    EXPECT_EQ(px(25, 35), 0u);
}

TEST_F(Picture, AColourMatrixFilterRecoloursTheObject) {
    Sprite group;
    Shape red;
    square(red.graphics(), 0xFF0000, 1, 0, 0, 10);
    group.addChild(&red);
    ColorMatrixFilter swap;  // red into blue
    // Each row makes one output channel, in the order red, green, blue, alpha, from the four input
    // channels and an offset. The third row takes blue from red and the first leaves red at 0, so
    // 0xFF0000 becomes 0x0000FF.
    swap.matrix = {0, 0, 0, 0, 0,
                   0, 1, 0, 0, 0,
                   1, 0, 0, 0, 0,
                   0, 0, 0, 1, 0};
    group.setFilters({swap});
    stage.addChild(&group);
    draw();
    EXPECT_EQ(px(5, 5), 0x0000FFu);
    // Without the filter the original colour must return: the filtered picture may not have
    // replaced the drawing.
    group.setFilters({});
    draw();
    EXPECT_EQ(px(5, 5), 0xFF0000u);
}

TEST_F(Picture, TextAlignsInsideItsWidth) {
    // Gives the first column with any ink, or -1 when nothing was drawn. A new field is made for
    // each alignment and taken off the stage before it goes out of scope; the surface keeps the
    // drawn frame, so the scan can follow.
    auto leftmostInk = [&](TextAlign align) {
        TextField t;
        t.setText("1");
        t.setSize(16);
        t.setTextColor(0xFFFFFF);
        t.setWidth(60);
        t.setAlign(align);
        stage.addChild(&t);
        draw();
        stage.removeChild(&t);
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 24; ++y)
                if (px(x, y) != 0) return x;
        return -1;
    };
    int left = leftmostInk(TextAlign::LEFT), centre = leftmostInk(TextAlign::CENTER),
        right = leftmostInk(TextAlign::RIGHT);
    // Centring moves the digit by half of the free width and right alignment by all of it. At size
    // 16 the digit is far narrower than 30 of the 60 pixels, so each step is more than 15.
    EXPECT_GE(left, 0);
    EXPECT_GT(centre, left + 15);
    EXPECT_GT(right, centre + 15);
}

TEST_F(Picture, TextShowsInItsColour) {
    TextField text;
    text.setText("88");
    text.setSize(30);
    text.setBold(true);
    text.setTextColor(0xFFFF00);
    stage.addChild(&text);
    draw();
    int yellow = 0;
    // Counts pixels of exactly the text colour; the smoothed edges are mixed with the background
    // and do not count, hence the large bold digits.
    for (int y = 0; y < int(text.height()); ++y)
        for (int x = 0; x < int(text.width()); ++x) yellow += px(x, y) == 0xFFFF00u;
    EXPECT_GT(yellow, 20);
    EXPECT_GT(text.width(), 20);
}

TEST_F(Picture, PicturesMovedToTheGpuCanStillBeRead) {
    auto data = std::make_unique<BitmapData>(3, 2);
    data->setPixel32(2, 1, 0x80123456);
    // Hands the pixels to the renderer's texture store, after which the bitmap holds none of its
    // own.
    data->moveToGpu(renderer->textures());
    EXPECT_TRUE(data->onGpuOnly());
    Bitmap shown(data.get());
    stage.addChild(&shown);
    draw();
    // Reading fetches the pixels back, so the bitmap is no longer on the GPU only. The translucent
    // value must return bit for bit, without any rounding by its alpha.
    EXPECT_EQ(data->getPixel32(2, 1), 0x80123456u);
    EXPECT_FALSE(data->onGpuOnly());
    std::size_t before = renderer->textures().size();
    stage.removeChild(&shown);
    // Bitmap points to data without owning it, so it lets go before data is destroyed.
    shown.setBitmapData(nullptr);
    data.reset();
    // The end of the BitmapData must release its texture in the store as well.
    EXPECT_EQ(renderer->textures().size(), before - 1);
}

TEST(PictureLifetime, ClosingTheRendererGivesGpuPicturesBack) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    BitmapData data(2, 2, true, 0xFF0000FF);
    {
        // Lives in an inner scope so that it closes while sdl still exists: the pixels have to be
        // read back from the texture at that moment.
        Renderer renderer(sdl);
        data.moveToGpu(renderer.textures());
        EXPECT_TRUE(data.onGpuOnly());
    }
    EXPECT_FALSE(data.onGpuOnly());
    EXPECT_EQ(data.getPixel32(1, 1), 0xFF0000FFu);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// A software renderer of its own, drawing onto a small surface.
struct OwnRenderer {
    // Members are initialised in the order they are declared, and each one needs the one before
    // it, so these three lines cannot change places.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(sdl, surface);
    ~OwnRenderer() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // The root is passed in, so two renderers can draw the same stage, which the tests below
    // depend on.
    void draw(const DisplayObject& root) {
        renderer->clear(0);
        renderer->render(root);
        renderer->flush();
    }
    std::size_t bitmaps() const { return renderer->textures().bitmapCount(); }
};

TEST(PictureLifetime, ABitmapThatGoesIsForgottenByEveryRendererThatDrewIt) {
    // Whichever renderer closes first, the bitmap's end reaches the ones left
    // and never the one gone (the sanitiser build sees a stale one).
    for (const bool firstCloses : {false, true}) {
        // Held by pointer so that it can be closed halfway through the round, while `second` lives
        // on to the end of it.
        auto first = std::make_unique<OwnRenderer>();
        OwnRenderer second;
        auto data = std::make_unique<BitmapData>(4, 4, true, 0xFF00FF00);
        Stage stage(16, 16);
        Bitmap shown(data.get());
        stage.addChild(&shown);
        first->draw(stage);
        second.draw(stage);
        // Each renderer keeps an entry of its own for the one bitmap.
        EXPECT_EQ(first->bitmaps(), 1u);
        EXPECT_EQ(second.bitmaps(), 1u);
        if (firstCloses) first.reset();
        stage.removeChild(&shown);
        shown.setBitmapData(nullptr);
        // The bitmap's end has to reach two stores in one round and one store in the other.
        data.reset();
        EXPECT_EQ(second.bitmaps(), 0u) << firstCloses;
        if (first) {
            EXPECT_EQ(first->bitmaps(), 0u);
        }
    }
}

TEST(PictureLifetime, ARendererGivesBackThePixelsOnlyItHolds) {
    // The older of two renderers keeps a still bitmap's only copy; the bitmap
    // reads from it, and has its pixels again when it closes.
    auto older = std::make_unique<OwnRenderer>();
    OwnRenderer newer;
    BitmapData data(3, 2, true, 0xFF0000FF);
    data.setPixel32(2, 1, 0x80123456);
    Stage stage(16, 16);
    Bitmap shown(&data);
    stage.addChild(&shown);
    // Drawn unchanged for long enough, the bitmap gives up its own pixels. The limit of 64 frames
    // past STILL_FRAMES ends the loop if that does not happen, and the ASSERT then reports it.
    for (std::uint64_t i = 0; i < TextureStore::STILL_FRAMES + 64 && !data.onGpuOnly(); ++i) older->draw(stage);
    ASSERT_TRUE(data.onGpuOnly());
    EXPECT_EQ(newer.bitmaps(), 0u);
    // This read brings the pixels back to the bitmap, so the second loop has to let it grow still
    // again before the closing can be tested.
    EXPECT_EQ(data.getPixel32(2, 1), 0x80123456u);
    EXPECT_FALSE(data.onGpuOnly());
    for (std::uint64_t i = 0; i < TextureStore::STILL_FRAMES + 64 && !data.onGpuOnly(); ++i) older->draw(stage);
    ASSERT_TRUE(data.onGpuOnly());
    older.reset();
    EXPECT_FALSE(data.onGpuOnly());
    // One pixel set by hand and one from the original fill, so a picture that came back blank or
    // in one colour would be noticed.
    EXPECT_EQ(data.getPixel32(2, 1), 0x80123456u);
    EXPECT_EQ(data.getPixel32(0, 0), 0xFF0000FFu);
}

TEST(PictureLifetime, WithoutARendererPicturesStayOnTheCpu) {
    BitmapData data(2, 2, true, 0xFF0000FF);
    // An uploader that takes nothing: the bitmap must then keep its pixels and stay readable.
    NoBitmapUploader none;
    data.moveToGpu(none);
    EXPECT_FALSE(data.onGpuOnly());
    EXPECT_EQ(data.getPixel32(1, 1), 0xFF0000FFu);
}

TEST(PictureLifetime, APictureMovedToTheGpuGoesToTheRendererGivenNotTheNewest) {
    // Whichever of two renderers opened last, the picture lives only in the
    // one it was handed to, and comes back when that one closes.
    for (const bool toOlder : {true, false}) {
        // Both are held by pointer, since the round decides which of them closes first.
        auto older = std::make_unique<OwnRenderer>();
        auto newer = std::make_unique<OwnRenderer>();
        BitmapData data(3, 2, true, 0xFF0000FF);
        data.setPixel32(2, 1, 0x80123456);
        OwnRenderer& given = toOlder ? *older : *newer;
        data.moveToGpu(given.renderer->textures());
        ASSERT_TRUE(data.onGpuOnly()) << toOlder;
        // The counts tell which store took the picture; neither renderer has drawn anything yet.
        EXPECT_EQ(older->bitmaps(), toOlder ? 1u : 0u);
        EXPECT_EQ(newer->bitmaps(), toOlder ? 0u : 1u);
        // The other one closing leaves the picture where it is.
        (toOlder ? newer : older).reset();
        EXPECT_TRUE(data.onGpuOnly()) << toOlder;
        (toOlder ? older : newer).reset();
        EXPECT_FALSE(data.onGpuOnly()) << toOlder;
        EXPECT_EQ(data.getPixel32(2, 1), 0x80123456u);
        EXPECT_EQ(data.getPixel32(0, 0), 0xFF0000FFu);
    }
}
}  // namespace

namespace {
TEST_F(Picture, UnmeasurableDrawingsDrawNothingAndDoNotFail) {
    Shape broken;
    broken.graphics().beginFill(0xFFFFFF);
    // A width that is not a number gives the drawing no usable bounds. With a real width over 5,
    // the probe at (5, 5) would be white.
    broken.graphics().drawRect(0, 0, std::nan(""), 10);
    Shape faraway;
    square(faraway.graphics(), 0xFFFFFF, 1, 0, 0, 10);
    // Finite, but far outside the range of int, where a plain conversion to pixel coordinates is
    // undefined in C++.
    faraway.setX(1e300);
    stage.addChild(&broken);
    stage.addChild(&faraway);
    draw();
    EXPECT_EQ(px(5, 5), 0u);
}
}  // namespace

namespace {
TEST_F(Picture, DrawingsThatLookAlikeAreRasterisedOnce) {
    Shape a, b;
    square(a.graphics(), 0x00FF00, 0.5, 0, 0, 10);
    square(b.graphics(), 0x00FF00, 0.5, 0, 0, 10);
    b.setX(30);
    stage.addChild(&a);
    stage.addChild(&b);
    const auto n = renderer->rasterisations();
    draw();
    // Two separate Shapes with equal drawings share one picture; position is not part of what
    // makes drawings alike.
    EXPECT_EQ(renderer->rasterisations(), n + 1);
    EXPECT_EQ(px(5, 5), px(35, 5));
}

TEST_F(Picture, AClipBackOnAFrameItShowedIsNotRasterisedAgain) {
    MovieClip clip(3, [](MovieClip& m, int frame) {
        m.graphics().clear();
        // Frame 1 draws a square of 4 pixels, frame 2 of 8 and frame 3 of 12, so the probes at 4 *
        // frame - 1 and 4 * frame tell which frame is showing.
        square(m.graphics(), 0xFFFFFF, 1, 0, 0, 4.0 * frame);
    });
    stage.addChild(&clip);
    const auto n = renderer->rasterisations();
    for (int round = 0; round < 3; ++round)
        for (int frame = 1; frame <= 3; ++frame) {
            clip.gotoAndStop(frame);
            draw();
            EXPECT_EQ(px(4 * frame - 1, 0), 0xFFFFFFu);
            EXPECT_EQ(px(4 * frame, 0), 0u);
        }
    // Nine draws but three pictures: the second and third rounds must find the frames of the
    // first, although the clip clears and draws its graphics anew.
    EXPECT_EQ(renderer->rasterisations(), n + 3);
}

TEST_F(Picture, RasterisationsOverTheBudgetGoLeastRecentlyDrawnFirst) {
    // Room for three pictures of 20 by 20 at four bytes a pixel, 4800 bytes, while six are drawn
    // below.
    renderer->textures().rasterBudget = 3 * 20 * 20 * 4;
    Shape s;
    stage.addChild(&s);
    for (int i = 0; i < 6; ++i) {
        s.graphics().clear();
        // Each round has a colour of its own, from 0x010101 to 0x060606; equal drawings would
        // share one picture and the budget would not be reached.
        square(s.graphics(), 0x010101 * std::uint32_t(i + 1), 1, 0, 0, 20);
        draw();
    }
    EXPECT_LE(renderer->textures().rasterBytes(), renderer->textures().rasterBudget);
    // The last drawn is still kept; the first is drawn again.
    auto n = renderer->rasterisations();
    draw();
    EXPECT_EQ(renderer->rasterisations(), n);
    s.graphics().clear();
    // Looks like the very first square, whose picture must have made room for later ones, so it
    // costs one rasterisation again.
    square(s.graphics(), 0x010101, 1, 0, 0, 20);
    draw();
    EXPECT_EQ(renderer->rasterisations(), n + 1);
    EXPECT_EQ(px(5, 5), 0x010101u);
}

TEST_F(Picture, ALargeDrawingMostlyOffTheTargetIsRasterisedWhereItShows) {
    Shape bar;
    GradientFill g;
    g.colors = {0xFF0000, 0x0000FF};
    g.alphas = {1, 1};
    g.ratios = {0, 1};
    g.x0 = 0;
    g.x1 = 3000;
    bar.graphics().beginGradientFill(g);
    bar.graphics().drawRect(0, 0, 3000, 200);
    bar.graphics().endFill();
    bar.setX(-1500);
    stage.addChild(&bar);
    draw();
    // The whole bar would take 2400000 bytes and the limit is an eighth of that, 300000. The
    // visible 64 by 64 pixels need 16384, which leaves room for a margin.
    EXPECT_LT(renderer->textures().rasterBytes(), 3000u * 200 * 4 / 8);
    // What shows is the bar's middle, as Cairo draws it (within rounding).
    BitmapData reference(64, 64, true, 0);
    Matrix m;
    // Stands in for setX(-1500), so that the reference shows the same stretch of the gradient as
    // the target.
    m.translate(-1500, 0);
    reference.draw(bar, m, true);
    for (int x = 0; x < 64; x += 9) {
        const std::uint32_t got = px(x, 30), want = reference.getPixel32(x, 30) & 0xFFFFFF;
        for (int shift : {0, 8, 16}) EXPECT_NEAR(int(got >> shift & 0xFF), int(want >> shift & 0xFF), 3) << x;
    }
}

TEST_F(Picture, APictureInPiecesDrawsAsTheWholeTexture) {
    // Transparent, translucent and opaque regions, drawn over a pattern.
    BitmapData picture(60, 50, true, 0);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) {
            std::uint32_t a = x < 10 ? 0 : x < 30 ? std::uint32_t(40 + 5 * y) : 255;
            // Cuts a transparent corner out of the opaque part, so that the opaque region is not a
            // plain rectangle.
            if (y > 40 && x > 45) a = 0;
            picture.setPixel32(x, y, a << 24 | std::uint32_t(x * 4) << 16 | std::uint32_t(y * 5) << 8 | 0x77);
        }
    BitmapData pattern(64, 64, false, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pattern.setPixel32(x, y, (x / 8 + y / 8) % 2 ? 0xFF204060u : 0xFFC0A080u);
    Bitmap under(&pattern), over(&picture);
    // At (3, 7) the picture ends at column 62 and row 56, inside the target, so nothing of it is
    // clipped.
    over.setX(3);
    over.setY(7);
    stage.addChild(&under);
    stage.addChild(&over);
    draw();
    // The same through SDL alone, as one texture.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    const auto upload = [&](const BitmapData& d) {
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, d.width(), d.height());
        SDL_UpdateTexture(t, nullptr, d.pixels(), d.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* a = upload(pattern);
    SDL_Texture* b = upload(picture);
    SDL_Rect at{3, 7, 60, 50};
    // The pattern is as large as the target, so copying it without rectangles does not scale it.
    // It goes first, as `under` does on the stage.
    SDL_RenderCopy(r, a, nullptr, nullptr);
    SDL_RenderCopy(r, b, nullptr, &at);
    // The surface's memory is read next, so SDL's queued copies have to be carried out now.
    SDL_RenderFlush(r);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(px(x, y), static_cast<const std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF) << x << "," << y;
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}
}  // namespace

namespace {
// A help about to fade in: two colours, so a picture and not a fill.
std::unique_ptr<Sprite> panel(double x, double y) {
    auto holder = std::make_unique<Sprite>();
    holder->setX(x);
    holder->setY(y);
    // The holder owns the shape, so the pointer stays valid as long as the returned Sprite lives.
    auto* s = holder->addOwnedChild(std::make_unique<Shape>());
    s->graphics().beginFill(0xFF0000, 1);
    s->graphics().drawRect(0, 0, 6, 6);
    s->graphics().endFill();
    s->graphics().beginFill(0x00FF00, 1);
    s->graphics().drawRect(6, 0, 6, 6);
    s->graphics().endFill();
    return holder;
}

TEST_F(Picture, APictureDrawnAheadShowsOnItsFirstFrameWithoutRasterising) {
    Sprite parent;
    parent.setScaleX(2);
    parent.setScaleY(2);
    stage.addChild(&parent);
    draw();
    std::unique_ptr<Sprite> help = panel(3, 4);
    // Drawing ahead must rasterise it even though it is invisible at this moment.
    help->setAlpha(0);
    const auto before = renderer->rasterisations();
    // The help is not in the tree yet, so the matrix of its future parent is passed in. Without
    // the scale of 2 the picture made here would have the wrong size and the first frame would
    // rasterise again.
    EXPECT_TRUE(renderer->drawAhead(*help, parent.concatenatedMatrix(), 1000));
    EXPECT_EQ(renderer->rasterisations(), before + 1);
    // Nothing of it reaches the target.
    draw();
    EXPECT_EQ(px(8, 10), 0u);
    help->setAlpha(1);
    parent.addChild(help.get());
    draw();
    EXPECT_EQ(renderer->rasterisations(), before + 1);
    // Scaled by 2, the panel starts at (6, 8), red up to column 17 and green from 18 to 29.
    EXPECT_EQ(px(8, 10), 0xFF0000u);
    EXPECT_EQ(px(20, 10), 0x00FF00u);
}

TEST_F(Picture, DrawingAheadStopsWhenItsTimeIsUpAndGoesOnWhereItStopped) {
    Sprite all;
    std::vector<std::unique_ptr<Sprite>> parts;
    for (int i = 0; i < 3; ++i) {
        parts.push_back(panel(0, 10 * i));
        // Different scales make three different pictures; equal panels would share one
        // rasterisation and the counts below would not add up.
        parts.back()->setScaleX(1 + i);
        all.addChild(parts.back().get());
    }
    draw();
    const auto before = renderer->rasterisations();
    // No time at all: one picture a call.
    EXPECT_FALSE(renderer->drawAhead(all, Matrix{}, 0));
    EXPECT_EQ(renderer->rasterisations(), before + 1);
    EXPECT_FALSE(renderer->drawAhead(all, Matrix{}, 0));
    // The third call makes the last picture and reports that all is done; a further call finds
    // nothing to do and returns true as well.
    EXPECT_TRUE(renderer->drawAhead(all, Matrix{}, 0));
    EXPECT_EQ(renderer->rasterisations(), before + 3);
    EXPECT_TRUE(renderer->drawAhead(all, Matrix{}, 0));
    stage.addChild(&all);
    draw();
    // All three pictures were ready, so the first frame that shows them adds none.
    EXPECT_EQ(renderer->rasterisations(), before + 3);
}
}  // namespace
