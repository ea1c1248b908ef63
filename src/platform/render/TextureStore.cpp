/*
 * Keeps pictures as textures: bitmaps by render id, rasterised drawings by RasterKey. Both go
 * through `upload`, which packs a picture's pieces onto sheets and gets textures from `obtain`,
 * spares first. A dropped texture waits in `retired_` until `settleRetired` makes it a spare or
 * moves it to `doomed_`, which `destroySome` empties a little at a time; `evict` can also free at
 * once. `frame_` is the clock behind lastUsed, stillSince and the age of spares, so `beginFrame`
 * belongs before a frame's lookups and `endFrame` after its copies are made.
 */
#include "platform/render/TextureStore.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>


namespace {
// Sheets are at most this wide or high: every renderer takes textures of it.
constexpr int MAX_SHEET = 4096;

// Where each piece goes on the sheets, with `gutter` pixels round each.
struct Layout {
    // The corner is that of the piece itself, inside its gutter. Places follow the order of the
    // pieces handed in, not the order they were packed in.
    struct Place {
        int sheet, x, y;
    };
    std::vector<Place> places;
    // Width and height really used on each sheet, which may be less than what was allowed.
    std::vector<std::pair<int, int>> sizes;
};

// Bottom-left on a skyline, tallest pieces first: each piece goes where its
// top comes lowest. Sheets at most `sheetWidth` wide and MAX_SHEET high.
Layout packInto(const std::vector<PieceCutter::Piece>& cut, const std::vector<std::size_t>& order, int gutter,
                int sheetWidth) {
    Layout l;
    l.places.resize(cut.size());
    // One step of the skyline: the first free row `y` over `width` columns from `x`. The spans run
    // left to right without gaps and together cover the sheet's whole width.
    struct Span {
        int x, y, width;
    };
    std::vector<Span> sky{{0, 0, sheetWidth}}, next;
    sky.reserve(cut.size() * 2 + 2);
    next.reserve(cut.size() * 2 + 2);
    int sheet = 0, top = 0, used = 0;
    for (std::size_t i : order) {
        const int w = cut[i].width + 2 * gutter, h = cut[i].height + 2 * gutter;
        int bestY = 0, bestX = 0;
        std::size_t best = sky.size();
        for (std::size_t k = 0; k < sky.size(); ++k) {
            // Spans are ordered by x, so once one starts too far right, the rest do too.
            if (sky[k].x + w > sheetWidth) break;
            // The highest skyline under the piece placed here.
            int y = 0;
            for (std::size_t j = k, left = std::size_t(w); left > 0 && j < sky.size(); ++j) {
                y = std::max(y, sky[j].y);
                left -= std::min<std::size_t>(left, std::size_t(sky[j].width));
            }
            if (best == sky.size() || y + h < bestY + h || (y == bestY && sky[k].x < bestX)) {
                best = k;
                bestY = y;
                bestX = sky[k].x;
            }
        }
        // The sheet is closed at its used size, and later pieces do not go back to it. When bestY
        // is 0 the piece stays even if it is too high, since a new sheet would give it no more
        // room.
        if (best == sky.size() || (bestY + h > MAX_SHEET && bestY > 0)) {
            l.sizes.emplace_back(used, top);
            ++sheet;
            sky.assign(1, Span{0, 0, sheetWidth});
            top = used = 0;
            best = 0;
            bestY = bestX = 0;
        }
        l.places[i] = {sheet, bestX + gutter, bestY + gutter};
        top = std::max(top, bestY + h);
        used = std::max(used, bestX + w);
        // The piece's top replaces the skyline under it.
        next.assign(sky.begin(), sky.begin() + std::ptrdiff_t(best));
        // Take a sheet 100 wide with a 60 x 40 piece at its left: the sky is {0,40,60}, {60,0,40}.
        // A 30 x 20 piece fits lowest at x 60, and the sky becomes {0,40,60}, {60,20,30},
        // {90,0,10}: spans wholly under the piece go, and one that sticks out keeps its right
        // part.
        next.push_back({bestX, bestY + h, w});
        for (std::size_t j = best; j < sky.size(); ++j) {
            const int end = sky[j].x + sky[j].width;
            if (end <= bestX + w) continue;
            const int from = std::max(sky[j].x, bestX + w);
            next.push_back({from, sky[j].y, end - from});
        }
        sky.clear();
        // Neighbours of equal height become one span, which leaves fewer starting points to try
        // for the next piece.
        for (const Span& sp : next)
            if (!sky.empty() && sky.back().y == sp.y)
                sky.back().width += sp.width;
            else
                sky.push_back(sp);
    }
    l.sizes.emplace_back(used, top);
    return l;
}

// Of a few sheet widths, the one that wastes least.
Layout pack(const std::vector<PieceCutter::Piece>& cut, int gutter) {
    if (cut.empty()) return {};
    std::vector<std::size_t> order(cut.size());
    double area = 0;
    int widest = 0;
    for (std::size_t i = 0; i < cut.size(); ++i) {
        order[i] = i;
        area += double(cut[i].width + 2 * gutter) * (cut[i].height + 2 * gutter);
        // The widest piece, gutters included, is the least sheet width tried, so `packInto` finds
        // a starting span for each piece even on an empty sheet.
        widest = std::max(widest, cut[i].width + 2 * gutter);
    }
    // Sorting indices leaves `cut` itself alone, so places can be matched to pieces by position.
    // Being stable, the sort packs the same cut the same way each time.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return cut[a].height != cut[b].height ? cut[a].height > cut[b].height : cut[a].width > cut[b].width;
    });
    Layout best;
    double bestArea = 0;
    for (double k : {1.0, 1.5, 1e9}) {
        const int width = std::clamp(int(std::ceil(std::sqrt(area) * k)), widest, std::max(widest, MAX_SHEET));
        Layout l = packInto(cut, order, gutter, width);
        // Layouts are compared by the area their sheets use. If the pieces need 10000 pixels and
        // the first layout takes 100 x 104, that is 10400, within 5 percent, and the search ends
        // there.
        double a = 0;
        for (const auto& [w, h] : l.sizes) a += double(w) * h;
        if (best.sizes.empty() || a < bestArea) {
            best = std::move(l);
            bestArea = a;
        }
        // Close enough to the pieces' own area: no other width does better.
        if (width >= MAX_SHEET || bestArea <= area * 1.05) break;
    }
    return best;
}

