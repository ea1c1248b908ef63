#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/ColorTransform.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/StageQuality.hpp"
#include "platform/render/Compositor.hpp"
#include "platform/render/TextureStore.hpp"
#include "platform/render/raster/RasterChoice.hpp"

class DisplayObject;
class Bitmap;
struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Surface;

// Draws the display list through an SDL renderer. Bitmaps are textures drawn
// at whole pixels; vector drawings and text are rasterised by Cairo at their
// screen scale into textures kept by what they show, so a drawing is
// rasterised again only when it shows something not seen lately. A large
// drawing mostly outside the screen is rasterised only where it shows.
// Colour multipliers become colour mod, offsets a second additive pass of the
// texture's white silhouette (a flat colour: a copy painted that colour).
// The copies are made by the compositor once the whole list is walked.
class Renderer {
public:
    // `surface`: what a software renderer made for one surface draws on, so
    // that the copies can be made onto it directly (see Compositor).
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws `root` and everything on it over the current target (root's own
    // transform applies). Does not present.
    void render(const DisplayObject& root);
    // Fills the target with the colour. The fill is made by the next render
    // (left out when that render's first picture covers the whole target with
    // opaque pixels) or by `flush`.
    void clear(std::uint32_t rgb = 0);
    // Makes a pending clear.
    void flush();

    // Rasterises the pictures `o` (under `parent`) would need, as the next
    // render would draw them, without drawing anything, for up to `ms`
    // milliseconds (one picture at least); true once all are made. They are
    // kept as pictures that stayed on screen, drawn this frame. Hidden
    // objects are left out; the whole picture's own alpha is not looked at,
    // so one about to fade in is made too.
    bool drawAhead(const DisplayObject& o, const Matrix& parent, double ms);

    // Anti-aliasing of vector content.
    StageQuality quality = StageQuality::HIGH;
    // Who covers its fills and lines: the game's raster or Cairo alone. Set
    // before the first render: drawings are kept by what they show, not by
    // who covered them.
    RasterChoice::Kind rasterKind = RasterChoice::ofProcess();

    SDL_Renderer* sdl() const { return renderer_; }
    TextureStore& textures() { return store_; }
    // How many vector drawings have been rasterised so far.
    std::uint64_t rasterisations() const { return rasterisations_; }
    // The frame's copies are made through it.
    Compositor& compositor() { return compositor_; }

private:
    struct Clip {
        bool on = false;
        int x = 0, y = 0, w = 0, h = 0;
    };
    void drawTree(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt, const Clip& clip);
    void drawBitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct, const Clip& clip);
    void drawVector(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Clip& clip, bool subtree);
    // Records the copies of a picture's pieces; `picture` tells what the
    // picture shows.
    void blit(TextureStore::Picture& p, std::uint64_t picture, double x, double y, double w, double h, double angle,
              int flip, int scaleMode, const ColorTransform& ct, const Clip& clip);

    SDL_Renderer* renderer_;
    TextureStore store_;
    Compositor compositor_;
    std::uint64_t rasterisations_ = 0;
    // Drawing ahead: nothing is copied, rasterising stops at the deadline.
    struct Ahead {
        bool on = false, outOfTime = false;
        int made = 0;
        double deadline = 0;  // in seconds of SDL's performance counter
    } ahead_;
    bool clearPending_ = false;
    std::uint32_t clearColour_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    // Where Cairo draws, kept between rasterisations.
    std::vector<std::uint32_t> scratch_;
};
