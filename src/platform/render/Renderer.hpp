#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/ColorTransform.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/StageQuality.hpp"
#include "platform/render/TextureStore.hpp"

class DisplayObject;
class Bitmap;
struct SDL_Renderer;
struct SDL_Rect;

// Draws the display list through an SDL renderer. Bitmaps are textures drawn
// at whole pixels; vector drawings and text are rasterised by Cairo at their
// screen scale into cached textures, again only when they change. Colour
// multipliers become colour mod, offsets a second additive pass of the
// texture's white silhouette (a flat colour: the silhouette alone).
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws `root` and everything on it over the current target (root's own
    // transform applies). Does not clear or present.
    void render(const DisplayObject& root);
    void clear(std::uint32_t rgb = 0);

    // Anti-aliasing of vector content.
    StageQuality quality = StageQuality::HIGH;

    SDL_Renderer* sdl() const { return renderer_; }
    TextureStore& textures() { return store_; }
    // How many vector drawings have been rasterised so far.
    std::uint64_t rasterisations() const { return rasterisations_; }

private:
    struct Clip {
        bool on = false;
        int x = 0, y = 0, w = 0, h = 0;
    };
    void drawTree(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt, const Clip& clip);
    void drawBitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct, const Clip& clip);
    void drawVector(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Clip& clip, bool subtree);
    void blit(TextureStore::Entry& e, double x, double y, double w, double h, double angle, int flip,
              const ColorTransform& ct, const Clip& clip);
    void applyClip(const Clip& clip);

    SDL_Renderer* renderer_;
    TextureStore store_;
    std::uint64_t rasterisations_ = 0;
    Clip current_;
    bool clipKnown_ = false;
};
