/*
 * Tests the drawing of shapes and clips into bitmaps ahead of their display. For a single drawing
 * this covers size, offset, cutting to a rectangle and extents that cannot be used; for a clip it
 * covers which frames get an entry, which entries share a picture and how labels turn into times.
 * Offsets are in scaled pixels and place the picture's corner relative to the drawing's own
 * origin. An uploader that leaves pictures in memory serves nearly all clip tests, and one test
 * uses a software renderer instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "support/TestClips.hpp"
#include "engine/display/convertClipToBitmaps.hpp"
#include "engine/display/convertDisplayObjectToBitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/app/Error.hpp"
#include "platform/render/Renderer.hpp"

namespace {
// With no renderer the pictures stay in their bitmaps.
NoBitmapUploader none;

TEST(ConvertDisplayObject, ACentredDrawingGetsNegativeOffsets) {
    Shape s;
    s.graphics().beginFill(0x00FF00);
    s.graphics().drawRect(-10, -5, 20, 10);
    s.setX(300);  // the source's own place does not matter
    // At scale 2 the drawing spans -20 to 20 and -10 to 10, hence the offsets; the size is 20 * 2
    // + 1 by 10 * 2 + 1.
    BitmapFrame f = convertDisplayObjectToBitmap(s, 2, 2);
    EXPECT_EQ(f.bitmapData->width(), 41);
    EXPECT_EQ(f.bitmapData->height(), 21);
    EXPECT_DOUBLE_EQ(f.offsetX, -20);
    EXPECT_DOUBLE_EQ(f.offsetY, -10);
    EXPECT_DOUBLE_EQ(f.time, 0);
    EXPECT_FALSE(f.events.has_value());
    EXPECT_EQ(f.bitmapData->getPixel32(0, 0), 0xFF00FF00u);
    // The fill covers 40 by 20 pixels, so (39, 19) is its last corner.
    EXPECT_EQ(f.bitmapData->getPixel32(39, 19), 0xFF00FF00u);
    EXPECT_EQ(f.bitmapData->getPixel32(40, 20) >> 24, 0u);  // the extra pixel stays clear
}

// The part within a rectangle is cut from the whole picture at whole pixels:
// every pixel it keeps is the whole picture's, at the same place on screen.
TEST(ConvertDisplayObject, APictureWithinARectangleIsThatPartOfTheWholeOne) {
    Shape s;
    s.graphics().beginFill(0x3366CC, 0.6);
    // The odd centre, radius and scale put the edge between pixels, and the translucent fill adds
    // blended values, so a part redrawn at a shifted position would differ from the whole.
    s.graphics().drawCircle(3.3, -2.7, 40.2);
    s.graphics().endFill();
    const double scale = 2.634;
    BitmapFrame whole = convertDisplayObjectToBitmap(s, scale, scale);
    // The rectangle is in scaled pixels and runs from -30.5 to 29.5 across and from 10.25 to
    // 210.25 down. The circle ends near (-2.7 + 40.2) * 2.634 = 98.8, so the picture's own bottom
    // edge ends the cut, while the rectangle ends it on the other sides.
    BitmapFrame part = convertDisplayObjectToBitmapWithin(s, scale, scale, {-30.5, 10.25, 60, 200});
    const double dx = part.offsetX - whole.offsetX, dy = part.offsetY - whole.offsetY;
    // Both distances must be whole numbers, or the pixels could not be matched one to one below.
    ASSERT_EQ(dx, std::floor(dx));
    ASSERT_EQ(dy, std::floor(dy));
    // From the first pixel reaching into the rectangle to the last, or the picture's edge.
    EXPECT_DOUBLE_EQ(part.offsetX, std::floor(-30.5 - whole.offsetX) + whole.offsetX);
    EXPECT_DOUBLE_EQ(part.offsetY, std::floor(10.25 - whole.offsetY) + whole.offsetY);
    EXPECT_EQ(part.bitmapData->width(), int(std::ceil(29.5 - whole.offsetX) - std::floor(-30.5 - whole.offsetX)));
    EXPECT_EQ(part.bitmapData->height(), whole.bitmapData->height() - int(dy));
    int inked = 0;
    for (int y = 0; y < part.bitmapData->height(); ++y)
        for (int x = 0; x < part.bitmapData->width(); ++x) {
            const std::uint32_t p = part.bitmapData->getPixel32(x, y);
            ASSERT_EQ(p, whole.bitmapData->getPixel32(x + int(dx), y + int(dy))) << x << ", " << y;
            inked += p != 0;
        }
    // Guards the comparison above, which would also pass if both pictures were blank.
    EXPECT_GT(inked, 1000);
}

TEST(ConvertDisplayObject, PictureSizeIsTheWholePartOfSizeTimesScalePlusOne) {
    struct Case {
        double width, scale;
        int pixels;
    };
    // The extra pixel is added before the fraction is dropped: 10.3 + 1 gives 11, 10.5 * 2 + 1
    // gives 22, and 150 * 2.634 + 1 = 396.1 gives 396.
    for (Case c : {Case{10, 1, 11}, Case{10.3, 1, 11}, Case{10.5, 2, 22}, Case{150, 2.634, 396}}) {
        Shape s;
        s.graphics().beginFill(0);
        s.graphics().drawRect(0, 0, c.width, 1);
        EXPECT_EQ(convertDisplayObjectToBitmap(s, c.scale, c.scale).bitmapData->width(), c.pixels)
            << c.width << " at " << c.scale;
    }
    // With no extent, 0 * 3 + 1 still leaves a picture of one clear pixel, so callers get a bitmap
    // even for an empty drawing.
    Shape empty;
    BitmapFrame f = convertDisplayObjectToBitmap(empty, 3, 3);
    EXPECT_EQ(f.bitmapData->width(), 1);
    EXPECT_EQ(f.bitmapData->height(), 1);
    EXPECT_EQ(f.bitmapData->getPixel32(0, 0), 0u);
}

// Collects the start times of the entries; a dropped frame shows up as a gap between them.
std::vector<double> times(const BitmapFrames& f) {
    std::vector<double> t;
    for (auto& fr : f.frames) t.push_back(fr.time);
    return t;
}

TEST(ConvertClip, OnlyConsecutiveIdenticalFramesAreDropped) {
    FrameRect a{0, 0, 4, 4, 0xFF0000}, b{0, 0, 4, 4, 0x0000FF};
    // Frames 2 and 3 repeat their neighbour, so the second entry is frame 4 at 3/30 s. In the next
    // clip the third frame equals the first but not the one before it, and keeps its entry.
    auto aaab = rectClip({a, a, a, b});
    EXPECT_EQ(times(convertClipToBitmaps(*aaab, 30, none)), (std::vector<double>{0, 3 / 30.0}));
    auto aba = rectClip({a, b, a});
    EXPECT_EQ(times(convertClipToBitmaps(*aba, 30, none)), (std::vector<double>{0, 1 / 30.0, 2 / 30.0}));
}

TEST(ConvertClip, TheLastFrameAlwaysHasAPictureOfItsOwn) {
    auto clip = sameClip(5);
    // Frames 2 to 4 are dropped, but the fifth keeps an entry at 4/30 s. Playing ends on the last
    // entry, so without it the animation would lose its length.
    BitmapFrames f = convertClipToBitmaps(*clip, 30, none);
    ASSERT_EQ(times(f), (std::vector<double>{0, 4 / 30.0}));
    // The two bitmaps are separate objects, while compare returning 0 shows that their content is
    // the same.
    EXPECT_NE(f.frames[0].bitmapData, f.frames[1].bitmapData);
    EXPECT_EQ(f.frames[0].bitmapData->compare(*f.frames[1].bitmapData), 0);
    EXPECT_EQ(clip->currentFrame(), 5);  // left on its last frame
}

TEST(ConvertClip, APictureMovedElsewhereIsShared) {
    auto clip = rectClip({{0, 0, 4, 4}, {3, 1, 4, 4}, {3, 1, 4, 4}, {0, 0, 1, 1}});
    // Frame 2 is the first picture moved by (3, 1), so it shares the bitmap with offsets doubled
    // to (6, 2). Frame 3 has the same picture in the same place and is dropped; frame 4 has
    // another size and gets its own at 3/24 s.
    BitmapFrames f = convertClipToBitmaps(*clip, 24, none, 2, 2);
    ASSERT_EQ(times(f), (std::vector<double>{0, 1 / 24.0, 3 / 24.0}));
    EXPECT_EQ(f.frames[0].bitmapData, f.frames[1].bitmapData);
    EXPECT_DOUBLE_EQ(f.frames[1].offsetX, 6);
    EXPECT_DOUBLE_EQ(f.frames[1].offsetY, 2);
}

TEST(ConvertClip, LabelsBecomeTimesOfTheirFrames) {
    auto clip = growingClip(20, {{"start", 1}, {"swing", 13}});
    BitmapFrames f = convertClipToBitmaps(*clip, 30, none);
    ASSERT_TRUE(f.labels.has_value());
    EXPECT_DOUBLE_EQ(f.labels->at("start"), 0);
    // Frame 13 begins after 12 frames, at 12/30 s.
    EXPECT_DOUBLE_EQ(f.labels->at("swing"), 0.4);
    EXPECT_EQ(f.frames.size(), 20u);

    auto plain = growingClip(3);
    // A clip without labels leaves the optional empty instead of holding an empty map, so it must
    // be tested before use.
    EXPECT_FALSE(convertClipToBitmaps(*plain, 30, none).labels.has_value());

    // The first frame is also the last here, and must give one entry, not two.
    auto one = sameClip(1, {{"only", 1}});
    BitmapFrames single = convertClipToBitmaps(*one, 30, none);
    EXPECT_EQ(times(single), (std::vector<double>{0}));
    EXPECT_DOUBLE_EQ(single.labels->at("only"), 0);
}

TEST(ConvertClip, ADeepClipIsDrawnWithItsContainer) {
    Sprite container;
    Shape frame;
    frame.graphics().beginFill(0);
    frame.graphics().drawRect(-10, -10, 5, 5);
    container.addChild(&frame);
    auto inner = growingClip(3);
    container.addChild(inner.get());
    // The inner clip supplies the frames while the whole container is drawn, so the still shape
    // beside it fixes the left edge at -10 in each picture.
    BitmapFrames f = convertDeepClipToBitmaps(container, *inner, 30, none);
    ASSERT_EQ(f.frames.size(), 3u);
    EXPECT_DOUBLE_EQ(f.frames[0].offsetX, -10);
    EXPECT_EQ(f.frames[2].bitmapData->width(), 14);  // from -10 to 3, plus one
}

TEST(ConvertClip, WithARendererThePicturesLiveOnTheGpuOnly) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    // Draws into a plain surface in memory, so no window is needed.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends the life of the wrapper, the clip and the pictures before the SDL
        // renderer they depend on is destroyed.
        Renderer renderer(sdl);
        FrameRect a{0, 0, 4, 4, 0xFF0000}, b{0, 0, 4, 4, 0x0000FF};
        auto clip = rectClip({a, a, b, b, a});
        BitmapFrames f = convertClipToBitmaps(*clip, 30, renderer.textures());
        ASSERT_EQ(times(f), (std::vector<double>{0, 2 / 30.0, 4 / 30.0}));
        for (auto& fr : f.frames) EXPECT_TRUE(fr.bitmapData->onGpuOnly());
        EXPECT_EQ(f.frames[1].bitmapData->getPixel32(1, 1), 0xFF0000FFu);  // still readable
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
}  // namespace

namespace {
TEST(ConvertDisplayObject, AnUnmeasurableDrawingGivesTheEmptyPicture) {
    Shape broken;
    broken.graphics().beginFill(0);
    // A width that is not a number has to count as none, giving 0 * 2 + 1 = 1 pixel, and must not
    // spoil the height, which is still 10 * 2 + 1 = 21.
    broken.graphics().drawRect(0, 0, std::nan(""), 10);
    BitmapFrame f = convertDisplayObjectToBitmap(broken, 2, 2);
    EXPECT_EQ(f.bitmapData->width(), 1);  // no extent across
    EXPECT_EQ(f.bitmapData->height(), 21);
}

TEST(ConvertDisplayObject, APictureTooLargeIsAClearError) {
    Shape huge;
    huge.graphics().beginFill(0);
    huge.graphics().drawRect(0, 0, 1e6, 10);
    // One side out of range is enough: the height is just 10, and the call must throw rather than
    // return a missing or cut picture.
    EXPECT_THROW(convertDisplayObjectToBitmap(huge, 1, 1), Error);
}
}  // namespace
