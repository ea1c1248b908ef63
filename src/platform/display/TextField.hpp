#pragma once

#include <cstdint>
#include <string>

#include "platform/display/DisplayObject.hpp"

enum class TextAlign { LEFT, CENTER, RIGHT };

// A text laid out by Pango. With a width of 0 the field takes the text's own
// size; with a width the text wraps inside it and is aligned in it.
class TextField : public DisplayObject {
public:
    const std::string& text() const { return text_; }
    void setText(const std::string& t) { set(text_, t); }
    std::uint32_t textColor() const { return color_; }
    void setTextColor(std::uint32_t rgb) { set(color_, rgb); }
    double size() const { return size_; }
    void setSize(double pixels) { set(size_, pixels); }
    bool bold() const { return bold_; }
    void setBold(bool b) { set(bold_, b); }
    TextAlign align() const { return align_; }
    void setAlign(TextAlign a) { set(align_, a); }
    const std::string& font() const { return font_; }
    void setFont(const std::string& family) { set(font_, family); }
    double width() const;
    double height() const;
    void setWidth(double w) { set(width_, w); }
    void setHeight(double h) { set(height_, h); }
    // The size of the laid-out text.
    double textWidth() const;
    double textHeight() const;

    Rectangle contentBounds() const override { return {0, 0, width(), height()}; }
    bool hasContent() const override { return true; }
    std::uint64_t contentVersion() const override { return version_; }
    std::uint64_t contentKey() const override;
    bool hitTestContent(double x, double y) const override { return contentBounds().containsPoint(x, y); }
    bool isInteractive() const override { return true; }

protected:
    void paintContent(cairo_t* cr, bool) const override { paint(cr); }

private:
    // Paints the text onto `cr` in the field's own coordinates.
    void paint(cairo_t* cr) const;
    template <typename T>
    void set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        version_ = nextRenderId();
    }
    void measure() const;

    std::string text_;
    std::uint32_t color_ = 0;
    double size_ = 12;
    bool bold_ = false;
    TextAlign align_ = TextAlign::LEFT;
    std::string font_ = "DejaVu Sans";
    double width_ = 0, height_ = 0;
    std::uint64_t version_ = nextRenderId();
    mutable std::uint64_t measuredVersion_ = 0;
    mutable double textWidth_ = 0, textHeight_ = 0;
    mutable std::uint64_t keyVersion_ = 0, key_ = 0;
};
