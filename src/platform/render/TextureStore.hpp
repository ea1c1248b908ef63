#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/display/BitmapData.hpp"
#include "platform/render/raster/PieceCutter.hpp"
#include "platform/render/Texture.hpp"

struct SDL_Renderer;

// The textures of one SDL renderer (see Texture: on a software renderer,
// pixels in memory). A picture is kept as its pieces
// (PieceCutter): its empty regions take no memory and cost nothing to draw,
// and its opaque regions draw without blending. The pieces of a picture are
// packed side by side into one texture for its opaque pieces and one for the
// rest (a very large picture may need more), each piece a source rectangle
// of it, so a picture costs a texture or two to make and to free however it
// is cut. Textures hold straight alpha; a picture may carry a white
// silhouette of itself for colour offsets and a copy painted one flat
// colour, sheet for sheet. A rasterisation of one opaque colour needs no
// texture: it is drawn as a filled rectangle.
//
// Bitmaps are kept by their render id. Rasterised vector drawings are kept
// by what they show (`RasterKey`), so a clip that comes back to a frame, or
// two objects that show the same drawing at the same scale, share one
// rasterisation; once they hold more than the budget, some each frame are
// dropped: those shown only for a moment first, then the least recently
// drawn, never one the frame drew. On a software renderer a new one makes
// its room first, its textures' memory freed at once, so that a frame
// bringing many new pictures holds no more than the budget and them. A
// bitmap drawn and left unchanged for a while keeps its pixels in its
// textures alone, not twice. Freed textures wait a while for a picture of
// their size before they are destroyed, and no frame destroys more than a
// few. A bitmap drawn is told that the store
// keeps a copy of it, and tells the store when it goes.
class TextureStore final : public BitmapHolder, public BitmapUploader {
public:
    struct Piece {
        int x = 0, y = 0, width = 0, height = 0;  // in the picture
        bool opaque = false;
        int sheet = 0;                            // which texture holds it
        int sheetX = 0, sheetY = 0;               // where in it
    };
    struct Sheet {
        Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    struct Picture {
        std::vector<Piece> pieces;
        std::vector<Sheet> sheets;
        // Per sheet, made when first needed.
        std::vector<Texture*> silhouettes;
        std::vector<Texture*> tinted;
        std::uint32_t tintColour = 0;
        int width = 0, height = 0;
        // One opaque piece of one colour (0xRRGGBB): drawn as a filled
        // rectangle, it needs no texture.
        bool filled = false;
        std::uint32_t fillColour = 0;
        // A single opaque piece covering the whole picture.
        bool opaque() const;
        bool empty() const { return pieces.empty(); }
        // Whether every sheet has its texture.
        bool made() const;
        // The pixels held, in bytes (4 a pixel, silhouettes and tints included).
        std::size_t bytes() const;
    };
    struct Entry {
        Picture picture;
        std::uint64_t version = 0;
        // The bitmap drawn, and since which frame its pixels stayed as they are.
        const BitmapData* data = nullptr;
        std::uint64_t stillSince = 0;
    };
    // What a rasterisation shows: the drawing, the linear part of the matrix
    // it was drawn through (at float precision: closer matrices draw alike),
    // and the window of it that was drawn, relative to its pixel origin.
    struct RasterKey {
        std::uint64_t content = 0;
        float a = 0, b = 0, c = 0, d = 0;
        int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;
        bool operator==(const RasterKey&) const = default;
    };
    struct Raster {
        Picture picture;
        // Where the picture's pixel (0, 0) lies relative to the object's
        // origin, in whole pixels.
        int originX = 0, originY = 0;
        std::uint64_t lastUsed = 0;
        // In how many frames it was drawn.
        std::uint64_t framesDrawn = 0;
        // Made ahead of its showing: until it shows (or this frame), it goes
        // only when nothing else can.
        std::uint64_t heldUntil = 0;
    };

    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The textures of a bitmap, uploaded again when its pixels changed.
    Entry& bitmap(const BitmapData& data);
    Entry* find(std::uint64_t id);

    // A kept rasterisation, or null; a found one counts as drawn this frame
    // (so shown, when made ahead).
    Raster* findRaster(const RasterKey& key);
    // A rasterisation made ahead of its showing: kept like one that stayed
    // on screen, as drawn this frame.
    void keep(Raster& r) {
        r.lastUsed = frame_;
        r.framesDrawn = std::max(r.framesDrawn, KEPT_AFTER_FRAMES);
        r.heldUntil = frame_ + HELD_AHEAD_FRAMES;
    }
    // How long a picture made ahead waits for its showing: 10 minutes.
    static constexpr std::uint64_t HELD_AHEAD_FRAMES = 36000;
    // Keeps a rasterisation of straight-alpha pixels (`stride` in pixels)
    // cut into `pieces`.
    Raster& addRaster(const RasterKey& key, const std::uint32_t* pixels, int width, int height, int stride,
                      const std::vector<PieceCutter::Piece>& pieces, int originX, int originY, bool withSilhouette);
    // Starts a frame: textures freed since the last one can serve it.
    void beginFrame();
    // Ends a frame: drops the least recently drawn rasterisations over budget.
    void endFrame();
    std::uint64_t frame() const { return frame_; }
    std::size_t rasterBytes() const { return rasterBytes_; }
    // Bytes of rasterisations kept; 0: by the size of what is drawn on, 64 MB
    // for 1920 x 1080 (what the stadium shows in play, television pictures
    // included), 16 MB at least.
    std::size_t rasterBudget = 0;
    std::size_t budget() const;
    // The size of what the frames are drawn on.
    void setTargetSize(int width, int height);
    // Rasterisations kept at most, however small.
    std::size_t rasterCountLimit = 4096;

