/*
 * Walks a tree of display objects and turns what shows into copies for the compositor. `drawTree`
 * carries matrix, colour transform and clip down the tree; `drawBitmap` and `drawVector` get a
 * picture from the texture store, the latter painting it with cairo when the store has none, and
 * `blit` breaks it into pieces and adds the copies. `render` must set the target size and open the
 * store's and the compositor's frames before the walk, and close them after it. `drawAhead` makes
 * the same walk with `ahead_` switched on, which fills the store and adds no copies.
 */
#include "platform/render/Renderer.hpp"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/Bitmap.hpp"
#include "platform/display/ContentHash.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/DrawingSignature.hpp"
#include "platform/render/raster/GraphicsPainter.hpp"
#include "platform/render/CairoRasteriser.hpp"

namespace {
// Coordinates that fit the integer pixel maths.
bool sane(double v) { return std::isfinite(v) && std::abs(v) < 1e8; }

// Adding a half before the cut rounds to the nearest: a multiplier of 0.5 gives 127.5 and so 128.
// The clamp comes first, so 255 becomes 255.5 and is still cut to 255.
Uint8 channel(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 255.0) + 0.5); }

// Rasterisations at least this large are cut to the part that shows when
// most of them lies off the target.
constexpr long long LARGE_RASTER = 256 * 256;
// The part drawn is widened to this grid, so a drawing moving a little does
// not need drawing again.
constexpr int WINDOW_GRID = 64;
// Larger rasterisations get a buffer of their own instead of the kept one.
constexpr std::size_t SCRATCH_KEPT = 1u << 19;

// Rounds down for negative values too, where plain division would go towards zero: with a grid of
// 64, 70 gives 64, -1 gives -64 and -64 stays.
int floorTo(int v, int grid) { return v >= 0 ? v / grid * grid : -((-v + grid - 1) / grid) * grid; }
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), store_(renderer), compositor_(renderer) {
    compositor_.setSurface(surface);
}

Renderer::~Renderer() = default;

// Only notes the colour. The clear itself is made by the next `render`, which hands it to the
// compositor with the copies, or by `flush`; a second call before that replaces the colour.
void Renderer::clear(std::uint32_t rgb) {
    clearPending_ = true;
    clearColour_ = rgb & 0xFFFFFF;
}

// Carries out a noted clear at once, for drawing that does not wait for `render`. The flag is
// dropped, so the next `render` does not clear over the result.
void Renderer::flush() {
    if (!clearPending_) return;
    clearPending_ = false;
    compositor_.clearTarget(clearColour_);
}

void Renderer::render(const DisplayObject& root) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    targetWidth_ = viewport.w;
    targetHeight_ = viewport.h;
    store_.setTargetSize(targetWidth_, targetHeight_);
    store_.beginFrame();
    compositor_.begin(targetWidth_, targetHeight_);
    Matrix parent;
    // A root taken from within a larger tree lands where it would in that tree, as its ancestors'
    // matrices are applied. Their colour transforms and clips are not: the walk starts with
    // neutral ones.
    if (root.parent()) parent = root.parent()->concatenatedMatrix();
    drawTree(root, parent, ColorTransform{}, Clip{});
    // The copies carry plain pointers to the store's textures, so the store's frame is closed only
    // after the compositor has finished with them.
    compositor_.finish(clearPending_, clearColour_);
    clearPending_ = false;
    store_.endFrame();
    GraphicsPainter::endFrame();
    if (scratch_.size() > SCRATCH_KEPT) std::vector<std::uint32_t>().swap(scratch_);
}

