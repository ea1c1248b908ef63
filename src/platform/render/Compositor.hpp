#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class PixelCanvas;
class Texture;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

// Makes a frame's texture copies, recorded in drawing order.
//
// On a software renderer blending is what a frame costs, and most of a
// scene looks the same from one frame to the next. There the textures are
// pixels in memory and the compositor makes the copies itself onto the
// target's pixels (PixelCanvas), four pixels at a time where SDL's blits go
// one at a time, with SDL's arithmetic; a frame drawn into a texture goes
// through SDL. The compositor
// keeps the last frame it made where it made it: a software renderer's own
// target (its window's surface, or the surface it was made for) keeps its
// pixels from one frame to the next. A frame tells, tile by tile, which
// copies touch each tile; only the tiles whose copies differ from the last
// frame's are drawn again (all of their copies, in order), and the rest of
// the target is left as it is. Every pixel is so made by the same copies in
// the same order as drawing the whole frame. A frame is kept only when its
// first copy is an opaque picture covering the target, so that nothing of it
// depends on what was there before. Through SDL a scaled copy cut to a tile
// would not be scaled as it is whole, so there every tile it touches is
// drawn again when one of them is. Other frames and frames drawn into a texture are drawn copy by
// copy, and a frame drawn so on the renderer's own target that is made of
// the very copies of the last one is not drawn at all. Whatever may have
// changed the target behind the compositor's back (a window event, a clear
// outside a frame) has the next frame drawn whole. A frame that ends in a
// translucent colour over the whole target (a fade) keeps the frame under
// the colour apart, tile by tile as above; each step of the fade is then
// that frame darkened by the colour.
class Compositor {
public:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Copy {
        Texture* texture = nullptr;
        Rect source;                       // in the texture
        float x = 0, y = 0, w = 0, h = 0;  // destination
        double angle = 0;                  // degrees, about the centre
        float centreX = 0, centreY = 0;    // relative to the destination
        int flip = 0;                      // SDL_RendererFlip
        int blend = 0;                     // SDL_BlendMode
        int scaleMode = 0;                 // SDL_ScaleMode
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        bool clipped = false;
        Rect clip;
        // What the copy draws and how: copies with equal keys draw alike.
        std::uint64_t key = 0;
        // Opaque, unblended, unscaled and over the whole target.
        bool coversTarget = false;
        // A rectangle filled with (r, g, b, a) instead of a texture's copy.
        bool fill = false;
        bool scaled = false;
    };

    // Side of the square tiles the compositor tells change by.
    static constexpr int TILE = 32;

    explicit Compositor(SDL_Renderer* renderer);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Starts recording a frame for a target of that size.
    void begin(int width, int height);
    void add(const Copy& copy);
    // Makes the frame's copies; with `clear`, the target is filled with the
    // colour first unless the first copy covers it.
    void finish(bool clear, std::uint32_t rgb);

    // Whether frames are kept (on by default on software renderers).
    bool keepFrames = false;

    // The surface a software renderer made for one surface draws on (a
    // window's surface is found by itself): given it, the compositor makes
    // the copies itself.
    void setSurface(SDL_Surface* surface) { surface_ = surface; }
    // Fills the whole target with the colour now, outside a frame.
    void clearTarget(std::uint32_t rgb);

    // The target may have been drawn on by others: the next frame is drawn whole.
    void forgetFrame() { keptValid_ = false; }

    // Copies made by the last frame, and the share of its tiles it drew
    // anew (1 when drawn copy by copy).
    std::size_t copiesMade() const { return copiesMade_; }
    double redrawn() const { return redrawn_; }
    // Where the last frame drew, in target pixels: the whole target when it
    // was drawn whole, nothing when it matched the frame before.
    const std::vector<Rect>& changed() const { return changed_; }

private:
    using Tiles = std::vector<std::uint64_t>;

    void make(const Copy& c, const Rect* within);
    void makeThroughSdl(const Copy& c, const Rect* within);
    // Pixels of the target to draw on ourselves, when the textures are in
    // memory and the target is a surface of 32-bit pixels seen whole.
    bool findCanvas(PixelCanvas& out) const;
    void hashTiles(std::vector<std::uint64_t>& hashes, std::vector<Rect>& seen) const;
    std::size_t changedTiles(const std::vector<std::uint64_t>& hashes, const std::vector<std::uint64_t>& kept,
                             bool keptValid, Tiles& changed) const;
    // Makes the copies that touch the changed tiles, within them.
    void drawTiles(const Tiles& changed, std::size_t changedTiles, const std::vector<Rect>& seen);
    // A translucent fill over the whole target.
    bool overlays(const Copy& c) const;
    bool keepUnder();
    void dropUnder();
    Rect visible(const Copy& c) const;
    void drawPlain(bool clear, std::uint32_t rgb);
    void setClip(const Rect* r);
    std::vector<Rect> rects(const Tiles& tiles) const;
    const void* ownTarget() const;
    static int onEvent(void* self, SDL_Event* event);

    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0, tilesX_ = 0, tilesY_ = 0;
    std::vector<Copy> copies_;

    // Where the kept frame is, its size, and per tile a hash of the copies
    // that made it. Window events reach `onEvent` on whichever thread sent them.
    const void* keptWhere_ = nullptr;
    int keptWidth_ = 0, keptHeight_ = 0;
    std::atomic<bool> keptValid_{false};
    bool watching_ = false;
    std::vector<std::uint64_t> keptHashes_;
    // A frame drawn copy by copy on the renderer's own target: what made it.
    const void* plainWhere_ = nullptr;
    std::uint64_t keptFrame_ = 0;
    std::vector<Rect> changed_;
    // Under a fade: the frame without the colour over it, per tile what made it.
    SDL_Texture* under_ = nullptr;
    std::vector<std::uint32_t> underPixels_;
    int underWidth_ = 0, underHeight_ = 0;
    bool underValid_ = false;
    std::vector<std::uint64_t> underHashes_;

    // Textures in memory (a software renderer), the surface given, and where
    // this frame's copies are made ourselves (null: through SDL).
    bool texturesInMemory_ = false;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<PixelCanvas> target_, underCanvas_;
    PixelCanvas* paintOn_ = nullptr;

    bool clipOn_ = false, clipKnown_ = false;
    Rect clipNow_;
    std::size_t copiesMade_ = 0;
    double redrawn_ = 1;
};