// The pieces of one sheet laid out on it, each with its gutter of edge pixels.
void layOut(std::vector<std::uint32_t>& out, int sheetWidth, int sheetHeight, const std::uint32_t* pixels, int stride,
            const std::vector<TextureStore::Piece>& pieces, int sheet, int gutter) {
    out.assign(std::size_t(sheetWidth) * sheetHeight, 0);
    for (const TextureStore::Piece& p : pieces) {
        if (p.sheet != sheet) continue;
        // With a gutter of 1 and a height of 3, y runs from -1 to 3 and reads rows 0, 0, 1, 2, 2.
        // The side pixels are repeated on the gutter rows as well, so the corners are filled too.
        for (int y = -gutter; y < p.height + gutter; ++y) {
            const int sy = std::clamp(y, 0, p.height - 1);
            const std::uint32_t* from = pixels + std::ptrdiff_t(p.y + sy) * stride + p.x;
            std::uint32_t* to = out.data() + std::ptrdiff_t(p.sheetY + y) * sheetWidth + p.sheetX;
            std::memcpy(to, from, std::size_t(p.width) * 4);
            for (int g = 1; g <= gutter; ++g) {
                to[-g] = from[0];
                to[p.width - 1 + g] = from[p.width - 1];
            }
        }
    }
}