bool Renderer::drawAhead(const DisplayObject& o, const Matrix& parent, double ms) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    targetWidth_ = viewport.w;
    targetHeight_ = viewport.h;
    store_.setTargetSize(targetWidth_, targetHeight_);
    const auto now = [] { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); };
    // The deadline is in seconds on the performance counter. Rasters already in the store do not
    // count towards `made`, so a call repeated after a false result gets further than the one
    // before.
    ahead_ = {true, false, 0, now() + ms / 1000};
    drawTree(o, parent, ColorTransform{}, Clip{});
    const bool done = !ahead_.outOfTime;
    // Back to normal drawing; left on, this would keep the next `render` from adding copies.
    ahead_ = {};
    return done;
}

void Renderer::drawTree(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt, const Clip& clip) {
    if (!o.visible()) return;
    Matrix m = parent * o.transformMatrix();
    ColorTransform own = o.colorTransform();
    own.alphaMultiplier *= o.alpha();
    ColorTransform ct = parentCt.concat(own);
    // Nothing below a fully transparent object is visited either. When drawing ahead the walk goes
    // on regardless, so that pictures are ready before their object fades in.
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0 && !ahead_.on) return;
    Clip c = clip;
    if (o.scrollRect()) {
        Rectangle r = m.transformRect(*o.scrollRect());
        // Rounding a value that is infinite or beyond the integer range has no defined result, so
        // such a rectangle drops the object with its children.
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
    // The object and its children are painted into one picture, so the walk ends here; going on
    // would draw the children a second time.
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
    // Children follow the object's own content and so lie over it, and each inherits the clip
    // already narrowed by this object's scroll rectangle.
    if (auto* cont = o.asContainer())
        for (const DisplayObject* child : cont->children()) drawTree(*child, m, ct, c);
}

