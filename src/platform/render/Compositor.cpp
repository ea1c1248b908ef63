/*
 * Records a frame's copies and then makes as few of them as the last frame allows. `begin` sets
 * the size and empties the list, `add` takes the copies that show, and `finish` picks a path: copy
 * by copy, tile by tile against the kept hashes, or a fade over a frame kept apart. On the tile
 * paths `hashTiles` sums up what touches each tile, `changedTiles` compares that with what was
 * kept and `drawTiles` makes the copies there. `make` paints on `paintOn_` when the target's
 * pixels can be reached and goes through SDL otherwise. `keptValid_` vouches for what was kept,
 * and `forgetFrame` clears it.
 */
#include "platform/render/Compositor.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display/ContentHash.hpp"
#include "platform/render/PixelCanvas.hpp"
#include "platform/render/PixelCopy.hpp"
#include "platform/render/Texture.hpp"

namespace {
// Rectangles that merely touch give the empty {}: for {0,0,32,32} and {32,0,32,32}, x0 and x1 are
// both 32. The result's size is therefore never negative.
Compositor::Rect intersect(const Compositor::Rect& a, const Compositor::Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
bool empty(const Compositor::Rect& r) { return r.w <= 0 || r.h <= 0; }

// Whether the renderer draws in the target's own coordinates: no logical
// size or scale of SDL's, the viewport at the origin (its size in `viewport`).
bool targetCoordinates(SDL_Renderer* renderer, SDL_Rect& viewport) {
    // `viewport` is filled in whatever the answer, and its size is not judged here: `findCanvas`
    // compares it with the surface, `finish` does not use it.
    SDL_RenderGetViewport(renderer, &viewport);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    return viewport.x == 0 && viewport.y == 0 && lw == 0 && lh == 0 && sx == 1 && sy == 1;
}
}  // namespace

Compositor::Compositor(SDL_Renderer* renderer)
    : renderer_(renderer), target_(std::make_unique<PixelCanvas>()), underCanvas_(std::make_unique<PixelCanvas>()) {
    SDL_RendererInfo info;
    // If SDL cannot describe the renderer, both flags stay false: frames are not kept and the
    // copies go through SDL.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) keepFrames = texturesInMemory_ = info.flags & SDL_RENDERER_SOFTWARE;
    // SDL holds `this` from here on, so the object must stay where it is until the destructor
    // takes the watch off.
    SDL_AddEventWatch(&Compositor::onEvent, this);
    watching_ = true;
}

// Must run while the renderer still exists: destroying an SDL renderer frees its textures, and
// `dropUnder` would then destroy `under_` a second time.
Compositor::~Compositor() {
    if (watching_) SDL_DelEventWatch(&Compositor::onEvent, this);
    dropUnder();
}

// Reacts to window events of whatever kind and whichever window; the price of one that did not
// matter is a single frame drawn whole. SDL ignores what an event watch returns.
int Compositor::onEvent(void* self, SDL_Event* event) {
    // Shown again, exposed, resized: the window's pixels may not be ours any more.
    if (event->type == SDL_WINDOWEVENT) static_cast<Compositor*>(self)->forgetFrame();
    return 0;
}

// The renderer's own target, which keeps what was drawn on it; none while
// a texture is the target.
const void* Compositor::ownTarget() const {
    if (SDL_GetRenderTarget(renderer_)) return nullptr;
    // The surface's address stands for the place of the kept frame. When the window gets a new
    // surface, the address no longer equals `keptWhere_` and `finish` drops what was kept.
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) return SDL_GetWindowSurface(window);
    return renderer_;  // made for one surface, which it keeps
}

void Compositor::begin(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Rounded up, so that a partial tile at the right or bottom edge counts. A target of 800 x 600
    // has 25 x 19 tiles, the last row being 24 pixels high.
    tilesX_ = (width_ + TILE - 1) / TILE;
    tilesY_ = (height_ + TILE - 1) / TILE;
    copies_.clear();
}