// White where the pixels are, keeping their alpha.
void whiten(std::vector<std::uint32_t>& px) {
    for (auto& v : px) v = (v & 0xFF000000u) | 0xFFFFFF;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}
// The float's bit pattern, taken with memcpy because reading it through a cast pointer would break
// the aliasing rules.
std::uint32_t bitsOf(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace

// True for a single opaque piece over the whole picture. Several opaque pieces that cover it
// between them still give false.
bool TextureStore::Picture::opaque() const {
    return pieces.size() == 1 && pieces[0].opaque && pieces[0].x == 0 && pieces[0].y == 0 &&
           pieces[0].width == width && pieces[0].height == height;
}

// A fill needs no texture. A picture without pieces has no sheets and counts as made, so an empty
// one is not taken for a failed upload.
bool TextureStore::Picture::made() const {
    return filled || std::all_of(sheets.begin(), sheets.end(), [](const Sheet& s) { return s.texture != nullptr; });
}

// Worked out from the sheets' sizes: a 256 x 128 sheet is 131072 bytes, and 262144 once it has a
// silhouette. A flat fill has no sheets and counts as 0.
std::size_t TextureStore::Picture::bytes() const {
    std::size_t total = 0;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::size_t b = std::size_t(sheets[i].width) * std::size_t(sheets[i].height) * 4;
        total += b;
        if (i < silhouettes.size() && silhouettes[i]) total += b;
        if (i < tinted.size() && tinted[i]) total += b;
    }
    return total;
}

std::size_t TextureStore::KeyHash::operator()(const RasterKey& k) const {
    std::uint64_t h = k.content;
    for (float f : {k.a, k.b, k.c, k.d}) h = mix(h, bitsOf(f));
    for (int v : {k.windowX, k.windowY, k.windowWidth, k.windowHeight}) h = mix(h, std::uint32_t(v));
    return std::size_t(h);
}

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    inMemory_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // A GPU may sample just past a piece's edge when it scales or turns a copy, hence one pixel of
    // gutter there. Sheets in memory go without, which lets `upload` write pieces straight onto
    // them.
    gutter_ = inMemory_ ? 0 : 1;
}

TextureStore::~TextureStore() {
    // Pictures that live only here go back to their bitmaps before the
    // renderer's textures go.
    for (auto& [id, e] : entries_) {
        if (e.data->onlyIn(*this)) {
            std::vector<std::uint32_t> back;
            if (readBack(e.picture, back)) const_cast<BitmapData*>(e.data)->restorePixels(std::move(back));
        }
        e.data->letGoBy(*this);
        destroy(e.picture);
    }
    entries_.clear();
    for (auto& [key, r] : rasters_) destroy(r.picture);
    rasters_.clear();
    // This has to follow the loops above, because `destroy` deletes nothing itself: it adds the
    // textures to `retired_`.
    for (Texture* t : retired_) destroyNow(t);
    for (Texture* t : doomed_) destroyNow(t);
    for (const Spare& s : spares_) destroyNow(s.texture);
}

// Looks for a spare of exactly this size, the newest first, before making a texture. Without
// `pixels` the contents are undefined (old pixels or uninitialised memory), so the caller must
// write whatever will be drawn. Null when no texture can be made.
Texture* TextureStore::obtain(int w, int h, const std::uint32_t* pixels, int stride) {
    Texture* t = nullptr;
    for (std::size_t i = spares_.size(); i-- > 0;)
        if (spares_[i].width == w && spares_[i].height == h) {
            t = spares_[i].texture;
            spareBytes_ -= std::size_t(w) * std::size_t(h) * 4;
            spares_.erase(spares_.begin() + std::ptrdiff_t(i));
            break;
        }
    if (!t) {
        t = inMemory_ ? Texture::inMemory(w, h) : Texture::onGpu(renderer_, w, h);
        if (!t) return nullptr;
        ++liveTextures_;
    } else if (SDL_Texture* sdl = t->sdlIfMade()) {
        // The spare may have been drawn with other modes in its last use; it goes back to those a
        // new texture starts with.
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);
    }
    if (pixels) t->update(pixels, stride);
    return t;
}