    // Replaces a picture's textures with the given straight-alpha pixels.
    void upload(Picture& p, const std::uint32_t* pixels, int width, int height, int stride,
                const std::vector<PieceCutter::Piece>& pieces, bool withSilhouette);
    // A sheet's silhouette, made from its texture when missing.
    Texture* silhouette(Picture& p, std::size_t sheet);
    // Paints the picture's sheets flat in that colour, once per colour change;
    // false when that cannot be done.
    bool tint(Picture& p, std::uint32_t rgb);
    // The whole picture's pixels, transparent where it has no piece.
    bool readBack(const Picture& p, std::vector<std::uint32_t>& out);
    void bitmapGone(const BitmapData& data) override;
    bool giveBack(const BitmapData& data, std::vector<std::uint32_t>& out) override;
    // Bitmaps and rasterisations kept.
    std::size_t size() const { return entries_.size() + rasters_.size(); }
    std::size_t bitmapCount() const { return entries_.size(); }
    std::size_t rasterCount() const { return rasters_.size(); }
    // Textures alive: every sheet, silhouette and tint, those waiting
    // for the frame to be made and those waiting to be reused or destroyed.
    std::size_t textureCount() const { return liveTextures_; }
    // The pixels held, in bytes.
    std::size_t bytes() const;
    // Rasterisations dropped at most in one frame, and textures destroyed
    // however long they take.
    static constexpr std::size_t EVICTIONS_PER_FRAME = 64;
    // Dropped at most in one frame to make room for its new pictures in
    // memory, where freeing one costs next to nothing: enough small ones to
    // make room for a picture as large as the window.
    static constexpr std::size_t EVICTIONS_IN_FRAME = 1024;
    // Rasterisations drawn in fewer frames than this (the frames of a moving
    // drawing) are dropped before any drawn longer.
    static constexpr std::uint64_t KEPT_AFTER_FRAMES = 4;
    static constexpr std::size_t DESTROYS_PER_FRAME = 16;
    // Past those, a frame destroys more only within this time.
    static constexpr double DESTROY_MS = 0.5;
    // A bitmap drawn unchanged for this many frames (2 s) keeps its pixels in its
    // textures alone (it reads them back if it needs them).
    static constexpr std::uint64_t STILL_FRAMES = 120;
    // Freed textures kept for reuse, in bytes, and for how many frames.
    std::size_t spareBudget = 4u << 20;
    static constexpr std::uint64_t SPARE_FRAMES = 600;
    static constexpr std::size_t SPARES_KEPT = 128;

    SDL_Renderer* renderer() const { return renderer_; }

    // This store, once it holds the bitmap's pixels as they are.
    BitmapHolder* uploadBitmap(const BitmapData& data) override;

private:
    struct KeyHash {
        std::size_t operator()(const RasterKey& k) const;
    };
    // A texture of that size holding those pixels (`stride` in pixels; none:
    // whatever it holds): a spare one when there is one.
    Texture* obtain(int width, int height, const std::uint32_t* pixels, int stride);
    // Textures replaced while a frame's copies are being recorded are kept
    // until the frame is made.
    void retire(Texture* t);
    void retireAll(std::vector<Texture*>& textures);
    // Frees what the frame no longer needs: into the spares, or destroyed,
    // a few at a time.
    void settleRetired();
    void destroySome();
    // Bitmaps drawn unchanged for long: their CPU copies go.
    void releaseStillPixels();
    // Drops at most `most` rasterisations not drawn this frame, least wanted
    // first, until `incoming` more bytes fit the budget; with `freeNow`
    // their textures are freed at once instead of waiting for the frame's
    // end. How many went.
    std::size_t evict(std::size_t incoming, std::size_t most, bool freeNow);
    void destroyNow(Texture* t);
    void destroy(Picture& p);
    void dropTints(Picture& p);
    bool readBack(Texture* texture, std::vector<std::uint32_t>& out);
    bool readBackSheet(const Picture& p, std::size_t sheet, std::vector<std::uint32_t>& out);

    struct Spare {
        Texture* texture;
        int width, height;
        std::uint64_t since;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<RasterKey, Raster, KeyHash> rasters_;
    std::vector<Texture*> retired_;
    std::vector<Spare> spares_;
    std::size_t spareBytes_ = 0;
    std::deque<Texture*> doomed_;
    std::size_t liveTextures_ = 0;
    // Pieces get a border of their edge pixels where a GPU's smooth scaling
    // would reach past them into their neighbours on the sheet.
    int gutter_ = 0;
    // On a software renderer the textures are pixels of our own.
    bool inMemory_ = false;
    std::size_t rasterBytes_ = 0;
    std::size_t targetPixels_ = 0;
    std::uint64_t frame_ = 1;
    std::size_t evictedInFrame_ = 0;
};
