#include "platform/render/Renderer.hpp"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/render/CairoRasteriser.hpp"

namespace {
// Coordinates that fit the integer pixel maths.
bool sane(double v) { return std::isfinite(v) && std::abs(v) < 1e8; }

Uint8 channel(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 255.0) + 0.5); }

// A hash of everything that changes the picture of a subtree.
std::uint64_t signature(const DisplayObject& o) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    auto mixd = [&](double d) {
        std::uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        mix(v);
    };
    mix(o.renderId());
    mix(o.contentVersion());
    mix(o.filterVersion());
    if (auto* c = o.asContainer()) {
        for (const DisplayObject* k : c->children()) {
            mix(k->visible());
            if (!k->visible()) continue;
            Matrix m = k->transformMatrix();
            for (double d : {m.a, m.b, m.c, m.d, m.tx, m.ty, k->alpha()}) mixd(d);
            const ColorTransform& ct = k->colorTransform();
            for (double d : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                             ct.greenOffset, ct.blueOffset, ct.alphaOffset})
                mixd(d);
            if (k->scrollRect()) {
                const Rectangle& r = *k->scrollRect();
                for (double d : {r.x, r.y, r.width, r.height}) mixd(d);
            }
            mix(signature(*k));
        }
    }
    return h;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), store_(renderer) {}

Renderer::~Renderer() = default;

void Renderer::clear(std::uint32_t rgb) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipKnown_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
    SDL_RenderClear(renderer_);
}

void Renderer::render(const DisplayObject& root) {
    clipKnown_ = false;
    Matrix parent;
    if (root.parent()) parent = root.parent()->concatenatedMatrix();
    drawTree(root, parent, ColorTransform{}, Clip{});
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipKnown_ = false;
}