// Queued rather than deleted, since a copy already recorded for this frame may still read the
// texture.
void TextureStore::retire(Texture* t) {
    if (t) retired_.push_back(t);
}

void TextureStore::retireAll(std::vector<Texture*>& textures) {
    for (Texture* t : textures) retire(t);
    textures.clear();
}

void TextureStore::dropTints(Picture& p) {
    retireAll(p.tinted);
    p.tintColour = 0;
}

// Width, height and the fill stay as they were; the callers that reuse the picture set them
// afterwards.
void TextureStore::destroy(Picture& p) {
    for (Sheet& s : p.sheets) retire(s.texture);
    p.sheets.clear();
    p.pieces.clear();
    retireAll(p.silhouettes);
    dropTints(p);
}

// Deletes at once, so no pending copy may read the texture. It lowers the count that `obtain`
// raises when it makes one.
void TextureStore::destroyNow(Texture* t) {
    delete t;
    --liveTextures_;
}

void TextureStore::settleRetired() {
    for (Texture* t : retired_) {
        const int w = t->width(), h = t->height();
        const std::size_t b = t->bytes();
        // One texture may take a quarter of the spare budget at most, so that a single large one
        // cannot crowd out the sizes asked for more often. `spareBytes_` must change along with
        // `spares_`, here and wherever a spare leaves.
        if (b <= spareBudget / 4 && spareBytes_ + b <= spareBudget && spares_.size() < SPARES_KEPT) {
            spares_.push_back({t, w, h, frame_});
            spareBytes_ += b;
        } else {
            doomed_.push_back(t);
        }
    }
    retired_.clear();
}

void TextureStore::beginFrame() {
    settleRetired();
    evictedInFrame_ = 0;
}

void TextureStore::destroySome() {
    // Spares nobody took for a while go too.
    while (!spares_.empty() && spares_.front().since + SPARE_FRAMES < frame_) {
        // Spares are added at the back with the current frame number, so the front one is the
        // oldest and the loop can stop at the first that is young enough.
        spareBytes_ -= std::size_t(spares_.front().width) * std::size_t(spares_.front().height) * 4;
        doomed_.push_back(spares_.front().texture);
        spares_.erase(spares_.begin());
    }
    // A few at least, then as many as fit the frame's share of time.
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000.0;
    for (std::size_t n = 0; !doomed_.empty(); ++n) {
        // The clock counts only after DESTROYS_PER_FRAME textures have gone, so the queue shrinks
        // even when each deletion is slow.
        if (n >= DESTROYS_PER_FRAME && double(SDL_GetPerformanceCounter() - start) > DESTROY_MS * ticksPerMs) break;
        destroyNow(doomed_.front());
        doomed_.pop_front();
    }
}