void Renderer::blit(TextureStore::Picture& p, std::uint64_t picture, double x, double y, double w, double h,
                    double angle, int flip, int scaleMode, const ColorTransform& ct, const Clip& clip) {
    if (ahead_.on || p.empty() || p.width <= 0 || p.height <= 0) return;
    const double kx = w / p.width, ky = h / p.height;
    const bool unscaled = kx == 1 && ky == 1;
    const bool turned = angle != 0 || flip != 0;
    const Uint8 alpha = channel(ct.alphaMultiplier * 255);
    const bool flat = ct.redMultiplier == 0 && ct.greenMultiplier == 0 && ct.blueMultiplier == 0;
    const Uint8 mr = channel(ct.redMultiplier * 255), mg = channel(ct.greenMultiplier * 255),
                mb = channel(ct.blueMultiplier * 255);
    const bool offsets = ct.redOffset > 0 || ct.greenOffset > 0 || ct.blueOffset > 0;
    const std::uint32_t colour = std::uint32_t(channel(ct.redOffset)) << 16 |
                                 std::uint32_t(channel(ct.greenOffset)) << 8 | channel(ct.blueOffset);
    // A picture of its own in a flat colour: SDL blends it without the slow
    // per-pixel colour modulation.
    const bool tinted = flat && store_.tint(p, colour);
    // True if the clip takes nothing off the target, which a copy needs before it may claim to
    // cover it.
    const bool whole = !clip.on || (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= targetWidth_ &&
                                    clip.y + clip.h >= targetHeight_);

    Compositor::Copy c;
    if (p.filled) {
        // Rasterisations are drawn unturned and unscaled, as is their fill.
        const TextureStore::Piece& piece = p.pieces[0];
        const auto mix = [&](int shift, double multiplier, double offset) {
            return channel(double((p.fillColour >> shift) & 0xFF) * multiplier + offset);
        };
        // A picture of one colour needs no texture: the colour transform is worked out here on
        // that colour. A red of 200 with a multiplier of 0.5 and an offset of 20 is filled as 120.
        c.fill = true;
        c.r = mix(16, ct.redMultiplier, ct.redOffset);
        c.g = mix(8, ct.greenMultiplier, ct.greenOffset);
        c.b = mix(0, ct.blueMultiplier, ct.blueOffset);
        c.a = alpha;
        c.blend = alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        c.x = float(x + piece.x);
        c.y = float(y + piece.y);
        c.w = float(piece.width);
        c.h = float(piece.height);
        c.clipped = clip.on;
        c.clip = {clip.x, clip.y, clip.w, clip.h};
        // The key gathers what decides how the copy looks: picture, place, colour and clip.
        // Anything new that changes its pixels has to be added, or two different copies would
        // share a key.
        ContentHash k(picture);
        k.add(std::uint64_t(3)).add(double(c.x)).add(double(c.y)).add(double(c.w)).add(double(c.h));
        k.add(std::uint64_t(c.r) << 24 | std::uint64_t(c.g) << 16 | std::uint64_t(c.b) << 8 | c.a);
        k.add(std::uint64_t(clip.on));
        if (clip.on) k.add(std::uint64_t(clip.x)).add(std::uint64_t(clip.y)).add(std::uint64_t(clip.w)).add(std::uint64_t(clip.h));
        c.key = k.value();
        // Claimed only for an opaque fill over the whole target from a whole-pixel origin. A wrong
        // true would declare pixels hidden that still show, so each doubtful case counts as false.
        c.coversTarget = alpha == 255 && whole && c.x <= 0 && c.y <= 0 && c.x + c.w >= targetWidth_ &&
                         c.y + c.h >= targetHeight_ && std::floor(c.x) == c.x && std::floor(c.y) == c.y;
        compositor_.add(c);
        return;
    }
    c.angle = angle;
    c.flip = flip;
    c.scaleMode = scaleMode;
    c.scaled = !unscaled;
    c.clipped = clip.on;
    c.clip = {clip.x, clip.y, clip.w, clip.h};
    for (std::size_t i = 0; i < p.pieces.size(); ++i) {
        const TextureStore::Piece& piece = p.pieces[i];
        const std::size_t sheet = std::size_t(piece.sheet);
        // A piece whose sheet has no texture is left out, and the others are still drawn.
        if (sheet >= p.sheets.size() || !p.sheets[sheet].texture) continue;
        c.source = {piece.sheetX, piece.sheetY, piece.width, piece.height};
        double x0, y0, x1, y1;
        if (unscaled) {
            x0 = x + piece.x;
            x1 = x0 + piece.width;
            // Flipped, the picture extends upwards from y: with y at 100, a piece at row 10 and 5
            // high starts at 100 - 10 - 5 = 85.
            y0 = flip & SDL_FLIP_VERTICAL ? y - piece.y - piece.height : y + piece.y;
            y1 = y0 + piece.height;
        } else {
            // Scaled pieces meet at rounded edges, so none overlaps another.
            const auto edge = [&](double k, int v) { return turned ? v * k : std::round(v * k); };
            // Edges are rounded, not sizes: at a scale of 1.5, a piece ending at 5 and the next
            // one starting at 5 both put their edge at 8. Turned pictures keep the fractions.
            const double top = edge(ky, piece.y), bottom = edge(ky, piece.y + piece.height);
            x0 = x + edge(kx, piece.x);
            x1 = x + edge(kx, piece.x + piece.width);
            // Turned upside down, the picture's rows run up from y.
            y0 = y + (flip & SDL_FLIP_VERTICAL ? -bottom : top);
            y1 = y + (flip & SDL_FLIP_VERTICAL ? -top : bottom);
        }
        if (x1 <= x0 || y1 <= y0) continue;
        c.x = float(x0);
        c.y = float(y0);
        c.w = float(x1 - x0);
        c.h = float(y1 - y0);
        // The centre is given relative to the piece but falls on the picture's origin, so the
        // pieces turn about one common point and stay together.
        c.centreX = float(x - x0);
        c.centreY = float(y - y0);
        const auto add = [&](Texture* t, int pass, SDL_BlendMode blend, Uint8 r, Uint8 g, Uint8 b) {
            c.texture = t;
            c.blend = blend;
            c.r = r;
            c.g = g;
            c.b = b;
            c.a = alpha;
            ContentHash k(picture);
            k.add(std::uint64_t(i)).add(std::uint64_t(pass)).add(std::uint64_t(tinted ? colour : 0));
            k.add(double(c.x)).add(double(c.y)).add(double(c.w)).add(double(c.h)).add(angle);
            k.add(std::uint64_t(flip)).add(std::uint64_t(blend)).add(std::uint64_t(scaleMode));
            k.add(std::uint64_t(r) << 24 | std::uint64_t(g) << 16 | std::uint64_t(b) << 8 | alpha);
            k.add(std::uint64_t(clip.on));
            if (clip.on) k.add(std::uint64_t(clip.x)).add(std::uint64_t(clip.y)).add(std::uint64_t(clip.w)).add(std::uint64_t(clip.h));
            c.key = k.value();
            c.coversTarget = blend == SDL_BLENDMODE_NONE && r == 255 && g == 255 && b == 255 && whole && !turned &&
                             unscaled && x0 <= 0 && y0 <= 0 && x1 >= targetWidth_ && y1 >= targetHeight_ &&
                             std::floor(x0) == x0 && std::floor(y0) == y0;
            compositor_.add(c);
        };
        if (tinted) {
            add(p.tinted[sheet], 0, piece.opaque && alpha == 255 && !turned ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, 255,
                255, 255);
            continue;
        }
        if (!flat)
            add(p.sheets[sheet].texture, 1, piece.opaque && alpha == 255 && angle == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
                mr, mg, mb);
        // Mods can only darken, so positive offsets need a second pass: the silhouette in the
        // offset colour is added over the sheet, and a red of 100 with an offset of 40 ends at
        // 140. A flat picture that could not be tinted has no first pass and is drawn by its
        // silhouette alone, blended.
        if (flat || offsets) {
            Texture* s = store_.silhouette(p, sheet);
            if (!s) continue;
            add(s, 2, flat ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD, channel(ct.redOffset), channel(ct.greenOffset),
                channel(ct.blueOffset));
        }
    }
}

