#pragma once

#include <cstdint>
#include <cstring>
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

    // Called now and then (once a frame): gives back the memory of a large
    // shape once a while passed without one (a screen-sized fill would
    // otherwise hold its cells for good).
    void trim();

    // fn(y, x, n, coverage) for each row the shape reaches, coverage[i] being
    // 0-255 for the pixel x + i; then the raster is empty for the next shape.
    template <typename F>
    void rows(F&& fn) {
        const int stride = width_ + 2;
        for (int y = 0; y < height_; ++y) {
            const int lo = lo_[std::size_t(y)], hi = hi_[std::size_t(y)];
            if (lo > hi) continue;
            float* a = acc_.data() + std::size_t(y) * std::size_t(stride);
            std::uint8_t* out = row_.data();
            const int last = hi < width_ ? hi : width_ - 1;
            float sum = 0;
            std::uint8_t level = 0;
            int i = lo;
            // Four cells at a time where no edge is (inside a shape, or
            // between two), which keep the coverage they are given; the rest
            // summed one by one.
            for (; i + 4 <= last + 1; i += 4) {
                std::uint64_t two[2];
                std::memcpy(two, a + i, 16);
                if (!(two[0] | two[1])) {
                    std::memset(out + i, level, 4);
                    continue;
                }
                for (int k = i; k < i + 4; ++k) level = add(sum, a[k], out + k);
            }
            for (; i <= last; ++i) level = add(sum, a[i], out + i);
            for (int k = last + 1; k <= hi; ++k) a[k] = 0;
            int first = lo, end = last + 1;
            while (first < end && !out[first]) ++first;
            while (end > first && !out[end - 1]) --end;
            if (first < end) fn(top_ + y, left_ + first, end - first, out + first);
        }
        height_ = 0;
    }

private:
    // The coverage once cell `a` is summed in, the cell then cleared.
    static std::uint8_t add(float& sum, float& a, std::uint8_t* out) {
        sum += a;
        a = 0;
        const float c = sum < 0 ? -sum : sum;
        return *out = c >= 1 ? 255 : std::uint8_t(c * 255 + 0.5f);
    }

    void piece(int y, double xa, double xb, float d);

    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool largeSinceTrim_ = false;
    int idleTrims_ = 0;
    std::vector<float> acc_;    // width_ + 2 cells a row; all zero between shapes
    std::vector<int> lo_, hi_;  // the cells of each row that edges reached
    std::vector<std::uint8_t> row_;
};
