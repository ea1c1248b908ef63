#pragma once

#include <memory>

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"

// Shows a BitmapData (not owned). Drawn at whole pixels, unsmoothed unless
// `smoothing` is set and the bitmap is scaled or turned.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapData* data = nullptr) : data_(data) {}

    BitmapData* bitmapData() const { return data_; }
    void setBitmapData(BitmapData* data) { data_ = data; }
    bool smoothing = false;

    Rectangle contentBounds() const override { return data_ ? data_->rect() : Rectangle{}; }
    bool hasContent() const override { return data_ != nullptr; }
    std::uint64_t contentVersion() const override { return data_ ? data_->version() ^ (data_->renderId() << 32) : 0; }
    std::uint64_t contentKey() const override { return contentVersion() * 2 + (smoothing ? 1 : 0); }
    bool hitTestContent(double x, double y) const override { return data_ && data_->rect().containsPoint(x, y); }

protected:
    void paintContent(cairo_t* cr, bool smoothing) const override;

private:
    BitmapData* data_;
};