void TextureStore::bitmapGone(const BitmapData& data) {
    auto it = entries_.find(data.renderId());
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
    // The old sheets can be reused only if the size and each piece's rectangle and opacity match,
    // and all their textures exist. One difference means packing anew.
    bool sameLayout = p.pieces.size() == cut.size() && p.width == w && p.height == h && p.made();
    for (std::size_t i = 0; sameLayout && i < cut.size(); ++i) {
        const Piece& o = p.pieces[i];
        sameLayout = o.x == cut[i].x && o.y == cut[i].y && o.width == cut[i].width && o.height == cut[i].height &&
                     o.opaque == cut[i].opaque;
    }
    // Both are derived from the old pixels, so they go even when the sheets are kept.
    dropTints(p);
    retireAll(p.silhouettes);
    if (!sameLayout) {
        // A picture redrawn in place (a canvas) keeps its textures; another
        // gets sheets of its opaque pieces and sheets of the rest: a
        // software renderer prepares a texture's blit again whenever its
        // blend mode changes, and these draw unblended and blended. Smaller
        // sheets also find a spare texture of their size more often.
        destroy(p);
        p.pieces.resize(cut.size());
        for (const bool opaque : {true, false}) {
            std::vector<PieceCutter::Piece> part;
            std::vector<std::size_t> index;
            for (std::size_t i = 0; i < cut.size(); ++i)
                if (cut[i].opaque == opaque) {
                    part.push_back(cut[i]);
                    index.push_back(i);
                }
            if (part.empty()) continue;
            const Layout l = pack(part, gutter_);
            const int first = int(p.sheets.size());
            for (std::size_t j = 0; j < part.size(); ++j) {
                const PieceCutter::Piece& c = part[j];
                // Pieces keep their order in `cut`, while sheet numbers run on across the two
                // groups: if the opaque pieces took sheets 0 and 1, `first` is 2 for the rest, and
                // their sheet 0 becomes sheet 2.
                p.pieces[index[j]] = {c.x, c.y, c.width, c.height, c.opaque, first + l.places[j].sheet, l.places[j].x,
                                      l.places[j].y};
            }
            for (const auto& [sw, sh] : l.sizes) p.sheets.push_back({nullptr, sw, sh});
        }
    }
    p.width = w;
    p.height = h;
    if (gutter_ == 0 && !withSilhouette) {
        // Each piece straight from the pixels to its place on the sheet;
        // the sheet's gaps are never drawn.
        for (Sheet& s : p.sheets)
            if (!s.texture) s.texture = obtain(s.width, s.height, nullptr, 0);
        // Each piece overwrites its whole place, so a reused sheet needs no clearing. A sheet
        // whose texture could not be made is passed over, and `made` reports it afterwards.
        for (const Piece& piece : p.pieces) {
            Texture* t = p.sheets[std::size_t(piece.sheet)].texture;
            if (t)
                t->update(pixels + std::ptrdiff_t(piece.y) * stride + piece.x, stride, piece.sheetX, piece.sheetY,
                          piece.width, piece.height);
        }
        return;
    }
    // With gutters or silhouettes, each sheet is first put together in this buffer. The silhouette
    // is made from the same buffer, so it has to come after the sheet's own upload.
    std::vector<std::uint32_t> sheet;
    if (withSilhouette) p.silhouettes.assign(p.sheets.size(), nullptr);
    for (std::size_t i = 0; i < p.sheets.size(); ++i) {
        Sheet& s = p.sheets[i];
        layOut(sheet, s.width, s.height, pixels, stride, p.pieces, int(i), gutter_);
        if (s.texture)
            s.texture->update(sheet.data(), s.width);
        else
            s.texture = obtain(s.width, s.height, sheet.data(), s.width);
        if (withSilhouette) {
            whiten(sheet);
            p.silhouettes[i] = obtain(s.width, s.height, sheet.data(), s.width);
        }
    }
}

TextureStore::Entry& TextureStore::bitmap(const BitmapData& data) {
    Entry& e = entries_[data.renderId()];
    // A new entry: it remembers the bitmap and registers the store with it once.
    if (!e.data) {
        e.data = &data;
        data.keptBy(*this);
    }
    if (e.version != data.version()) {
        // Any change of version restarts the wait that `releaseStillPixels` goes by.
        e.stillSince = frame_;
        if (data.onGpuOnly() && e.version != 0) return e;  // the textures are the picture
        const std::uint32_t* px = data.pixels();
        upload(e.picture, px, data.width(), data.height(), data.width(),
               PieceCutter::cut(px, data.width(), data.height(), data.width()), false);
        // 0 marks an upload that is not complete, so the next call tries again instead of taking
        // the missing textures for current.
        e.version = e.picture.made() ? data.version() : 0;
    }
    return e;
}

