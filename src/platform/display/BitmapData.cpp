/*
 * Holds a picture as straight-alpha ARGB pixels that callers can read, copy, filter and draw on.
 * The pixels are either in memory or solely with one BitmapHolder, and ensurePixels brings them
 * back before they are read or edited here. Edits call touched, whose new version makes
 * cairoSurface refill its cached premultiplied copy. Drawing goes through paintOver, which lets
 * Cairo work on the pixels in place. Holders are registered so that the destructor can tell them
 * the picture is gone.
 */
#include "platform/display/BitmapData.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "platform/app/Error.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/render/CairoRasteriser.hpp"

// The sizes are raised to 1 only until the body rejects them. The throw comes before alive_ is
// raised, which keeps the count right, as no destructor runs for a failed construction.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(std::max(1, width)), height_(std::max(1, height)), transparent_(transparent), renderId_(nextRenderId()) {
    if (width <= 0 || height <= 0)
        throw Error("BitmapData: invalid size " + std::to_string(width) + " x " + std::to_string(height));
    // An opaque picture has full alpha in each pixel: a fill of 0x00112233 is stored as
    // 0xFF112233, so such a picture never starts blank.
    if (!transparent_) fillColor |= 0xFF000000u;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, fillColor);
    blank_ = fillColor == 0;
    ++alive_;
}

BitmapData::~BitmapData() {
    --alive_;
    if (surface_) cairo_surface_destroy(surface_);
    // bitmapGone must not call letGoBy here, which would erase from the vector being walked.
    for (BitmapHolder* h : holders_) h->bitmapGone(*this);
}

std::size_t BitmapData::alive() { return alive_; }

void BitmapData::ensurePixels() const {
    if (!gpuOnly_) return;
    // Received into a local, so a failed return leaves the picture still marked as held elsewhere.
    // The version stays as it was, because the content has only moved.
    std::vector<std::uint32_t> back;
    if (!onlyCopy_ || !onlyCopy_->giveBack(*this, back))
        throw Error("BitmapData: pixels are on a renderer that can no longer give them back");
    pixels_ = std::move(back);
    gpuOnly_ = false;
    onlyCopy_ = nullptr;
}

void BitmapData::touched() {
    version_ = nextRenderId();
    blank_ = false;
}

const std::uint32_t* BitmapData::pixels() const {
    ensurePixels();
    return pixels_.data();
}

// The version changes when the pointer is handed out, not when it is written through. Ask for the
// pointer again for edits made after a cairoSurface call, or the cached surface stays stale.
std::uint32_t* BitmapData::mutablePixels() {
    ensurePixels();
    touched();
    return pixels_.data();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    // Outside the picture the answer is 0, without fetching pixels back from a holder.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    ensurePixels();
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    ensurePixels();
    if (!transparent_) argb |= 0xFF000000u;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = argb;
    touched();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    ensurePixels();
    if (!transparent_) argb |= 0xFF000000u;
    Rectangle c = r.intersection(rect());
    // Fractions are cut off, so edges at 1.5 and 3.9 fill columns 1 and 2.
    int x0 = int(c.x), y0 = int(c.y), x1 = int(c.right()), y1 = int(c.bottom());
    for (int y = y0; y < y1; ++y)
        std::fill(pixels_.begin() + std::ptrdiff_t(y) * width_ + x0, pixels_.begin() + std::ptrdiff_t(y) * width_ + x1, argb);
    touched();
}

int BitmapData::compare(const BitmapData& other) const {
    // Sizes are settled first: -3 for differing widths, -4 for differing heights. Only pictures of
    // equal size have their pixels fetched and compared, giving 0 or 1.
    if (width_ != other.width_) return -3;
    if (height_ != other.height_) return -4;
    if (&other == this) return 0;
    ensurePixels();
    other.ensurePixels();
    return std::memcmp(pixels_.data(), other.pixels_.data(), pixels_.size() * 4) == 0 ? 0 : 1;
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint) {
    ensurePixels();
    source.ensurePixels();
    int sx = int(sourceRect.x), sy = int(sourceRect.y), w = int(sourceRect.width), h = int(sourceRect.height);
    int dx = int(destPoint.x), dy = int(destPoint.y);
    // Clip against both pictures.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, source.width_ - sx, width_ - dx});
    h = std::min({h, source.height_ - sy, height_ - dy});
    // Nothing overlaps, so the version is left alone and cached copies stay valid.
    if (w <= 0 || h <= 0) return;
    const std::uint32_t* src = source.pixels_.data();
    std::uint32_t* dst = pixels_.data();
    // Row order that is safe when the source is this picture.
    bool up = &source == this && dy > sy;
    // Moving a picture down within itself goes from the bottom row up; top first would overwrite
    // rows not yet read. memmove covers the sideways overlap within a row.
    for (int i = 0; i < h; ++i) {
        int row = up ? h - 1 - i : i;
        std::memmove(dst + std::ptrdiff_t(dy + row) * width_ + dx, src + std::ptrdiff_t(sy + row) * source.width_ + sx,
                     std::size_t(w) * 4);
    }
    touched();
}

// The strip uncovered by the move keeps its old pixels: with dx = 2, columns 0 and 1 do not
// change.
void BitmapData::scroll(int dx, int dy) { copyPixels(*this, rect(), {double(dx), double(dy)}); }

