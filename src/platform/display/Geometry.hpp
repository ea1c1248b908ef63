/*
 * Plain value types for 2D geometry in doubles: points, rectangles stored as corner and size,
 * affine transforms, and an accumulator for bounding boxes. Transforms are built by chaining calls
 * that change the matrix in place and return it. Boxes are gathered as four edges and turned into
 * a rectangle at the end.
 */
#pragma once

#include <algorithm>
#include <cmath>

struct Point {
    double x = 0;
    double y = 0;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool containsPoint(double px, double py) const {
        // The right and bottom edges are outside, so rectangles side by side share no point: with
        // x = 0 and width = 10, 0 is inside and 10 is not.
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that merely touch give the all-zero rectangle, not an empty one at the place
        // where they touch.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle&) const = default;
};

// An affine transform: (x, y) maps to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // Later operations apply after the existing transform.
    Matrix& scale(double sx, double sy) {
        // The translation is scaled too, because the scaling comes after it: tx = 10 scaled by 2
        // becomes 20.
        a *= sx; c *= sx; tx *= sx;
        b *= sy; d *= sy; ty *= sy;
        return *this;
    }
    Matrix& translate(double dx, double dy) {
        tx += dx;
        ty += dy;
        return *this;
    }
    Matrix& rotate(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        Matrix r{cs, sn, -sn, cs, 0, 0};
        *this = r * *this;
        return *this;
    }

    // (p * q) applies q first, then p.
    friend Matrix operator*(const Matrix& p, const Matrix& q) {
        return {p.a * q.a + p.c * q.b, p.b * q.a + p.d * q.b,
                p.a * q.c + p.c * q.d, p.b * q.c + p.d * q.d,
                p.a * q.tx + p.c * q.ty + p.tx, p.b * q.tx + p.d * q.ty + p.ty};
    }

    Matrix inverted() const {
        double det = a * d - b * c;
        // A matrix that flattens the plane has no inverse; the all-zero result sends every point
        // to (0, 0).
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The axis-aligned rectangle around the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const {
        // All four corners are needed, since a rotation can make any of them the outermost.
        Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                      transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }

    bool operator==(const Matrix&) const = default;
};

// Accumulates a bounding box; an empty accumulator has no extent at all.
struct BoundsBuilder {
    // Needed because all-zero edges are also the valid box of a single point at the origin.
    bool empty = true;
    double l = 0, t = 0, r = 0, b = 0;

    void add(double x, double y) {
        if (empty) {
            l = r = x; t = b = y;
            empty = false;
        } else {
            l = std::min(l, x); r = std::max(r, x);
            t = std::min(t, y); b = std::max(b, y);
        }
    }
    void add(const Rectangle& rect) {
        add(rect.x, rect.y);
        add(rect.right(), rect.bottom());
    }
    void add(const BoundsBuilder& o) {
        if (!o.empty) {
            add(o.l, o.t);
            add(o.r, o.b);
        }
    }
    Rectangle rect() const { return empty ? Rectangle{} : Rectangle{l, t, r - l, b - t}; }
};