// The whole pixels of the target a copy may reach, after its turn and its clip. The tile code
// relies on this being no smaller than what is really drawn; being larger merely costs some extra
// drawing.
Compositor::Rect Compositor::visible(const Copy& c) const {
    double x0 = c.x, y0 = c.y, x1 = double(c.x) + c.w, y1 = double(c.y) + c.h;
    if (c.angle != 0) {
        // The turned rectangle's bounds, with a pixel to spare.
        const double a = c.angle * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
        const double ox = c.x + c.centreX, oy = c.y + c.centreY;
        // Starts inside out, so that the first corner sets all four bounds. A 10 x 20 copy at (0,
        // 0) turned by 90 degrees about (5, 10) spans about -5 to 15 across and 5 to 15 down, then
        // a pixel more on each side.
        x0 = y0 = 1e18;
        x1 = y1 = -1e18;
        for (double px : {double(c.x), double(c.x) + c.w})
            for (double py : {double(c.y), double(c.y) + c.h}) {
                const double dx = px - ox, dy = py - oy;
                const double qx = ox + dx * cs - dy * sn, qy = oy + dx * sn + dy * cs;
                x0 = std::min(x0, qx - 1);
                y0 = std::min(y0, qy - 1);
                x1 = std::max(x1, qx + 1);
                y1 = std::max(y1, qy + 1);
            }
    }
    // Converting a double beyond int's range is undefined. With both ends held to 1e9 either way,
    // their difference is at most 2e9, which still fits in an int.
    const auto whole = [](double v) { return int(std::clamp(v, -1e9, 1e9)); };
    Rect r{whole(std::floor(x0)), whole(std::floor(y0)), 0, 0};
    r.w = whole(std::ceil(x1)) - r.x;
    r.h = whole(std::ceil(y1)) - r.y;
    r = intersect(r, {0, 0, width_, height_});
    if (c.clipped) r = intersect(r, c.clip);
    return r;
}

// Needs `begin` first, as what shows depends on the target's size. Since nothing empty gets into
// the list, `hashTiles` may take x + w - 1 as the last pixel of each copy without checking.
void Compositor::add(const Copy& copy) {
    if ((!copy.texture && !copy.fill) || empty(visible(copy))) return;
    copies_.push_back(copy);
}

