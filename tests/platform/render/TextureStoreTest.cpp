#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"

namespace {
constexpr int W = 320, H = 200;

struct Store : ::testing::Test {
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl, surface);
    }
    void TearDown() override {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void draw() {
        renderer->clear(0);
        renderer->render(stage);
    }
    TextureStore& store() { return renderer->textures(); }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    Stage stage{W, H};
};

// A picture the cutter cuts into many pieces: blobs far apart in rows,
// some opaque, some not.
std::unique_ptr<BitmapData> scattered(int w, int h, std::uint32_t seed) {
    auto data = std::make_unique<BitmapData>(w, h, true, 0);
    for (int by = 0; by + 20 <= h; by += 70)
        for (int bx = 0; bx + 30 <= w; bx += 100)
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 30; ++x) {
                    const std::uint32_t a = (bx / 100) % 2 ? 0xFF : std::uint32_t(40 + 6 * x);
                    data->setPixel32(bx + x, by + y, a << 24 | ((seed * 2654435761u + std::uint32_t(x * 7 + y * 13 + bx + by)) & 0xFFFFFF));
                }
    return data;
}

TEST_F(Store, APictureOfManyPiecesIsOneTextureAndReadsBackExactly) {
    auto data = scattered(300, 180, 1);
    std::vector<std::uint32_t> original(data->pixels(), data->pixels() + 300 * 180);
    Bitmap shown(data.get());
    stage.addChild(&shown);
    draw();
    const TextureStore::Entry* e = store().find(data->renderId());
    ASSERT_NE(e, nullptr);
    EXPECT_GT(e->picture.pieces.size(), 4u);
    EXPECT_EQ(e->picture.sheets.size(), 1u);
    EXPECT_EQ(store().textureCount(), 1u);
    // What shows is the picture, piece for piece.
    const auto* screen = static_cast<const std::uint32_t*>(surface->pixels);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 300; ++x) {
            const std::uint32_t p = original[std::size_t(y) * 300 + x];
            if ((p >> 24) != 0xFF) continue;
            ASSERT_EQ(screen[std::size_t(y) * (surface->pitch / 4) + x] & 0xFFFFFF, p & 0xFFFFFF) << x << "," << y;
        }
    // Its only copy on the renderer, and back again exactly.
    data->moveToGpu(store());
    ASSERT_TRUE(data->onGpuOnly());
    std::vector<std::uint32_t> back(data->pixels(), data->pixels() + 300 * 180);
    EXPECT_EQ(back, original);
}

TEST_F(Store, AFreedTextureServesTheNextPictureOfItsSize) {
    auto first = scattered(300, 180, 1);
    Bitmap shown(first.get());
    stage.addChild(&shown);
    draw();
    ASSERT_EQ(store().textureCount(), 1u);
    auto second = scattered(300, 180, 2);
    shown.setBitmapData(second.get());
    first.reset();
    draw();
    draw();
    EXPECT_EQ(store().textureCount(), 1u);
    // A freed texture nobody takes goes in the end.
    stage.removeChild(&shown);
    shown.setBitmapData(nullptr);
    second.reset();
    for (std::uint64_t i = 0; i <= TextureStore::SPARE_FRAMES + 2; ++i) draw();
    EXPECT_EQ(store().textureCount(), 0u);
}

TEST_F(Store, EvictionTakesAFewAFrameAndNeverWhatTheFrameShows) {
    std::vector<std::unique_ptr<Shape>> shapes;
    const int many = int(TextureStore::EVICTIONS_PER_FRAME) * 2 + 10;
    for (int i = 0; i < many; ++i) {
        auto s = std::make_unique<Shape>();
        // Not one flat colour: each a texture of its own.
        s->graphics().beginFill(0x010101u * std::uint32_t(i + 1), 0.5);
        s->graphics().drawRect(0, 0, 10, 10);
        s->graphics().endFill();
        s->setX(10 * (i % 32));
        s->setY(10 * (i / 32));
        stage.addChild(s.get());
        shapes.push_back(std::move(s));
    }
    draw();
    const std::size_t all = store().size();
    ASSERT_EQ(all, std::size_t(many));
    for (auto& s : shapes) stage.removeChild(s.get());
    // Over the budget by far: a few go each frame, the one shown stays.
    store().rasterBudget = 1;
    stage.addChild(shapes[7].get());
    std::size_t before = store().size();
    int frames = 0;
    for (; frames < 10 && store().size() > 1; ++frames) {
        draw();
        const std::size_t now = store().size();
        EXPECT_LE(before - now, TextureStore::EVICTIONS_PER_FRAME);
        before = now;
    }
    EXPECT_GE(frames, 3);
    EXPECT_EQ(store().size(), 1u);
    const auto n = renderer->rasterisations();
    draw();
    EXPECT_EQ(renderer->rasterisations(), n);
}

