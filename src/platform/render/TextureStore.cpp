#include "platform/render/TextureStore.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"

namespace {
SDL_Texture* makeTexture(SDL_Renderer* r, const std::uint32_t* pixels, int w, int h, int stride) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels, stride * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

// The piece's pixels in white, keeping their alpha.
SDL_Texture* makeSilhouette(SDL_Renderer* r, const std::uint32_t* pixels, int w, int h, int stride) {
    std::vector<std::uint32_t> white(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            white[std::size_t(y) * w + x] = (pixels[std::ptrdiff_t(y) * stride + x] & 0xFF000000u) | 0xFFFFFF;
    return makeTexture(r, white.data(), w, h, w);
}


std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}
std::uint32_t bitsOf(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace

bool TextureStore::Picture::opaque() const {
    return pieces.size() == 1 && pieces[0].opaque && pieces[0].x == 0 && pieces[0].y == 0 &&
           pieces[0].width == width && pieces[0].height == height;
}

std::size_t TextureStore::Picture::bytes() const {
    std::size_t one = 0;
    for (const Piece& p : pieces) one += std::size_t(p.width) * std::size_t(p.height) * 4;
    std::size_t extra = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::size_t b = std::size_t(pieces[i].width) * std::size_t(pieces[i].height) * 4;
        if (i < silhouettes.size() && silhouettes[i]) extra += b;
        if (i < tinted.size() && tinted[i]) extra += b;
    }
    return one + extra;
}

std::size_t TextureStore::KeyHash::operator()(const RasterKey& k) const {
    std::uint64_t h = k.content;
    for (float f : {k.a, k.b, k.c, k.d}) h = mix(h, bitsOf(f));
    for (int v : {k.windowX, k.windowY, k.windowWidth, k.windowHeight}) h = mix(h, std::uint32_t(v));
    return std::size_t(h);
}

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {
    stores_.push_back(this);
    setRenderIdForgetHook(&TextureStore::forgetEverywhere);
}

TextureStore::~TextureStore() {
    // Pictures that live only here go back to their bitmaps before the
    // renderer's textures go.
    for (auto& [id, e] : entries_) {
        if (e.owner && e.owner->onGpuOnly()) {
            std::vector<std::uint32_t> back;
            if (readBack(e.picture, back)) const_cast<BitmapData*>(e.owner)->restorePixels(std::move(back));
        }
        destroy(e.picture);
    }
    entries_.clear();
    for (auto& [key, r] : rasters_) destroy(r.picture);
    rasters_.clear();
    destroyRetired();
    stores_.erase(std::remove(stores_.begin(), stores_.end(), this), stores_.end());
}

TextureStore* TextureStore::current() { return stores_.empty() ? nullptr : stores_.back(); }

void TextureStore::retire(SDL_Texture* t) {
    if (t) retired_.push_back(t);
}

void TextureStore::retireAll(std::vector<SDL_Texture*>& textures) {
    for (SDL_Texture* t : textures) retire(t);
    textures.clear();
}

void TextureStore::dropTints(Picture& p) {
    retireAll(p.tinted);
    p.tintColour = 0;
}

void TextureStore::destroy(Picture& p) {
    for (Piece& piece : p.pieces) retire(piece.texture);
    p.pieces.clear();
    retireAll(p.silhouettes);
    dropTints(p);
}

void TextureStore::destroyRetired() {
    for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
    retired_.clear();
}

void TextureStore::forgetEverywhere(std::uint64_t id) {
    for (TextureStore* s : stores_) s->forget(id);
}

void TextureStore::forget(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    destroy(it->second.picture);
    entries_.erase(it);
}

TextureStore::Entry* TextureStore::find(std::uint64_t id) {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

void TextureStore::upload(Picture& p, const std::uint32_t* pixels, int w, int h, int stride,
                          const std::vector<PieceCutter::Piece>& cut, bool withSilhouette) {
    bool sameLayout = p.pieces.size() == cut.size() && p.width == w && p.height == h;
    for (std::size_t i = 0; sameLayout && i < cut.size(); ++i) {
        const Piece& o = p.pieces[i];
        sameLayout = o.texture && o.x == cut[i].x && o.y == cut[i].y && o.width == cut[i].width &&
                     o.height == cut[i].height;
    }
    dropTints(p);
    retireAll(p.silhouettes);
    if (sameLayout) {
        // A picture redrawn in place (a canvas) keeps its textures.
        for (std::size_t i = 0; i < cut.size(); ++i) {
            Piece& piece = p.pieces[i];
            SDL_UpdateTexture(piece.texture, nullptr, pixels + std::ptrdiff_t(piece.y) * stride + piece.x, stride * 4);
            piece.opaque = cut[i].opaque;
        }
    } else {
        destroy(p);
        p.pieces.reserve(cut.size());
        for (const PieceCutter::Piece& c : cut) {
            const std::uint32_t* at = pixels + std::ptrdiff_t(c.y) * stride + c.x;
            p.pieces.push_back({makeTexture(renderer_, at, c.width, c.height, stride), c.x, c.y, c.width, c.height,
                                c.opaque});
        }
    }
    p.width = w;
    p.height = h;
    if (withSilhouette) {
        p.silhouettes.resize(p.pieces.size(), nullptr);
        for (std::size_t i = 0; i < p.pieces.size(); ++i) {
            const Piece& c = p.pieces[i];
            p.silhouettes[i] =
                makeSilhouette(renderer_, pixels + std::ptrdiff_t(c.y) * stride + c.x, c.width, c.height, stride);
        }
    }
}

TextureStore::Entry& TextureStore::bitmap(const BitmapData& data) {
    Entry& e = entries_[data.renderId()];
    if (e.version != data.version()) {
        if (data.onGpuOnly() && e.version != 0) return e;  // the textures are the picture
        const std::uint32_t* px = data.pixels();
        upload(e.picture, px, data.width(), data.height(), data.width(),
               PieceCutter::cut(px, data.width(), data.height(), data.width()), false);
        bool made = true;
        for (const Piece& p : e.picture.pieces) made = made && p.texture;
        e.version = made ? data.version() : 0;
    }
    return e;
}

TextureStore::Raster* TextureStore::findRaster(const RasterKey& key) {
    auto it = rasters_.find(key);
    if (it == rasters_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

TextureStore::Raster& TextureStore::addRaster(const RasterKey& key, const std::uint32_t* pixels, int width, int height,
                                              int stride, const std::vector<PieceCutter::Piece>& pieces, int originX,
                                              int originY, bool withSilhouette) {
    Raster& r = rasters_[key];
    rasterBytes_ -= r.picture.bytes();
    upload(r.picture, pixels, width, height, stride, pieces, withSilhouette);
    rasterBytes_ += r.picture.bytes();
    r.originX = originX;
    r.originY = originY;
    r.lastUsed = frame_;
    return r;
}

void TextureStore::endFrame() {
    // The frame's copies are made: what they no longer need can go.
    destroyRetired();
    if (rasterBytes_ > rasterBudget || rasters_.size() > rasterCountLimit) {
        std::vector<std::pair<std::uint64_t, RasterKey>> old;
        for (auto& [key, r] : rasters_)
            if (r.lastUsed < frame_) old.emplace_back(r.lastUsed, key);
        std::sort(old.begin(), old.end(), [](auto& x, auto& y) { return x.first < y.first; });
        for (auto& [used, key] : old) {
            if (rasterBytes_ <= rasterBudget && rasters_.size() <= rasterCountLimit) break;
            auto it = rasters_.find(key);
            rasterBytes_ -= it->second.picture.bytes();
            destroy(it->second.picture);
            rasters_.erase(it);
        }
    }
    ++frame_;
}

SDL_Texture* TextureStore::silhouette(Picture& p, std::size_t i) {
    if (i >= p.pieces.size() || !p.pieces[i].texture) return nullptr;
    if (p.silhouettes.size() != p.pieces.size()) p.silhouettes.resize(p.pieces.size(), nullptr);
    if (p.silhouettes[i]) return p.silhouettes[i];
    const Piece& piece = p.pieces[i];
    std::vector<std::uint32_t> px;
    if (!readBack(piece.texture, piece.width, piece.height, px)) return nullptr;
    p.silhouettes[i] = makeSilhouette(renderer_, px.data(), piece.width, piece.height, piece.width);
    return p.silhouettes[i];
}

bool TextureStore::tint(Picture& p, std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    if (p.tinted.size() == p.pieces.size() && p.tintColour == rgb) return true;
    dropTints(p);
    std::vector<SDL_Texture*> made;
    for (const Piece& piece : p.pieces) {
        std::vector<std::uint32_t> px;
        if (!piece.texture || !readBack(piece.texture, piece.width, piece.height, px)) {
            retireAll(made);
            return false;
        }
        for (auto& v : px) v = (v & 0xFF000000u) | rgb;
        made.push_back(makeTexture(renderer_, px.data(), piece.width, piece.height, piece.width));
    }
    p.tinted = std::move(made);
    p.tintColour = rgb;
    return true;
}

bool TextureStore::readBack(const Picture& p, std::vector<std::uint32_t>& out) {
    out.assign(std::size_t(p.width) * p.height, 0);
    std::vector<std::uint32_t> px;
    for (const Piece& piece : p.pieces) {
        if (!piece.texture || !readBack(piece.texture, piece.width, piece.height, px)) return false;
        for (int y = 0; y < piece.height; ++y)
            std::memcpy(out.data() + std::size_t(piece.y + y) * p.width + piece.x, px.data() + std::size_t(y) * piece.width,
                        std::size_t(piece.width) * 4);
    }
    return true;
}

bool TextureStore::readBack(SDL_Texture* texture, int width, int height, std::vector<std::uint32_t>& out) {
    if (!texture || !SDL_RenderTargetSupported(renderer_)) return false;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_bool clipOn = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    out.assign(std::size_t(width) * height, 0);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4) == 0;
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipOn ? &clip : nullptr);
    SDL_DestroyTexture(target);
    return ok;
}

bool TextureStore::uploadToCurrent(const BitmapData& data) {
    TextureStore* s = current();
    if (!s) return false;
    Entry& e = s->bitmap(data);
    if (e.version != data.version()) return false;
    e.owner = &data;
    return true;
}

bool TextureStore::readBackAnywhere(std::uint64_t id, int width, int height, std::vector<std::uint32_t>& out) {
    for (TextureStore* s : stores_) {
        Entry* e = s->find(id);
        if (e && e->version != 0 && e->picture.width == width && e->picture.height == height &&
            s->readBack(e->picture, out))
            return true;
    }
    return false;
}

std::size_t TextureStore::bytes() const {
    std::size_t total = 0;
    for (const auto& [id, e] : entries_) total += e.picture.bytes();
    return total + rasterBytes_;
}

std::size_t TextureStore::textureCount() const {
    const auto count = [](const Picture& p) {
        std::size_t n = 0;
        for (const Piece& piece : p.pieces) n += piece.texture != nullptr;
        for (SDL_Texture* t : p.silhouettes) n += t != nullptr;
        for (SDL_Texture* t : p.tinted) n += t != nullptr;
        return n;
    };
    std::size_t total = retired_.size();
    for (const auto& [id, e] : entries_) total += count(e.picture);
    for (const auto& [key, r] : rasters_) total += count(r.picture);
    return total;
}