// Calls SDL only when the clip really changes. `clipKnown_` is false whenever the renderer's clip
// may differ from `clipNow_`, and the next call then sets it regardless.
void Compositor::setClip(const Rect* r) {
    if (clipKnown_ && clipOn_ == (r != nullptr) &&
        (!r || (r->x == clipNow_.x && r->y == clipNow_.y && r->w == clipNow_.w && r->h == clipNow_.h)))
        return;
    if (r) {
        const SDL_Rect s{r->x, r->y, r->w, r->h};
        SDL_RenderSetClipRect(renderer_, &s);
        clipNow_ = *r;
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    clipOn_ = r != nullptr;
    clipKnown_ = true;
}

// Fails on the slightest mismatch, and the copies then go through SDL. The masks ask for red,
// green and blue in the order of 0xRRGGBB, and the pitch must be a multiple of 4 because the
// canvas counts its row length in pixels, not bytes.
bool Compositor::findCanvas(PixelCanvas& out) const {
    if (!texturesInMemory_ || SDL_GetRenderTarget(renderer_)) return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* s = window ? SDL_GetWindowSurface(window) : surface_;
    if (!s || !s->pixels || SDL_MUSTLOCK(s) || s->format->BytesPerPixel != 4 || s->format->Rmask != 0xFF0000u ||
        s->format->Gmask != 0xFF00u || s->format->Bmask != 0xFFu || s->pitch % 4 != 0)
        return false;
    // Drawn whole, without a viewport, logical size or scale of SDL's.
    SDL_Rect viewport;
    if (!targetCoordinates(renderer_, viewport) || viewport.w != s->w || viewport.h != s->h) return false;
    out = PixelCanvas(static_cast<std::uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h);
    return true;
}

void Compositor::clearTarget(std::uint32_t rgb) {
    forgetFrame();
    PixelCanvas canvas;
    if (findCanvas(canvas)) {
        // SDL queues its drawing; without the flush, commands given earlier could be carried out
        // after the fill and land on top of it.
        SDL_RenderFlush(renderer_);
        canvas.fill(canvas.bounds(), rgb, 255, false);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
    SDL_RenderClear(renderer_);
}

void Compositor::make(const Copy& c, const Rect* within) {
    if (paintOn_) {
        paintOn_->copy(c, within ? *within : paintOn_->bounds());
        ++copiesMade_;
        return;
    }
    makeThroughSdl(c, within);
}

// SDL has one clip rectangle, so the copy's own clip and the tiles' rectangle are cut down to what
// they share. A copy left with nothing, or whose texture cannot be had, is passed over and not
// counted in `copiesMade_`.
void Compositor::makeThroughSdl(const Copy& c, const Rect* within) {
    Rect clip;
    const Rect* use = nullptr;
    if (c.clipped && within) {
        clip = intersect(c.clip, *within);
        if (empty(clip)) return;
        use = &clip;
    } else if (c.clipped) {
        use = &c.clip;
    } else if (within) {
        use = within;
    }
    setClip(use);
    if (c.fill) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BlendMode(c.blend));
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect at{c.x, c.y, c.w, c.h};
        SDL_RenderFillRectF(renderer_, &at);
        ++copiesMade_;
        return;
    }
    SDL_Texture* texture = c.texture->sdl(renderer_);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BlendMode(c.blend));
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // The queued copies read the texture's scale mode when they are made,
    // not when they were queued: those queued so far are made first.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(texture, &mode) == 0 && mode != SDL_ScaleMode(c.scaleMode)) {
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(texture, SDL_ScaleMode(c.scaleMode));
    }
    const SDL_FRect dst{c.x, c.y, c.w, c.h};
    const SDL_Rect src{c.source.x, c.source.y, c.source.w, c.source.h};
    // An empty source rectangle stands for the whole texture, which SDL is told with null.
    const SDL_Rect* from = empty(c.source) ? nullptr : &src;
    if (c.angle == 0 && c.flip == 0) {
        SDL_RenderCopyF(renderer_, texture, from, &dst);
    } else {
        const SDL_FPoint centre{c.centreX, c.centreY};
        SDL_RenderCopyExF(renderer_, texture, from, &dst, c.angle, &centre, SDL_RendererFlip(c.flip));
    }
    ++copiesMade_;
}

// Looking at the first copy is enough to skip the clear: `finish` has already removed whatever
// came before the last covering copy, so such a copy now lies at the front.
void Compositor::drawPlain(bool clear, std::uint32_t rgb) {
    if (clear && (copies_.empty() || !copies_[0].coversTarget) && paintOn_) {
        paintOn_->fill(paintOn_->bounds(), rgb, 255, false);
    } else if (clear && (copies_.empty() || !copies_[0].coversTarget)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
        SDL_RenderClear(renderer_);
    }
    for (const Copy& c : copies_) make(c, nullptr);
}

