/*
 * Checks the pixel arithmetic of PixelCopy against SDL's software renderer, bit for bit in the
 * three colour channels. Each test prepares the same source and destination for both sides, lets
 * SDL draw into a surface, runs PixelCopy on plain arrays and compares pixel by pixel. SDL queues
 * its drawing, so it has to be flushed before the surface's memory is read. The last test checks
 * the division by 255 on its own.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/render/PixelCopy.hpp"

namespace {
// Every source channel value at every alpha, over destinations of many
// values: what SDL's software renderer makes of a copy, and what the rows
// make of it, must be the same.
constexpr int SIDE = 256;

// One way of copying, said twice: `blend` goes to SDL's texture and `mode` to PixelCopy::row(), so
// the two must stand for the same operation. The same mods go to both sides.
struct Case {
    const char* name;
    SDL_BlendMode blend;
    PixelCopy::Mode mode;
    PixelCopy::Mods mods;
};

// Row by row one alpha; or, `mixed`, runs of four opaque pixels between runs
// of four of alphas of their own, some opaque, so that opaque pixels come
// both in whole groups and among others.
std::vector<std::uint32_t> sources(bool mixed = false) {
    std::vector<std::uint32_t> px(std::size_t(SIDE) * SIDE);
    for (int a = 0; a < SIDE; ++a)
        for (int s = 0; s < SIDE; ++s) {
            // In row 0 of the mixed picture, columns 0 to 3 are opaque, column 4 gets 4 * 11 = 44
            // and column 5 is opaque again, because 25 is odd.
            const int alpha = !mixed ? a : s % 8 < 4 ? 255 : (a * 3 + s * 5) % 2 ? 255 : (a + s * 11) & 0xFF;
            // Red follows the column and green runs against it, so the channels cannot be swapped
            // unnoticed: row 10, column 3 of the unmixed picture is 0x0A03FC1F.
            px[std::size_t(a) * SIDE + s] = std::uint32_t(alpha) << 24 | std::uint32_t(s) << 16 |
                                            std::uint32_t(255 - s) << 8 | std::uint32_t((s * 7 + a) & 0xFF);
        }
    return px;
}

TEST(PixelCopy, RowsBlendAsSdlsSoftwareRendererDoes) {
    using PixelCopy::Mode;
    // The alpha mods 0, 1 and 254 are the ends of the range, where a rounding that is slightly off
    // shows most easily.
    const Case cases[] = {
        {"blend", SDL_BLENDMODE_BLEND, Mode::BlendQuick, {}},
        {"blend, alpha mod", SDL_BLENDMODE_BLEND, Mode::Blend, {255, 255, 255, 77}},
        {"blend, alpha mod of 1", SDL_BLENDMODE_BLEND, Mode::Blend, {255, 255, 255, 1}},
        {"blend, alpha mod of 0", SDL_BLENDMODE_BLEND, Mode::Blend, {255, 255, 255, 0}},
        {"blend, alpha mod of 254", SDL_BLENDMODE_BLEND, Mode::Blend, {255, 255, 255, 254}},
        {"blend, one colour mod", SDL_BLENDMODE_BLEND, Mode::Blend, {255, 254, 255, 128}},
        {"blend, colour mod", SDL_BLENDMODE_BLEND, Mode::Blend, {100, 200, 30, 255}},
        {"blend, both", SDL_BLENDMODE_BLEND, Mode::Blend, {10, 250, 128, 200}},
        {"add", SDL_BLENDMODE_ADD, Mode::Add, {}},
        {"add, mods", SDL_BLENDMODE_ADD, Mode::Add, {90, 255, 180, 140}},
        {"none, colour mod", SDL_BLENDMODE_NONE, Mode::ReplaceTinted, {100, 160, 255, 255}},
    };
    // This format has no alpha, so the comparison below leaves out the top byte.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE);
    std::vector<std::uint32_t> ours(std::size_t(SIDE) * SIDE);
    // Eight pixels at a time where the processor can, and four; as it was
    // for the tests after this one.
    const bool wide = PixelCopy::wideLanes();
    // Done by a destructor because a failed ASSERT returns from the middle of the loops.
    struct AsTheyWere {
        ~AsTheyWere() { PixelCopy::useWideLanes(true); }
    } restore;
    // Where `wide` is false, both passes run with wide lanes off.
    for (const bool lanes : {wide, false})
    for (const bool mixed : {false, true})
    for (const Case& c : cases) {
        PixelCopy::useWideLanes(lanes);
        SCOPED_TRACE(std::string(c.name) + (mixed ? ", alphas mixed" : "") + (lanes ? ", eight at a time" : ""));
        const std::vector<std::uint32_t> source = sources(mixed);
        SDL_UpdateTexture(texture, nullptr, source.data(), SIDE * 4);
        // 52 destinations from 0 to 255. For d = 100 the pixel under the copy is 0xFF649B32, and
        // SDL's clear below must paint the same colour.
        for (int d = 0; d < 256; d += 5) {
            const std::uint32_t under = 0xFF000000u | std::uint32_t(d) << 16 | std::uint32_t(255 - d) << 8 | std::uint32_t(d / 2);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, d, 255 - d, d / 2, 255);
            SDL_RenderClear(sdl);
            SDL_SetTextureBlendMode(texture, c.blend);
            SDL_SetTextureColorMod(texture, c.mods.r, c.mods.g, c.mods.b);
            SDL_SetTextureAlphaMod(texture, c.mods.a);
            SDL_RenderCopy(sdl, texture, nullptr, nullptr);
            // The surface's memory is read directly further down, and without the flush the copy
            // might still be queued.
            SDL_RenderFlush(sdl);
            // Each row in two pieces, the cut moving from row to row: rows
            // of every length up to a group and past it, and of every remainder.
            for (int y = 0; y < SIDE; ++y) {
                std::fill(ours.begin() + y * SIDE, ours.begin() + (y + 1) * SIDE, under);
                // Runs from 0 to 18, so rows such as 0 and 19 also pass a length of zero; row 20
                // is cut into 1 and 255 pixels.
                const int cut = y % 19;
                PixelCopy::row(ours.data() + y * SIDE, source.data() + y * SIDE, cut, c.mode, c.mods);
                PixelCopy::row(ours.data() + y * SIDE + cut, source.data() + y * SIDE + cut, SIDE - cut, c.mode, c.mods);
            }
            for (int y = 0; y < SIDE; ++y)
                for (int x = 0; x < SIDE; ++x) {
                    // The pitch is in bytes and may include padding, hence the division by 4
                    // instead of SIDE.
                    const std::uint32_t theirs =
                        static_cast<const std::uint32_t*>(surface->pixels)[std::size_t(y) * (surface->pitch / 4) + x];
                    ASSERT_EQ(ours[std::size_t(y) * SIDE + x] & 0xFFFFFF, theirs & 0xFFFFFF)
                        << "source " << std::hex << source[std::size_t(y) * SIDE + x] << " over " << under;
                }
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(PixelCopy, FillsBlendAsSdlsSoftwareRendererDoes) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SIDE, 1, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    // Steps of 3 reach both ends, as 255 is a multiple of 3: fully transparent and fully opaque
    // fills are included.
    for (int a = 0; a < 256; a += 3)
        for (const std::uint32_t colour : {0x000000u, 0xFFFFFFu, 0x12C07Fu, 0x808080u}) {
            std::vector<std::uint32_t> under(SIDE), ours(SIDE), over(SIDE);
            for (int x = 0; x < SIDE; ++x) under[std::size_t(x)] = 0xFF000000u | std::uint32_t(x) << 16 | std::uint32_t(255 - x) << 8 | std::uint32_t(x ^ 0x5A);
            // Written straight into the surface, which is a single row, so its pitch does not
            // matter. The fill of the previous round has been flushed by now and cannot land on
            // these pixels.
            std::memcpy(surface->pixels, under.data(), SIDE * 4);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF, a);
            SDL_RenderFillRect(sdl, nullptr);
            SDL_RenderFlush(sdl);
            // fill() works in place on a copy, because fillOver() still needs the untouched
            // `under` to read from while it writes to `over`.
            ours = under;
            PixelCopy::fill(ours.data(), SIDE, colour, std::uint8_t(a), true);
            PixelCopy::fillOver(over.data(), under.data(), SIDE, colour, std::uint8_t(a));
            for (int x = 0; x < SIDE; ++x) {
                const std::uint32_t theirs = static_cast<const std::uint32_t*>(surface->pixels)[x] & 0xFFFFFF;
                ASSERT_EQ(ours[std::size_t(x)] & 0xFFFFFF, theirs) << "alpha " << a << " colour " << std::hex << colour;
                // Compares all 32 bits: fill() and fillOver() must agree on the top byte too,
                // which is masked out against SDL.
                ASSERT_EQ(over[std::size_t(x)], ours[std::size_t(x)]);
            }
        }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(PixelCopy, DivisionByTwoHundredAndFiftyFiveRoundsDown) {
    // 255 * 255 = 65025 is the largest product of two channel values; each value up to it is
    // tried, and nothing is checked beyond it.
    for (unsigned x = 0; x <= 255u * 255u; ++x) ASSERT_EQ(PixelCopy::div255(x), x / 255) << x;
}
}  // namespace
