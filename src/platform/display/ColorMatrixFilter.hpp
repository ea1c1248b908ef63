/*
 * Puts one straight-alpha pixel at a time through the matrix, each output channel being a weighted
 * sum of all four input channels plus an offset.
 */
#pragma once

#include <array>
#include <cstdint>

// A 4 x 5 colour matrix over straight-alpha RGBA (offsets in 0-255 units),
// rows red, green, blue, alpha.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0,
                                  0, 1, 0, 0, 0,
                                  0, 0, 1, 0, 0,
                                  0, 0, 0, 1, 0};

    std::uint32_t apply(std::uint32_t argb) const {
        double a = (argb >> 24) & 0xFF, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        // Every row reads the same unpacked input, so no channel sees another's result; red 200
        // with factor 1.5 gives 300, held to 255.
        auto row = [&](int i) {
            const double* m = &matrix[i * 5];
            double v = m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4];
            v = v < 0 ? 0 : v > 255 ? 255 : v;
            return static_cast<std::uint32_t>(v + 0.5);
        };
        return row(3) << 24 | row(0) << 16 | row(1) << 8 | row(2);
    }

    bool operator==(const ColorMatrixFilter&) const = default;
};