// Turns marked tiles into few rectangles. Tiles 1 and 2 marked in rows 0 and 1 give {32,0,64,32},
// which the second row lengthens to {32,0,64,64}. The rectangles never overlap, so a translucent
// copy made once in each of them blends only once on a pixel.
std::vector<Compositor::Rect> Compositor::rects(const Tiles& tiles) const {
    // `open` holds rectangles that reach down to the row above, `next` those that reach the
    // current row, and `done` those that can grow no more.
    std::vector<Rect> done, open, next;
    const auto on = [&](int tx, int ty) {
        const std::size_t bit = std::size_t(ty) * tilesX_ + tx;
        return bool(tiles[bit / 64] >> (bit % 64) & 1);
    };
    for (int ty = 0; ty < tilesY_; ++ty) {
        next.clear();
        for (int tx = 0; tx < tilesX_;) {
            if (!on(tx, ty)) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < tilesX_ && on(end, ty)) ++end;
            // Cut at the target's edge, as the last column and row may be narrower than a tile.
            const int x = tx * TILE, w = std::min(width_, end * TILE) - x;
            const int y = ty * TILE, h = std::min(height_, y + TILE) - y;
            // A run right under one of the same width lengthens it.
            auto same = std::find_if(open.begin(), open.end(), [&](const Rect& r) { return r.x == x && r.w == w; });
            if (same != open.end()) {
                same->h += h;
                next.push_back(*same);
                open.erase(same);
            } else {
                next.push_back({x, y, w, h});
            }
            tx = end;
        }
        // What is still in `open` found no run of its own width below it, so it is finished.
        done.insert(done.end(), open.begin(), open.end());
        open.swap(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

void Compositor::finish(bool clear, std::uint32_t rgb) {
    copiesMade_ = 0;
    // Others may have set the renderer's clip since the last frame.
    clipKnown_ = false;
    // On pixels we can reach, the copies are ours to make.
    paintOn_ = findCanvas(*target_) ? target_.get() : nullptr;
    if (paintOn_) {
        // Whatever SDL has queued must reach the pixels before the copies are painted straight
        // onto them. If the surface's size is not the frame's, painting falls back to SDL.
        SDL_RenderFlush(renderer_);
        if (paintOn_->width() != width_ || paintOn_->height() != height_) paintOn_ = nullptr;
    }
    // What an opaque copy over the whole target hides is not drawn.
    for (std::size_t i = copies_.size(); i-- > 1;)
        if (copies_[i].coversTarget) {
            // With five copies of which number 3 covers the target, 0 to 2 go and it becomes
            // `copies_[0]`, the one tested below. The search stops before index 0, which has
            // nothing in front of it to remove.
            copies_.erase(copies_.begin(), copies_.begin() + std::ptrdiff_t(i));
            break;
        }
    // Tiles can be left alone only if nothing shows through from before the frame, hence the
    // covering first copy. The size test also keeps the tile count above zero for the divisions
    // below.
    bool usable = keepFrames && width_ > 0 && height_ > 0 && !copies_.empty() && copies_[0].coversTarget;
    if (usable) {
        // The target's coordinates must be the kept frame's.
        SDL_Rect viewport;
        usable = targetCoordinates(renderer_, viewport);
    }
    const void* where = usable ? ownTarget() : nullptr;
    // Drawn whole, the renderer's own target still keeps the frame as a
    // whole: one that is made of the same copies is not made again.
    const void* plainWhere = where || SDL_GetRenderTarget(renderer_) ? nullptr : renderer_;
    // `keptValid_` serves both the tile hashes and the single hash `keptFrame_`. Going from one
    // way of drawing to the other changes `where` or `plainWhere`, so one kind is never compared
    // while only the other is up to date.
    if (where != keptWhere_ || plainWhere != plainWhere_ || width_ != keptWidth_ || height_ != keptHeight_)
        keptValid_ = false;
    keptWhere_ = where;
    plainWhere_ = plainWhere;
    keptWidth_ = width_;
    keptHeight_ = height_;
    changed_.clear();
    if (!where) {
        // Covers the clear colour, the size and the copies' keys in drawing order, which is all
        // this path draws from.
        ContentHash frame(clear ? 0x434C4541ull ^ rgb : 0);
        frame.add(std::uint64_t(width_)).add(std::uint64_t(height_));
        for (const Copy& c : copies_) frame.add(c.key);
        if (plainWhere && keptValid_ && frame.value() == keptFrame_) {
            // `changed_` is empty and `copiesMade_` is 0 by now, so callers see that nothing was
            // drawn.
            redrawn_ = 0;
            return;
        }
        drawPlain(clear, rgb);
        redrawn_ = 1;
        changed_.push_back({0, 0, width_, height_});
        keptFrame_ = frame.value();
        // A frame drawn into a texture has a null `plainWhere` and is not remembered, so the next
        // one is drawn again even if its copies are the same.
        keptValid_ = plainWhere != nullptr;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }

    // A flat colour laid over the whole frame at the end, as a fade: the
    // frame under it is kept in a texture of its own, so a fade step costs
    // a copy of it and a fill instead of every copy again.
    if (copies_.size() >= 2 && overlays(copies_.back()) && keepUnder()) {
        const Copy top = copies_.back();
        // With the colour taken off, the tile functions below see only the frame under it. This
        // comes after `keepUnder` has succeeded; had it failed, the list would still be complete
        // for the ordinary path.
        copies_.pop_back();
        PixelCanvas* target = paintOn_;
        // The drawing is turned to the kept frame, by swapping the canvas or by changing SDL's
        // target, and turned back once the tiles are up to date.
        if (target) {
            *underCanvas_ = PixelCanvas(underPixels_.data(), width_, width_, height_);
            paintOn_ = underCanvas_.get();
        } else {
            SDL_SetRenderTarget(renderer_, under_);
        }
        // SDL keeps a clip for each render target, so the one remembered may not hold after the
        // switch; the same goes for the switch back.
        clipKnown_ = false;
        std::vector<std::uint64_t> hashes;
        std::vector<Rect> seen;
        hashTiles(hashes, seen);
        Tiles changed;
        // While the scene under the fade stands still no tile differs, `n` is 0 and `drawTiles`
        // returns at once.
        std::size_t n = changedTiles(hashes, underHashes_, underValid_, changed);
        drawTiles(changed, n, seen);
        underHashes_.swap(hashes);
        underValid_ = true;
        if (target) {
            paintOn_ = target;
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderTarget(renderer_, nullptr);
        }
        clipKnown_ = false;
        // On the target: per tile, what lies under the colour and the colour.
        hashes = underHashes_;
        // The colour is the last copy and touches every tile, so this equals what `hashTiles`
        // would give for the full list. `keptHashes_` thus stays comparable when a fade begins or
        // ends.
        for (std::uint64_t& h : hashes) h = ContentHash(h).add(top.key).value();
        n = changedTiles(hashes, keptHashes_, keptValid_, changed);
        redrawn_ = double(n) / double(hashes.size());
        if (n > 0) {
            changed_ = n == hashes.size() ? std::vector<Rect>{{0, 0, width_, height_}} : rects(changed);
            if (target) {
                // The kept frame darkened by the colour, row by row.
                const std::uint32_t colour = std::uint32_t(top.r) << 16 | std::uint32_t(top.g) << 8 | top.b;
                for (const Rect& r : changed_)
                    for (int y = r.y; y < r.y + r.h; ++y)
                        PixelCopy::fillOver(target->row(y) + r.x, underCanvas_->row(y) + r.x, r.w, colour, top.a);
            }
            // The kept frame must replace the target's pixels; blending would let the last fade
            // step show through.
            if (!target) SDL_SetTextureBlendMode(under_, SDL_BLENDMODE_NONE);
            // Runs only through SDL, as the canvas was done above. Each rectangle gets the frame
            // first and then the colour, clipped to it so that tiles left alone are not darkened
            // twice.
            for (const Rect& r : target ? std::vector<Rect>{} : changed_) {
                const SDL_Rect at{r.x, r.y, r.w, r.h};
                SDL_RenderCopy(renderer_, under_, &at, &at);
                make(top, &r);
            }
            copiesMade_ += changed_.size();
        }
        keptHashes_.swap(hashes);
        keptValid_ = true;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // No fade this time: the memory is given back, and the next fade starts by drawing its under
    // frame whole.
    dropUnder();

    std::vector<std::uint64_t> hashes;
    std::vector<Rect> seen;
    hashTiles(hashes, seen);
    Tiles changed;
    const std::size_t n = changedTiles(hashes, keptHashes_, keptValid_, changed);
    // With 19 of 475 tiles changed this is 0.04.
    redrawn_ = double(n) / double(hashes.size());
    if (n > 0) changed_ = n == hashes.size() ? std::vector<Rect>{{0, 0, width_, height_}} : rects(changed);
    drawTiles(changed, n, seen);
    keptHashes_.swap(hashes);
    keptValid_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Each tile's hash starts from the same value and takes in the keys of its copies in drawing
// order. A tile without copies keeps the starting value. `seen` receives each copy's visible
// rectangle, at the same index as in `copies_`, for `drawTiles`.
void Compositor::hashTiles(std::vector<std::uint64_t>& hashes, std::vector<Rect>& seen) const {
    // Per tile, the copies that touch it, in order.
    hashes.assign(std::size_t(tilesX_) * tilesY_, 0x434F5059ull);
    seen.resize(copies_.size());
    for (std::size_t i = 0; i < copies_.size(); ++i) {
        // The last tile comes from the last pixel, x + w - 1: a copy at x 30 and 4 wide touches
        // tiles 0 (30 / 32) and 1 (33 / 32), while one at 28 ends at pixel 31 and stays in tile 0.
        const Rect v = seen[i] = visible(copies_[i]);
        for (int ty = v.y / TILE; ty <= (v.y + v.h - 1) / TILE; ++ty)
            for (int tx = v.x / TILE; tx <= (v.x + v.w - 1) / TILE; ++tx) {
                std::uint64_t& h = hashes[std::size_t(ty) * tilesX_ + tx];
                h = ContentHash(h).add(copies_[i].key).value();
            }
    }
}

std::size_t Compositor::changedTiles(const std::vector<std::uint64_t>& hashes, const std::vector<std::uint64_t>& kept,
                                     bool keptValid, Tiles& changed) const {
    const std::size_t count = hashes.size();
    // One bit for each tile, 64 to a word: 475 tiles take 8 words, and tile 70 is bit 6 of word 1.
    changed.assign((count + 63) / 64, 0);
    std::size_t n = 0;
    const auto on = [&](std::size_t t) { return bool(changed[t / 64] >> (t % 64) & 1); };
    const auto set = [&](std::size_t t) {
        // Marking a tile twice must not count it twice, as callers take `n` equal to the tile
        // count to mean that the whole target is drawn.
        if (on(t)) return false;
        changed[t / 64] |= std::uint64_t(1) << (t % 64);
        ++n;
        return true;
    };
    // Hashes of another count belong to another grid, so nothing can be matched and all tiles are
    // marked.
    for (std::size_t t = 0; t < count; ++t)
        if (!keptValid || kept.size() != count || hashes[t] != kept[t]) set(t);
    if (n == 0 || n == count) return n;
    // Through SDL a scaled copy cut to a tile is not scaled as it is whole:
    // one that reaches a changed tile has every tile it touches drawn again,
    // so that it is drawn whole. That may reach further scaled copies.
    for (bool grew = !paintOn_; grew;) {
        // Goes round until nothing is added. With tile 4 changed, a scaled copy over tiles 4 and 5
        // brings in 5, and another over 5 and 6 then brings in 6. It ends because each further
        // round has marked at least one new tile.
        grew = false;
        for (const Copy& c : copies_) {
            if (!c.scaled) continue;
            const Rect v = visible(c);
            if (empty(v)) continue;
            bool touched = false, all = true;
            for (int ty = v.y / TILE; ty <= (v.y + v.h - 1) / TILE; ++ty)
                for (int tx = v.x / TILE; tx <= (v.x + v.w - 1) / TILE; ++tx) {
                    const bool o = on(std::size_t(ty) * tilesX_ + tx);
                    touched = touched || o;
                    all = all && o;
                }
            if (!touched || all) continue;
            for (int ty = v.y / TILE; ty <= (v.y + v.h - 1) / TILE; ++ty)
                for (int tx = v.x / TILE; tx <= (v.x + v.w - 1) / TILE; ++tx) set(std::size_t(ty) * tilesX_ + tx);
            grew = true;
        }
    }
    return n;
}

// `seen` must come from `hashTiles` for the present `copies_`, as the two are read by the same
// index. Copies are the outer loop and rectangles the inner one, which keeps the drawing order
// within each rectangle.
void Compositor::drawTiles(const Tiles& changed, std::size_t changedTiles, const std::vector<Rect>& seen) {
    if (changedTiles == 0) return;
    const std::size_t count = std::size_t(tilesX_) * tilesY_;
    const auto allChanged = [&](const Rect& v) {
        for (int ty = v.y / TILE; ty <= (v.y + v.h - 1) / TILE; ++ty)
            for (int tx = v.x / TILE; tx <= (v.x + v.w - 1) / TILE; ++tx) {
                const std::size_t bit = std::size_t(ty) * tilesX_ + tx;
                if (!(changed[bit / 64] >> (bit % 64) & 1)) return false;
            }
        return true;
    };
    const std::vector<Rect> redraw = changedTiles == count ? std::vector<Rect>{} : rects(changed);
    // Every copy in order: one lying wholly in changed tiles at once,
    // one reaching tiles that stay only within the changed ones.
    for (std::size_t i = 0; i < copies_.size(); ++i) {
        // A copy whose visible part lies in changed tiles cannot touch a tile that stays, so it
        // needs no cutting. Scaled copies made through SDL end up here, since `changedTiles` has
        // marked all their tiles.
        if (changedTiles == count || allChanged(seen[i])) {
            make(copies_[i], nullptr);
            continue;
        }
        for (const Rect& r : redraw)
            if (!empty(intersect(seen[i], r))) make(copies_[i], &r);
    }
}

// The fill must reach every pixel with the same colour: `finish` adds its key to all tiles and
// lays it over whole rows, without looking at its position again.
bool Compositor::overlays(const Copy& c) const {
    return c.fill && c.blend == SDL_BLENDMODE_BLEND && !c.clipped && c.angle == 0 && c.x <= 0 && c.y <= 0 &&
           c.x + c.w >= width_ && c.y + c.h >= height_;
}

// Readies the store for the frame under a fade: `underPixels_` when painting ourselves, the
// texture `under_` through SDL, never both. A store of another size or kind is dropped first, and
// a new one has `underValid_` false so that it is drawn whole. False means that SDL could not make
// the texture, and the fade is then drawn like other frames.
bool Compositor::keepUnder() {
    if ((under_ || !underPixels_.empty()) && (underWidth_ != width_ || underHeight_ != height_)) dropUnder();
    if (paintOn_) {
        // Our own pixels; an SDL texture kept for frames drawn through SDL goes.
        if (under_) dropUnder();
        if (underPixels_.empty()) {
            underPixels_.resize(std::size_t(width_) * std::size_t(height_));
            underWidth_ = width_;
            underHeight_ = height_;
            underValid_ = false;
        }
        return true;
    }
    if (!underPixels_.empty()) dropUnder();
    if (!under_) {
        under_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!under_) return false;
        underWidth_ = width_;
        underHeight_ = height_;
        underValid_ = false;
    }
    return true;
}

void Compositor::dropUnder() {
    if (under_) SDL_DestroyTexture(under_);
    under_ = nullptr;
    // Swapping with an empty vector gives the memory back, where `clear` would keep it.
    // `keepUnder` also takes an empty vector to mean that there is no store.
    std::vector<std::uint32_t>().swap(underPixels_);
    underValid_ = false;
    underHashes_.clear();
}
