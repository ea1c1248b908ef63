/*
 * Adds a vector drawing to any display base class. Bounds, hit test, version, key and painting all
 * come from the one Graphics held here, so nothing about the drawing is cached in this class.
 */
#pragma once

#include "platform/display/Graphics.hpp"

// A display object whose content is a vector drawing.
template <typename Base>
class WithGraphics : public Base {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hasContent() const override { return !graphics_.empty(); }
    std::uint64_t contentVersion() const override { return graphics_.version(); }
    std::uint64_t contentKey() const override { return graphics_.contentHash(); }
    bool hitTestContent(double x, double y) const override { return graphics_.hitTest(x, y); }

protected:
    // The smoothing flag has no effect on these drawings.
    void paintContent(cairo_t* cr, bool) const override { graphics_.paint(cr); }

private:
    Graphics graphics_;
};
