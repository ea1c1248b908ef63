#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

// What a picture's pieces are copied from: straight-alpha ARGB pixels.
//
// On a GPU they are an SDL texture. On a software renderer they are pixels
// held here, `width` to a row, which the compositor copies itself: SDL's
// software blits go a pixel at a time, the compositor's four at a time. A
// frame that must go through SDL after all (one drawn into a texture, say)
// gets an SDL copy of them, made when first needed and dropped when the
// pixels change.
class Texture {
public:
    // On a GPU: an SDL texture of the renderer's (null when it cannot be made).
    static Texture* onGpu(SDL_Renderer* renderer, int width, int height);
    // Pixels of our own, uninitialised.
    static Texture* inMemory(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t bytes() const { return std::size_t(width_) * std::size_t(height_) * 4; }
    // Null on a GPU.
    std::uint32_t* pixels() { return pixels_; }
    const std::uint32_t* pixels() const { return pixels_; }

    // Replaces a rectangle of the pixels (`stride` in pixels; all of them
    // when `w` is 0).
    void update(const std::uint32_t* from, int stride, int x = 0, int y = 0, int w = 0, int h = 0);
    // The texture SDL copies: the GPU's, or one made from the pixels.
    SDL_Texture* sdl(SDL_Renderer* renderer);
    // The GPU's texture, or the SDL copy if one was made.
    SDL_Texture* sdlIfMade() const { return sdl_; }

private:
    Texture(int width, int height) : width_(width), height_(height) {}

    int width_, height_;
    std::uint32_t* pixels_ = nullptr;
    SDL_Texture* sdl_ = nullptr;
    // Whether `sdl_` is a copy of `pixels_`.
    bool mirrored_ = false;
};
