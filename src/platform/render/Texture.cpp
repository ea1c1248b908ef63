/*
 * Holds one block of ARGB pixels, either as a static SDL texture or as memory of its own, as
 * decided by the factory that made it. From then on `pixels_` tells the two apart: an update goes
 * into the memory when there is some, and to SDL otherwise. For a texture in memory, `sdl` makes
 * an SDL copy on request, which lasts until the next update.
 */
#include "platform/render/Texture.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {
SDL_Texture* make(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}
}  // namespace

Texture* Texture::onGpu(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* t = make(renderer, width, height);
    if (!t) return nullptr;
    Texture* out = new Texture(width, height);
    out->sdl_ = t;
    return out;
}

Texture* Texture::inMemory(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    // Large blocks are mapped on their own (see RuntimeDisplay), so a freed
    // texture gives its memory back.
    auto* pixels = static_cast<std::uint32_t*>(std::malloc(std::size_t(width) * std::size_t(height) * 4));
    if (!pixels) return nullptr;
    Texture* out = new Texture(width, height);
    out->pixels_ = pixels;
    return out;
}

Texture::~Texture() {
    if (sdl_) SDL_DestroyTexture(sdl_);
    std::free(pixels_);
}

void Texture::update(const std::uint32_t* from, int stride, int x, int y, int w, int h) {
    // A width of zero or less means the whole texture, whatever x, y and h say.
    if (w <= 0) {
        x = y = 0;
        w = width_;
        h = height_;
    }
    if (pixels_) {
        for (int row = 0; row < h; ++row)
            std::memcpy(pixels_ + std::ptrdiff_t(y + row) * width_ + x, from + std::ptrdiff_t(row) * stride,
                        std::size_t(w) * 4);
        // Dropped rather than refreshed: the next `sdl` call copies the whole memory again, so
        // several updates in a row cost one copy. A pointer got from `sdl` before this no longer
        // holds.
        if (mirrored_) {
            SDL_DestroyTexture(sdl_);
            sdl_ = nullptr;
            mirrored_ = false;
        }
        return;
    }
    const SDL_Rect at{x, y, w, h};
    if (sdl_) SDL_UpdateTexture(sdl_, &at, from, stride * 4);
}

SDL_Texture* Texture::sdl(SDL_Renderer* renderer) {
    if (sdl_ || !pixels_) return sdl_;
    sdl_ = make(renderer, width_, height_);
    if (sdl_) {
        SDL_UpdateTexture(sdl_, nullptr, pixels_, width_ * 4);
        mirrored_ = true;
    }
    return sdl_;
}
