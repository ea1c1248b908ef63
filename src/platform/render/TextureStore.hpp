#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/PieceCutter.hpp"

class BitmapData;
struct SDL_Renderer;
struct SDL_Texture;

// The textures of one SDL renderer. A picture is kept as the textures of its
// pieces (PieceCutter): its empty regions take no memory and cost nothing to
// draw, and its opaque regions draw without blending. Textures hold straight
// alpha; a picture may carry a white silhouette of itself for colour offsets
// and a copy painted one flat colour.
//
// Bitmaps are kept by their render id. Rasterised vector drawings are kept
// by what they show (`RasterKey`), so a clip that comes back to a frame, or
// two objects that show the same drawing at the same scale, share one
// rasterisation; they are dropped, least recently drawn first, once they
// hold more than `rasterBudget` bytes.
class TextureStore {
public:
    struct Piece {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, width = 0, height = 0;  // in the picture
        bool opaque = false;
    };
    struct Picture {
        std::vector<Piece> pieces;
        // Per piece, made when first needed.
        std::vector<SDL_Texture*> silhouettes;
        std::vector<SDL_Texture*> tinted;
        std::uint32_t tintColour = 0;
        int width = 0, height = 0;
        // A single opaque piece covering the whole picture.
        bool opaque() const;
        bool empty() const { return pieces.empty(); }
        // The pixels held, in bytes (4 a pixel, silhouettes and tints included).
        std::size_t bytes() const;
    };
    struct Entry {
        Picture picture;
        std::uint64_t version = 0;
        const BitmapData* owner = nullptr;  // bitmaps whose only copy is these textures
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
    };

    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The textures of a bitmap, uploaded again when its pixels changed.
    Entry& bitmap(const BitmapData& data);
    Entry* find(std::uint64_t id);

    // A kept rasterisation, or null; a found one counts as drawn this frame.
    Raster* findRaster(const RasterKey& key);
    // Keeps a rasterisation of straight-alpha pixels (`stride` in pixels)
    // cut into `pieces`.
    Raster& addRaster(const RasterKey& key, const std::uint32_t* pixels, int width, int height, int stride,
                      const std::vector<PieceCutter::Piece>& pieces, int originX, int originY, bool withSilhouette);
    // Ends a frame: drops the least recently drawn rasterisations over budget.
    void endFrame();
    std::uint64_t frame() const { return frame_; }
    std::size_t rasterBytes() const { return rasterBytes_; }
    std::size_t rasterBudget = 64u << 20;
    // Rasterisations kept at most, however small.
    std::size_t rasterCountLimit = 4096;

    // Replaces a picture's textures with the given straight-alpha pixels.
    void upload(Picture& p, const std::uint32_t* pixels, int width, int height, int stride,
                const std::vector<PieceCutter::Piece>& pieces, bool withSilhouette);
    // A piece's silhouette, made from its texture when missing.
    SDL_Texture* silhouette(Picture& p, std::size_t piece);
    // Paints the picture's pieces flat in that colour, once per colour change;
    // false when that cannot be done.
    bool tint(Picture& p, std::uint32_t rgb);
    // The whole picture's pixels, transparent where it has no piece.
    bool readBack(const Picture& p, std::vector<std::uint32_t>& out);
    void forget(std::uint64_t id);
    // Bitmaps and rasterisations kept.
    std::size_t size() const { return entries_.size() + rasters_.size(); }
    std::size_t bitmapCount() const { return entries_.size(); }
    std::size_t rasterCount() const { return rasters_.size(); }
    // SDL textures alive: every piece, silhouette and tint, and those
    // waiting for the frame to be made.
    std::size_t textureCount() const;
    // The pixels held, in bytes.
    std::size_t bytes() const;

    SDL_Renderer* renderer() const { return renderer_; }

    // The newest live store.
    static TextureStore* current();
    static bool uploadToCurrent(const BitmapData& data);
    static bool readBackAnywhere(std::uint64_t id, int width, int height, std::vector<std::uint32_t>& out);

private:
    struct KeyHash {
        std::size_t operator()(const RasterKey& k) const;
    };
    static void forgetEverywhere(std::uint64_t id);
    // Textures replaced while a frame's copies are being recorded are kept
    // until the frame is made.
    void retire(SDL_Texture* t);
    void retireAll(std::vector<SDL_Texture*>& textures);
    void destroyRetired();
    void destroy(Picture& p);
    void dropTints(Picture& p);
    bool readBack(SDL_Texture* texture, int width, int height, std::vector<std::uint32_t>& out);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<RasterKey, Raster, KeyHash> rasters_;
    std::vector<SDL_Texture*> retired_;
    std::size_t rasterBytes_ = 0;
    std::uint64_t frame_ = 1;
    static inline std::vector<TextureStore*> stores_;
};
