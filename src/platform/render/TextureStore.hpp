#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class BitmapData;
struct SDL_Renderer;
struct SDL_Texture;

// The textures of one SDL renderer, by render id (of a bitmap or of a display
// object's vector drawing). Textures hold straight alpha; each may carry a
// white silhouette of itself for colour offsets and flat colours.
class TextureStore {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Texture* silhouette = nullptr;
        // The picture painted one flat colour (0xRRGGBB in `tintColour`),
        // kept so a flat colour blits without per-pixel colour modulation.
        SDL_Texture* tinted = nullptr;
        std::uint32_t tintColour = 0;
        int width = 0, height = 0;
        // Every pixel fully opaque: drawn without blending when nothing fades it.
        bool opaque = false;
        std::uint64_t version = 0;
        // Vector drawings: the linear transform they were rasterised at and
        // where their pixel (0, 0) lies relative to the object's origin.
        double key[4] = {0, 0, 0, 0};
        int originX = 0, originY = 0;
        const BitmapData* owner = nullptr;  // bitmaps whose only copy is this texture
    };

    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The texture of a bitmap, uploaded again when its pixels changed.
    Entry& bitmap(const BitmapData& data);
    Entry* find(std::uint64_t id);
    Entry& entry(std::uint64_t id) { return entries_[id]; }
    // Replaces the entry's textures with the given straight-alpha pixels.
    void upload(Entry& e, const std::uint32_t* pixels, int width, int height, bool withSilhouette);
    // The entry's silhouette, made from the texture itself when missing.
    SDL_Texture* silhouette(Entry& e);
    // The entry painted flat in that colour, made once per colour change.
    SDL_Texture* tinted(Entry& e, std::uint32_t rgb);
    bool readBack(Entry& e, std::vector<std::uint32_t>& out);
    void forget(std::uint64_t id);
    std::size_t size() const { return entries_.size(); }
    // The pixels held, in bytes (4 a pixel, silhouettes included).
    std::size_t bytes() const;

    SDL_Renderer* renderer() const { return renderer_; }

    // The newest live store.
    static TextureStore* current();
    static bool uploadToCurrent(const BitmapData& data);
    static bool readBackAnywhere(std::uint64_t id, int width, int height, std::vector<std::uint32_t>& out);

private:
    static void forgetEverywhere(std::uint64_t id);
    static void destroy(Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    static inline std::vector<TextureStore*> stores_;
};
