#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/ColorTransform.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/StageQuality.hpp"
#include "platform/render/raster/AlphaConversions.hpp"

class BitmapData;
class DisplayObject;
typedef struct _cairo_surface cairo_surface_t;

// What keeps a copy of a bitmap's pixels of its own (a renderer's textures).
// The bitmap tells each of its holders when it goes; while its pixels live
// with one holder alone, it asks that one for them back.
class BitmapHolder {
public:
    // The bitmap is going: so does what is held for it.
    virtual void bitmapGone(const BitmapData& data) = 0;
    // The bitmap's pixels as held; false when they cannot be given.
    virtual bool giveBack(const BitmapData& data, std::vector<std::uint32_t>& out) = 0;

protected:
    ~BitmapHolder() = default;
};

// Where a bitmap asked to live on the GPU goes (a renderer's textures). What
// builds pictures with no renderer at hand is given one of these by whoever
// owns the renderer.
class BitmapUploader {
public:
    // Takes a copy of the bitmap's pixels as they are: the holder that keeps
    // it, or null when none was taken.
    virtual BitmapHolder* uploadBitmap(const BitmapData& data) = 0;

protected:
    ~BitmapUploader() = default;
};

// For builds with no renderer: nothing is taken, the pixels stay in the bitmap.
class NoBitmapUploader final : public BitmapUploader {
public:
    BitmapHolder* uploadBitmap(const BitmapData&) override { return nullptr; }
};

// A picture of 32-bit pixels 0xAARRGGBB with straight (not premultiplied) alpha.
// Once handed to the GPU with `moveToGpu`, the CPU copy is freed; any later
// pixel access reads it back first.
class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

    std::uint32_t getPixel32(int x, int y) const;
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& rect, std::uint32_t argb);

    // 0 when both have the same size and every pixel is equal; -3 when the
    // widths differ, -4 when the heights differ, 1 when some pixel differs.
    int compare(const BitmapData& other) const;

    // Copies a rectangle of `source` (which may be this bitmap) to `destPoint`.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint);
    // Moves the picture by (dx, dy); uncovered pixels keep their old values.
    void scroll(int dx, int dy);

    // Draws a display object (its drawing and children, not its own transform
    // or colour) over this picture through `matrix`, with Cairo.
    void draw(const DisplayObject& source, const Matrix& matrix = Matrix(), bool smoothing = false,
              StageQuality quality = StageQuality::HIGH, const ColorTransform* colorTransform = nullptr);
    void draw(const BitmapData& source, const Matrix& matrix = Matrix(), bool smoothing = false,
              StageQuality quality = StageQuality::HIGH);

    // Puts `source`'s rectangle through the filter into this picture at destPoint.
    void applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point destPoint,
                     const ColorMatrixFilter& filter);

    // Pixel rows, width() pixels each; reads back from the GPU when needed.
    const std::uint32_t* pixels() const;
    std::uint32_t* mutablePixels();

    // Uploads through `uploader` and frees the CPU copy; keeps it when
    // nothing took the pixels.
    void moveToGpu(BitmapUploader& uploader);
    bool onGpuOnly() const { return gpuOnly_; }
    // Called by the renderer when it takes the picture back before it closes.
    void restorePixels(std::vector<std::uint32_t> pixels);

    // For holders: one keeps a copy now, or keeps it no longer (the pixels it
    // alone held are restored first, or lost).
    void keptBy(BitmapHolder& holder) const;
    void letGoBy(BitmapHolder& holder) const;
    // For a holder whose copy is of the current pixels: the CPU copy goes.
    void keepOnlyIn(BitmapHolder& holder);
    bool onlyIn(const BitmapHolder& holder) const { return gpuOnly_ && onlyCopy_ == &holder; }

    std::uint64_t renderId() const { return renderId_; }
    // Bitmaps in existence, for the checks that nothing piles up.
    static std::size_t alive();
    // Changes whenever the pixels do.
    std::uint64_t version() const { return version_; }

    // Writes the picture to a PNG file; throws an Error naming the file when
    // it cannot.
    void savePng(const std::filesystem::path& file) const;

    // A premultiplied Cairo copy of the pixels, kept until they change. For
    // the platform and the tools that draw with Cairo themselves; the game
    // never touches Cairo (scripts/check-layers holds that).
    cairo_surface_t* cairoSurface() const;

private:
    void ensurePixels() const;
    void touched();

    int width_, height_;
    bool transparent_;
    mutable std::vector<std::uint32_t> pixels_;
    mutable bool gpuOnly_ = false;
    // Who keeps a copy; who has the only one while `gpuOnly_`.
    mutable std::vector<BitmapHolder*> holders_;
    mutable BitmapHolder* onlyCopy_ = nullptr;
    // Every pixel 0 (as made, not yet drawn on).
    bool blank_ = false;
    std::uint64_t version_ = 1;
    std::uint64_t renderId_;
    mutable cairo_surface_t* surface_ = nullptr;
    mutable std::uint64_t surfaceVersion_ = 0;
    static inline std::size_t alive_ = 0;
};

