#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/display/Geometry.hpp"

typedef struct _cairo cairo_t;

// A gradient of colour stops; ratios run from 0 to 1 along the gradient.
struct GradientFill {
    bool radial = false;
    std::vector<std::uint32_t> colors;  // 0xRRGGBB
    std::vector<double> alphas;
    std::vector<double> ratios;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // linear: from (x0, y0) to (x1, y1)
    double radius = 0;                        // radial: centre (x0, y0)
};

// Vector drawing commands of a shape or sprite, replayed through Cairo.
// Fills and lines apply to the path drawn since the last fill or line
// change; `endFill` (or the next fill) paints it.
class Graphics {
public:
    void clear();

    void beginFill(std::uint32_t rgb, double alpha = 1);
    void beginGradientFill(const GradientFill& gradient);
    void endFill();
    // thickness <= 0 turns lines off.
    void lineStyle(double thickness = 0, std::uint32_t rgb = 0, double alpha = 1);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    // What the commands paint, in local units; empty when nothing.
    Rectangle bounds() const;
    bool empty() const { return commands_.empty(); }
    bool hitTest(double x, double y) const;

    // Changes whenever the commands do.
    std::uint64_t version() const { return version_; }
    // A hash of the commands: equal for drawings made of the same commands.
    std::uint64_t contentHash() const;

private:
    // The drawing objects replay the commands; Cairo is the platform's own.
    template <typename>
    friend class WithGraphics;
    // Replays the commands onto `cr` under its current transform.
    void paint(cairo_t* cr) const;

    enum class Op { Fill, Gradient, EndFill, Line, Move, LineTo, Curve, Cubic, Rect, RoundRect, Circle, Ellipse };
    struct Command {
        Op op = Op::EndFill;
        double v[6]{};
        std::uint32_t color = 0;
        double alpha = 1;
        std::shared_ptr<GradientFill> gradient;
    };
    static Command make(Op op, std::initializer_list<double> values);
    void push(Command c);
    void replay(cairo_t* cr, bool paintIt, double hx, double hy, bool* hit) const;

    std::vector<Command> commands_;
    std::uint64_t version_ = 0;
    mutable std::uint64_t boundsVersion_ = ~0ull;
    mutable Rectangle bounds_;
    mutable std::uint64_t hashVersion_ = ~0ull;
    mutable std::uint64_t hash_ = 0;
};