void Renderer::applyClip(const Clip& clip) {
    if (clipKnown_ && clip.on == current_.on &&
        (!clip.on || (clip.x == current_.x && clip.y == current_.y && clip.w == current_.w && clip.h == current_.h)))
        return;
    if (clip.on) {
        SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    current_ = clip;
    clipKnown_ = true;
}

void Renderer::drawTree(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt, const Clip& clip) {
    if (!o.visible()) return;
    Matrix m = parent * o.transformMatrix();
    ColorTransform own = o.colorTransform();
    own.alphaMultiplier *= o.alpha();
    ColorTransform ct = parentCt.concat(own);
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
    Clip c = clip;
    if (o.scrollRect()) {
        Rectangle r = m.transformRect(*o.scrollRect());
        if (!sane(r.x) || !sane(r.y) || !sane(r.right()) || !sane(r.bottom())) return;
        int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
        int x1 = int(std::lround(r.right())), y1 = int(std::lround(r.bottom()));
        if (c.on) {
            x0 = std::max(x0, c.x);
            y0 = std::max(y0, c.y);
            x1 = std::min(x1, c.x + c.w);
            y1 = std::min(y1, c.y + c.h);
        }
        if (x1 <= x0 || y1 <= y0) return;
        c = {true, x0, y0, x1 - x0, y1 - y0};
    }
    if (o.cacheAsBitmap() || !o.filters().empty()) {
        drawVector(o, m, ct, c, true);
        return;
    }
    if (o.hasContent()) {
        if (auto* b = dynamic_cast<const Bitmap*>(&o))
            drawBitmap(*b, m, ct, c);
        else
            drawVector(o, m, ct, c, false);
    }
    if (auto* cont = o.asContainer())
        for (const DisplayObject* child : cont->children()) drawTree(*child, m, ct, c);
}

void Renderer::blit(TextureStore::Entry& e, double x, double y, double w, double h, double angle, int flip,
                    const ColorTransform& ct, const Clip& clip) {
    if (!e.texture) return;
    applyClip(clip);
    SDL_FRect dst{float(x), float(y), float(w), float(h)};
    SDL_FPoint centre{0, flip & SDL_FLIP_VERTICAL ? float(h) : 0};
    if (flip & SDL_FLIP_VERTICAL) dst.y -= float(h);
    Uint8 alpha = channel(ct.alphaMultiplier * 255);
    bool flat = ct.redMultiplier == 0 && ct.greenMultiplier == 0 && ct.blueMultiplier == 0;
    auto copy = [&](SDL_Texture* t) {
        if (angle == 0 && flip == 0)
            SDL_RenderCopyF(renderer_, t, nullptr, &dst);
        else
            SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, &centre, SDL_RendererFlip(flip));
    };
    if (!flat) {
        SDL_SetTextureColorMod(e.texture, channel(ct.redMultiplier * 255), channel(ct.greenMultiplier * 255),
                               channel(ct.blueMultiplier * 255));
        SDL_SetTextureAlphaMod(e.texture, alpha);
        SDL_SetTextureBlendMode(e.texture, e.opaque && alpha == 255 && angle == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        copy(e.texture);
    }
    if (flat) {
        // A picture of its own in the colour: SDL blends it without the slow
        // per-pixel colour modulation.
        const std::uint32_t rgb = std::uint32_t(channel(ct.redOffset)) << 16 |
                                  std::uint32_t(channel(ct.greenOffset)) << 8 | channel(ct.blueOffset);
        if (SDL_Texture* t = store_.tinted(e, rgb)) {
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, alpha);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            copy(t);
            return;
        }
    }
    if (flat || ct.redOffset > 0 || ct.greenOffset > 0 || ct.blueOffset > 0) {
        SDL_Texture* s = store_.silhouette(e);
        if (!s) return;
        SDL_SetTextureColorMod(s, channel(ct.redOffset), channel(ct.greenOffset), channel(ct.blueOffset));
        SDL_SetTextureAlphaMod(s, alpha);
        SDL_SetTextureBlendMode(s, flat ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
        copy(s);
    }
}

void Renderer::drawBitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct, const Clip& clip) {
    const BitmapData& data = *b.bitmapData();
    TextureStore::Entry& e = store_.bitmap(data);
    double sx = std::sqrt(m.a * m.a + m.b * m.b);
    double det = m.a * m.d - m.b * m.c;
    double sy = sx == 0 ? 0 : det / sx;
    double angle = std::atan2(m.b, m.a) * 180.0 / M_PI;
    int flip = sy < 0 ? SDL_FLIP_VERTICAL : 0;
    double w = data.width() * sx, h = data.height() * std::abs(sy);
    double x = m.tx, y = m.ty;
    bool smooth = b.smoothing && (std::abs(sx - 1) > 1e-9 || std::abs(std::abs(sy) - 1) > 1e-9 || angle != 0);
    if (angle == 0) {
        // Whole pixels, as pre-rendered pictures are meant to be seen.
        x = std::round(x);
        y = std::round(y);
        if (!smooth) {
            w = std::round(w);
            h = std::round(h);
        }
    }
    SDL_SetTextureScaleMode(e.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    blit(e, x, y, w, h, angle, flip, ct, clip);
}

void Renderer::drawVector(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Clip& clip,
                          bool subtree) {
    Rectangle local = subtree ? o.getBounds(&o) : o.contentBounds();
    if (local.width <= 0 && local.height <= 0) return;
    Matrix linear = m;
    linear.tx = linear.ty = 0;
    std::uint64_t version = subtree ? signature(o) : o.contentVersion();
    TextureStore::Entry& e = store_.entry(o.renderId());
    bool same = e.texture && e.version == version && e.key[0] == m.a && e.key[1] == m.b && e.key[2] == m.c &&
                e.key[3] == m.d;
    if (!same) {
        Rectangle dev = linear.transformRect(local);
        if (!sane(dev.x) || !sane(dev.y) || !sane(dev.right()) || !sane(dev.bottom()) || dev.width > 16384 ||
            dev.height > 16384)
            return;
        int ox = int(std::floor(dev.x)) - 1, oy = int(std::floor(dev.y)) - 1;
        int w = int(std::ceil(dev.right())) - ox + 1, h = int(std::ceil(dev.bottom())) - oy + 1;
        if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        Matrix at = linear;
        at.translate(-ox, -oy);
        if (subtree)
            CairoRasteriser::paintObject(cr, o, at, ColorTransform{}, true, quality);
        else
            CairoRasteriser::paintContent(cr, o, at, ColorTransform{}, true, quality);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        std::vector<std::uint32_t> px(std::size_t(w) * h);
        unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y)
            std::memcpy(px.data() + std::size_t(y) * w, data + std::ptrdiff_t(y) * stride, std::size_t(w) * 4);
        cairo_surface_destroy(s);
        unpremultiply(px.data(), px.size());
        if (subtree)
            for (auto& f : o.filters())
                for (auto& p : px)
                    if (p) p = f.apply(p);
        bool needSilhouette = (ct.redMultiplier == 0 && ct.greenMultiplier == 0 && ct.blueMultiplier == 0) ||
                              ct.hasOffsets();
        store_.upload(e, px.data(), w, h, needSilhouette);
        e.version = version;
        e.key[0] = m.a;
        e.key[1] = m.b;
        e.key[2] = m.c;
        e.key[3] = m.d;
        e.originX = ox;
        e.originY = oy;
        ++rasterisations_;
    }
    if (!sane(m.tx) || !sane(m.ty)) return;
    blit(e, std::lround(m.tx) + e.originX, std::lround(m.ty) + e.originY, e.width, e.height, 0, 0, ct, clip);
}