TextureStore::Raster* TextureStore::findRaster(const RasterKey& key) {
    auto it = rasters_.find(key);
    if (it == rasters_.end()) return nullptr;
    // Counted once per frame however often the picture is drawn in it. `evict` uses the count to
    // tell lasting pictures from passing ones.
    if (it->second.lastUsed != frame_) ++it->second.framesDrawn;
    it->second.lastUsed = frame_;
    it->second.heldUntil = 0;
    return &it->second;
}

TextureStore::Raster& TextureStore::addRaster(const RasterKey& key, const std::uint32_t* pixels, int width, int height,
                                              int stride, const std::vector<PieceCutter::Piece>& pieces, int originX,
                                              int originY, bool withSilhouette) {
    // A rectangle of one colour (a fade, a backdrop) is drawn as a fill.
    bool flat = pieces.size() == 1 && pieces[0].opaque;
    // The first pixel is what the others are compared with; the loop stops at the first row that
    // differs. Only an opaque piece qualifies, which is why the fill colour can drop the alpha
    // byte.
    const std::uint32_t first = flat ? pixels[std::ptrdiff_t(pieces[0].y) * stride + pieces[0].x] : 0;
    for (int y = 0; flat && y < pieces[0].height; ++y) {
        const std::uint32_t* row = pixels + std::ptrdiff_t(pieces[0].y + y) * stride + pieces[0].x;
        flat = std::all_of(row, row + pieces[0].width, [&](std::uint32_t v) { return v == first; });
    }
    if (!flat && inMemory_ && !rasters_.count(key) && evictedInFrame_ < EVICTIONS_IN_FRAME) {
        // Room first: a frame that brings new pictures holds no more than
        // the budget and them, rather than them on top of a full store.
        std::size_t incoming = 0;
        // An estimate from the pieces' own areas, before packing: a 100 x 50 piece counts 20000
        // bytes, or 40000 with its silhouette.
        for (const PieceCutter::Piece& c : pieces) incoming += std::size_t(c.width) * std::size_t(c.height) * 4;
        if (withSilhouette) incoming *= 2;
        evictedInFrame_ += evict(incoming, EVICTIONS_IN_FRAME - evictedInFrame_, true);
    }
    Raster& r = rasters_[key];
    // The old size comes off here and the new one is added below, so a key that is rasterised
    // again is not counted twice.
    rasterBytes_ -= r.picture.bytes();
    if (flat) {
        destroy(r.picture);
        const PieceCutter::Piece& c = pieces[0];
        r.picture.pieces.push_back({c.x, c.y, c.width, c.height, true, 0, 0, 0});
        r.picture.width = width;
        r.picture.height = height;
        r.picture.filled = true;
        r.picture.fillColour = first & 0xFFFFFF;
    } else {
        r.picture.filled = false;
        upload(r.picture, pixels, width, height, stride, pieces, withSilhouette);
    }
    rasterBytes_ += r.picture.bytes();
    r.originX = originX;
    r.originY = originY;
    r.lastUsed = frame_;
    r.framesDrawn = 1;
    return r;
}

// A set `rasterBudget` wins. Otherwise it is 64 MiB for a 1920 x 1080 target, scaled by pixel
// count: 3840 x 2160 gives 256 MiB, while 800 x 600 would give under 15 and gets the minimum of
// 16.
std::size_t TextureStore::budget() const {
    if (rasterBudget) return rasterBudget;
    constexpr double FULL_HD = 1920.0 * 1080.0;
    return std::max<std::size_t>(16u << 20, std::size_t(double(64u << 20) * double(targetPixels_) / FULL_HD));
}

void TextureStore::setTargetSize(int width, int height) {
    targetPixels_ = std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0));
}