void Renderer::drawBitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct, const Clip& clip) {
    const BitmapData& data = *b.bitmapData();
    TextureStore::Entry& e = store_.bitmap(data);
    // Takes the matrix apart into scale, turn and an upside-down flip, the forms a copy knows. A
    // mirror image left to right (a = -1, d = 1) has sx = 1 and a determinant of -1, so it becomes
    // a half turn of 180 degrees with a vertical flip. If sx is 0 the sizes are 0 too, and `blit`
    // leaves the pieces out.
    double sx = std::sqrt(m.a * m.a + m.b * m.b);
    double det = m.a * m.d - m.b * m.c;
    double sy = sx == 0 ? 0 : det / sx;
    double angle = std::atan2(m.b, m.a) * 180.0 / M_PI;
    int flip = sy < 0 ? SDL_FLIP_VERTICAL : 0;
    double w = data.width() * sx, h = data.height() * std::abs(sy);
    double x = m.tx, y = m.ty;
    // Smoothing matters only if the pixels do not fall one on one; at its own size and unturned, a
    // picture is sampled by nearest pixel and stays sharp.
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
    // The version goes into the identity, so a new version of the same bitmap gives its copies new
    // keys.
    const std::uint64_t picture = ContentHash(data.renderId()).add(e.version).value();
    blit(e.picture, picture, x, y, w, h, angle, flip, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest, ct, clip);
}