TEST_F(Store, ABitmapLeftUnchangedKeepsItsPixelsOnceAndAChangedOneTwice) {
    auto still = scattered(200, 100, 3);
    BitmapData canvas(50, 50, true, 0xFF102030);
    Bitmap a(still.get()), b(&canvas);
    b.setY(120);
    stage.addChild(&a);
    stage.addChild(&b);
    for (std::uint64_t i = 0; i < TextureStore::STILL_FRAMES + 70; ++i) {
        canvas.setPixel32(int(i % 50), 0, 0xFFFFFFFFu);
        draw();
    }
    EXPECT_TRUE(still->onGpuOnly());
    EXPECT_FALSE(canvas.onGpuOnly());
    // Read or changed again, it is its own as before.
    EXPECT_EQ(still->getPixel32(0, 0) >> 24, 40u);
    still->setPixel32(1, 1, 0xFF00FF00u);
    draw();
    EXPECT_EQ(static_cast<const std::uint32_t*>(surface->pixels)[surface->pitch / 4 + 1] & 0xFFFFFF, 0x00FF00u);
}
}  // namespace

namespace {
TEST_F(Store, WhatAMovingDrawingShowedForAMomentGoesBeforeWhatStayedOnScreen) {
    // A help that stayed up for a while, then the frames of an animation.
    Shape help, moving;
    help.graphics().beginFill(0x3050A0, 1);
    help.graphics().drawRect(0, 0, 40, 40);
    help.graphics().endFill();
    stage.addChild(&help);
    for (int i = 0; i < 10; ++i) draw();
    stage.removeChild(&help);
    stage.addChild(&moving);
    for (int i = 0; i < 12; ++i) {
        moving.graphics().clear();
        moving.graphics().beginFill(0x010101u * std::uint32_t(i + 1), 1);
        moving.graphics().drawRect(0, 0, 40, 40);
        moving.graphics().endFill();
        draw();
        // Room for a few pictures: the animation's older frames go first.
        store().rasterBudget = 4 * 42 * 42 * 4;
    }
    stage.removeChild(&moving);
    stage.addChild(&help);
    const auto n = renderer->rasterisations();
    draw();
    EXPECT_EQ(renderer->rasterisations(), n);
}
}  // namespace

namespace {
TEST_F(Store, APictureDrawnAheadWaitsForItsShowingWhileOthersGo) {
    Shape help;
    help.graphics().beginFill(0x3050A0, 0.5);
    help.graphics().drawRect(0, 0, 40, 40);
    help.graphics().endFill();
    draw();
    ASSERT_TRUE(renderer->drawAhead(help, Matrix{}, 1000));
    // Pictures that stayed on screen, far over a budget with room for two.
    store().rasterBudget = 2 * 42 * 42 * 4;
    std::vector<std::unique_ptr<Shape>> shown;
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_unique<Shape>();
        s->graphics().beginFill(0x010101u * std::uint32_t(i + 1), 0.5);
        s->graphics().drawRect(0, 0, 40, 40);
        s->graphics().endFill();
        stage.addChild(s.get());
        for (int k = 0; k < 6; ++k) draw();
        stage.removeChild(s.get());
        shown.push_back(std::move(s));
    }
    const auto n = renderer->rasterisations();
    stage.addChild(&help);
    draw();
    EXPECT_EQ(renderer->rasterisations(), n);
    stage.removeChild(&help);
    // Once shown it is a picture like the others: it goes for newer ones.
    for (int k = 0; k < 6; ++k) {
        stage.addChild(shown[std::size_t(k)].get());
        draw();
        draw();
        stage.removeChild(shown[std::size_t(k)].get());
    }
    stage.addChild(&help);
    draw();
    EXPECT_GT(renderer->rasterisations(), n + 1);
}
}  // namespace