// Drops up to `most` rasters until `incoming` more bytes fit, and returns how many went. It may
// stop while still over the limits, when `most` is reached or only this frame's rasters are left.
std::size_t TextureStore::evict(std::size_t incoming, std::size_t most, bool freeNow) {
    const std::size_t room = budget();
    // A picture on its way also counts as one more entry: with a limit of 100 and 100 held, one
    // has to go first.
    const auto over = [&] { return rasterBytes_ + incoming > room || rasters_.size() + (incoming ? 1 : 0) > rasterCountLimit; };
    if (most == 0 || !over()) return 0;
    // What a moving drawing showed for a moment goes first, then what
    // was drawn least recently; never what this frame drew.
    std::vector<std::pair<std::uint64_t, RasterKey>> old;
    // The sort key puts flags above the frame number, and the smallest goes first. A raster last
    // used in frame 900 but drawn once has key 900; one last used in frame 500 that reached
    // KEPT_AFTER_FRAMES has 2^62 + 500 and outlives it. One still held gets bit 63 and goes after
    // both.
    for (auto& [key, r] : rasters_)
        if (r.lastUsed < frame_)
            old.emplace_back((r.heldUntil > frame_ ? std::uint64_t(1) << 63 : 0) |
                                 (r.framesDrawn >= KEPT_AFTER_FRAMES ? std::uint64_t(1) << 62 : 0) | r.lastUsed,
                             key);
    // A heap: the few that go are found without sorting them all.
    const auto later = [](auto& x, auto& y) { return x.first > y.first; };
    std::make_heap(old.begin(), old.end(), later);
    std::size_t dropped = 0;
    for (; dropped < most && !old.empty() && over(); ++dropped) {
        std::pop_heap(old.begin(), old.end(), later);
        // Copied, because the next line removes the element it comes from.
        const RasterKey key = old.back().second;
        old.pop_back();
        auto it = rasters_.find(key);
        rasterBytes_ -= it->second.picture.bytes();
        if (freeNow) {
            // No copy of this frame reads them: their memory goes before the
            // next picture's comes.
            Picture& p = it->second.picture;
            for (Sheet& s : p.sheets)
                if (s.texture) destroyNow(s.texture);
            for (Texture* t : p.silhouettes)
                if (t) destroyNow(t);
            for (Texture* t : p.tinted)
                if (t) destroyNow(t);
        } else {
            destroy(it->second.picture);
        }
        rasters_.erase(it);
    }
    return dropped;
}

// The bitmap's own pixels can go once the textures show its current version and it has not changed
// for STILL_FRAMES frames. The call must not add or remove entries, as the loop is walking them.
void TextureStore::releaseStillPixels() {
    for (auto& [id, e] : entries_)
        if (!e.data->onGpuOnly() && e.version == e.data->version() && e.stillSince + STILL_FRAMES <= frame_)
            const_cast<BitmapData*>(e.data)->keepOnlyIn(*this);
}

void TextureStore::endFrame() {
    // The frame's copies are made: what they no longer need can go.
    settleRetired();
    destroySome();
    if (frame_ % 64 == 0) releaseStillPixels();
    // These go through `retired_`, so the next `beginFrame` can turn them into spares. It runs
    // before `frame_` moves on, because `evict` protects whatever has lastUsed equal to `frame_`.
    evict(0, EVICTIONS_PER_FRAME, false);
    ++frame_;
}

bool TextureStore::readBackSheet(const Picture& p, std::size_t i, std::vector<std::uint32_t>& out) {
    return i < p.sheets.size() && readBack(p.sheets[i].texture, out);
}

// Made on first use and kept until the pixels change or the picture is dropped. Null when the
// sheet has no texture, cannot be read back or no texture can be made; a later call then tries
// again.
Texture* TextureStore::silhouette(Picture& p, std::size_t i) {
    if (i >= p.sheets.size() || !p.sheets[i].texture) return nullptr;
    if (p.silhouettes.size() != p.sheets.size()) p.silhouettes.resize(p.sheets.size(), nullptr);
    if (p.silhouettes[i]) return p.silhouettes[i];
    std::vector<std::uint32_t> px;
    if (!readBackSheet(p, i, px)) return nullptr;
    whiten(px);
    p.silhouettes[i] = obtain(p.sheets[i].width, p.sheets[i].height, px.data(), p.sheets[i].width);
    return p.silhouettes[i];
}

