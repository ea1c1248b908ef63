#include "platform/render/TextureStore.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"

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
            if (readBack(e, back)) const_cast<BitmapData*>(e.owner)->restorePixels(std::move(back));
        }
        destroy(e);
    }
    entries_.clear();
    stores_.erase(std::remove(stores_.begin(), stores_.end(), this), stores_.end());
}

TextureStore* TextureStore::current() { return stores_.empty() ? nullptr : stores_.back(); }

void TextureStore::destroy(Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    if (e.tinted) SDL_DestroyTexture(e.tinted);
    e.texture = e.silhouette = e.tinted = nullptr;
}

void TextureStore::forgetEverywhere(std::uint64_t id) {
    for (TextureStore* s : stores_) s->forget(id);
}

void TextureStore::forget(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    destroy(it->second);
    entries_.erase(it);
}

TextureStore::Entry* TextureStore::find(std::uint64_t id) {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

namespace {
SDL_Texture* makeTexture(SDL_Renderer* r, const std::uint32_t* pixels, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

SDL_Texture* makeSilhouette(SDL_Renderer* r, const std::uint32_t* pixels, int w, int h) {
    std::vector<std::uint32_t> white(std::size_t(w) * h);
    for (std::size_t i = 0; i < white.size(); ++i) white[i] = (pixels[i] & 0xFF000000u) | 0xFFFFFF;
    return makeTexture(r, white.data(), w, h);
}
}  // namespace

void TextureStore::upload(Entry& e, const std::uint32_t* pixels, int w, int h, bool withSilhouette) {
    if (e.texture && e.width == w && e.height == h) {
        SDL_UpdateTexture(e.texture, nullptr, pixels, w * 4);
    } else {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = makeTexture(renderer_, pixels, w, h);
    }
    if (e.tinted) {
        SDL_DestroyTexture(e.tinted);
        e.tinted = nullptr;
    }
    if (e.silhouette) {
        SDL_DestroyTexture(e.silhouette);
        e.silhouette = nullptr;
    }
    if (withSilhouette) e.silhouette = makeSilhouette(renderer_, pixels, w, h);
    e.opaque = true;
    for (std::size_t i = 0, n = std::size_t(w) * h; i < n && e.opaque; ++i) e.opaque = (pixels[i] >> 24) == 0xFF;
    e.width = w;
    e.height = h;
}

TextureStore::Entry& TextureStore::bitmap(const BitmapData& data) {
    Entry& e = entries_[data.renderId()];
    if (!e.texture || e.version != data.version()) {
        if (data.onGpuOnly() && e.texture) return e;  // the texture is the picture
        upload(e, data.pixels(), data.width(), data.height(), false);
        e.version = data.version();
    }
    return e;
}

SDL_Texture* TextureStore::silhouette(Entry& e) {
    if (e.silhouette || !e.texture) return e.silhouette;
    std::vector<std::uint32_t> px;
    if (!readBack(e, px)) return nullptr;
    e.silhouette = makeSilhouette(renderer_, px.data(), e.width, e.height);
    return e.silhouette;
}

SDL_Texture* TextureStore::tinted(Entry& e, std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    if (e.tinted && e.tintColour == rgb) return e.tinted;
    if (!e.texture) return nullptr;
    std::vector<std::uint32_t> px;
    if (!readBack(e, px)) return nullptr;
    for (auto& p : px) p = (p & 0xFF000000u) | rgb;
    if (e.tinted) SDL_DestroyTexture(e.tinted);
    e.tinted = makeTexture(renderer_, px.data(), e.width, e.height);
    e.tintColour = rgb;
    return e.tinted;
}

bool TextureStore::readBack(Entry& e, std::vector<std::uint32_t>& out) {
    if (!e.texture || !SDL_RenderTargetSupported(renderer_)) return false;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, e.width, e.height);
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
    SDL_GetTextureColorMod(e.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(e.texture, &a);
    SDL_GetTextureBlendMode(e.texture, &mode);
    SDL_SetTextureColorMod(e.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(e.texture, 255);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, e.texture, nullptr, nullptr);
    out.assign(std::size_t(e.width) * e.height, 0);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), e.width * 4) == 0;
    SDL_SetTextureColorMod(e.texture, r, g, b);
    SDL_SetTextureAlphaMod(e.texture, a);
    SDL_SetTextureBlendMode(e.texture, mode);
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
    if (!e.texture) return false;
    e.owner = &data;
    return true;
}

bool TextureStore::readBackAnywhere(std::uint64_t id, int width, int height, std::vector<std::uint32_t>& out) {
    for (TextureStore* s : stores_) {
        if (Entry* e = s->find(id); e && e->width == width && e->height == height && s->readBack(*e, out)) return true;
    }
    return false;
}

std::size_t TextureStore::bytes() const {
    std::size_t total = 0;
    for (const auto& [id, e] : entries_) {
        const std::size_t one = std::size_t(e.width) * std::size_t(e.height) * 4;
        total += (e.texture ? one : 0) + (e.silhouette ? one : 0) + (e.tinted ? one : 0);
    }
    return total;
}