namespace {
// Copies straight-alpha pixels into a Cairo image surface, premultiplied.
void fillSurface(cairo_surface_t* surface, const std::vector<std::uint32_t>& pixels, int w, int h) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // Row by row, because Cairo's stride may be wider than the picture's w * 4 bytes.
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        std::memcpy(row, pixels.data() + std::ptrdiff_t(y) * w, std::size_t(w) * 4);
        premultiply(row, std::size_t(w));
    }
    cairo_surface_mark_dirty(surface);
}
}  // namespace

// The surface stays owned by the picture. It is reused and refilled after edits, and destroyed by
// keepOnlyIn or the destructor, so callers must not destroy it or keep it past those.
cairo_surface_t* BitmapData::cairoSurface() const {
    if (surface_ && surfaceVersion_ == version_) return surface_;
    ensurePixels();
    if (!surface_) surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    fillSurface(surface_, pixels_, width_, height_);
    surfaceVersion_ = version_;
    return surface_;
}

namespace {
// Runs `paint` on a Cairo context drawing straight onto the picture's own
// pixels, premultiplied for the time of the drawing. `blank`: every pixel is
// 0, which is already premultiplied.
template <typename F>
void paintOver(std::vector<std::uint32_t>& pixels, int w, int h, bool blank, F&& paint) {
    const std::size_t n = std::size_t(w) * std::size_t(h);
    if (!blank) premultiply(pixels.data(), n);
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cr = cairo_create(s);
    paint(cr);
    cairo_destroy(cr);
    // Pending drawing must reach the pixels before they are converted back to straight alpha.
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    unpremultiply(pixels.data(), n);
}
}  // namespace

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, bool smoothing, StageQuality quality,
                      const ColorTransform* colorTransform) {
    ensurePixels();
    paintOver(pixels_, width_, height_, blank_, [&](cairo_t* cr) {
        CairoRasteriser::paintObject(cr, source, matrix, colorTransform ? *colorTransform : ColorTransform{}, smoothing,
                                     quality, RasterChoice::ofProcess());
    });
    // Restores the full alpha an opaque picture promises, whatever the drawing left behind.
    if (!transparent_)
        for (auto& p : pixels_) p |= 0xFF000000u;
    touched();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, bool smoothing, StageQuality quality) {
    ensurePixels();
    // Taken before paintOver starts: when the source is this picture, the surface is a separate
    // copy made while the pixels are still straight, so they are not premultiplied twice.
    cairo_surface_t* src = source.cairoSurface();
    paintOver(pixels_, width_, height_, blank_ && &source != this, [&](cairo_t* cr) {
        cairo_matrix_t m{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
        cairo_transform(cr, &m);
        cairo_set_source_surface(cr, src, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
    });
    touched();
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point destPoint,
                             const ColorMatrixFilter& filter) {
    // The copy also moves the rectangle when the source is this picture.
    copyPixels(source, sourceRect, destPoint);
    ensurePixels();
    // Only the part inside this picture is filtered, in place, on the pixels just copied.
    Rectangle target = Rectangle{destPoint.x, destPoint.y, sourceRect.width, sourceRect.height}.intersection(rect());
    for (int y = int(target.y); y < int(target.bottom()); ++y)
        for (int x = int(target.x); x < int(target.right()); ++x) {
            auto& p = pixels_[std::size_t(y) * width_ + x];
            p = filter.apply(p);
        }
    touched();
}

void BitmapData::savePng(const std::filesystem::path& file) const {
    cairo_status_t status = cairo_surface_write_to_png(cairoSurface(), file.string().c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error("Cannot write the picture \"" + file.string() + "\": " + cairo_status_to_string(status), status);
}

void BitmapData::moveToGpu(BitmapUploader& uploader) {
    if (gpuOnly_) return;
    // An uploader that returns null leaves the pixels in memory.
    if (BitmapHolder* h = uploader.uploadBitmap(*this)) keepOnlyIn(*h);
}

void BitmapData::keepOnlyIn(BitmapHolder& holder) {
    if (gpuOnly_) return;
    // Registered as a holder too, so that it hears of the picture's end.
    keptBy(holder);
    pixels_.clear();
    // clear alone keeps the memory allocated; giving it up is the gain of this move.
    pixels_.shrink_to_fit();
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    gpuOnly_ = true;
    onlyCopy_ = &holder;
    blank_ = false;
}

// The caller must pass width * height pixels of the same content: the size is not checked and the
// version does not change.
void BitmapData::restorePixels(std::vector<std::uint32_t> pixels) {
    pixels_ = std::move(pixels);
    gpuOnly_ = false;
    onlyCopy_ = nullptr;
    blank_ = false;
}

void BitmapData::keptBy(BitmapHolder& holder) const {
    if (std::find(holders_.begin(), holders_.end(), &holder) == holders_.end()) holders_.push_back(&holder);
}

void BitmapData::letGoBy(BitmapHolder& holder) const {
    holders_.erase(std::remove(holders_.begin(), holders_.end(), &holder), holders_.end());
    // If the pixels are still only there, they are lost and the next ensurePixels throws; a holder
    // must give them back before letting go.
    if (onlyCopy_ == &holder) onlyCopy_ = nullptr;
}