// One colour is kept per picture, so asking for another drops the first: a picture drawn in two
// colours in turn is painted again each time.
bool TextureStore::tint(Picture& p, std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    if (p.tinted.size() == p.sheets.size() && p.tintColour == rgb) return true;
    dropTints(p);
    std::vector<Texture*> made;
    for (std::size_t i = 0; i < p.sheets.size(); ++i) {
        std::vector<std::uint32_t> px;
        if (!readBackSheet(p, i, px)) {
            // All sheets or none: those already painted are given up, and `p` is left without a
            // tint.
            retireAll(made);
            return false;
        }
        for (auto& v : px) v = (v & 0xFF000000u) | rgb;
        made.push_back(obtain(p.sheets[i].width, p.sheets[i].height, px.data(), p.sheets[i].width));
    }
    p.tinted = std::move(made);
    p.tintColour = rgb;
    return true;
}

// Puts the picture together again from its sheets, the reverse of `upload`. Areas that no piece
// covers stay 0, fully transparent.
bool TextureStore::readBack(const Picture& p, std::vector<std::uint32_t>& out) {
    out.assign(std::size_t(p.width) * p.height, 0);
    std::vector<std::uint32_t> px;
    for (std::size_t i = 0; i < p.sheets.size(); ++i) {
        if (!readBackSheet(p, i, px)) return false;
        const int sw = p.sheets[i].width;
        for (const Piece& piece : p.pieces) {
            if (piece.sheet != int(i)) continue;
            for (int y = 0; y < piece.height; ++y)
                std::memcpy(out.data() + std::size_t(piece.y + y) * p.width + piece.x,
                            px.data() + std::size_t(piece.sheetY + y) * sw + piece.sheetX, std::size_t(piece.width) * 4);
        }
    }
    return true;
}

bool TextureStore::readBack(Texture* from, std::vector<std::uint32_t>& out) {
    if (!from) return false;
    const int width = from->width(), height = from->height();
    if (const std::uint32_t* pixels = from->pixels()) {
        out.assign(pixels, pixels + std::size_t(width) * height);
        return true;
    }
    SDL_Texture* texture = from->sdlIfMade();
    // A static texture cannot be read directly, so it is drawn onto a target texture and read from
    // there. Without support for render targets this fails.
    if (!texture || !SDL_RenderTargetSupported(renderer_)) return false;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return false;
    // This can run in the middle of a frame, so the target, viewport and clip are noted here and
    // put back below.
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
    // Neutral colour and alpha with no blending, so that the copy carries the stored pixels over
    // unchanged, alpha included.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    out.assign(std::size_t(width) * height, 0);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4) == 0;
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, mode);
    // The target comes first, since viewport and clip are set on whichever target is current.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipOn ? &clip : nullptr);
    SDL_DestroyTexture(target);
    return ok;
}

// Brings the bitmap's textures up to date and returns the store only if they now show its current
// version; null tells the caller not to count on them.
BitmapHolder* TextureStore::uploadBitmap(const BitmapData& data) {
    return bitmap(data).version == data.version() ? this : nullptr;
}

// The sizes must agree because `out` gets the picture's width times height in pixels, which the
// bitmap will read by its own dimensions.
bool TextureStore::giveBack(const BitmapData& data, std::vector<std::uint32_t>& out) {
    const Entry* e = find(data.renderId());
    return e && e->version != 0 && e->picture.width == data.width() && e->picture.height == data.height() &&
           readBack(e->picture, out);
}

// Bitmaps are added up anew and rasters come from the running total. Spares and textures waiting
// to be destroyed are not included.
std::size_t TextureStore::bytes() const {
    std::size_t total = 0;
    for (const auto& [id, e] : entries_) total += e.picture.bytes();
    return total + rasterBytes_;
}