void Renderer::drawVector(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Clip& clip,
                          bool subtree) {
    Rectangle local = subtree ? o.getBounds(&o) : o.contentBounds();
    // Only a drawing without either extent is dropped: a straight horizontal line has no height
    // and must still be drawn.
    if (local.width <= 0 && local.height <= 0) return;
    if (!sane(m.tx) || !sane(m.ty)) return;
    // The position is kept out of the raster, so a drawing that merely moves finds its old one
    // again. It is placed by whole pixels further down: an x of 10.4 and one of 10.6 use the same
    // raster, at 10 and at 11.
    Matrix linear = m;
    linear.tx = linear.ty = 0;
    const Rectangle dev = linear.transformRect(local);
    if (!sane(dev.x) || !sane(dev.y) || !sane(dev.right()) || !sane(dev.bottom()) || dev.width > 16384 ||
        dev.height > 16384)
        return;
    // The whole drawing's pixels, relative to the object's pixel origin.
    const int ox = int(std::floor(dev.x)) - 1, oy = int(std::floor(dev.y)) - 1;
    // Leaves a margin of a pixel on each side for soft edges. A drawing from 0 to 10.2 starts at
    // -1 and is 11 + 1 + 1 = 13 wide.
    const int w = int(std::ceil(dev.right())) - ox + 1, h = int(std::ceil(dev.bottom())) - oy + 1;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return;
    const long px = std::lround(m.tx), py = std::lround(m.ty);

    // What of it can show: the target, within the clip.
    long vx0 = -px, vy0 = -py, vx1 = targetWidth_ - px, vy1 = targetHeight_ - py;
    if (clip.on) {
        vx0 = std::max(vx0, long(clip.x) - px);
        vy0 = std::max(vy0, long(clip.y) - py);
        vx1 = std::min(vx1, long(clip.x + clip.w) - px);
        vy1 = std::min(vy1, long(clip.y + clip.h) - py);
    }
    if (vx1 <= ox || vy1 <= oy || vx0 >= ox + w || vy0 >= oy + h || vx1 <= vx0 || vy1 <= vy0) return;
    int wx = ox, wy = oy, ww = w, wh = h;
    // Example: a drawing 1000 wide with `ox` = -1 stands at 300 on a target 800 wide, so it shows
    // from -300 to 500. Its window runs from -1 to 511, as 501 + 63 = 564 is cut to 512, counted
    // from `ox`.
    if (static_cast<long long>(w) * h >= LARGE_RASTER) {
        const int gx0 = ox + floorTo(int(std::max<long>(vx0, ox)) - ox, WINDOW_GRID);
        const int gy0 = oy + floorTo(int(std::max<long>(vy0, oy)) - oy, WINDOW_GRID);
        const int gx1 = std::min(ox + w, ox + floorTo(int(std::min<long>(vx1, ox + w)) - ox + WINDOW_GRID - 1, WINDOW_GRID));
        const int gy1 = std::min(oy + h, oy + floorTo(int(std::min<long>(vy1, oy + h)) - oy + WINDOW_GRID - 1, WINDOW_GRID));
        // The window is used only if it is under three fifths of the whole. With the height in
        // full view, 512 of 1000 columns pass, as 2560 is less than 3000; otherwise the whole is
        // drawn and stays good wherever it moves.
        if (static_cast<long long>(gx1 - gx0) * (gy1 - gy0) * 5 < static_cast<long long>(w) * h * 3) {
            wx = gx0;
            wy = gy0;
            ww = gx1 - gx0;
            wh = gy1 - gy0;
        }
    }

    // Holds what the raster's pixels depend on: content, the matrix without its position, and the
    // window. The colour transform is absent, because it is applied later in `blit`.
    TextureStore::RasterKey key;
    key.content = subtree ? drawingSignature(o) : o.contentKey();
    key.a = float(m.a);
    key.b = float(m.b);
    key.c = float(m.c);
    key.d = float(m.d);
    key.windowX = wx;
    key.windowY = wy;
    key.windowWidth = ww;
    key.windowHeight = wh;
    TextureStore::Raster* raster = store_.findRaster(key);
    // Drawing ahead has nothing to add for a raster that exists; it is marked to be kept, and no
    // copy is made.
    if (ahead_.on && raster) {
        store_.keep(*raster);
        return;
    }
    if (!raster) {
        if (ahead_.on && !ahead_.outOfTime && ahead_.made > 0) {
            // One picture at least, then as many as the time allows.
            ahead_.outOfTime = double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()) >
                               ahead_.deadline;
        }
        if (ahead_.outOfTime) return;
        const std::size_t n = std::size_t(ww) * std::size_t(wh);
        std::vector<std::uint32_t> own;
        std::vector<std::uint32_t>& buffer = n <= SCRATCH_KEPT ? scratch_ : own;
        if (buffer.size() < n) buffer.resize(n);
        std::uint32_t* px0 = buffer.data();
        // The kept buffer still holds the last drawing and may be larger than this one, and cairo
        // paints over what it finds. Just the part in use is cleared.
        std::fill(px0, px0 + n, 0u);
        cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px0),
                                                                 CAIRO_FORMAT_ARGB32, ww, wh, ww * 4);
        cairo_t* cr = cairo_create(s);
        // Moves the window's corner to the buffer's first pixel. The painting below uses a neutral
        // colour transform, so one raster serves the object in whatever tint or fade it is shown.
        Matrix at = linear;
        at.translate(-wx, -wy);
        if (subtree)
            CairoRasteriser::paintObject(cr, o, at, ColorTransform{}, true, quality, rasterKind);
        else
            CairoRasteriser::paintContent(cr, o, at, ColorTransform{}, true, quality, rasterKind);
        cairo_destroy(cr);
        // Cairo must have written out its drawing before the pixels are read directly. The buffer
        // belongs to this method, not to the surface, and outlives it.
        cairo_surface_flush(s);
        cairo_surface_destroy(s);
        std::vector<PieceCutter::Piece> pieces;
        if (subtree && !o.filters().empty()) {
            // The filters work on straight alpha and on the whole buffer, one after another. They
            // run before the cutting, since they can change which pixels are there to be kept.
            unpremultiply(px0, n);
            for (auto& f : o.filters())
                for (std::size_t i = 0; i < n; ++i)
                    if (px0[i]) px0[i] = f.apply(px0[i]);
            pieces = PieceCutter::cut(px0, ww, wh, ww);
        } else {
            // Only the kept pieces need straight alpha.
            pieces = PieceCutter::cut(px0, ww, wh, ww);
            for (const PieceCutter::Piece& p : pieces)
                for (int y = p.y; y < p.y + p.height; ++y) unpremultiply(px0 + std::size_t(y) * ww + p.x, std::size_t(p.width));
        }
        // The same cases in which `blit` may ask for a silhouette, told to the store while the
        // pixels are at hand.
        const bool needSilhouette = (ct.redMultiplier == 0 && ct.greenMultiplier == 0 && ct.blueMultiplier == 0) ||
                                    ct.hasOffsets();
        raster = &store_.addRaster(key, px0, ww, wh, ww, pieces, wx, wy, needSilhouette);
        ++rasterisations_;
        if (ahead_.on) {
            ++ahead_.made;
            store_.keep(*raster);
            return;
        }
    }
    // Names the picture by the values of its raster key. The place on the target is left to
    // `blit`, which adds it to each copy's key.
    const std::uint64_t picture = ContentHash(key.content)
                                      .add(double(key.a)).add(double(key.b)).add(double(key.c)).add(double(key.d))
                                      .add(std::uint64_t(std::uint32_t(wx))).add(std::uint64_t(std::uint32_t(wy)))
                                      .add(std::uint64_t(ww)).add(std::uint64_t(wh))
                                      .value();
    // The size passed is the picture's own and there is no turn, so `blit` takes its unscaled path
    // and the raster's pixels land one on one.
    blit(raster->picture, picture, double(px + raster->originX), double(py + raster->originY), raster->picture.width,
         raster->picture.height, 0, 0, SDL_ScaleModeNearest, ct, clip);
}
