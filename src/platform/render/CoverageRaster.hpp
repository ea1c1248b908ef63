#pragma once

#include <cstdint>
#include <vector>

// How much of each pixel a shape covers, worked out exactly: every edge adds
// the area it cuts off to the right of it along each row, and the sum along
// a row is the covered share of each pixel. Exact only for outlines that
// cross neither themselves nor each other (so that every point is inside
// once or not at all), as convex outlines and rings between two of them are;
// what a fill rule makes of overlaps is not worked out here.
class CoverageRaster {
public:
    // A new shape, seen only within the pixels [left, right) x [top, bottom).
    void reset(int left, int top, int right, int bottom);
    // An edge of one of the shape's closed outlines, in pixels; the order
    // of its ends gives its way round, and either way round is covered.
    void edge(double x0, double y0, double x1, double y1);

    // fn(y, x, n, coverage) for each row the shape reaches, coverage[i] being
    // 0-255 for the pixel x + i; then the raster is empty for the next shape.
    template <typename F>
    void rows(F&& fn) {
        const int stride = width_ + 2;
        for (int y = 0; y < height_; ++y) {
            const int lo = lo_[std::size_t(y)], hi = hi_[std::size_t(y)];
            if (lo > hi) continue;
            float* a = acc_.data() + std::size_t(y) * std::size_t(stride);
            const int last = hi < width_ ? hi : width_ - 1;
            float sum = 0;
            int i = lo;
            while (i <= last) {
                // Where nothing is covered and no edge changes that (the
                // hole of a ring), nothing is worked out.
                if (sum > -ZERO && sum < ZERO)
                    while (i <= last && a[i] == 0) ++i;
                int first = -1, end = i;
                for (; i <= last; ++i) {
                    sum += a[i];
                    const float c = sum < 0 ? -sum : sum;
                    const std::uint8_t v = c >= 1 ? 255 : std::uint8_t(c * 255 + 0.5f);
                    row_[std::size_t(i)] = v;
                    if (v) {
                        if (first < 0) first = i;
                        end = i + 1;
                    } else if (sum > -ZERO && sum < ZERO && i < last && a[i + 1] == 0) {
                        ++i;
                        break;
                    }
                }
                if (first >= 0) fn(top_ + y, left_ + first, end - first, row_.data() + first);
            }
            for (int k = lo; k <= hi; ++k) a[k] = 0;
        }
        height_ = 0;
    }

private:
    static constexpr float ZERO = 0.5f / 255;  // less rounds to no coverage

    void piece(int y, double xa, double xb, float d);

    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::vector<float> acc_;    // width_ + 2 cells a row; all zero between shapes
    std::vector<int> lo_, hi_;  // the cells of each row that edges reached
    std::vector<std::uint8_t> row_;
};