namespace {
// Translucent squares, each a rasterisation and a texture of its own.
std::unique_ptr<Shape> square(int i, int x, int y) {
    auto s = std::make_unique<Shape>();
    s->graphics().beginFill(0x010101u * std::uint32_t(i + 1), 0.5);
    s->graphics().drawRect(0, 0, 40, 40);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

TEST_F(Store, ANewPictureInAFullStoreFreesRoomBeforeItComes) {
    std::vector<std::unique_ptr<Shape>> shapes;
    for (int i = 0; i < 4; ++i) {
        shapes.push_back(square(i, 50 * i, 0));
        stage.addChild(shapes.back().get());
        draw();
        stage.removeChild(shapes.back().get());
    }
    ASSERT_EQ(store().rasterCount(), 4u);
    // Room for exactly what is kept: the next picture takes an old one's place.
    store().rasterBudget = store().rasterBytes();
    const std::size_t textures = store().textureCount();
    auto next = square(9, 0, 100);
    stage.addChild(next.get());
    draw();
    EXPECT_LE(store().rasterBytes(), store().rasterBudget);
    // The old picture's texture is gone, not kept beside the new one.
    EXPECT_EQ(store().textureCount(), textures);
    // The oldest went; the newer ones stay.
    const auto n = renderer->rasterisations();
    stage.removeChild(next.get());
    stage.addChild(shapes[3].get());
    draw();
    EXPECT_EQ(renderer->rasterisations(), n);
}

TEST_F(Store, PicturesOfOneFrameAllShowHoweverSmallTheBudget) {
    std::vector<std::unique_ptr<Shape>> shapes;
    for (int i = 0; i < 3; ++i) shapes.push_back(square(i + 100, 60 * i, 20));
    store().rasterBudget = 1;
    for (auto& s : shapes) stage.addChild(s.get());
    draw();
    // Each square shows: none was dropped for the next one of its frame.
    const auto* screen = static_cast<const std::uint32_t*>(surface->pixels);
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t v = 0x010101u * std::uint32_t(i + 101);
        const std::uint32_t p = screen[std::size_t(40) * (surface->pitch / 4) + std::size_t(60 * i + 20)];
        // Half of the colour over black.
        EXPECT_NEAR(double(p & 0xFF), double(v & 0xFF) / 2, 2) << i;
    }
    EXPECT_EQ(store().rasterCount(), 3u);
    // Once not drawn, they go.
    for (auto& s : shapes) stage.removeChild(s.get());
    draw();
    EXPECT_EQ(store().rasterCount(), 0u);
}
}  // namespace

namespace {
TEST_F(Store, ALargeNewPictureMakesRoomFromManySmallOnes) {
    // Far more small pictures than a frame drops at its end.
    std::vector<std::unique_ptr<Shape>> small;
    const int many = int(TextureStore::EVICTIONS_PER_FRAME) * 6;
    for (int i = 0; i < many; ++i) {
        auto s = std::make_unique<Shape>();
        s->graphics().beginFill(0x010101u * std::uint32_t(i % 250 + 1), 0.5);
        s->graphics().drawRect(0, 0, 8, 8);
        s->graphics().endFill();
        s->setX(10 * (i % 32));
        s->setY(10 * (i / 32));
        stage.addChild(s.get());
        small.push_back(std::move(s));
    }
    draw();
    for (auto& s : small) stage.removeChild(s.get());
    store().rasterBudget = store().rasterBytes();
    // A picture nearly as large as the small ones together.
    Shape large;
    large.graphics().beginFill(0x80C040, 0.5);
    large.graphics().drawRect(0, 0, 160, 90);
    large.graphics().endFill();
    stage.addChild(&large);
    draw();
    ASSERT_GT(large.getBounds(&large).width * large.getBounds(&large).height * 4,
              double(TextureStore::EVICTIONS_PER_FRAME) * 8 * 8 * 4);
    EXPECT_LE(store().rasterBytes(), store().rasterBudget);
    // Only as many as it needed went.
    EXPECT_GT(store().rasterCount(), 1u);
}
}  // namespace
